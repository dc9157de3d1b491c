#pragma once
// A line segment in world coordinates with the small geometry the drawing
// shapes need: length, slope-intercept form, normals and points along it.

#include "framework/output/VnPoint.h"

// A line as y = slope * x + intercept, or x = intercept when vertical.
struct CVnLineForm {
  float slope = 0.0f;
  float intercept = 0.0f;
  bool vertical = false;
};

class CVnLine {
 public:
  constexpr CVnLine() = default;
  constexpr CVnLine(const CVnPoint& first, const CVnPoint& second) : p1(first), p2(second) {}
  constexpr CVnLine(float x1, float y1, float x2, float y2) : p1(x1, y1), p2(x2, y2) {}

  // Euclidean distance of the ends.
  float Length() const;
  // Slope and intercept. A line whose x extent is below a hundredth of its y
  // extent (or whose ends share x) counts as vertical, one whose y extent is
  // below a hundredth of its x extent as horizontal.
  CVnLineForm GetLineForm() const;
  // The perpendicular line form through a point.
  CVnLineForm GetNormal(const CVnPoint& point) const;
  // The point at distance d from p1 towards p2 (forward), or from p2 back
  // towards p1; a line of length 0 yields its start point.
  CVnPoint PointAtDistance(float d, bool forward = true) const;
  // The point at distance d from a point along the direction of a line form:
  // up for a vertical form, right for a horizontal one, otherwise towards
  // the point of the form at x + 10.
  static CVnPoint PointAlongForm(const CVnLineForm& form, const CVnPoint& point, float d);

  friend constexpr bool operator==(const CVnLine&, const CVnLine&) = default;

  CVnPoint p1;
  CVnPoint p2;
};
