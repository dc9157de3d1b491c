#pragma once
// One label of a result curve: the place along the beam (mm from the first
// support) and the value written there.

#include "platform/base/Object.h"

class CMinMaxPoint : public CObject {
  DECLARE_DYNAMIC(CMinMaxPoint)

 public:
  CMinMaxPoint() = default;
  CMinMaxPoint(float x, float value) : m_fX(x), m_fValue(value) {}
  CMinMaxPoint(const CMinMaxPoint& other) : CObject(), m_fX(other.m_fX), m_fValue(other.m_fValue) {}
  CMinMaxPoint& operator=(const CMinMaxPoint& other) {
    m_fX = other.m_fX;
    m_fValue = other.m_fValue;
    return *this;
  }
  ~CMinMaxPoint() override = default;

  float GetX() const { return m_fX; }
  float GetValue() const { return m_fValue; }

 private:
  float m_fX = 0.0f;
  float m_fValue = 0.0f;
};
