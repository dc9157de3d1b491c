#pragma once
// The timber design of the benchmarks in a run record of the timber beam:
// glulam GL32h, climate class 1, GammaM 1.25, one standard cross-section of
// the profile for every span of the beam of the statics benchmarks
// (StaticsBenchModel.h) of the spans and load cases, and the calculation
// with the timber design.

#include "beam/statics/bench/StaticsBenchModel.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/statics/model/TverrGeomKBList.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecordList.h"
#include "programs/VNKALB/records/KalbrBerRec.h"
#include "programs/VNKALB/records/KalbroVnRec.h"
#include "programs/VNKALB/records/TreGeomKBRec.h"
#include "timber/library/ProLibProfil.h"
#include "timber/material/TreMaterVnRec.h"

namespace design_bench {

constexpr int kGl32h = 4;  // strength class index
constexpr float kGammaM = 1.25f;

inline CKalbrBerRec* Calculation(CKalbroVnRec* root) {
  return static_cast<CKalbrBerRec*>(root->GetChildList(CLodviVnRec::kCalculation)->GetRecordAt(0));
}

// The design; its section, or none when the profile could not be chosen.
inline CTreGeomKBRec* BuildGlulamDesign(CKalbroVnRec* root, CProLibProfil* profile, int spans,
                                        int loadCases) {
  auto* material = static_cast<CTreMaterVnRec*>(root->GetMaterialRecord());
  material->EditIntOrBool(CTreMaterVnRec::kGlulam, VNCF_USER_TYPED, nullptr, CTreMaterVnRec::kColTimberType);
  // The timber type made a material of its class.
  material = static_cast<CTreMaterVnRec*>(root->GetMaterialRecord());
  material->EditIntOrBool(kGl32h, VNCF_USER_TYPED, nullptr, CTreMaterVnRec::kColStrengthClass);
  material->EditIntOrBool(0, VNCF_USER_TYPED, nullptr, CTreMaterVnRec::kColClimateClass);
  material->EditFloat(kGammaM, VNCF_USER_TYPED, nullptr, CTreMaterVnRec::kColGammaM);
  CTGeomVnRec* geometry = root->GetGeometryList()->NewGeometry();
  const int index = geometry->GetIndex();
  geometry->EditIntOrBool(30, VNCF_USER_TYPED, nullptr, CTGeomVnRec::kColKind);
  // The kind made a geometry of its class.
  auto* section = static_cast<CTreGeomKBRec*>(root->GetGeometries()->GetRecordAt(index));
  section->SetStandard(TRUE);
  if (!profile || !section->SelectProfil(profile)) return nullptr;
  statics_bench::BuildBeam(root, spans, loadCases);
  Calculation(root)->SetBool(TRUE, CKalbrBerRec::kColDesign);
  return section;
}

}  // namespace design_bench
