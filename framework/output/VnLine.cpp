/*
 * Computes lengths, line forms and points for segments, with near-vertical and near-horizontal
 * lines handled as separate cases so that no slope is divided by zero.
 */
#include "framework/output/VnLine.h"

#include <cmath>

float CVnLine::Length() const {
  double dx = static_cast<double>(p2.x) - p1.x;
  double dy = static_cast<double>(p2.y) - p1.y;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

CVnLineForm CVnLine::GetLineForm() const {
  CVnLineForm form;
  float dx = std::fabs(p1.x - p2.x);
  float dy = std::fabs(p1.y - p2.y);
  // With extents of 1 in x and 150 in y, 100 < 150 makes the line vertical at p1.x. The equality
  // test also catches a segment of length 0.
  if (dx * 100.0f < dy || p1.x == p2.x) {
    form.vertical = true;
    form.intercept = p1.x;
  } else if (dx > dy * 100.0f) {
    form.slope = 0.0f;
    form.intercept = p1.y;
  } else {
    form.slope = (p2.y - p1.y) / (p2.x - p1.x);
    form.intercept = p1.y - p1.x * form.slope;
  }
  return form;
}

CVnLineForm CVnLine::GetNormal(const CVnPoint& point) const {
  CVnLineForm form = GetLineForm();
  CVnLineForm normal;
  if (form.vertical) {
    normal.slope = 0.0f;
    normal.intercept = point.y;
  } else if (form.slope == 0.0f) {
    normal.vertical = true;
    normal.intercept = point.x;
  } else {
    // A slope of 2 gives -0.5; through the point (4, 1) the intercept is 1 + 4 * 0.5 = 3.
    normal.slope = -1.0f / form.slope;
    normal.intercept = point.y - point.x * normal.slope;
  }
  return normal;
}

CVnPoint CVnLine::PointAtDistance(float d, bool forward) const {
  const CVnPoint& from = forward ? p1 : p2;
  const CVnPoint& to = forward ? p2 : p1;
  float length = Length();
  if (length == 0.0f) return from;
  // The factor is not limited to 0..1: a distance of 15 on a length of 10 gives 1.5, a point
  // beyond the far end.
  float t = d / length;
  return CVnPoint(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
}

CVnPoint CVnLine::PointAlongForm(const CVnLineForm& form, const CVnPoint& point, float d) {
  if (form.vertical) return CVnPoint(point.x, point.y + d);
  if (form.slope == 0.0f) return CVnPoint(point.x + d, point.y);
  // The point should lie on the form, as the direction runs from it to the form's point at x + 10.
  // A negative distance goes the other way.
  CVnLine towards(point, CVnPoint(point.x + 10.0f, form.slope * (point.x + 10.0f) + form.intercept));
  return towards.PointAtDistance(d);
}
