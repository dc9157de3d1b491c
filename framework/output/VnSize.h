#pragma once
// A size in world coordinates (32-bit floats).

class CVnSize {
 public:
  constexpr CVnSize() = default;
  constexpr CVnSize(float width, float height) : cx(width), cy(height) {}

  friend constexpr bool operator==(const CVnSize&, const CVnSize&) = default;

  float cx = 0.0f;
  float cy = 0.0f;
};
