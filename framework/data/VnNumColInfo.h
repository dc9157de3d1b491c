#pragma once
// Base of the byte, int, long and float column descriptions: the flag tests
// of their limits.

#include "framework/data/VnColInfo.h"

class CVnNumColInfo : public CVnColInfo {
  DECLARE_DYNAMIC(CVnNumColInfo)

 public:
  using CVnColInfo::CVnColInfo;

  BOOL HasFixedMin() const { return (m_wFlags & kFixedMin) != 0; }
  BOOL HasFixedMax() const { return (m_wFlags & kFixedMax) != 0; }
  BOOL HasUserMin() const { return (m_wFlags & kUserMin) != 0; }
  BOOL HasUserMax() const { return (m_wFlags & kUserMax) != 0; }
  // A lower (upper) limit applies when its fixed or its user limit is active.
  BOOL HasMinLimit() const { return (m_wFlags & (kFixedMin | kUserMin)) != 0; }
  BOOL HasMaxLimit() const { return (m_wFlags & (kFixedMax | kUserMax)) != 0; }

  std::string GetFormat() const override { return m_strText; }
};
