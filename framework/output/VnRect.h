#pragma once
// A rectangle in world coordinates, given by two corners.

#include "framework/output/VnPoint.h"

class CVnRect {
 public:
  constexpr CVnRect() = default;
  constexpr CVnRect(const CVnPoint& first, const CVnPoint& second) : p1(first), p2(second) {}
  constexpr CVnRect(float x1, float y1, float x2, float y2) : p1(x1, y1), p2(x2, y2) {}

  // Swaps coordinates so that the first corner holds the smaller x and the
  // smaller y.
  void Normalize() {
    if (p2.x < p1.x) {
      float t = p1.x;
      p1.x = p2.x;
      p2.x = t;
    }
    if (p2.y < p1.y) {
      float t = p1.y;
      p1.y = p2.y;
      p2.y = t;
    }
  }

  friend constexpr bool operator==(const CVnRect&, const CVnRect&) = default;

  CVnPoint p1;
  CVnPoint p2;
};
