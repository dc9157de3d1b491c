#pragma once
// A point in world coordinates (32-bit floats, y upwards).

class CVnPoint {
 public:
  constexpr CVnPoint() = default;
  constexpr CVnPoint(float px, float py) : x(px), y(py) {}

  friend constexpr bool operator==(const CVnPoint&, const CVnPoint&) = default;

  float x = 0.0f;
  float y = 0.0f;
};
