#pragma once
// The new user's glulam beam by hand: three spans of 6 m, GL32h in climate
// class 2 with gammaM 1,25, the load cases 2 kN/m permanent, 6 kN/m snow
// and 1 kN/m wind on every span, combined after NS 3490 (permanent 1,35
// without and 1,188 beside a dominant load, variable 1,5 with psi0 0,7 for
// snow and 0,6 for wind, 1,0 for the dominant one; every row "Variabel
// total", so a variable load is on all three spans or on none):
//
//   "Ingen dominerende":   1,35 * 2 + 1,5 * 0,7 * 6 + 1,5 * 0,6 * 1 =  9,900 kN/m
//   "Snø er dominerende":  1,188 * 2 + 1,5 * 6 + 1,5 * 0,6 * 1     = 12,276 kN/m
//   "Vind er dominerende": 1,188 * 2 + 1,5 * 0,7 * 6 + 1,5 * 1     = 10,176 kN/m
//
// Three equal spans under a uniform load on all spans: support moment
// 0,1 q L^2, end-support shear 0,4 q L, inner-support shear 0,6 q L. With q =
// 12,276 kN/m and L = 6 m: M = 44,19 kNm, V = 44,19 kN. Every ultimate
// combination holds the wind load (class C): kmod 1,0 in climate class 2,
// so fmd = 32 * kh / 1,25, fc0d = 29 / 1,25 = 23,2 and fvd = 3,8 / 1,25.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace glulam_by_hand {

constexpr double kSpan = 6.0;                                                 // m
constexpr double kGoverningLoad = 1.188 * 2.0 + 1.5 * 6.0 + 1.5 * 0.6 * 1.0;  // kN/m
constexpr double kSupportMoment = 0.1 * kGoverningLoad * kSpan * kSpan;       // kNm
constexpr double kSupportShear = 0.6 * kGoverningLoad * kSpan;                // kN

// A number as the tables show it, with the decimal comma.
inline double Number(std::string text) {
  for (char& c : text)
    if (c == ',') c = '.';
  return std::strtod(text.c_str(), nullptr);
}

// The bending utilisation at the inner support of a glulam GL32h section b
// x h (mm) in load-duration class C, climate class 2 (kmod 1,0), gammaM
// 1,25, with the lateral-torsional length llt (mm): M / (W fmdy kLT).
inline double BendingByHand(double b, double h, double llt) {
  const double kh = std::min(std::pow(600.0 / h, 0.1), 1.1);
  const double fmdy = 32.0 * 1.0 * kh / 1.25;
  const double w = b * h * h / 6.0;  // mm3
  double kLT = 1.0;
  if (llt > 0.0) {
    // lambda_m = sqrt(1,3 h fmk l / (b^2 E0k)) with h, b in m, l in mm / 1000.
    const double lambda =
        std::sqrt(1.3 * (h / 1000.0) * 32.0 * llt / (1000.0 * (b / 1000.0) * (b / 1000.0) * 11100.0));
    kLT = lambda <= 0.75 ? 1.0 : lambda < 1.4 ? 1.56 - 0.75 * lambda : 1.0 / (lambda * lambda);
  }
  return kSupportMoment * 1e6 / w / fmdy / kLT;
}

// The shear utilisation at the inner support: 1,5 V / (b h) / fvd.
inline double ShearByHand(double b, double h) { return 1.5 * kSupportShear * 1e3 / (b * h) / (3.8 / 1.25); }

}  // namespace glulam_by_hand
