#pragma once
// The checks of a sawn C24 member worked out by hand from the formulas of the
// timber checks (design strengths with kmod, GammaM 1.3 and the depth
// factors; the column curve; the lateral-torsional factor; the five section
// checks): one load case on a rectangle b x h (mm), forces in kN and kNm,
// lengths in mm (0 or less: the check is off).

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace pelmo_hand {

// Hand calculation of one load case on b x h (mm), sawn C24, climate class 2.
struct Hand {
  double fc0d, fmdy, ft0d, fvd, ky = 1, Ky = DBL_MAX, kz = 1, Kz = DBL_MAX, klt = 1;
  double lambdaY = 0, utntm = 0, utntm2 = 0, utncm = 0, utnv = 0, utnNy = 0, utnNz = 0, utnMy = 0;
};

constexpr double kPi = 3.14159265358979;
constexpr double fmk = 24, ft0k = 14, fc0k = 21, fvk = 2.5, e0k = 7400, gammaM = 1.3, beta = 0.006;

// kc and K of the column curve for the slenderness.
inline void ColumnCurve(double lambda, double& kc, double& K) {
  K = kPi * kPi * e0k / (lambda * lambda * fc0k);
  const double a = 1 + 20 * beta;
  const double bb = 1 + K * (1 + beta * a * lambda * fc0k / fmk) / a;
  kc = std::min(1.0, a / 2 * (bb - std::sqrt(bb * bb - 4 * K / a)));
}

inline Hand ByHand(double b, double h, double kmod, double n, double my, double vz, double lky, double lkz,
                   double llt) {
  Hand r;
  const double depthH = h < 150 ? std::min(1.3, std::pow(150 / std::max(h, 40.0), 0.2)) : 1.0;
  const double depthB = b < 150 ? std::min(1.3, std::pow(150 / std::max(b, 40.0), 0.2)) : 1.0;
  r.fc0d = fc0k * kmod / gammaM;
  r.fmdy = fmk * kmod * depthH / gammaM;
  r.ft0d = ft0k * kmod * std::min(depthH, depthB) / gammaM;
  r.fvd = fvk * kmod / gammaM;
  const double area = b * h, wy = b * h * h / 6;
  const double sN = n * 1000 / area, sMy = std::fabs(my * 1e6 / wy), tau = 1.5 * std::fabs(vz) * 1000 / area;
  const bool compression = sN < 0;
  if (lky > 0 && compression) {
    r.lambdaY = lky / (h / std::sqrt(12.0));
    ColumnCurve(r.lambdaY, r.ky, r.Ky);
  }
  if (lkz > 0 && compression) ColumnCurve(lkz / (b / std::sqrt(12.0)), r.kz, r.Kz);
  if (llt > 0 && my != 0 && sN - sMy < 0) {
    const double lm = std::sqrt(1.3 * (h / 1000) * fmk * llt / (1000 * (b / 1000) * (b / 1000) * e0k));
    r.klt = lm <= 0.75 ? 1.0 : lm < 1.4 ? 1.56 - 0.75 * lm : 1 / (lm * lm);
  }
  const double mY = sMy / r.fmdy / r.klt;
  r.utnMy = mY;
  if (compression) {
    r.utnNy = -sN / (r.ky * r.fc0d);
    r.utnNz = -sN / (r.kz * r.fc0d);
    const bool y = r.utnNy >= r.utnNz;
    const double w = 1 + sN * (y ? r.ky : r.kz) / (r.fc0d * (y ? r.Ky : r.Kz));
    r.utncm = mY / w + std::max(r.utnNy, r.utnNz);
  } else {
    r.utnNy = r.utnNz = sN / r.ft0d;
    if (sN > 0) r.utntm = sN / r.ft0d + sMy / r.fmdy;
    if (sMy > 0) r.utntm2 = mY - sN / r.ft0d;
  }
  r.utnv = tau / r.fvd;
  return r;
}

}  // namespace pelmo_hand
