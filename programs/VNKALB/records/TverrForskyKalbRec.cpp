/*
 * Supplies the rule that turns a section point's moments into curvatures with creep taken into
 * account. The moment is split by load-duration class, each part is divided by the stiffness of
 * its own class, and the curvatures are added. This needs a timber material and a force record
 * with the class columns; otherwise the base's rule is used.
 */
#include "programs/VNKALB/records/TverrForskyKalbRec.h"

#include <utility>

#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamModel.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/statics/model/VnTverrElem.h"
#include "beam/statics/results/CurvatureRule.h"
#include "framework/data/VnRecordList.h"
#include "programs/VNKALB/records/TKombKalbSnittRec.h"
#include "timber/material/TreMaterVnRec.h"

IMPLEMENT_SERIAL(CTverrForskyKalbRec, CTverrForskyKBRec, VERSIONABLE_SCHEMA | 622)

CTverrForskyKalbRec::CTverrForskyKalbRec() = default;
CTverrForskyKalbRec::~CTverrForskyKalbRec() = default;

namespace {

// Each part of the moment over the modulus of its load-duration class (the
// part that always acts over the permanent class's).
class CCreepCurvatureRule : public CCurvatureRule {
 public:
  explicit CCreepCurvatureRule(CTreMaterVnRec* material) {
    // Index 0 is the permanent class and 1 to 4 are classes A, B, C and I. The moduli are copied
    // here, so the rule does not hold on to the material.
    for (int k = 0; k < 5; ++k) m_e[k] = material->GetDeformationModulus(CTreMaterVnRec::kColE0, k, nullptr);
  }
  bool Compute(const float* s, double inertia, bool cantilever, float* curvatures) const override {
    for (double modulus : m_e) {
      // Written as a negated comparison so that NaN is refused as well as zero and negative
      // values; the output is then left unwritten.
      if (!(modulus > 0.0) || !(inertia > 0.0)) return false;
    }
    auto curvature = [&](double moment, int k) { return moment * 1.0e6 / (inertia * m_e[k]); };
    const double always = curvature(s[13], 0);
    // What remains of column 1 after the permanent part and the four class shares is taken with
    // the permanent modulus. With 20 kNm in all, 8 permanent, 5 in class A and 3 in class I, the
    // remainder is 4, and the parts add up to 20 again.
    double largest = curvature(s[1] - s[13] - s[3] - s[9] - s[15] - s[16], 0) + curvature(s[16], 4) +
                     curvature(s[15], 3) + curvature(s[9], 2) + curvature(s[3], 1) + always;
    double smallest = curvature(s[4] - s[13] - s[6] - s[12] - s[17] - s[18], 0) + curvature(s[18], 4) +
                      curvature(s[17], 3) + curvature(s[12], 2) + curvature(s[6], 1) + always;
    // For a cantilever the first two results change places; the permanent one keeps its own.
    if (cantilever) std::swap(largest, smallest);
    curvatures[0] = static_cast<float>(largest);
    curvatures[1] = static_cast<float>(smallest);
    curvatures[2] = static_cast<float>(always);
    return true;
  }

 private:
  double m_e[5];
};

}  // namespace

std::unique_ptr<CCurvatureRule> CTverrForskyKalbRec::CreateCurvatureRule(double eModulus, CVnRecord* forces) {
  CBeamModel* model = GetBeamModel(this);
  CVnRecordList* materials = model ? model->GetModelList(BeamListIds::kMaterial) : nullptr;
  auto* material = materials ? dynamic_cast<CTreMaterVnRec*>(materials->GetRecordAt(0)) : nullptr;
  // The rule reads columns by their meaning in CTKombKalbSnittRec, so forces of another class must
  // not reach it. The modulus passed in matters only to the base's rule.
  if (!material || !dynamic_cast<CTKombKalbSnittRec*>(forces))
    return CTverrForskyKBRec::CreateCurvatureRule(eModulus, forces);
  return std::make_unique<CCreepCurvatureRule>(material);
}
