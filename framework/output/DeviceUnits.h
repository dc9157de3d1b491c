#pragma once
// Device coordinates of the device drawings: world values are rounded to the
// nearest pixel (halves upwards) and held within a range that no later sum
// of a few coordinates can overflow, and that no device spends long on.

#include <cmath>

// Largest device coordinate the device drawings give, either way.
inline constexpr long long kMaxDeviceCoordinate = 1 << 24;

inline int ClampDevice(long long value) {
  if (value > kMaxDeviceCoordinate) return static_cast<int>(kMaxDeviceCoordinate);
  if (value < -kMaxDeviceCoordinate) return static_cast<int>(-kMaxDeviceCoordinate);
  return static_cast<int>(value);
}

// The nearest whole value, halves upwards, held to the device range (NaN
// gives 0).
inline long long RoundDevice(double value) {
  if (std::isnan(value)) return 0;
  double rounded = std::floor(value + 0.5);
  if (rounded > static_cast<double>(kMaxDeviceCoordinate)) return kMaxDeviceCoordinate;
  if (rounded < -static_cast<double>(kMaxDeviceCoordinate)) return -kMaxDeviceCoordinate;
  return static_cast<long long>(rounded);
}
