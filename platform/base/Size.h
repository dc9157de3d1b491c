/*
 * Adds constructors and arithmetic by component to the plain SIZE, with no fields of its own.
 */
#pragma once
// A width and height in device or logical units.

#include "platform/base/GdiTypes.h"

class CSize : public SIZE {
 public:
  constexpr CSize() : SIZE{0, 0} {}
  constexpr CSize(int cx0, int cy0) : SIZE{cx0, cy0} {}
  constexpr CSize(const SIZE& s) : SIZE(s) {}  // NOLINT(google-explicit-constructor)
  constexpr explicit CSize(const POINT& p) : SIZE{p.x, p.y} {}

  void SetSize(int cx0, int cy0) {
    cx = cx0;
    cy = cy0;
  }
  CSize& operator+=(const SIZE& s) {
    cx += s.cx;
    cy += s.cy;
    return *this;
  }
  CSize& operator-=(const SIZE& s) {
    cx -= s.cx;
    cy -= s.cy;
    return *this;
  }
  // The left operand is a copy, so += leaves the caller's size alone; (5, 3) - (2, 4) gives (3,
  // -1), as negative results are kept.
  friend CSize operator+(CSize a, const SIZE& b) { return a += b; }
  friend CSize operator-(CSize a, const SIZE& b) { return a -= b; }
  CSize operator-() const { return CSize(-cx, -cy); }
};
