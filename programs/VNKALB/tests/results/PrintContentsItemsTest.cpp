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
#include "beam/statics/report/LodvUtsRec.h"
#include "beam/ui/dialogs/LodvUtsDial.h"
#include "framework/data/binding/TreeItemRef.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/InputSimulation.h"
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
    service->EditString("S1", 0, nullptr, CKombVnRec::kColName);
    second->EditString("B2", 0, nullptr, CKombVnRec::kColName);
    m_combination->EditString("B1", 0, nullptr, CKombVnRec::kColName);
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

// The items that only gather others follow what is below them, and a
// click on one of their boxes passes the check down; an item bound to its
// own column keeps its own check.
TEST_F(PrintContentsItemsTest, GatheringItemsFollowTheItemsBelowThem) {
  Calculate();
  auto find = [](CLodvUtsDial& d, const std::string& text) {
    std::function<CTreeItemRef(const CTreeItemRef&)> walk = [&](const CTreeItemRef& at) -> CTreeItemRef {
      for (CTreeItemRef item = at; !item.IsNull(); item = item.GetNextSibling()) {
        if (item.GetText() == text) return item;
        if (CTreeItemRef found = walk(item.GetChild()); !found.IsNull()) return found;
      }
      return CTreeItemRef();
    };
    return walk(CTreeItemRef(nullptr, d.GetTree()).GetRoot());
  };
  auto state = [](CLodvUtsDial& d, const CTreeItemRef& item) {
    return (d.GetTree()->GetItemState(item.GetHandle(), TVIS_STATEIMAGEMASK) & 0xF000) >> 12;
  };
  auto press = [](CLodvUtsDial& d, int button) {
    d.SendMessage(WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                  reinterpret_cast<LPARAM>(d.GetDlgItem(button)->m_hWnd));
  };
  // A click on the item's check box, found by the tree's own hit test.
  auto clickBox = [](CLodvUtsDial& d, const CTreeItemRef& item) {
    CTreeCtrlEx* tree = d.GetTree();
    tree->EnsureVisible(item.GetHandle());
    ProcessPendingEvents();
    RECT r{};
    ASSERT_TRUE(tree->GetItemRect(item.GetHandle(), &r, TRUE)) << item.GetText();
    const int y = (r.top + r.bottom) / 2;
    for (int x = r.left; x >= 0; --x) {
      UINT hit = 0;
      if (tree->HitTest(CPoint(x, y), &hit) == item.GetHandle() && (hit & TVHT_ONITEMSTATEICON)) {
        SimulateClick(tree, CPoint(x, y));
        ProcessPendingEvents();
        return;
      }
    }
    FAIL() << "no check box for " << item.GetText();
  };
  const std::string single = "Kombinasjon: Navn på lastkombinasjon";
  Run([&](CLodvUtsDial& d) {
    d.ShowWindow(SW_SHOW);
    press(d, CLodvUtsDial::kHuge);
    for (const char* text :
         {"Kontinuerlig bjelke", "Statikkresultater", "Ekstremverdier Alle bruddgrense-kombinasjoner",
          "Resultater fra enkelte kombinasjoner", single.c_str()})
      EXPECT_EQ(state(d, find(d, text)), 2u) << text << " after Enorm Utskrift";

    press(d, CLodvUtsDial::kFull);
    EXPECT_EQ(state(d, find(d, "Ekstremverdier Alle bruddgrense-kombinasjoner")), 2u) << "all checked below";
    EXPECT_EQ(state(d, find(d, single)), 1u) << "nothing of the huge group checked below";
    EXPECT_EQ(state(d, find(d, "Statikkresultater")), 3u) << "some checked below";
    Grab(&d, "dialog-221-full.png");

    // Checking the combination's box checks everything below it.
    clickBox(d, find(d, single));
    CTreeItemRef combination = find(d, single);
    for (CTreeItemRef child = combination.GetChild(); !child.IsNull(); child = child.GetNextSibling())
      EXPECT_TRUE(child.GetCheck()) << child.GetText();
    EXPECT_TRUE(find(d, "Snittkrefter felt 2").GetCheck());
    EXPECT_EQ(state(d, find(d, "Statikkresultater")), 2u);

    // Clearing "Statikkresultater" clears every result item; the input
    // items keep theirs.
    clickBox(d, find(d, "Statikkresultater"));
    EXPECT_FALSE(find(d, "Oppleggsreaksjoner").GetCheck());
    EXPECT_FALSE(find(d, "Sammendrag snittkrefter").GetCheck());
    EXPECT_TRUE(find(d, "Materialdata").GetCheck());
    EXPECT_EQ(state(d, find(d, "Kontinuerlig bjelke")), 3u);

    // An item with a column of its own does not pass its check down.
    press(d, CLodvUtsDial::kSmall);
    EXPECT_FALSE(find(d, "Utskrift Geometri").GetCheck());
    EXPECT_TRUE(find(d, "Figur Geometri").GetCheck());
    clickBox(d, find(d, "Utskrift Geometri"));
    EXPECT_TRUE(find(d, "Utskrift Geometri").GetCheck());
    EXPECT_TRUE(find(d, "Figur Geometri").GetCheck());
    return IDOK;
  });
  // OK stores what the boxes show: the small group and the clicked
  // geometry table.
  EXPECT_TRUE(Contents()->GetInt(CLodvUtsRec::kColGeometryTable));
  EXPECT_TRUE(Contents()->GetInt(CLodvUtsRec::kColUlsSupportForces));
  EXPECT_FALSE(Contents()->GetInt(CLodvUtsRec::kColCombinationFigures));
}

// "&Enorm Utskrift" checks every item of the three print groups and "&Full
// Utskrift" those of the small and the full group: the input, the statics
// results of the extremes and of each combination, and the design items,
// each item in the group its place in the report gives it. The buttons are
// clicked in the dialog opened from the menu.
TEST_F(PrintContentsItemsTest, EnormAndFullTickTheItemsOfTheirGroupsStaticsResultsIncluded) {
  Edit([&] {
    CKombKalbrRec* service = AddCombination(1, m_case, 1.0, 1.0);
    service->EditString("Bruks", 0, nullptr, CKombVnRec::kColName);
    m_combination->EditString("Brudd", 0, nullptr, CKombVnRec::kColName);
  });
  Calculate();
  // The items that only gather others carry no group of their own (shown
  // here without a mark); S, F and H are the small, full and huge groups.
  struct Item {
    std::string text;  // indented two blanks per level
    char group;        // 0 for a gathering item
  };
  const std::vector<Item> items = {
      {"Kontinuerlig bjelke", 0},
      {"  Materialdata", 'S'},
      {"  Utskrift Geometri", 'F'},
      {"    Figur Geometri", 'S'},
      {"  Utskrift Laster", 'F'},
      {"    Figur Laster", 'S'},
      {"  Utskrift Kombinasjoner", 'S'},
      {"    Figur Kombinasjoner", 'H'},
      {"  Statikkresultater", 0},
      {"    Ekstremverdier Alle bruddgrense-kombinasjoner", 0},
      {"      Sammendrag snittkrefter", 'S'},
      {"        Snittkrefter felt 1", 'F'},
      {"        Snittkrefter felt 2", 'F'},
      {"      Oppleggsreaksjoner", 'S'},
      {"      Kurver for snittkrefter", 'S'},
      {"    Ekstremverdier alle bruksgrense-kombinasjoner", 0},
      {"      Sammendrag snittkrefter", 'F'},
      {"      Oppleggsreaksjoner", 'S'},
      {"      Kurver for snittkrefter", 'F'},
      {"      Nedbøyninger", 'S'},
      {"      Kurver for nedbøyninger", 'S'},
      {"    Resultater fra enkelte kombinasjoner", 0},
      {"      Kombinasjon: Brudd", 0},
      {"        Sammendrag snittkrefter", 'H'},
      {"          Snittkrefter felt 1", 'H'},
      {"          Snittkrefter felt 2", 'H'},
      {"        Oppleggsreaksjoner", 'H'},
      {"        Kurver for snittkrefter", 'H'},
      {"      Kombinasjon: Bruks", 0},
      {"        Sammendrag snittkrefter", 'H'},
      {"          Snittkrefter felt 1", 'H'},
      {"          Snittkrefter felt 2", 'H'},
      {"        Oppleggsreaksjoner", 'H'},
      {"        Kurver for snittkrefter", 'H'},
      {"        Nedbøyninger", 'H'},
      {"        Kurver for nedbøyninger", 'H'},
      // The design items at the end of the tree's top level.
      {"Utnyttelser", 'S'},
      {"  Kombinasjon: Brudd", 'F'},
      {"    Kurver for utnyttelse", 'H'},
      {"    Detaljer", 'H'},
      {"    Dimensjonerende fastheter", 'H'},
  };
  // The tree as the dialog shows it: each item's text, and its check
  // where it has a group.
  auto shown = [&](CLodvUtsDial& d) {
    std::vector<std::string> texts;
    std::function<void(const CTreeItemRef&, const std::string&)> walk = [&](const CTreeItemRef& at,
                                                                            const std::string& indent) {
      for (CTreeItemRef item = at; !item.IsNull(); item = item.GetNextSibling()) {
        const std::string text = indent + item.GetText();
        const size_t row = texts.size();
        const bool gathering = row < items.size() && items[row].group == 0;
        texts.push_back(gathering ? text : text + (item.GetCheck() ? " [x]" : " [ ]"));
        walk(item.GetChild(), indent + "  ");
      }
    };
    walk(CTreeItemRef(nullptr, d.GetTree()).GetRoot(), "");
    return texts;
  };
  auto expected = [&](const std::string& groups) {
    std::vector<std::string> texts;
    for (const Item& item : items) {
      if (item.group == 0)
        texts.push_back(item.text);
      else
        texts.push_back(item.text + (groups.find(item.group) != std::string::npos ? " [x]" : " [ ]"));
    }
    return texts;
  };
  // Line by line, so that a difference names its item.
  auto same = [](const std::vector<std::string>& actual, const std::vector<std::string>& wanted,
                 const char* button) {
    EXPECT_EQ(actual.size(), wanted.size()) << button;
    for (size_t i = 0; i < actual.size() && i < wanted.size(); ++i)
      EXPECT_EQ(actual[i], wanted[i]) << button << ", item " << i;
  };
  auto click = [](CLodvUtsDial& d, int button) {
    SimulateClick(d.GetDlgItem(button), CPoint(3, 4));
    ProcessPendingEvents();
  };
  int runs = 0;
  CDialog::SetModalHook([&](CDialog& dialog) {
    ++runs;
    auto* d = dynamic_cast<CKalbrUtsDial*>(&dialog);
    ASSERT_NE(d, nullptr);
    d->ShowWindow(SW_SHOW);
    ProcessPendingEvents();
    click(*d, CLodvUtsDial::kHuge);
    same(shown(*d), expected("SFH"), "Enorm Utskrift");
    click(*d, CLodvUtsDial::kFull);
    same(shown(*d), expected("SF"), "Full Utskrift");
    click(*d, CLodvUtsDial::kSmall);
    same(shown(*d), expected("S"), "Liten Utskrift");
    click(*d, IDOK);
  });
  m_app->Frame()->SendMessage(WM_COMMAND, CBjelkeDocument::kPrintContentsCommand, 0);
  ProcessPendingEvents();
  CDialog::SetModalHook(nullptr);
  EXPECT_EQ(runs, 1);
  // OK keeps the small printout: the statics summary and the maximum
  // utilisations, no table per span.
  EXPECT_TRUE(Contents()->GetInt(CLodvUtsRec::kColUlsSupportForces));
  EXPECT_TRUE(Contents()->GetInt(CKalbrUtsRec::kColMaxUtilisations));
  EXPECT_FALSE(Contents()->GetInt(CLodvUtsRec::kColGeometryTable));
}

}  // namespace
