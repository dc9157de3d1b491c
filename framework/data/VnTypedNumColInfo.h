#pragma once
// The default and the limits of a numeric column in its own value type, with
// the rules for the effective limits, the effective default, the value test
// and the limits text. The byte, int, long and float descriptions are made of
// it.

#include <cstdio>
#include <type_traits>

#include "framework/data/VnNumColInfo.h"

template <typename T>
class CVnTypedNumColInfo : public CVnNumColInfo {
 public:
  CVnTypedNumColInfo(WORD type, int offset) : CVnNumColInfo(type, offset) {}

  T GetDefaultValue() const { return m_default; }
  T GetFixedMin() const { return m_fixedMin; }
  T GetFixedMax() const { return m_fixedMax; }
  T GetUserMin() const { return m_userMin; }
  T GetUserMax() const { return m_userMax; }
  void SetDefault(T value) { m_default = value; }
  void SetFixedMin(T value) { m_fixedMin = value; }
  void SetFixedMax(T value) { m_fixedMax = value; }
  void SetUserMin(T value) { m_userMin = value; }
  void SetUserMax(T value) { m_userMax = value; }

  // The user's limit when it is active, else the fixed one.
  T GetMin() const { return HasUserMin() ? m_userMin : m_fixedMin; }
  T GetMax() const { return HasUserMax() ? m_userMax : m_fixedMax; }

  // The start value of a new record's column.
  T GetDefault() const {
    if (HasFixedValue()) return m_default;
    const BOOL lower = HasMinLimit();
    const BOOL upper = HasMaxLimit();
    const T min = GetMin();
    const T max = GetMax();
    if constexpr (std::is_same_v<T, BYTE>) {
      return lower && min != 0 ? min : T(0);
    } else {
      if (lower && upper) return min > 0 || max < 0 ? min : T(0);
      if (lower) return min > 0 ? min : T(0);
      if (upper) return max < 0 ? max : T(0);
      return T(0);
    }
  }

  // Whether a typed value lies within the active limits; the stored default
  // is always accepted when the column uses it. A float that cannot be
  // compared with an upper limit (not a number) is refused.
  BOOL IsValid(T value) const {
    if (HasFixedValue() && value == m_default) return TRUE;
    if (HasMinLimit() && value < GetMin()) return FALSE;
    if (HasMaxLimit() && !(value <= GetMax())) return FALSE;
    return TRUE;
  }

  void FormatLimits(std::string& text) const override {
    char buffer[256];
    const unsigned flags = m_wFlags;
    if constexpr (std::is_same_v<T, float>) {
      std::snprintf(buffer, sizeof buffer, "%u,%f,%f,%f", flags, static_cast<double>(m_default),
                    static_cast<double>(m_userMin), static_cast<double>(m_userMax));
    } else if (m_wType == kLong) {
      std::snprintf(buffer, sizeof buffer, "%u,%li,%li,%li", flags, static_cast<long>(m_default),
                    static_cast<long>(m_userMin), static_cast<long>(m_userMax));
    } else {
      // Bytes are written as 0 to 255.
      std::snprintf(buffer, sizeof buffer, "%u,%i,%i,%i", flags, static_cast<int>(m_default),
                    static_cast<int>(m_userMin), static_cast<int>(m_userMax));
    }
    text = buffer;
  }

  void ParseLimits(const std::string& text) override {
    if (text.empty()) return;
    unsigned flags = 0;
    int count = 0;
    if constexpr (std::is_same_v<T, float>) {
      float values[3] = {m_default, m_userMin, m_userMax};
      count = std::sscanf(text.c_str(), "%u,%f,%f,%f", &flags, &values[0], &values[1], &values[2]);
      Apply(count, flags, values);
    } else if (m_wType == kLong) {
      long values[3] = {m_default, m_userMin, m_userMax};
      count = std::sscanf(text.c_str(), "%u,%li,%li,%li", &flags, &values[0], &values[1], &values[2]);
      Apply(count, flags, values);
    } else {
      int values[3] = {m_default, m_userMin, m_userMax};
      count = std::sscanf(text.c_str(), "%u,%i,%i,%i", &flags, &values[0], &values[1], &values[2]);
      Apply(count, flags, values);
    }
  }

 private:
  template <typename V>
  void Apply(int count, unsigned flags, const V (&values)[3]) {
    if (count >= 1) SetFlagsFromText(static_cast<WORD>(flags));
    if (count >= 2) m_default = static_cast<T>(values[0]);
    if (count >= 3) m_userMin = static_cast<T>(values[1]);
    if (count >= 4) m_userMax = static_cast<T>(values[2]);
  }

  T m_default{};
  T m_fixedMin{};
  T m_fixedMax{};
  T m_userMin{};
  T m_userMax{};
};

// The virtual group of the description's own type, answered by the typed
// members above.
#define QV_COLINFO_OWN_GROUP(T, Name)                                      \
  T Get##Name##DefaultValue() const override { return GetDefaultValue(); } \
  T Get##Name##Default() const override { return GetDefault(); }           \
  T Get##Name##Min() const override { return GetMin(); }                   \
  T Get##Name##Max() const override { return GetMax(); }                   \
  T Get##Name##FixedMin() const override { return GetFixedMin(); }         \
  T Get##Name##FixedMax() const override { return GetFixedMax(); }         \
  T Get##Name##UserMin() const override { return GetUserMin(); }           \
  T Get##Name##UserMax() const override { return GetUserMax(); }           \
  void Set##Name##Default(T v) override { SetDefault(v); }                 \
  void Set##Name##FixedMin(T v) override { SetFixedMin(v); }               \
  void Set##Name##FixedMax(T v) override { SetFixedMax(v); }               \
  void Set##Name##UserMin(T v) override { SetUserMin(v); }                 \
  void Set##Name##UserMax(T v) override { SetUserMax(v); }                 \
  BOOL Is##Name##Valid(T v) const override { return IsValid(v); }
