// The beam application: its colours, its clipboard formats, the model
// command and the document it makes.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "beam/statics/LodviVnRec.h"
#include "beam/statics/clipboard/BeamClipboard.h"
#include "beam/ui/tests/BeamUiTestSupport.h"
#include "framework/data/settings/AppUserFile.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"

namespace {

using BjelkeAppTest = BeamUiTest;

// Stands in for a menu item and keeps what the command's update handler sets. The starting values,
// FALSE and -1, differ from the results the tests expect, so a handler that never ran is noticed.
class CStateCmdUI : public CCmdUI {
 public:
  void Enable(BOOL on) override {
    enabled = on;
    // In MFC, DoUpdate reads this flag to see whether a handler has already decided the state; an
    // override of Enable has to set it itself.
    m_bEnableChanged = TRUE;
  }
  void SetCheck(int check) override { checked = check; }
  BOOL enabled = FALSE;
  int checked = -1;
};

}  // namespace

TEST_F(BjelkeAppTest, TheColourQueriesGiveTheUsersColoursAndOtherwiseTheDefaults) {
  struct Query {
    const char* what;
    COLORREF (CBjelkeApp::*query)();
    int index;
    COLORREF standard;
  };
  const Query queries[] = {{"guide lines", &CBjelkeApp::GetDrawGuideLineColor, 0, RGB(192, 192, 192)},
                           {"marked field", &CBjelkeApp::GetMarkedFieldColor, 19, RGB(255, 128, 128)},
                           {"highlight", &CBjelkeApp::GetHighlightColor, 23, RGB(255, 0, 0)},
                           {"help background", &CBjelkeApp::GetHelpBackgroundColor, 24, RGB(255, 255, 128)},
                           {"read-only field", &CBjelkeApp::GetReadOnlyFieldColor, 25, RGB(255, 255, 128)}};
  // The pointer is fetched with get() because unique_ptr has no ->* operator.
  for (const Query& q : queries) EXPECT_EQ((m_app.get()->*q.query)(), q.standard) << q.what;
  // The highest index queried is 25, so a table of 26 just covers it.
  EXPECT_EQ(m_app->m_nColorCount, 26);
  // The user changes two colours; the program's next run reads them.
  m_app->m_colors[19] = RGB(1, 2, 3);
  m_app->m_colors[24] = RGB(40, 50, 60);
  m_app->SaveColors();
  // The old application is destroyed before the new one is made. Assigning directly would
  // construct the second while the first still lived. Both runs share the fixture's profile, which
  // carries the saved colours over.
  m_app.reset();
  m_app = std::make_unique<CBeamUiTestApp>();
  for (const Query& q : queries) {
    // Only 19 and 24 were changed; indexes 0, 23 and 25 must still give their defaults, which
    // shows that saving did not disturb the rest.
    const COLORREF expected = q.index == 19 ? RGB(1, 2, 3) : q.index == 24 ? RGB(40, 50, 60) : q.standard;
    EXPECT_EQ((m_app.get()->*q.query)(), expected) << q.what;
  }
  // A colour changed while the program runs is what the query gives.
  m_app->m_colors[23] = RGB(7, 8, 9);
  // Neither SaveColors nor a restart comes between, so the query has to read the live table.
  EXPECT_EQ(m_app->GetHighlightColor(), RGB(7, 8, 9));
}

TEST_F(BjelkeAppTest, TheTenDataGroupFormatsAreRegisteredByNameAndHandedToTheStatics) {
  std::set<UINT> ids;
  for (int f = 0; f < kBeamClipFormatCount; ++f) {
    const auto format = static_cast<BeamClipFormat>(f);
    const UINT id = GetBeamClipFormat(format);
    EXPECT_NE(id, 0u) << CBeamClipboard::GetFormatName(format);
    // Registering a name again gives the id it already has, so equality proves the format was
    // registered under exactly this name.
    EXPECT_EQ(id, RegisterClipboardFormat(CBeamClipboard::GetFormatName(format))) << "registered by its name";
    ids.insert(id);
  }
  // The set drops duplicates, so its size reaches the count only if no two formats share an id.
  EXPECT_EQ(ids.size(), static_cast<size_t>(kBeamClipFormatCount));
  EXPECT_STREQ(CBeamClipboard::GetFormatName(kClipOneLoadCase), "ZEBW Lodmar Et Lasttilfelle");
}

TEST_F(BjelkeAppTest, TheStaticsCommandMakesAStaticsDocumentAndIsCheckedForOne) {
  CStateCmdUI before;
  before.m_nID = CBjelkeApp::kModelStaticsCommand;
  // Takes the update through the main frame with no document open. The command must be enabled
  // even then, since it is what makes the document.
  before.DoUpdate(m_app->Main(), TRUE);
  EXPECT_TRUE(before.enabled);
  EXPECT_EQ(before.checked, 0) << "no document: unchecked";
  m_app->Main()->SendMessage(WM_COMMAND, CBjelkeApp::kModelStaticsCommand, 0);
  // Lets the work queued while the window was being made finish before the active child is asked
  // for.
  ProcessPendingEvents();
  CMDIChildWnd* child = m_app->Main()->MDIGetActive();
  ASSERT_NE(child, nullptr);
  auto* document = dynamic_cast<CBjelkeDocument*>(child->GetActiveDocument());
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->GetBeamRoot()->GetBeamKind(), 0);
  EXPECT_EQ(document->GetModelTitle(), "Statikk for kontinuerlig bjelke");
  EXPECT_EQ(document->GetTitle(), "Statikk for kontinuerlig bjelke");
  EXPECT_EQ(TreeOf(document)->GetRootItemRef().GetText(), "Statikk for kontinuerlig bjelke");
  // Texts starts below the root, whose own text was checked just before; the two blanks mark the
  // entries under Geometri and Laster.
  EXPECT_EQ(
      Texts(TreeOf(document)->GetRootItemRef()),
      (std::vector<std::string>{"Materialdata", "Geometri", "  Hovedgeometri", "  Tverrsnittsgeometrier",
                                "  Søylegeometrier", "Laster", "  Lasttilfelle", "  Lastkombinasjon"}));
  CStateCmdUI after;
  after.m_nID = CBjelkeApp::kModelStaticsCommand;
  after.DoUpdate(m_app->Main(), TRUE);
  EXPECT_TRUE(after.enabled);
  // The same query as before the command now reports 1 instead of 0, so the check mark follows the
  // active document.
  EXPECT_EQ(after.checked, 1);
}
