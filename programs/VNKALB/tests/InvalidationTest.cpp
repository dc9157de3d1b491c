// Every input of a computed timber beam, edited as its grid or form writes
// it: an edit that changes a value the results are computed from leaves the
// statics, deflection and design results reported invalid (the document's
// flags 2, 4 and 8 cleared, every result column shown empty,
// the spans' results gone from the tree's view of them); the present value
// typed again and the settings whose records keep the results (calculation
// and printout choices) change nothing; undo brings the results of the start
// back as valid, with the numbers they had. No edit zeroes a stored result or
// makes one non-finite.
//
// The beam: sawn C24 in climate class 1, 48 x 198 from a sawn table, two
// spans of 3000 mm, a column support record, one load case (class C) with
// 2 kN/m on both spans, one ultimate and one serviceability combination;
// computed with statics, deflections and the timber design.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/grids/EnkKombKBInfo.h"
#include "beam/statics/grids/EnkLastKBInfo.h"
#include "beam/statics/grids/KombKBInfo.h"
#include "beam/statics/grids/LastKBInfo.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/model/TverrGeomKBList.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecordInfo.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/tests/InvalidationSupport.h"
#include "programs/VNKALB/grids/KalbrBerInfo.h"
#include "programs/VNKALB/grids/KalbrMaterInfo.h"
#include "programs/VNKALB/grids/KalbrUtsInfo.h"
#include "programs/VNKALB/grids/KalbroVipFaktInfo.h"
#include "programs/VNKALB/grids/KnuteOpplKalbInfo.h"
#include "programs/VNKALB/grids/SoylOpplKlbInfo.h"
#include "programs/VNKALB/grids/StavKalbInfo.h"
#include "programs/VNKALB/grids/TreGeomKBInfo.h"
#include "programs/VNKALB/records/KalbrBerRec.h"
#include "programs/VNKALB/records/KalbroCalcFlags.h"
#include "programs/VNKALB/records/KalbroStavElem.h"
#include "programs/VNKALB/records/KombKalbrRec.h"
#include "programs/VNKALB/records/TreGeomKBRec.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"

namespace {

constexpr const char* kSawnTable = "//OPS/NOR/TIM/R/KSAW";
constexpr DWORD kAllResults =
    BeamCalcFlags::kStaticsDone | BeamCalcFlags::kDeflectionsDone | KalbroCalcFlags::kDesignDone;

using namespace invalidation;

void Collect(CVnRecord* record, Results& r) {
  if (!record) return;
  CVnRecordInfo* info = record->EnsureRecordInfo();
  std::vector<int> seen;
  for (WORD id : info->GetDeclarationOrder()) {
    const int column = id;
    if (std::find(seen.begin(), seen.end(), column) != seen.end()) continue;
    seen.push_back(column);
    if (record->GetColumnCalcFlags(column) == 0 || record->GetColumnType(column) != CVnColInfo::kFloat)
      continue;
    r.Add(record, column);
  }
  if (const std::vector<CVnRecordList*>* lists = record->GetChildLists()) {
    for (CVnRecordList* list : *lists) {
      for (int i = 0; list && i < list->GetRecordCount(); ++i) Collect(list->GetRecordAt(i), r);
    }
  }
}

}  // namespace

class KalbroInvalidationTest : public KalbroFixture {
 protected:
  void SetUp() override {
    SetMaterial(CTreMaterVnRec::kSawnTimber, 2, 0, 1.2f);
    m_first = AddProfil(kSawnTable, 48, 198);
    m_second = AddProfil(kSawnTable, 48, 223);
    CTreGeomKBRec* section = AddSection(29, m_first);
    ASSERT_NE(section, nullptr);
    MakeBeam({3000.0, 3000.0}, section);
    Act([&] { Root()->GetColumns()->AddTail(nullptr, 0, nullptr); });
    CLastKBRec* loadCase = AddUniformCase(3, 2.0);
    // The second span's load as a trapezoid of the same 2 kN/m, so that its
    // distance, extent and end intensity can be typed.
    Act([&] {
      Loads()->GetRecordAt(1)->EditIntOrBool(CEnkLastVnRec::kTrapezoid, VNCF_USER_TYPED, nullptr,
                                             CEnkLastVnRec::kColType);
      CVnRecord* load = Loads()->GetRecordAt(1);
      load->SetFloat(0.0f, CEnkLastVnRec::kColDistance);
      load->SetFloat(3000.0f, CEnkLastVnRec::kColExtent);
      load->SetFloat(2.0f, CEnkLastVnRec::kColIntensity1);
      load->SetFloat(2.0f, CEnkLastVnRec::kColIntensity2);
    });
    m_uls = AddCombination(ToInt(CombinationKind::kUltimate), loadCase, 1.0, 1.0);
    AddCombination(ToInt(CombinationKind::kServiceability), loadCase, 1.0, 1.0);
    Calculation()->SetBool(TRUE, CKalbrBerRec::kColStatics);
    Calculation()->SetBool(TRUE, CKalbrBerRec::kColDeflections);
    Calculation()->SetBool(TRUE, CKalbrBerRec::kColDesign);
    Calculation()->SetBool(FALSE, CKalbrBerRec::kColSizing);
    m_document.SetCalcFlags(Calculation()->Run());
    m_document.GetUndoList()->Clear();
    ASSERT_EQ(m_document.GetCalcFlags(), kAllResults);
    m_before = Read();
    ASSERT_FALSE(m_before.shown.empty());
    for (bool valid : m_before.valid) ASSERT_TRUE(valid);
  }

  Results Read() {
    Results r;
    Collect(Root(), r);
    return r;
  }

  // The results as the views, the tree and the report learn them.
  void ExpectReportedValid(bool valid) {
    EXPECT_EQ(m_document.GetCalcFlags(), valid ? kAllResults : 0u);
    EXPECT_EQ(Span(0)->GetViewCalcFlags(nullptr) != 0, valid) << "the span's result views";
    for (bool v : Read().valid) EXPECT_EQ(v, valid) << "a result column";
  }

  CVnRecordList* Loads() {
    return static_cast<CLastKBRec*>(Root()->GetLoadCases()->GetRecordAt(0))->GetLoads();
  }

  C_Rekt_Tre_Profil* m_first = nullptr;
  C_Rekt_Tre_Profil* m_second = nullptr;
  CKombKalbrRec* m_uls = nullptr;
  Results m_before;
};

// Every input column of the program, written through the grid description
// its view binds, as that view's control writes it; after each, undo
// brings the document back to where the next case starts.
TEST_F(KalbroInvalidationTest, EveryInputEditReportsTheResultsInvalidAndUndoBringsThemBack) {
  using Bind = std::function<std::unique_ptr<CVnSpreadInfo>()>;
  auto rootGrid = [this](auto made) -> Bind {
    return [this, made] {
      auto info = made();
      info->Init(Root());
      return std::unique_ptr<CVnSpreadInfo>(std::move(info));
    };
  };
  const Bind material = rootGrid([] { return std::make_unique<CKalbrMaterInfo>(); });
  const Bind supports = rootGrid([] { return std::make_unique<CKnuteOpplKalbInfo>(); });
  const Bind spans = rootGrid([] { return std::make_unique<CStavKalbInfo>(); });
  const Bind loadCase = rootGrid([] { return std::make_unique<CLastKBInfo>(); });
  const Bind combination = rootGrid([] { return std::make_unique<CKombKBInfo>(); });
  const Bind calculation = rootGrid([] { return std::make_unique<CKalbrBerInfo>(); });
  const Bind printout = rootGrid([] { return std::make_unique<CKalbrUtsInfo>(); });
  const Bind section = [this]() -> std::unique_ptr<CVnSpreadInfo> {
    auto info = std::make_unique<CTreGeomKBInfo>();
    info->BindColumns(Root(), Root()->GetGeometries()->GetRecordAt(0));
    return info;
  };
  const Bind column = [this]() -> std::unique_ptr<CVnSpreadInfo> {
    auto info = std::make_unique<CSoylOpplKlbInfo>();
    info->BindColumnAt(Root(), 0);
    return info;
  };
  const Bind loads = [this]() -> std::unique_ptr<CVnSpreadInfo> {
    auto info = std::make_unique<CEnkLastKBInfo>();
    info->Init(Root());
    info->SetLoadCase(Root()->GetLoadCases()->GetRecordAt(0));
    return info;
  };
  const Bind rows = [this]() -> std::unique_ptr<CVnSpreadInfo> {
    auto info = std::make_unique<CEnkKombKBInfo>();
    info->Init(Root());
    info->SetCombination(&m_document, m_uls, FALSE);
    return info;
  };
  const Bind lateral = [this]() -> std::unique_ptr<CVnSpreadInfo> {
    auto info = std::make_unique<CKalbroVipFaktInfo>();
    info->Init(Root());
    info->SetCombination(m_uls);
    return info;
  };

  struct Case {
    const char* name;
    Bind bind;
    int column, row;
    Path path;
    double number;
    const char* text;  // for text columns
    bool invalidates;
  };
  const Case cases[] = {
      // Material (form of the material list; grid column = material column - 3).
      {"timber type", material, 0, 0, Path::combo, CTreMaterVnRec::kGlulam, nullptr, true},
      {"strength class", material, 1, 0, Path::combo, 3, nullptr, true},
      {"climate class", material, 2, 0, Path::combo, 1, nullptr, true},
      {"GammaM", material, 3, 0, Path::edit, 1.1, nullptr, true},
      // Gamma2 admits only 1,00 (the material factor is GammaM alone): the
      // present value again.
      {"Gamma2 typed again", material, 4, 0, Path::edit, 1.0, nullptr, false},
      {"kls", material, CKalbrMaterInfo::kKls, 0, Path::edit, 1.1, nullptr, true},
      {"GammaM typed again", material, 3, 0, Path::edit, 1.2, nullptr, false},
      // The cross-section form.
      {"section name", section, 0, 0, Path::edit, 0, "Bjelke", true},
      {"section kind", section, 1, 0, Path::combo, 30, nullptr, true},
      {"section rotation", section, 13, 0, Path::combo, 1, nullptr, true},
      // The main geometry table: supports, spans and their sections.
      {"span length", supports, 0, 0, Path::grid, 3500, nullptr, true},
      {"span length typed again", supports, 0, 0, Path::grid, 3000, nullptr, false},
      {"support type", supports, 1, 0, Path::grid, 6, nullptr, true},
      {"column below", supports, 12, 1, Path::grid, 1, nullptr, true},
      {"support width", supports, 4, 1, Path::grid, 100, nullptr, true},
      {"support deviation", supports, 5, 1, Path::grid, 10, nullptr, true},
      {"statics distance", supports, 8, 0, Path::grid, 500, nullptr, true},
      {"Llt in the support table", supports, 14, 0, Path::grid, 2000, nullptr, true},
      // The span table.
      {"span length in the span table", spans, 0, 1, Path::grid, 2500, nullptr, true},
      {"Llt in the span table", spans, 6, 1, Path::grid, 1500, nullptr, true},
      // The column support.
      {"column name", column, 0, 0, Path::edit, 0, "S2", true},
      {"column type", column, 1, 0, Path::combo, 1, nullptr, true},
      {"column length", column, 2, 0, Path::edit, 3000, nullptr, true},
      {"column stiffness Is", column, 3, 0, Path::edit, 1e8, nullptr, true},
      {"column restraint ks", column, 4, 0, Path::edit, 0.5, nullptr, true},
      {"column modulus Es", column, 5, 0, Path::edit, 9000, nullptr, true},
      // The load case and its loads.
      {"load case name", loadCase, 0, 0, Path::edit, 0, "Snø", true},
      {"load-duration class", loadCase, 1, 0, Path::combo, 2, nullptr, true},
      {"load type", loads, 0, 0, Path::grid, 3, nullptr, true},
      {"load span", loads, 1, 0, Path::grid, 2, nullptr, true},
      {"load distance", loads, 2, 1, Path::grid, 500, nullptr, true},
      {"load extent", loads, 3, 1, Path::grid, 2000, nullptr, true},
      {"load intensity", loads, 4, 1, Path::grid, 3, nullptr, true},
      {"load intensity typed again", loads, 4, 1, Path::grid, 2, nullptr, false},
      {"load end intensity", loads, 5, 1, Path::grid, 4, nullptr, true},
      // The combination and its rows.
      {"combination type", combination, 0, 0, Path::combo, ToInt(CombinationKind::kServiceability), nullptr,
       true},
      {"combination name", combination, 1, 0, Path::edit, 0, "Brudd A", true},
      {"row's largest factor", rows, 1, 0, Path::grid, 1.5, nullptr, true},
      {"row's criterion", rows, 2, 0, Path::grid, CEnkKombVnRec::kVariableBySpan, nullptr, true},
      {"row's smallest factor", rows, 3, 0, Path::grid, 0.9, nullptr, true},
      {"row's psi", rows, 4, 0, Path::grid, 0.7, nullptr, true},
      // The lateral-torsional data of the ultimate combination.
      {"Leff/L", lateral, 0, 0, Path::grid, 1.5, nullptr, true},
      {"zg", lateral, 1, 1, Path::grid, 100, nullptr, true},
      // Calculation and printout choices keep the results.
      {"automatic sizing", calculation, 3, 0, Path::check, 1, nullptr, false},
      {"deflections switched off", calculation, 1, 0, Path::check, 0, nullptr, false},
      {"largest utilisations printed", printout, 0, 0, Path::check, 0, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<CVnSpreadInfo> info = c.bind();
    ASSERT_TRUE(info->GetCell(c.column, c.row).GetRecord()) << "no record behind the cell";
    const DWORD flags = FlagsOf(c.path);
    CVnUndoList* undo = m_document.GetUndoList();
    ASSERT_TRUE(undo->BeginAction(kWriteData));
    switch (info->GetCell(c.column, c.row).GetType()) {
      case CVnColInfo::kFloat:
        info->SetCellFloat(static_cast<float>(c.number), flags, nullptr, c.column, c.row);
        break;
      case CVnColInfo::kString:
        info->SetCellString(c.text ? c.text : "", flags, nullptr, c.column, c.row);
        break;
      default:
        info->SetCellInt(static_cast<int>(c.number), flags, nullptr, c.column, c.row);
        break;
    }
    undo->EndAction();
    info.reset();

    ExpectReportedValid(!c.invalidates);
    const Results after = Read();
    ExpectStoredAsBefore(m_before, after);
    if (!c.invalidates) {
      EXPECT_EQ(after.shown, m_before.shown);
      if (undo->GetUndoCount() > 0) m_document.OnEditUndo();
      continue;
    }
    // An invalid result shows no number at all.
    for (const std::string& text : after.shown) EXPECT_EQ(text, "");

    // Undo: the results of the start are valid again, with their numbers;
    // redo takes them away again, and a second undo brings them back for
    // the next case.
    ASSERT_GT(undo->GetUndoCount(), 0);
    m_document.OnEditUndo();
    ExpectReportedValid(true);
    EXPECT_EQ(Read().shown, m_before.shown);
    m_document.OnEditRedo();
    ExpectReportedValid(false);
    m_document.OnEditUndo();
    ASSERT_EQ(m_document.GetCalcFlags(), kAllResults) << "the next case starts from the results";
  }
}

// Records inserted and removed in the input lists, and another profile for
// the section, invalidate the results as the edits of values do.
TEST_F(KalbroInvalidationTest, RecordsInsertedOrRemovedAndAnotherProfileReportTheResultsInvalid) {
  struct Case {
    const char* name;
    std::function<void()> act;
  };
  const Case cases[] = {
      {"another profile",
       [this] {
         auto* geometry = dynamic_cast<CTreGeomKBRec*>(Root()->GetGeometries()->GetRecordAt(0));
         ASSERT_NE(geometry, nullptr);
         EXPECT_TRUE(geometry->SelectProfil(m_second));
       }},
      {"a span added",
       [this] {
         CKnuteOpplKalbInfo grid;
         grid.Init(Root());
         grid.InsertRecord(0, Root()->GetNodes()->GetRecordCount() - 1, 0, nullptr);
       }},
      {"a load case added", [this] { Root()->GetLoadCases()->AddTail(nullptr, 0, nullptr); }},
      {"a load removed", [this] { Loads()->DeleteRecordAt(1, 0, nullptr); }},
      {"a combination removed", [this] { Root()->GetCombinations()->DeleteRecordAt(1, 0, nullptr); }},
      {"a column added", [this] { Root()->GetColumns()->AddTail(nullptr, 0, nullptr); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CVnUndoList* undo = m_document.GetUndoList();
    ASSERT_TRUE(undo->BeginAction(kWriteData));
    c.act();
    undo->EndAction();
    ExpectReportedValid(false);
    ASSERT_GT(undo->GetUndoCount(), 0);
    m_document.OnEditUndo();
    ExpectReportedValid(true);
    EXPECT_EQ(Read().shown, m_before.shown);
  }
}
