#pragma once
// The design document of the timber beam program's benchmarks: the beam of
// the statics benchmarks (StaticsBenchModel.h, any number of spans and load
// cases) built as the program builds it, in glulam GL32h, with one
// cross-section of a glulam table (90 mm wide, 90 to 1395 mm high in steps of
// 45 mm) for every span and the calculation record with the timber design.
// The sizing climbs the table from its first row to the row that holds.

#include <string>
#include <vector>

#include "beam/statics/bench/StaticsBenchModel.h"
#include "framework/data/ZebDocument.h"
#include "platform/base/MessageSink.h"
#include "programs/VNKALB/bench/GlulamDesign.h"
#include "programs/VNKALB/records/KalbrBerRec.h"
#include "programs/VNKALB/records/KalbroCalcFlags.h"
#include "programs/VNKALB/records/KalbroVnRec.h"
#include "programs/VNKALB/records/TreGeomKBRec.h"
#include "timber/library/ProLibProfil.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"
#include "timber/tests/TimberTestSupport.h"

namespace design_bench {

constexpr const char* kGlulamTable = "//OPS/NOR/TIM/R/GLUE";
constexpr int kTableRows = 30;
constexpr float kWidth = 90.0f;

class CQuietSink : public CMessageSink {
 public:
  int ShowMessageBox(const std::string&, UINT type, UINT) override { return DefaultAnswer(type); }
};

inline int HeightOf(int row) { return 90 + 45 * row; }

// The design document with the glulam table it takes its sections from.
struct DesignDocument {
  // With sizing, the run climbs the table to the row that holds (holding);
  // without, the beam is calculated once on the first row.
  explicit DesignDocument(int spans = statics_bench::kSpans, int loadCases = statics_bench::kLoadCases,
                          bool sizing = true) {
    previous = GetMessageSink();
    SetMessageSink(&sink);
    for (int i = 0; i < kTableRows; ++i) {
      const int h = HeightOf(i);
      rows.push_back(tables.AddProfil(kGlulamTable,
                                      std::to_string(static_cast<int>(kWidth)) + "x" + std::to_string(h),
                                      0.001f * static_cast<float>(h), 0.001f * kWidth));
    }
    open.m_tables = {tables.Root()};
    root = new CKalbroVnRec;
    document.SetRunRecord(root);
    root->AttachToList(nullptr);
    // A new document of the program installed (its header, page settings).
    document.OnNewDocument();
    root->InitNewModel(CLodviVnRec::kTimberBeam);
    section = BuildGlulamDesign(root, rows.front(), spans, loadCases);
    calculation = Calculation(root);
    if (!section) return;  // the profile could not be chosen
    if (!sizing) {
      calculated = calculation->Run();
      return;
    }
    // The sizing from the first row finds the row that holds.
    calculation->SetBool(TRUE, CKalbrBerRec::kColSizing);
    calculated = calculation->Run();
    holding = calculated == KalbroCalcFlags::kAllDone ? CurrentRow() : -1;
    calculation->SetBool(FALSE, CKalbrBerRec::kColSizing);
  }
  ~DesignDocument() { SetMessageSink(previous); }

  int CurrentRow() {
    CProLibProfil* profile = section->GetProfil();
    for (int i = 0; i < kTableRows; ++i) {
      if (profile && profile->IsEqualProfil(rows[static_cast<size_t>(i)])) return i;
    }
    return -1;
  }

  CMessageSink* previous = nullptr;
  CQuietSink sink;
  CTableTestDocument tables;
  COpenTablesForTest open;
  std::vector<C_Rekt_Tre_Profil*> rows;
  CZebDocument document;
  CKalbroVnRec* root = nullptr;
  CTreGeomKBRec* section = nullptr;
  CKalbrBerRec* calculation = nullptr;
  int holding = -1;
  DWORD calculated = 0;  // the flags of the first run
};

}  // namespace design_bench
