#pragma once
// A point in device or logical units, with the arithmetic the drawing and
// window code uses.

#include "platform/base/GdiTypes.h"

class CPoint : public POINT {
 public:
  constexpr CPoint() : POINT{0, 0} {}
  constexpr CPoint(int x0, int y0) : POINT{x0, y0} {}
  constexpr CPoint(const POINT& p) : POINT(p) {}  // NOLINT(google-explicit-constructor)
  constexpr explicit CPoint(const SIZE& s) : POINT{s.cx, s.cy} {}

  void Offset(int dx, int dy) {
    x += dx;
    y += dy;
  }
  void Offset(const POINT& p) { Offset(p.x, p.y); }
  void Offset(const SIZE& s) { Offset(s.cx, s.cy); }
  void SetPoint(int x0, int y0) {
    x = x0;
    y = y0;
  }

  CPoint& operator+=(const SIZE& s) {
    Offset(s);
    return *this;
  }
  CPoint& operator-=(const SIZE& s) {
    Offset(-s.cx, -s.cy);
    return *this;
  }
  CPoint& operator+=(const POINT& p) {
    Offset(p);
    return *this;
  }
  CPoint& operator-=(const POINT& p) {
    Offset(-p.x, -p.y);
    return *this;
  }
  friend CPoint operator+(CPoint a, const SIZE& s) { return a += s; }
  friend CPoint operator-(CPoint a, const SIZE& s) { return a -= s; }
  friend CPoint operator+(CPoint a, const POINT& p) { return a += p; }
  // The difference of two points is a size.
  friend SIZE operator-(const CPoint& a, const POINT& b) { return SIZE{a.x - b.x, a.y - b.y}; }
  CPoint operator-() const { return CPoint(-x, -y); }
};
