// The timber items of the printout-contents dialog (221, "&Innhold
// utskrift...") choose the design part of the report: "Utnyttelser" checked
// in a new document, one "Kombinasjon: ..." per ultimate combination (none
// for a serviceability one) with its curves, details and strengths; the
// group buttons reach them and OK stores the checks the report reads.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "beam/statics/combinations/KombVnRec.h"
#include "beam/ui/dialogs/LodvUtsDial.h"
#include "framework/data/binding/TreeItemRef.h"
#include "platform/gui/WinMessages.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/dialogs/KalbrUtsDial.h"
#include "programs/VNKALB/records/KalbrUtsRec.h"
#include "programs/VNKALB/records/KombKalbrRec.h"
#include "programs/VNKALB/records/KombValgKalbRec.h"
#include "programs/VNKALB/tests/results/ResultsTestSupport.h"

namespace {

class PrintContentsItemsTest : public DesignResultsTest {
 protected:
  void Run(const std::function<int(CLodvUtsDial&)>& use) {
    CDialog::SetModalHook([&](CDialog& d) {
      auto* contents = dynamic_cast<CKalbrUtsDial*>(&d);
      ASSERT_NE(contents, nullptr);
      d.SendMessage(WM_COMMAND, static_cast<WPARAM>(use(*contents)), 0);
    });
    m_document->OnCmdMsg(CBjelkeDocument::kPrintContentsCommand, CN_COMMAND, nullptr, nullptr);
    CDialog::SetModalHook(nullptr);
  }
  // The items at the root level's end: text and check, children indented.
  static std::vector<std::string> TimberItems(CLodvUtsDial& d) {
    std::vector<std::string> texts;
    CTreeItemRef item = CTreeItemRef(nullptr, d.GetTree()).GetRoot();
    while (!item.IsNull() && item.GetText() != "Utnyttelser") item = item.GetNextSibling();
    std::function<void(const CTreeItemRef&, const std::string&)> walk = [&](const CTreeItemRef& at,
                                                                            const std::string& indent) {
      texts.push_back(indent + at.GetText() + (at.GetCheck() ? " [x]" : " [ ]"));
      for (CTreeItemRef child = at.GetChild(); !child.IsNull(); child = child.GetNextSibling())
        walk(child, indent + "  ");
    };
    if (!item.IsNull()) walk(item, "");
    return texts;
  }
  CKalbrUtsRec* Contents() {
    return dynamic_cast<CKalbrUtsRec*>(CKalbroModelBuilder::Root()->GetPrintoutRecord());
  }
};

TEST_F(PrintContentsItemsTest, TheUltimateCombinationsGetTheirItemsBoundToTheChoices) {
  Edit([&] {
    CKombKalbrRec* service = AddCombination(1, m_case, 1.0, 1.0);
    CKombKalbrRec* second = AddCombination(0, m_case, 1.5, 1.5);
    service->SetString("S1", CKombVnRec::kColName);
    second->SetString("B2", CKombVnRec::kColName);
    m_combination->SetString("B1", CKombVnRec::kColName);
  });
  std::vector<std::string> items;
  Run([&](CLodvUtsDial& d) {
    items = TimberItems(d);
    Grab(&d, "dialog-221.png");
    return IDCANCEL;
  });
  const std::vector<std::string> expected = {"Utnyttelser [x]",
                                             "  Kombinasjon: B1 [ ]",
                                             "    Kurver for utnyttelse [ ]",
                                             "    Detaljer [ ]",
                                             "    Dimensjonerende fastheter [ ]",
                                             "  Kombinasjon: B2 [ ]",
                                             "    Kurver for utnyttelse [ ]",
                                             "    Detaljer [ ]",
                                             "    Dimensjonerende fastheter [ ]"};
  EXPECT_EQ(items, expected);

  // "&Enorm Utskrift" checks every item; OK stores them.
  Run([&](CLodvUtsDial& d) {
    d.SendMessage(WM_COMMAND, MAKEWPARAM(CLodvUtsDial::kHuge, BN_CLICKED),
                  reinterpret_cast<LPARAM>(d.GetDlgItem(CLodvUtsDial::kHuge)->m_hWnd));
    return IDOK;
  });
  for (int i : {0, 2}) {
    for (int column = CKombValgKalbRec::kColUtilisations; column <= CKombValgKalbRec::kColStrengths; ++column)
      EXPECT_TRUE(Contents()->GetCombinationSelection(i)->GetInt(column)) << i << " " << column;
  }
  EXPECT_FALSE(Contents()->GetCombinationSelection(1)->GetInt(CKombValgKalbRec::kColUtilisations))
      << "no item for the serviceability combination";

  // "&Ingen Utskrift" clears them, "Utnyttelser" too.
  Run([&](CLodvUtsDial& d) {
    d.SendMessage(WM_COMMAND, MAKEWPARAM(CLodvUtsDial::kNone, BN_CLICKED),
                  reinterpret_cast<LPARAM>(d.GetDlgItem(CLodvUtsDial::kNone)->m_hWnd));
    return IDOK;
  });
  EXPECT_FALSE(Contents()->GetInt(CKalbrUtsRec::kColMaxUtilisations));
  EXPECT_FALSE(Contents()->GetCombinationSelection(2)->GetInt(CKombValgKalbRec::kColStrengths));
}

}  // namespace
