#pragma once
// The default and limits of one value type, with the start value and the
// value test of the limits classes; the int, long, float and double limits
// are made of it.

#include "framework/ui/controls/VnMinMaxData.h"

template <typename T>
class CVnTypedMinMaxData : public CVnMinMaxData {
 public:
  CVnTypedMinMaxData(T lowest, T highest) : m_min(lowest), m_max(highest) {}

  // The value a new entry starts with: the default when it is always
  // accepted; else the limit nearest to 0 when 0 lies outside the checked
  // limits; else 0.
  T StartValue() const {
    if (m_nFlags & kDefaultAccepted) return m_default;
    const bool lower = (m_nFlags & kMinChecked) != 0;
    const bool upper = (m_nFlags & kMaxChecked) != 0;
    if (lower && upper) return m_min > 0 || m_max < 0 ? m_min : T(0);
    if (lower) return m_min > 0 ? m_min : T(0);
    if (upper) return m_max < 0 ? m_max : T(0);
    return T(0);
  }

  // The default is valid when it is always accepted; otherwise a value
  // below a checked minimum or above a checked maximum is not.
  BOOL Valid(T value) const {
    if ((m_nFlags & kDefaultAccepted) && value == m_default) return TRUE;
    if ((m_nFlags & kMinChecked) && value < m_min) return FALSE;
    if ((m_nFlags & kMaxChecked) && !(value <= m_max)) return FALSE;
    return TRUE;
  }

 protected:
  T m_default = T(0);
  T m_min;
  T m_max;
};

#define QV_MINMAX_OWN_GROUP(T, Name)                                 \
  T Get##Name##Default() const override { return m_default; }        \
  T Get##Name##StartValue() const override { return StartValue(); } \
  T Get##Name##Min() const override { return m_min; }                \
  T Get##Name##Max() const override { return m_max; }                \
  void Set##Name##Default(T v) override { m_default = v; }           \
  void Set##Name##Min(T v) override { m_min = v; }                   \
  void Set##Name##Max(T v) override { m_max = v; }                   \
  BOOL Is##Name##Valid(T v) const override { return Valid(v); }
