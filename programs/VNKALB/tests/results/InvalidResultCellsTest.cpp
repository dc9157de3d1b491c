// Results that an edit made invalid, in every result table of the timber
// beam's window: the tables the program registers (the beam's statics tables
// and the design tables), each opened from the data tree, show a result's
// number only while the result is valid. Computed, every table is full;
// after the load changed no number is left in any table the tree still
// offers, whose input cells (spans, supports, positions) stay as they were.
// Computed again without the deflections, the statics and design tables show
// the numbers of the new load and the deflection table none; with them,
// every table is full again.
//
// The design run's beam (ResultsTestSupport.h), with a serviceability
// combination beside the ultimate one so that the deflections are computed
// too: GL32h 115 x 450, two spans of 6000 mm, q of class C (kmod 1,0) on
// both, gammaM 1,25, Llt 6000, factors 1,0. By hand, for the two equal
// spans under q (kN/m) with L = 6 m:
//
//   span moment 3 q L / 8 x - q x^2 / 2, largest at x = 3 L / 8 = 2250 mm
//   (the table gives the section point nearest to it); support moment
//   q L^2 / 8; shear at the inner support 5 q L / 8; inner support force
//   10 q L / 8;
//   UtnMy (= Utncm, no axial force) = M / (b h^2 / 6) / fmdy / kLT with
//   fmdy = 32 (600/450)^0.1 / 1,25, kLT = 1,56 - 0,75 lambda, lambda =
//   sqrt(1,3 h fmk Llt / (b^2 E0k)) (h, b in m, Llt in m, E0k 11100);
//   Utnv = 1,5 V / (b h) / fvd with fvd = 3,8 / 1,25; fc0d = 29 / 1,25;
//   the deflections are linear in q.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/ui/frame/LodvieTreeControlView.h"
#include "beam/ui/views/BeamViewClassList.h"
#include "beam/ui/views/FeltKreftKBAlfaView.h"
#include "beam/ui/views/ForskyFeltKBAlfaView.h"
#include "beam/ui/views/OpplKKreftKBAlfaView.h"
#include "beam/ui/views/TKombKBSnittAlfaView.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecordList.h"
#include "framework/ui/3WaySplitterFrame.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/tests/InvalidationSupport.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/InputSimulation.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/dialogs/KalbrBerDial.h"
#include "programs/VNKALB/records/KalbrBerRec.h"
#include "programs/VNKALB/records/KalbroCalcFlags.h"
#include "programs/VNKALB/results/KalbroResultClassList.h"
#include "programs/VNKALB/results/TDetKalbSnittView.h"
#include "programs/VNKALB/results/TFasKalbSnittView.h"
#include "programs/VNKALB/results/TResKalbSnittView.h"
#include "programs/VNKALB/tests/results/ResultsTestSupport.h"

namespace {

using invalidation::ShownCell;
using invalidation::ShownCells;

constexpr DWORD kAllResults = BeamCalcFlags::kStaticsDone | 0x04 | KalbroCalcFlags::kDesignDone;

// A number as the tables show it ("1,13", "11 000", "-45,0").
double Number(const std::string& text) {
  std::string plain;
  for (char c : text) {
    if (c == ',')
      plain += '.';
    else if (c != ' ')
      plain += c;
  }
  return std::strtod(plain.c_str(), nullptr);
}

// The shown text is the value (either sign) rounded to the decimals shown.
::testing::AssertionResult ShowsValue(const std::string& text, double value) {
  const size_t comma = text.find(',');
  const int decimals = comma == std::string::npos ? 0 : static_cast<int>(text.size() - comma - 1);
  const double half = 0.5 * std::pow(10.0, -decimals) + 1e-9;
  if (!text.empty() && std::fabs(std::fabs(Number(text)) - std::fabs(value)) <= half)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\"" << text << "\" shown for " << value;
}

// The utilisations of the inner support by hand (q in kN/m).
double BendingByHand(double q) {
  const double b = 115.0, h = 450.0, llt = 6000.0;
  const double fmdy = 32.0 * std::min(std::pow(600.0 / h, 0.1), 1.1) / 1.25;
  const double lambda =
      std::sqrt(1.3 * (h / 1000.0) * 32.0 * (llt / 1000.0) / ((b / 1000.0) * (b / 1000.0) * 11100.0));
  const double kLT = lambda <= 0.75 ? 1.0 : 1.56 - 0.75 * lambda;
  return q * 36.0 / 8.0 * 1e6 / (b * h * h / 6.0) / fmdy / kLT;
}
double ShearByHand(double q) { return 1.5 * (5.0 * q * 6.0 / 8.0) * 1e3 / (115.0 * 450.0) / (3.8 / 1.25); }

class InvalidResultCellsTest : public DesignResultsTest {
 protected:
  void SetUp() override {
    DesignResultsTest::SetUp();
    if (HasFatalFailure()) return;
    Edit([&] { AddCombination(1, m_case, 1.0, 1.0); });
    CalculateAll();
  }
  // The statics, the deflections and the design through dialog 506.
  void CalculateAll() {
    CDialog::SetModalHook([&](CDialog& d) {
      for (int box : {CKalbrBerDial::kDeflectionsBox, CKalbrBerDial::kDesignBox}) {
        if (!d.IsDlgButtonChecked(box)) SimulateClick(d.GetDlgItem(box), CPoint(3, 4));
      }
      ProcessPendingEvents();
      SimulateClick(d.GetDlgItem(IDOK), CPoint(3, 4));
      ProcessPendingEvents();
    });
    m_app->Frame()->SendMessage(WM_COMMAND, CZebDocument::kCalculateCommand, 0);
    CDialog::SetModalHook(nullptr);
    ProcessPendingEvents();
    ASSERT_EQ(m_document->GetCalcFlags(), kAllResults);
  }
  // The load of the load case on both spans, as one edit.
  void SetLoad(double q) {
    Edit([&] {
      CVnRecordList* loads = m_case->GetLoads();
      for (int i = 0; i < loads->GetRecordCount(); ++i)
        loads->GetRecordAt(i)->EditFloat(static_cast<float>(q), VNCF_USER_TYPED, nullptr,
                                         CEnkLastVnRec::kColIntensity1);
    });
  }
  // The view of the class opened from the first tree item that shows it;
  // none when the tree has no such item.
  CView* Open(const CRuntimeClass* viewClass) {
    CTreeItemRef item = Tree()->GetRootItemRef().FindByViewClass(viewClass);
    if (item.IsNull()) return nullptr;
    Select(item);
    CView* view = Frame()->GetTopView();
    return view && view->IsKindOf(viewClass) ? view : nullptr;
  }
  // A row of the view's grid by its column headers.
  static std::map<std::string, std::string> Row(CView* view, int row) {
    std::map<std::string, std::string> values;
    for (CWnd* child = view->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
      auto* grid = dynamic_cast<CSpreadControl*>(child);
      for (int col = 1; grid && col <= static_cast<int>(grid->GetMaxCols()); ++col)
        values[grid->GetCellText(col, 0)] = grid->GetCellText(col, row);
    }
    return values;
  }
  // The hand-worked numbers of the load q in the tables.
  void ExpectHand(double q) {
    SCOPED_TRACE(q);
    struct Expected {
      const CRuntimeClass* view;
      int row;
      std::map<std::string, double> values;
    };
    const Expected expected[] = {
        {RUNTIME_CLASS(CFeltKreftKBAlfaView),
         1,
         {{"Mh(kNm)", q * 36.0 / 8.0}, {"Vh(kN)", 5.0 * q * 6.0 / 8.0}}},
        {RUNTIME_CLASS(COpplKKreftKBAlfaView), 2, {{"N1", 10.0 * q * 6.0 / 8.0}}},
        {RUNTIME_CLASS(CTResKalbSnittView), 1, {{"Utncm", BendingByHand(q)}, {"Utnv", ShearByHand(q)}}},
        {RUNTIME_CLASS(CTFasKalbSnittView), 1, {{"fc0d (MPa)", 29.0 / 1.25}, {"fvd (MPa)", 3.8 / 1.25}}},
    };
    // The largest span moment stands at the section point nearest to 3 L / 8
    // (the points are 300 mm apart): 3 q L / 8 x - q x^2 / 2 there.
    CView* spans = Open(RUNTIME_CLASS(CFeltKreftKBAlfaView));
    ASSERT_NE(spans, nullptr);
    const std::map<std::string, std::string> first = Row(spans, 1);
    const double x = Number(first.at("x(mm)")) / 1000.0;
    EXPECT_LE(std::fabs(x - 2.25), 0.15) << first.at("x(mm)");
    EXPECT_TRUE(ShowsValue(first.at("Mf(kNm)"), 3.0 * q * 6.0 / 8.0 * x - q * x * x / 2.0));
    for (const Expected& e : expected) {
      SCOPED_TRACE(e.view->m_lpszClassName);
      CView* view = Open(e.view);
      ASSERT_NE(view, nullptr);
      const std::map<std::string, std::string> row = Row(view, e.row);
      for (const auto& [header, value] : e.values) {
        ASSERT_TRUE(row.count(header)) << header;
        EXPECT_TRUE(ShowsValue(row.at(header), value)) << header;
      }
    }
  }
  // The largest deflection of the first span.
  double Deflection() {
    CView* view = Open(RUNTIME_CLASS(CForskyFeltKBAlfaView));
    EXPECT_NE(view, nullptr);
    return view ? Number(Row(view, 1)["fmax(mm)"]) : 0.0;
  }
  // What every result table the tree offers shows: the registered views
  // (the beam's tables and the design tables) that have a tree item and
  // show a result cell, each opened from its item.
  std::map<const CRuntimeClass*, std::vector<ShownCell>> TablesShown() {
    std::vector<const CRuntimeClass*> classes = BeamViews::ViewClasses();
    for (const CRuntimeClass* viewClass : KalbroResults::ViewClasses()) classes.push_back(viewClass);
    std::map<const CRuntimeClass*, std::vector<ShownCell>> tables;
    for (const CRuntimeClass* viewClass : classes) {
      CView* view = Open(viewClass);
      if (!view) continue;
      std::vector<ShownCell> cells = ShownCells(view);
      if (std::any_of(cells.begin(), cells.end(), [](const ShownCell& cell) { return cell.result; }))
        tables[viewClass] = std::move(cells);
    }
    return tables;
  }
  // A result cell shows a number exactly while the document's flags hold
  // those of its column.
  void ExpectResultsAsValid(const std::map<const CRuntimeClass*, std::vector<ShownCell>>& tables) {
    const DWORD flags = m_document->GetCalcFlags();
    for (const auto& [table, cells] : tables) {
      for (const ShownCell& cell : cells) {
        if (!cell.result) continue;
        const bool valid = (cell.flags & flags) == cell.flags;
        EXPECT_EQ(cell.text.empty(), !valid) << table->m_lpszClassName << " " << cell.where << " \""
                                             << cell.text << "\" needs " << cell.flags << ", has " << flags;
      }
    }
  }
};

}  // namespace

// Every result table of the program: computed; after the load changed;
// computed again without and with the deflections.
TEST_F(InvalidResultCellsTest, ResultTablesShowNumbersOnlyForValidResultsAndTheNewNumbersWhenComputedAgain) {
  const std::map<const CRuntimeClass*, std::vector<ShownCell>> computed = TablesShown();
  for (const CRuntimeClass* table :
       {RUNTIME_CLASS(CFeltKreftKBAlfaView), RUNTIME_CLASS(CForskyFeltKBAlfaView),
        RUNTIME_CLASS(CTKombKBSnittAlfaView), RUNTIME_CLASS(COpplKKreftKBAlfaView),
        RUNTIME_CLASS(CTResKalbSnittView), RUNTIME_CLASS(CTDetKalbSnittView),
        RUNTIME_CLASS(CTFasKalbSnittView)})
    EXPECT_TRUE(computed.count(table)) << table->m_lpszClassName;
  ExpectResultsAsValid(computed);
  ExpectHand(10.0);
  const double deflection = Deflection();
  EXPECT_GT(deflection, 0.0);

  // The load edited: every result is invalid. The tree offers no result
  // table any more; any table still offered shows no number, and its input
  // cells as before.
  SetLoad(12.0);
  ASSERT_EQ(m_document->GetCalcFlags(), 0u);
  const std::map<const CRuntimeClass*, std::vector<ShownCell>> edited = TablesShown();
  ExpectResultsAsValid(edited);
  for (const auto& [table, cells] : edited) {
    const std::vector<ShownCell>& before = computed.at(table);
    ASSERT_EQ(cells.size(), before.size()) << table->m_lpszClassName;
    for (size_t k = 0; k < cells.size(); ++k) {
      if (!cells[k].result) {
        EXPECT_EQ(cells[k].text, before[k].text) << table->m_lpszClassName << " " << cells[k].where;
      }
    }
  }

  // Computed without the deflections: the statics and the design show the
  // new load's numbers; no deflection is shown, none having been computed
  // for it.
  Calculate();
  ASSERT_EQ(m_document->GetCalcFlags(), BeamCalcFlags::kStaticsDone | KalbroCalcFlags::kDesignDone);
  const std::map<const CRuntimeClass*, std::vector<ShownCell>> statics = TablesShown();
  EXPECT_TRUE(statics.count(RUNTIME_CLASS(CFeltKreftKBAlfaView)));
  EXPECT_TRUE(statics.count(RUNTIME_CLASS(CTResKalbSnittView)));
  ExpectResultsAsValid(statics);
  ExpectHand(12.0);
  if (statics.count(RUNTIME_CLASS(CForskyFeltKBAlfaView))) {
    Open(RUNTIME_CLASS(CForskyFeltKBAlfaView));
    Grab(Frame(), "deflections-not-computed.png");
    for (const ShownCell& cell : statics.at(RUNTIME_CLASS(CForskyFeltKBAlfaView))) {
      if (cell.result) {
        EXPECT_EQ(cell.text, "") << cell.where;
      }
    }
  }

  // With the deflections: every table full, with the new numbers.
  CalculateAll();
  const std::map<const CRuntimeClass*, std::vector<ShownCell>> again = TablesShown();
  EXPECT_EQ(again.size(), computed.size());
  ExpectResultsAsValid(again);
  ExpectHand(12.0);
  EXPECT_NEAR(Deflection(), 1.2 * deflection, 0.1);
  Grab(Frame(), "design-computed-again.png");
}
