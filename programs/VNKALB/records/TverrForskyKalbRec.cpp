#include "programs/VNKALB/records/TverrForskyKalbRec.h"

#include <utility>

#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamModel.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/statics/model/VnTverrElem.h"
#include "framework/data/VnRecordList.h"
#include "programs/VNKALB/records/TKombKalbSnittRec.h"
#include "timber/material/TreMaterVnRec.h"

IMPLEMENT_SERIAL(CTverrForskyKalbRec, CTverrForskyKBRec, VERSIONABLE_SCHEMA | 622)

CTverrForskyKalbRec::CTverrForskyKalbRec() = default;
CTverrForskyKalbRec::~CTverrForskyKalbRec() = default;

double CTverrForskyKalbRec::ComputeCurvatures(double eModulus, int& error) {
  error = 0;
  auto* section = dynamic_cast<CVnTverrElem*>(GetParentRecord());
  CBeamModel* model = GetBeamModel(this);
  CVnRecordList* materials = model ? model->GetModelList(BeamListIds::kMaterial) : nullptr;
  auto* material = materials ? dynamic_cast<CTreMaterVnRec*>(materials->GetRecordAt(0)) : nullptr;
  auto* forces =
      section ? dynamic_cast<CTKombKalbSnittRec*>(section->FindCombinationRecord(GetReference())) : nullptr;
  if (!material || !forces) return CTverrForskyKBRec::ComputeCurvatures(eModulus, error);
  auto* geometry = dynamic_cast<CTGeomVnRec*>(section->GetPointer(CVnTverrElem::kColGeometry));
  const double inertia = geometry ? geometry->GetInertia() : 0.0;
  double e[5];
  for (int k = 0; k < 5; ++k) e[k] = material->GetDeformationModulus(CTreMaterVnRec::kColE0, k, nullptr);
  for (double modulus : e) {
    if (!(modulus > 0.0) || !(inertia > 0.0)) {
      error = kNoStiffness;
      return 0.0;
    }
  }
  const float* s = forces->GetValues();
  auto curvature = [&](double moment, int k) { return moment * 1.0e6 / (inertia * e[k]); };
  const double always = curvature(s[13], 0);
  double largest = curvature(s[1] - s[13] - s[3] - s[9] - s[15] - s[16], 0) + curvature(s[16], 4) +
                   curvature(s[15], 3) + curvature(s[9], 2) + curvature(s[3], 1) + always;
  double smallest = curvature(s[4] - s[13] - s[6] - s[12] - s[17] - s[18], 0) + curvature(s[18], 4) +
                    curvature(s[17], 3) + curvature(s[12], 2) + curvature(s[6], 1) + always;
  if (IsOnCantilever()) std::swap(largest, smallest);
  SetFloat(static_cast<float>(largest), 3);
  SetFloat(static_cast<float>(smallest), 8);
  SetFloat(static_cast<float>(always), 5);
  return GetFloat(3);
}
