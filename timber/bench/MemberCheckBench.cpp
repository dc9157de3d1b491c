// Benchmark of the timber member check (report only): a continuous beam of
// 20 spans with 21 section points per span, each point holding the section
// forces of 100 ultimate combinations, checked in full (stresses, design
// strengths, buckling about both axes, lateral-torsional buckling and the
// five section checks at every point for every combination).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "beam/statics/AppAdmKBTverr.h"
#include "beam/statics/LodviVnRec.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "platform/base/MessageSink.h"
#include "timber/Pelmora.h"
#include "timber/ProLibUsedProfiles.h"
#include "timber/TreGeomVnRec.h"
#include "timber/TreKapStavRec.h"
#include "timber/TreKapTverrRec.h"
#include "timber/TreMaterVnList.h"
#include "timber/TreMaterVnRec.h"
#include "timber/TreStavVnElem.h"
#include "timber/_Rekt_Tre_Profil.h"

namespace {

constexpr int kSpans = 20;
constexpr int kPointsPerSpan = 21;
constexpr int kCombinations = 100;
constexpr float kSpan = 4000.0f;

class CBenchSectionAdministrator : public CAppAdmKBTverr {
 public:
  std::unique_ptr<CVnRecord> CreateSubRecord(CVnRecord* record, int listId) override {
    if (listId == CVnTverrElem::kCapacity) return std::make_unique<CTreKapTverrRec>();
    return CAppAdmKBTverr::CreateSubRecord(record, listId);
  }
};

// A beam run record with timber materials, geometries, members and the used
// profiles.
class CBenchTimberRoot : public CLodviVnRec {
 public:
  void InitNew() override {
    CLodviVnRec::InitNew();
    std::unique_ptr<CVnRecordList> list = CreateList(kUsedProfilList);
    list->SetOwned(TRUE);
    m_pUsed = list.release();
    AddChildList(m_pUsed);
  }
  CVnRecordList* GetChildList(int dataId) override {
    return dataId == kUsedProfilList ? m_pUsed : CLodviVnRec::GetChildList(dataId);
  }
  int GetChildListId(CVnRecordList* list) override {
    return list && list == m_pUsed ? kUsedProfilList : CLodviVnRec::GetChildListId(list);
  }
  std::unique_ptr<CVnRecord> CreateListRecord(CVnRecordList* list, int type, int column) override {
    switch (GetChildListId(list)) {
      case kMaterial:
        return CTreMaterVnRec::CreateForType(type);
      case kGeometries:
        return std::make_unique<CTreGeomVnRec>();
      case kUsedProfilList:
        return std::make_unique<CProLibProfil>();
      case kSpans:
        return std::make_unique<CTreStavVnElem>();
      default:
        return CLodviVnRec::CreateListRecord(list, type, column);
    }
  }
  std::unique_ptr<CVnRecordList> CreateList(int dataId) override {
    switch (dataId) {
      case kMaterial:
        return std::make_unique<CTreMaterVnList>();
      case kGeometries:
      case kUsedProfilList:
      case CVnTverrElem::kCapacity:
      case CTreStavVnElem::kCapacities:
      case CPelmora::kSectionResults:
      case CTreStavVnElem::kResults:
        return std::make_unique<CVnRecordList>();
      default:
        return CLodviVnRec::CreateList(dataId);
    }
  }
  std::unique_ptr<CAppAdministrator> CreateAdministrator(int dataId) override {
    if (dataId == kSections) return std::make_unique<CBenchSectionAdministrator>();
    return CLodviVnRec::CreateAdministrator(dataId);
  }

  CVnRecordList* m_pUsed = nullptr;
};

class CQuietSink : public CMessageSink {
 public:
  int ShowMessageBox(const std::string&, UINT, UINT) override { return IDOK; }
};

// The beam: glulam GL32c 140 x 450 mm, every point loaded by each
// combination with a compression, a moment and a shear that vary along the
// span and between combinations.
struct Beam {
  Beam() {
    auto* root = new CBenchTimberRoot;
    document.SetRunRecord(root);
    root->AttachToList(nullptr);
    CVnRecordList* materials = root->GetMaterialList();
    auto* material = static_cast<CTreMaterVnRec*>(materials->GetAt(
        materials->AddTail(CTreMaterVnRec::CreateForType(CTreMaterVnRec::kGlulam), 0, nullptr)));
    material->EditIntOrBool(1, VNCF_USER_EDIT, nullptr, CTreMaterVnRec::kColStrengthClass);
    C_Rekt_Tre_Profil profile;
    profile.SetString("140x450", CProLibProfil::kColName);
    profile.SetFloat(0.45f, C_Rekt_Tre_Profil::kColHeight);
    profile.SetFloat(0.14f, C_Rekt_Tre_Profil::kColWidth);
    profile.ComputeConstants();
    CVnRecordList* geometries = root->GetGeometries();
    auto* geometry = static_cast<CTreGeomVnRec*>(geometries->GetAt(geometries->AddTail(nullptr, 0, nullptr)));
    geometry->SelectProfil(&profile);
    CVnRecordList* combinations = root->GetCombinations();
    for (int k = 0; k < kCombinations; ++k) combinations->AddTail(nullptr, 0, nullptr);
    for (int s = 0; s < kSpans; ++s) {
      CVnRecordList* bars = root->GetBars();
      auto* member = static_cast<CTreStavVnElem*>(bars->GetAt(bars->AddTail(nullptr, 0, nullptr)));
      member->SetPointer(material, CStavVnElem::kColMaterial);
      member->SetGeometry(geometry, FALSE);
      member->EditFloat(kSpan, VNCF_USER_EDIT, nullptr, CStavVnElem::kColLength);
      member->SetQuiet(TRUE);
      CVnRecordList* capacities = member->GetCapacityList();
      for (int k = 0; k < kCombinations; ++k) {
        CVnRecord* capacity = capacities->GetAt(capacities->AddTail(nullptr, 0, nullptr));
        capacity->SetPointer(combinations->GetRecordAt(k), CTreKapStavRec::kColCombination);
        capacity->SetInt(k % 5, CTreKapStavRec::kColLoadClass);
      }
      for (int i = 0; i < kPointsPerSpan; ++i) {
        const float x = kSpan * static_cast<float>(i) / (kPointsPerSpan - 1);
        CPelmora* point = static_cast<CPelmora*>(member->AddSection(x, geometry));
        CVnRecordList* forces = point->GetChildList(CVnTverrElem::kCapacity);
        const float shape = 4.0f * x / kSpan * (1.0f - x / kSpan);
        for (int k = 0; k < kCombinations; ++k) {
          auto* record = static_cast<CTreKapTverrRec*>(forces->GetAt(forces->AddTail(nullptr, 0, nullptr)));
          record->SetPointer(combinations->GetRecordAt(k), CTreKapTverrRec::kColCombination);
          record->SetPointer(capacities->GetRecordAt(k), CTreKapTverrRec::kColMemberCapacity);
          const float factor = 1.0f + 0.01f * static_cast<float>(k);
          record->SetForces(-20.0f * factor, 1.0f * factor, 40.0f * factor * shape,
                            30.0f * factor * (1 - 2 * x / kSpan), 2.0f);
        }
      }
      members.push_back(member);
    }
  }
  CZebDocument document;
  std::vector<CTreStavVnElem*> members;
};

void BM_CheckBeamOf20SpansAnd100Combinations(benchmark::State& state) {
  CQuietSink sink;
  SetMessageSink(&sink);
  Beam beam;
  for (auto _ : state) {
    BOOL ok = TRUE;
    for (CTreStavVnElem* member : beam.members) ok = member->CheckAllCombinations(nullptr, nullptr) && ok;
    benchmark::DoNotOptimize(ok);
  }
  state.counters["section checks"] =
      benchmark::Counter(static_cast<double>(kSpans * kPointsPerSpan * kCombinations),
                         benchmark::Counter::kIsIterationInvariantRate);
  SetMessageSink(nullptr);
}
BENCHMARK(BM_CheckBeamOf20SpansAnd100Combinations)->Unit(benchmark::kMillisecond);

}  // namespace
