#pragma once
// The limits of a typed edit that is bound to no column: a flag byte, the
// printf format its values are shown with, and (in the typed subclasses) a
// default, a minimum and a maximum. The operations come in one group per
// value type (int, long, float, double); the base answers 0 and ignores the
// setters in every group, each subclass fills the group of its own type.
//
// The setters store a value only: the checks are switched on by the flag
// byte (0x01 the maximum, 0x02 the minimum; 0x04 the default is always
// accepted). A new object has no flag set.

#include <string>

#include "platform/base/Object.h"

#define QV_MINMAX_GROUP(T, Name)                     \
  virtual T Get##Name##Default() const { return T(); }    \
  virtual T Get##Name##StartValue() const { return T(); } \
  virtual T Get##Name##Min() const { return T(); }        \
  virtual T Get##Name##Max() const { return T(); }        \
  virtual void Set##Name##Default(T) {}                   \
  virtual void Set##Name##Min(T) {}                       \
  virtual void Set##Name##Max(T) {}                       \
  virtual BOOL Is##Name##Valid(T) const { return FALSE; }

class CVnMinMaxData : public CObject {
  DECLARE_DYNAMIC(CVnMinMaxData)

 public:
  static constexpr BYTE kMaxChecked = 0x01;
  static constexpr BYTE kMinChecked = 0x02;
  static constexpr BYTE kDefaultAccepted = 0x04;

  CVnMinMaxData() = default;

  QV_MINMAX_GROUP(int, Int)
  QV_MINMAX_GROUP(LONG, Long)
  QV_MINMAX_GROUP(float, Float)
  QV_MINMAX_GROUP(double, Double)

  BYTE m_nFlags = 0;
  std::string m_strFormat;
};
