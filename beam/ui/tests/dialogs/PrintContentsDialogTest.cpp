// Dialog 221: the printable parts of the report as a tree of check boxes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "beam/statics/LodviVnRec.h"
#include "beam/statics/report/LodvUtsRec.h"
#include "beam/ui/dialogs/LodvUtsDial.h"
#include "beam/ui/tests/BeamUiTestSupport.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/output/tests/PlayerTestSupport.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/PrintDialog.h"
#include "platform/gui/TreeCtrl.h"
#include "platform/gui/WindowImage.h"

namespace {

class PrintContentsDialogTest : public BeamUiTest {
 protected:
  // Both the hook and the responder are shared by all dialogs and would outlast a test that ended
  // early, so both are cleared before the base class takes the application down.
  void TearDown() override {
    CDialog::SetModalHook(nullptr);
    CPrintDialog::SetResponder(nullptr);
    BeamUiTest::TearDown();
  }
  // Runs 26001 on the document; the hook sees the dialog and answers it.
  void Run(CBjelkeDocument* document, const std::function<int(CLodvUtsDial&)>& use) {
    // What the callback returns is sent as the command that closes the dialog, so each test ends
    // its callback with IDOK or IDCANCEL. The dialog opens and closes within OnCmdMsg; when Run
    // returns, its controls must no longer be used, and tests copy out what they need.
    CDialog::SetModalHook([&](CDialog& d) {
      auto* dialog = dynamic_cast<CLodvUtsDial*>(&d);
      ASSERT_NE(dialog, nullptr);
      d.SendMessage(WM_COMMAND, static_cast<WPARAM>(use(*dialog)), 0);
    });
    document->OnCmdMsg(CBjelkeDocument::kPrintContentsCommand, CN_COMMAND, nullptr, nullptr);
    CDialog::SetModalHook(nullptr);
  }
  static std::vector<std::string> TreeTexts(CLodvUtsDial& d) {
    // A reference with a tree but no item serves as the starting point for reaching the root.
    return Texts(CTreeItemRef(nullptr, d.GetTree()).GetRoot(), 0);
  }
  static void Press(CLodvUtsDial& d, int id) {
    // Sends what a clicked button sends its parent: id and BN_CLICKED in one word, the button's
    // handle in the other. SendMessage returns when the command is handled, so no event processing
    // is needed before the answer.
    d.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(d.GetDlgItem(id)->m_hWnd));
  }
  // Reads the record, not the dialog, so it shows what has been stored rather than what is ticked.
  static int Column(CBjelkeDocument* document, int column) {
    return document->GetBeamRoot()->GetPrintoutRecord()->GetInt(column);
  }
};

// Matches a part of an item's text, so callers need not know what else the item shows.
bool Has(const std::vector<std::string>& texts, const std::string& text) {
  for (const std::string& t : texts)
    if (t.find(text) != std::string::npos) return true;
  return false;
}

// Counts items, not occurrences: an item holding the text twice still counts once.
int CountOf(const std::vector<std::string>& texts, const std::string& text) {
  int n = 0;
  for (const std::string& t : texts)
    if (t.find(text) != std::string::npos) ++n;
  return n;
}

}  // namespace

TEST_F(PrintContentsDialogTest, TheTreeFollowsTheCombinationsAndTheSpans) {
  CBjelkeDocument* document = Open();
  // The second combination, K2, is entered as -2 and is the one not calculated; K1 is the only one
  // that may get a branch.
  MakeModel(document, {4000, 5000, 6000}, 10, {0, -2});
  std::vector<std::string> texts;
  Run(document, [&](CLodvUtsDial& d) {
    texts = TreeTexts(d);
    return IDCANCEL;
  });
  EXPECT_TRUE(Has(texts, "Ekstremverdier Alle bruddgrense-kombinasjoner"));
  EXPECT_FALSE(Has(texts, "Ekstremverdier alle bruksgrense-kombinasjoner")) << "only ultimate combinations";
  EXPECT_TRUE(Has(texts, "Kombinasjon: K1"));
  EXPECT_FALSE(Has(texts, "Kombinasjon: K2")) << "a combination that is not calculated";
  // One item per span under the extremes and under the one combination.
  for (const char* span : {"Snittkrefter felt 1", "Snittkrefter felt 2", "Snittkrefter felt 3"})
    EXPECT_EQ(CountOf(texts, span), 2) << span;
  EXPECT_FALSE(Has(texts, "Snittkrefter felt 4"));
}

TEST_F(PrintContentsDialogTest, TheSmallPrintoutIsOneUndoStepAndAvbrytChangesNothing) {
  CBjelkeDocument* document = Open();
  MakeModel(document, {4000, 5000}, 10, {0, 1});
  const int steps = document->GetUndoList()->GetUndoCount();
  // The starting value is remembered rather than assumed, since both the cancelled run and the
  // undo must lead back to it.
  const int table = Column(document, CLodvUtsRec::kColGeometryTable);
  Run(document, [&](CLodvUtsDial& d) {
    // Clears the whole tree before Avbryt, so a dialog that wrote its ticks straight to the record
    // would show up here.
    Press(d, CLodvUtsDial::kNone);
    return IDCANCEL;
  });
  EXPECT_EQ(Column(document, CLodvUtsRec::kColGeometryTable), table);
  EXPECT_EQ(document->GetUndoList()->GetUndoCount(), steps);
  Run(document, [&](CLodvUtsDial& d) {
    Press(d, CLodvUtsDial::kSmall);
    return IDOK;
  });
  // The small printout both clears and sets: the geometry table goes while the figure and the
  // materials stay or come on. All these columns together must make one undo step.
  EXPECT_EQ(Column(document, CLodvUtsRec::kColGeometryTable), 0) << "Utskrift Geometri";
  EXPECT_EQ(Column(document, CLodvUtsRec::kColBeamFigure), 1) << "Figur Geometri";
  EXPECT_EQ(Column(document, CLodvUtsRec::kColMaterial), 1);
  EXPECT_EQ(Column(document, CLodvUtsRec::kColCombinationFigures), 0) << "huge";
  EXPECT_EQ(document->GetUndoList()->GetUndoCount(), steps + 1);
  document->OnEditUndo();
  EXPECT_EQ(Column(document, CLodvUtsRec::kColGeometryTable), table);
}

// The three print groups are view links of the print-contents record for
// the time of the dialog only: a second run makes them anew and its group
// buttons still reach every item.
TEST_F(PrintContentsDialogTest, TheGroupLinksLiveAsLongAsTheDialog) {
  CBjelkeDocument* document = Open();
  MakeModel(document, {4000, 5000}, 10, {0, 1});
  CVnRecord* printout = document->GetBeamRoot()->GetPrintoutRecord();
  for (int run = 0; run < 2; ++run) {
    int linked = 0;
    Run(document, [&](CLodvUtsDial& d) {
      // Each comparison adds 0 or 1, so three groups present give 3. This has to be counted inside
      // the callback, as the links are gone once the dialog closes.
      for (int g = 0; g < 3; ++g) linked += printout->GetChangeView(g, TRUE) != nullptr;
      // The first run switches everything on and the second everything off, so the second starts
      // from the opposite state and each column checked below must really change.
      Press(d, run == 0 ? CLodvUtsDial::kHuge : CLodvUtsDial::kNone);
      return IDOK;
    });
    EXPECT_EQ(linked, 3) << "run " << run;
    for (int g = 0; g < 3; ++g)
      EXPECT_EQ(printout->GetChangeView(g, TRUE), nullptr) << "run " << run << " group " << g;
    const int on = run == 0 ? 1 : 0;
    // One column from each of the three groups: the huge printout must include the small and the
    // full one, and clearing must reach all three.
    EXPECT_EQ(Column(document, CLodvUtsRec::kColMaterial), on) << "run " << run << " small";
    EXPECT_EQ(Column(document, CLodvUtsRec::kColGeometryTable), on) << "run " << run << " full";
    EXPECT_EQ(Column(document, CLodvUtsRec::kColCombinationFigures), on) << "run " << run << " huge";
  }
}

TEST_F(PrintContentsDialogTest, AfterNoPrintoutThePdfLacksTheClearedChapters) {
  CBjelkeDocument* document = Open();
  MakeModel(document, {6000, 6000}, 10, {0, 1});
  document->SetCalcFlags(document->RunCalculation());
  // Each printout gets its own file name, so the second text cannot be read from the first file.
  auto print = [&](const std::string& name) {
    const std::string pdf = Root() + "/" + name;
    CPrintDialog::SetResponder([pdf](CPrintDialog& dialog) {
      dialog.SetPdfOutput(pdf);
      return IDOK;
    });
    document->OnFilePrint();
    return CommandOutput("pdftotext '" + pdf + "' - 2>/dev/null");
  };
  const std::string full = print("full.pdf");
  // Shows that the chapter is printed while it is ticked; only then does its absence from the
  // second file say anything about the dialog.
  ASSERT_NE(full.find("Materialdata"), std::string::npos) << full;
  Run(document, [&](CLodvUtsDial& d) {
    Press(d, CLodvUtsDial::kNone);
    return IDOK;
  });
  const std::string none = print("none.pdf");
  EXPECT_EQ(none.find("Materialdata"), std::string::npos) << none;
  EXPECT_EQ(none.find("Oppleggsreaksjoner"), std::string::npos) << none;
}

// With every branch open, the longest items (the extremes of both kinds of
// combination, the spans of a combination) are shown whole: the tree needs
// no sideways scrolling.
TEST_F(PrintContentsDialogTest, EveryItemOfTheOpenedTreeFitsItsWidth) {
  CBjelkeDocument* document = Open();
  MakeModel(document, {4000, 5000, 6000}, 10, {0, 1});
  int items = 0;
  Run(document, [&](CLodvUtsDial& d) {
    CTreeCtrlEx* tree = d.GetTree();
    // A std::function, because the lambda has to call itself by name. The loop goes through the
    // siblings and the call through the children; a null item ends both.
    std::function<void(const CTreeItemRef&)> open = [&](const CTreeItemRef& item) {
      for (CTreeItemRef at = item; !at.IsNull(); at = at.GetNextSibling()) {
        tree->Expand(at.GetHandle(), TVE_EXPAND);
        open(at.GetChild());
      }
    };
    open(CTreeItemRef(nullptr, tree).GetRoot());
    // Opening branches may change the scroll bars and with them the client width, so pending
    // events are handled before it is measured.
    ProcessPendingEvents();
    CRect client;
    tree->GetClientRect(&client);
    std::function<void(const CTreeItemRef&)> check = [&](const CTreeItemRef& item) {
      for (CTreeItemRef at = item; !at.IsNull(); at = at.GetNextSibling()) {
        CRect text;
        // Asks for the rectangle of the text alone, not of the whole row, which would not tell
        // whether the text fits. The branches had to be opened first, since a tree gives no
        // rectangle for an item inside a closed one.
        ASSERT_TRUE(at.GetRect(&text, TRUE)) << at.GetText();
        EXPECT_LE(text.right, client.right) << at.GetText();
        ++items;
        check(at.GetChild());
      }
    };
    check(CTreeItemRef(nullptr, tree).GetRoot());
    // The picture is saved for viewing only when the variable names a folder; the test's result
    // does not depend on it.
    if (const char* folder = std::getenv("QV_SHOT_DIR")) {
      CWindowImage image;
      if (image.Grab(&d)) image.SaveAs(std::string(folder) + "/dialog221.png");
    }
    return IDCANCEL;
  });
  // Without this count an empty tree would pass, as the checks inside the walk would never run.
  EXPECT_GT(items, 20) << "both extremes and a combination with its spans";
}
