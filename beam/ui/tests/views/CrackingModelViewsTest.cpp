// The table views of a beam model with cracking checks (a root that answers
// the cracking query, as the timber design model does): the supports grid
// gains support width and eccentricity, the combination grid the long-term
// share and the cracking coefficient, and the calculation types "Kun riss"
// and "Kun nedbøyning" are offered and calculated.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam/statics/LodviVnRec.h"
#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/combinations/KombKBRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/ui/tests/BeamUiTestSupport.h"
#include "beam/ui/views/KnuteOpplKBAlfaView.h"
#include "beam/ui/views/KnuteOpplKBSpreadControl.h"
#include "beam/ui/views/KombKBAlfaView.h"
#include "beam/ui/views/KombKBSpreadControl.h"
#include "beam/ui/views/StavKBSpreadControl.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/ui/SpreadControl.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/SpreadSheetControl.h"

// A statics root with cracking checks.
class CCrackingTestRoot : public CLodviVnRec {
 public:
  BOOL HasCrackingChecks() override { return TRUE; }
};

class CCrackingTestDocument : public CBjelkeDocument {
  DECLARE_DYNCREATE(CCrackingTestDocument)

 public:
  CCrackingTestDocument() : CBjelkeDocument(new CCrackingTestRoot) {}
};

IMPLEMENT_DYNCREATE(CCrackingTestDocument, CBjelkeDocument)

namespace {

class CrackingModelViewsTest : public BeamUiTest {
 protected:
  void SetUp() override {
    CBeamUiTestApp::documentClass = RUNTIME_CLASS(CCrackingTestDocument);
    BeamUiTest::SetUp();
    m_doc = Open();
    ASSERT_NE(m_doc, nullptr);
    ASSERT_TRUE(Root()->HasCrackingChecks());
    MakeModel(m_doc, {6000, 6000}, 10, {ToInt(CombinationKind::kUltimate)});
  }
  CLodviVnRec* Root() { return m_doc->GetBeamRoot(); }
  template <typename View>
  View* ShowView(CVnDataSource* source) {
    FrameOf(m_doc)->ShowSource(source, 0);
    ProcessPendingEvents();
    return dynamic_cast<View*>(FrameOf(m_doc)->GetTopView());
  }
  void Click(CWnd* grid, int col, int row) {
    CRect cell;
    ASSERT_TRUE(GetSpreadCellRect(grid, col, row, &cell)) << col << "," << row;
    SimulateClick(grid, cell.CenterPoint());
    ProcessPendingEvents();
  }
  static void Key(UINT vk, UINT modifiers = 0) {
    SimulateKey(vk, modifiers);
    ProcessPendingEvents();
  }
  static void Type(const std::string& text) {
    SimulateText(text);
    Key(VK_RETURN);
  }
  static std::vector<std::string> Headers(CSpreadControl* grid) {
    std::vector<std::string> headers;
    for (int col = 1; col <= grid->GetMaxCols(); ++col) headers.push_back(grid->GetCellText(col, 0));
    return headers;
  }
  void Calculate() {
    CDialog::SetModalHook([](CDialog& d) { d.SendMessage(WM_COMMAND, static_cast<WPARAM>(IDOK), 0); });
    m_app->Main()->SendMessage(WM_COMMAND, CZebDocument::kCalculateCommand, 0);
    CDialog::SetModalHook(nullptr);
    ProcessPendingEvents();
  }

  CBjelkeDocument* m_doc = nullptr;
};

TEST_F(CrackingModelViewsTest, TheSupportsGridHasWidthAndEccentricity) {
  auto* view = ShowView<CKnuteOpplKBAlfaView>(Root()->GetNodes());
  ASSERT_NE(view, nullptr);
  CSpreadControl* supports = view->GetSupportGrid();
  EXPECT_EQ(Headers(supports),
            (std::vector<std::string>{"X(mm)", "Oppl.type", "idU", "idO", "Xb(mm)", "Avvik(mm)"}));
  auto* middle = static_cast<CKnuteOpplKBElem*>(Root()->GetNodes()->GetRecordAt(1));
  auto* last = static_cast<CKnuteOpplKBElem*>(Root()->GetNodes()->GetRecordAt(2));
  // From X along the middle row with Tab to the width and the eccentricity
  // (the last columns lie beyond the pane's width); a middle support has no
  // eccentricity.
  Click(supports, 1, 2);
  for (int i = 0; i < 4; ++i) Key(VK_TAB);
  SimulateText("150");
  Key(VK_TAB);
  EXPECT_FLOAT_EQ(middle->GetFloat(CKnuteOpplKBElem::kColWidth), 150.0f);
  Type("15");
  EXPECT_FLOAT_EQ(middle->GetFloat(CKnuteOpplKBElem::kColDeviation), 0.0f);
  // The last support has: down to it in the same column.
  Key(VK_ESCAPE);
  for (int i = 0; i < 3 && supports->GetActiveRow() < 3; ++i) Key(VK_DOWN);
  ASSERT_EQ(supports->GetActiveCol(), 6);
  ASSERT_EQ(supports->GetActiveRow(), 3);
  // (Enter in the last row keeps the cell: Up leaves it.)
  SimulateText("15");
  Key(VK_UP);
  EXPECT_FLOAT_EQ(last->GetFloat(CKnuteOpplKBElem::kColDeviation), 15.0f);
  EXPECT_EQ(supports->GetCellText(6, 3), "15");
  Key('Z', kSimControl);
  EXPECT_FLOAT_EQ(last->GetFloat(CKnuteOpplKBElem::kColDeviation), 0.0f);
  EXPECT_FLOAT_EQ(middle->GetFloat(CKnuteOpplKBElem::kColWidth), 150.0f);
  Key('Z', kSimControl);
  EXPECT_FLOAT_EQ(middle->GetFloat(CKnuteOpplKBElem::kColWidth), 300.0f) << "the default width";
}

TEST_F(CrackingModelViewsTest, TheCombinationOffersFiveTypesAndSevenColumns) {
  auto* combination = static_cast<CKombKBRec*>(Root()->GetCombinations()->GetRecordAt(0));
  auto* view = ShowView<CKombKBAlfaView>(combination);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Headers(view->GetRowGrid()), (std::vector<std::string>{"LTnavn", "Ltype", "Max gamma",
                                                                   "Min gamma", "Psi", "QL/Q", "Rissdel"}));
  auto* types = dynamic_cast<CComboBox*>(view->GetDlgItem(CKombKBAlfaView::kCalcType));
  ASSERT_NE(types, nullptr);
  std::vector<std::string> offered;
  for (int i = 0; i < types->GetCount(); ++i) offered.push_back(types->GetLBText(i));
  EXPECT_EQ(offered, (std::vector<std::string>{"Brudd", "Bruks (riss+nedb.)", "Beregnes ikke", "Kun riss",
                                               "Kun nedbøyning"}));
  // Chosen from the keyboard: down from "Brudd" three times is "Kun riss",
  // once more "Kun nedbøyning".
  types->SetFocus();
  for (int i = 0; i < 3; ++i) Key(VK_DOWN);
  EXPECT_EQ(combination->GetInt(CKombVnRec::kColType), ToInt(CombinationKind::kCrackingOnly));
  Key(VK_DOWN);
  EXPECT_EQ(combination->GetInt(CKombVnRec::kColType), ToInt(CombinationKind::kDeflectionOnly));
  Key('Z', kSimControl);
  EXPECT_EQ(combination->GetInt(CKombVnRec::kColType), ToInt(CombinationKind::kCrackingOnly));
}

// Psi is open to typing unless the row is permanent; the long-term share
// and the cracking coefficient also need a serviceability type (1, 7, 8).
TEST_F(CrackingModelViewsTest, RowCellsOpenByCriterionAndCalculationType) {
  auto* combination = static_cast<CKombKBRec*>(Root()->GetCombinations()->GetRecordAt(0));
  CVnRecord* row = combination->GetRows()->GetRecordAt(0);
  auto* view = ShowView<CKombKBAlfaView>(combination);
  ASSERT_NE(view, nullptr);
  CSpreadControl* grid = view->GetRowGrid();
  const char* criterionTexts[] = {"Permanent", "Variabel total", "Variabel feltvis"};
  for (int type : {ToInt(CombinationKind::kUltimate), ToInt(CombinationKind::kServiceability),
                   ToInt(CombinationKind::kCrackingOnly), ToInt(CombinationKind::kDeflectionOnly)}) {
    for (int criterion = 0; criterion <= 2; ++criterion) {
      SCOPED_TRACE("type " + std::to_string(type) + ", criterion " + std::to_string(criterion));
      combination->SetInt(type, CKombVnRec::kColType);
      row->SetInt(criterion, CEnkKombVnRec::kColCriterion);
      row->SetFloat(1.0f, CEnkKombVnRec::kColPsi);
      row->SetFloat(0.0f, CEnkKombVnRec::kColLongTermShare);
      row->SetFloat(0.0f, CEnkKombVnRec::kColCrackingFactor);
      grid->Reload();
      ProcessPendingEvents();
      EXPECT_EQ(grid->GetCellText(2, 1), criterionTexts[criterion]);
      m_app->messages.clear();
      // Along the row with Tab (the last columns lie beyond the pane's
      // width).
      Click(grid, 5, 1);
      SimulateText("0,7");
      Key(VK_TAB);
      SimulateText("0,4");
      Key(VK_TAB);
      Type("0,3");
      const bool psiOpen = criterion != 0;
      const bool sharesOpen = psiOpen && type != ToInt(CombinationKind::kUltimate);
      EXPECT_FLOAT_EQ(row->GetFloat(CEnkKombVnRec::kColPsi), psiOpen ? 0.7f : 1.0f);
      EXPECT_FLOAT_EQ(row->GetFloat(CEnkKombVnRec::kColLongTermShare), sharesOpen ? 0.4f : 0.0f);
      EXPECT_FLOAT_EQ(row->GetFloat(CEnkKombVnRec::kColCrackingFactor), sharesOpen ? 0.3f : 0.0f);
      EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
    }
  }
}

// Deflections need a serviceability combination of type 1 or 8: with only
// "Kun riss" beside the ultimate one the run refuses them, with "Kun
// nedbøyning" both kinds of result become valid.
TEST_F(CrackingModelViewsTest, OnlyDeflectionCombinationsGiveDeflections) {
  AddCombination(m_doc, ToInt(CombinationKind::kCrackingOnly), "Riss",
                 static_cast<CLastKBRec*>(Root()->GetLoadCases()->GetRecordAt(0)));
  Calculate();
  EXPECT_EQ(m_doc->GetCalcFlags(), 2u);
  ASSERT_EQ(m_app->messages.size(), 1u);
  EXPECT_EQ(m_app->messages[0],
            "Ingen bruksgrensekombinasjoner er definert. Nedbøyninger kan ikke beregnes.");
  m_app->messages.clear();
  AddCombination(m_doc, ToInt(CombinationKind::kDeflectionOnly), "Nedbøyning",
                 static_cast<CLastKBRec*>(Root()->GetLoadCases()->GetRecordAt(0)));
  Calculate();
  EXPECT_EQ(m_doc->GetCalcFlags(), 6u);
  EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
}

}  // namespace
