// Escape after a refused entry, as a user meets it in VNPELM: a length typed
// into the geometry form below its limit or too large to be a number, and a
// force typed into the load-case grid past its limit. The message comes
// once; Escape puts the stored value back into the field or the cell, and
// leaving it then says nothing more and changes nothing.

#include <gtest/gtest.h>

#include <string>

#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecordList.h"
#include "framework/ui/SpreadControl.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/UserInput.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"
#include "programs/VNPELM/records/PelmStavElem.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/tests/PelmoAppTestSupport.h"
#include "programs/VNPELM/views/Pelmo3WaySplitter.h"
#include "programs/VNPELM/views/TreGeometriView.h"
#include "timber/checks/TreKapTverrRec.h"

namespace {

class EscapeAfterRefusalTest : public PelmoAppTest {
 protected:
  void SetUp() override {
    PelmoAppTest::SetUp();
    if (HasFatalFailure()) return;
    m_document = NewDocument();
    ASSERT_NE(m_document, nullptr);
    m_root = m_document->GetPelmoRoot();
    m_root->GetMember()->EditFloat(3000, VNCF_USER_EDIT, nullptr, CStavVnElem::kColLength);
    CVnRecordList* cases = m_root->GetLoadCaseList();
    static_cast<CTreKapTverrRec*>(cases->GetAt(cases->AddTail(nullptr, 0, nullptr)))
        ->SetForces(-20, 0, 3, 5, 0);
    ActivateWindow(m_app->Frame());
  }
  static void Key(UINT vk, UINT modifiers = 0) {
    SimulateKey(vk, modifiers);
    ProcessPendingEvents();
  }

  CVnPelmoDoc* m_document = nullptr;
  CPelmoAnalVnRec* m_root = nullptr;
};

}  // namespace

TEST_F(EscapeAfterRefusalTest, EscapeInAFormFieldPutsTheStoredLengthBack) {
  Command(m_document, CPelmo3WaySplitter::kShowGeometry);
  auto* view = dynamic_cast<CTreGeometriView*>(FrameOf(m_document)->GetTopView());
  ASSERT_NE(view, nullptr);
  CWnd* length = view->GetDlgItem(CTreGeometriView::kLength);
  ASSERT_NE(length, nullptr);
  ASSERT_EQ(length->GetWindowText(), "3000");
  struct Case {
    const char* typed;
    const char* message;  // the start of the one message
  } cases[] = {
      {"-5", "Grensene for gyldige verdier er 0"},
      {"1e40", "Feltet «L» tar ikke imot «1e40».\nKan ikke konvertere \"1e40\" til flyttall."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    m_app->messages.clear();
    length->SetFocus();
    Key('A', kSimControl);
    SimulateText(c.typed);
    Key(VK_TAB);
    ASSERT_EQ(m_app->messages.size(), 1u);
    EXPECT_EQ(m_app->messages[0].rfind(c.message, 0), 0u) << m_app->messages[0];
    ASSERT_EQ(GetFocusWindow(), length) << "back for a correction";
    EXPECT_EQ(length->GetWindowText(), c.typed);
    Key(VK_ESCAPE);
    EXPECT_EQ(length->GetWindowText(), "3000");
    Key(VK_TAB);
    EXPECT_NE(GetFocusWindow(), length);
    EXPECT_EQ(m_app->messages.size(), 1u) << "no second message";
    EXPECT_EQ(m_root->GetMember()->GetFloat(CStavVnElem::kColLength), 3000.0f);
    EXPECT_EQ(length->GetWindowText(), "3000");
  }
  // Escape in a field whose typing was not refused puts the value back as
  // well; a value typed and left is stored.
  length->SetFocus();
  Key('A', kSimControl);
  SimulateText("2500");
  Key(VK_ESCAPE);
  EXPECT_EQ(length->GetWindowText(), "3000");
  Key('A', kSimControl);
  SimulateText("2500");
  Key(VK_TAB);
  EXPECT_EQ(m_root->GetMember()->GetFloat(CStavVnElem::kColLength), 2500.0f);
  EXPECT_EQ(m_app->messages.size(), 1u);
}

TEST_F(EscapeAfterRefusalTest, EscapeInAGridCellPutsTheStoredForceBack) {
  Command(m_document, CPelmo3WaySplitter::kShowLoadCases);
  CSpreadControl* grid = TopGrid(m_document);
  ASSERT_NE(grid, nullptr);
  auto* forces = static_cast<CTreKapTverrRec*>(m_root->GetLoadCaseList()->GetRecordAt(0));
  struct Case {
    const char* why;
    bool typeAgain;  // a second refused value typed, still being edited at Escape
  } cases[] = {{"after the refusal", false}, {"while typing again", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    m_app->messages.clear();
    grid->SetFocus();
    grid->GoToCell(1, 1);
    ProcessPendingEvents();
    SimulateText("200000");
    Key(VK_TAB);
    ASSERT_EQ(m_app->messages.size(), 1u);
    EXPECT_EQ(m_app->messages[0].rfind("Grensene for gyldige verdier er -100", 0), 0u) << m_app->messages[0];
    EXPECT_EQ(grid->GetActiveCol(), 1) << "the cell keeps the focus";
    EXPECT_EQ(grid->GetCellText(1, 1), "200000");
    if (c.typeAgain) SimulateText("300000");
    Key(VK_ESCAPE);
    EXPECT_EQ(grid->GetCellText(1, 1), "-20,0");
    EXPECT_FALSE(grid->HasPendingInput());
    Key(VK_TAB);
    EXPECT_EQ(grid->GetActiveCol(), 2) << "the cell is left";
    EXPECT_EQ(m_app->messages.size(), 1u) << "no second message";
    EXPECT_FLOAT_EQ(forces->GetN(), -20.0f);
  }
}
