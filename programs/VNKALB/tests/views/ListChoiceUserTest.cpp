// An item chosen from a list cell of VNKALB's grids, tried through the real
// windows: every list cell (the supports' type and columns, a span's
// section, a load's span and type, a combination row's load case,
// criterion and factors) stores the item as it is chosen, by a click in
// the open list and by F4, the arrow keys and Enter, before the cell is
// left: the record holds it, a second window on the document shows it,
// and a span's self-weight is its new section's. Items of one name (as an
// older document may hold) stand for their own records. A section given
// the profile another section has takes a name of its own; chosen for a
// span, that section is the one the statics compute with.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/loads/LastVnRec.h"
#include "beam/statics/model/KnuteOpplElem.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/SoylOpplVnElem.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "beam/ui/views/KnuteOpplKBAlfaView.h"
#include "beam/ui/views/KnuteOpplKBSpreadControl.h"
#include "beam/ui/views/KombKBAlfaView.h"
#include "beam/ui/views/KombKBSpreadControl.h"
#include "beam/ui/views/LastKBAlfaView.h"
#include "beam/ui/views/StavKBSpreadControl.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnMessages.h"
#include "framework/data/VnRecordList.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/tests/DesktopTestSupport.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/SpreadSheetControl.h"
#include "platform/gui/UserInput.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/records/KalbroCalcFlags.h"
#include "programs/VNKALB/records/TreGeomKBRec.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/UserInputSupport.h"
#include "programs/VNKALB/tests/views/DesignDocumentWindowTest.h"

namespace list_choice_test {

constexpr const char* kGlulamTable = "//STD/NOR/TIM/R/GLUE";
// GL32h's rhok (kg/m3): a span's self-weight is rhok x b x h x 1e-8 kN/m.
constexpr double kRhoGL32h = 430.0;
// The uniform load of the snow case (kN/m, that is N/mm).
constexpr double kQ = 10.0;

// The views' hint after a paste: the data replaced.
constexpr LPARAM kDataReplacedHint = 32809;
// The grids of the cases.
enum class Grid { supports, spans, loads, rows };

// b and h of a glulam profile named "b x h" ("115x450").
double Area(const std::string& name) {
  const size_t x = name.find('x');
  if (x == std::string::npos) return NAN;
  return std::atof(name.substr(0, x).c_str()) * std::atof(name.substr(x + 1).c_str());
}

// Two texts of one value: equal, or the same number written with a comma
// or a point.
bool SameValue(const std::string& a, const std::string& b) {
  if (a == b) return true;
  auto number = [](std::string text, double& value) {
    for (char& c : text)
      if (c == ',') c = '.';
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size();
  };
  double x = 0.0, y = 0.0;
  return number(a, x) && number(b, y) && std::fabs(x - y) < 1e-6;
}

class ListChoiceUserTest : public DesignDocumentWindowTest {
 protected:
  CKalbroVnRec* Root() { return m_model.Root(); }
  CVnRecord* Node(int i) { return Root()->GetNodes()->GetRecordAt(i); }
  CVnRecord* Row(int i) {
    auto* uls = dynamic_cast<CKombVnRec*>(Root()->GetCombinations()->GetRecordAt(0));
    return uls ? uls->GetRows()->GetRecordAt(i) : nullptr;
  }
  static std::string NameOf(CVnRecord* record, int column) {
    return record ? record->GetString(column) : std::string("(ingen)");
  }

  // The tree item shown in both windows, the first one active.
  void ShowInBothWindows(const std::string& item) {
    if (m_second) {
      Activate(m_second);
      ASSERT_TRUE(desktop_test::ClickTreeItem(m_second, item)) << item;
      Activate(m_frame);
    }
    ClickTreeItem(item);
  }
  // The grid of the window's upper view.
  static CSpreadControl* GridOf(CLodvi3WaySplitter* frame, Grid grid) {
    CView* top = frame ? frame->GetTopView() : nullptr;
    if (auto* geometry = dynamic_cast<CKnuteOpplKBAlfaView*>(top)) {
      if (grid == Grid::supports) return geometry->GetSupportGrid();
      if (grid == Grid::spans) return geometry->GetSpanGrid();
    }
    if (auto* loads = dynamic_cast<CLastKBAlfaView*>(top); loads && grid == Grid::loads)
      return loads->GetLoadGrid();
    if (auto* rows = dynamic_cast<CKombKBAlfaView*>(top); rows && grid == Grid::rows)
      return rows->GetRowGrid();
    return nullptr;
  }

  // The cell's list opened, as a user opens it: a click on its arrow, or a
  // click in the cell and F4. The items it offers.
  static std::vector<std::string> OpenList(CSpreadControl* grid, int col, int row, bool byKeys) {
    CRect cell;
    if (!GetSpreadCellRect(grid, col, row, &cell)) return {};
    if (byKeys) {
      SimulateClick(grid, CPoint(cell.left + 4, cell.CenterPoint().y));
      ProcessPendingEvents();
      kalbro_user::Key(VK_F4);
    } else {
      // A cell cut off at the grid's edge is clicked into view first.
      if (!IsSpreadCellWhollyInView(grid, col, row)) {
        SimulateClick(grid, CPoint(cell.left + 4, cell.CenterPoint().y));
        ProcessPendingEvents();
        if (!GetSpreadCellRect(grid, col, row, &cell)) return {};
      }
      SimulateClick(grid, CPoint(cell.right - 4, cell.CenterPoint().y));
      ProcessPendingEvents();
    }
    ProcessEventsUntil([] { return !GetOpenPopupItems().empty(); }, 1000);
    return GetOpenPopupItems();
  }
  // The item at the place chosen in the open list: clicked, or reached with
  // the arrow keys from the top and taken with Enter.
  static void Choose(int index, int count, bool byKeys) {
    if (byKeys) {
      for (int i = 0; i < count; ++i) kalbro_user::Key(VK_UP);
      for (int i = 0; i < index; ++i) kalbro_user::Key(VK_DOWN);
      kalbro_user::Key(VK_RETURN);
    } else {
      ASSERT_TRUE(ClickOpenPopupItemAt(index)) << index;
      ProcessPendingEvents();
    }
  }
  // The item at the place (or, below 0, the one of the text) chosen in the
  // cell's list; the cell is not left.
  static void Pick(CSpreadControl* grid, int col, int row, int index, bool byKeys,
                   const std::string& text = {}) {
    const std::vector<std::string> items = OpenList(grid, col, row, byKeys);
    for (size_t i = 0; index < 0 && i < items.size(); ++i)
      if (SameValue(items[i], text)) index = static_cast<int>(i);
    ASSERT_GE(index, 0) << "no item " << text;
    ASSERT_LT(index, static_cast<int>(items.size())) << "the list opens with its items";
    ASSERT_NO_FATAL_FAILURE(Choose(index, static_cast<int>(items.size()), byKeys));
    ASSERT_TRUE(GetOpenPopupItems().empty()) << "the choice closes the list";
    ASSERT_EQ(grid->GetActiveCol(), col) << "the cell is not left";
    ASSERT_EQ(grid->GetActiveRow(), row) << "the cell is not left";
  }

  // Two new columns, named as the user names them.
  void AddColumns(const char* first, const char* second) {
    for (const char* name : {first, second}) {
      CVnRecordList* columns = Root()->GetColumns();
      POSITION at = columns->NewRecordCommand(0, nullptr);
      ASSERT_NE(at, nullptr);
      m_model.Act(
          [&] { columns->GetAt(at)->EditString(name, VNCF_USER_EDIT, nullptr, CSoylOpplVnElem::kColName); });
    }
  }
  // The record named without the check a typed name has (as a paste or a
  // document of an older version names it): two records of one name.
  void NameUnchecked(CVnRecord* record, int column, const std::string& name) {
    m_model.Act([&] { record->EditString(name, VNCF_REACT, nullptr, column); });
    ASSERT_EQ(record->GetString(column), name);
    // The views are told as after a paste (the data replaced).
    m_document->UpdateAllViews(nullptr, kDataReplacedHint, nullptr);
    ProcessPendingEvents();
  }
};

// Every list cell of the beam's grids, each item chosen once by a click in
// the open list and once with F4, the arrow keys and Enter: before the cell
// is left the record holds the item, the same grid in the document's other
// window shows it, and (for a span's section) the span weighs what its new
// section weighs.
TEST_F(ListChoiceUserTest, AnItemChosenInAnyListCellIsStoredAtOnceByMouseAndByKeys) {
  ASSERT_NO_FATAL_FAILURE(OpenSnowBeamWindow(kQ));
  ASSERT_NO_FATAL_FAILURE(AddSelfWeightByButton());
  CLastKBRec* live = m_model.AddUniformCase(2, 3.0);
  m_model.Act([&] { live->EditString("Nyttelast", VNCF_USER_EDIT, nullptr, CLastVnRec::kColName); });
  ASSERT_NO_FATAL_FAILURE(AddColumns("S1", "S2"));
  ASSERT_NE(OpenSecondWindow(), nullptr);

  CVnRecordList* loads = m_snow->GetLoads();
  auto loadSpan = [&] {
    auto* load = static_cast<CEnkLastVnRec*>(loads->GetRecordAt(0));
    return std::to_string(Root()->GetBars()->IndexOf(load->GetSpan()) + 1);
  };
  struct ListCell {
    const char* what;
    const char* item;  // the tree item that shows the grid
    Grid grid;
    int col, row;
    const char* byMouse;                  // the item clicked
    const char* byKeys;                   // the item taken with the keys
    std::function<std::string()> stored;  // the record's value as its item's text
  };
  const ListCell cells[] = {
      {"support type", "Hovedgeometri", Grid::supports, 2, 2, "Søyle under", "Søyle under/over",
       [&] { return LoadString(1043 + static_cast<UINT>(Node(1)->GetInt(CKnuteOpplKBElem::kColType))); }},
      {"column below", "Hovedgeometri", Grid::supports, 3, 2, "S2", "S1",
       [&] {
         return NameOf(Node(1)->GetPointer(CKnuteOpplKBElem::kColColumnBelow), CSoylOpplVnElem::kColName);
       }},
      {"column above", "Hovedgeometri", Grid::supports, 4, 2, "S2", "S1",
       [&] {
         return NameOf(Node(1)->GetPointer(CKnuteOpplKBElem::kColColumnAbove), CSoylOpplVnElem::kColName);
       }},
      {"span's section", "Hovedgeometri", Grid::spans, 3, 2, "115x270", "115x450",
       [&] { return NameOf(m_model.Span(1)->GetSegmentGeometry(0.0, FALSE), CTGeomVnRec::kColName); }},
      {"load's span", "Snø", Grid::loads, 1, 1, "2", "3", loadSpan},
      {"load's type", "Snø", Grid::loads, 2, 1, "Punktlast", "Jevn last",
       [&] {
         return LoadString(CEnkLastVnRec::kTypeTextBase +
                           static_cast<UINT>(loads->GetRecordAt(0)->GetInt(CEnkLastVnRec::kColType)));
       }},
      {"row's load case", "Brudd 1", Grid::rows, 1, 1, "Nyttelast", "Snø",
       [&] { return NameOf(Row(0)->GetPointer(CEnkKombVnRec::kColLoadCase), CLastVnRec::kColName); }},
      {"row's criterion", "Brudd 1", Grid::rows, 2, 1, "Variabel feltvis", "Variabel total",
       [&] { return LoadString(5152 + static_cast<UINT>(Row(0)->GetInt(CEnkKombVnRec::kColCriterion))); }},
      {"Max gamma", "Brudd 1", Grid::rows, 3, 1, "1,2", "1,35",
       [&] { return std::to_string(Row(0)->GetFloat(CEnkKombVnRec::kColMaxFactor)); }},
      {"Min gamma", "Brudd 1", Grid::rows, 4, 1, "0,9", "0",
       [&] { return std::to_string(Row(0)->GetFloat(CEnkKombVnRec::kColMinFactor)); }},
      {"psi", "Brudd 1", Grid::rows, 5, 1, "0,7", "0,5",
       [&] { return std::to_string(Row(0)->GetFloat(CEnkKombVnRec::kColPsi)); }},
  };
  std::string shown;
  for (const ListCell& c : cells) {
    for (bool byKeys : {false, true}) {
      const std::string item = byKeys ? c.byKeys : c.byMouse;
      SCOPED_TRACE(std::string(c.what) + (byKeys ? ", by keys: " : ", by mouse: ") + item);
      if (shown != c.item) {
        ASSERT_NO_FATAL_FAILURE(ShowInBothWindows(c.item));
        shown = c.item;
      }
      CSpreadControl* grid = GridOf(m_frame, c.grid);
      CSpreadControl* other = GridOf(m_second, c.grid);
      ASSERT_NE(grid, nullptr);
      ASSERT_NE(other, nullptr);
      ASSERT_FALSE(SameValue(c.stored(), item)) << "the record holds another value first";
      ASSERT_NO_FATAL_FAILURE(Pick(grid, c.col, c.row, -1, byKeys, item));
      EXPECT_TRUE(SameValue(c.stored(), item)) << "the record holds " << c.stored();
      EXPECT_TRUE(SameValue(grid->GetCellText(c.col, c.row), item)) << grid->GetCellText(c.col, c.row);
      EXPECT_TRUE(SameValue(other->GetCellText(c.col, c.row), item))
          << "the other window shows " << other->GetCellText(c.col, c.row);
      if (c.grid == Grid::spans) {
        EXPECT_NEAR(SelfWeightOn(1), kRhoGL32h * Area(item) * 1e-8, 1e-5) << "the span weighs its section";
      }
      m_app->OnIdle(0);
    }
  }
}

// Items of one name in a list cell (two sections, columns or load cases of
// one name, as a document of an older version may hold): the item chosen is
// the record at its place, the second as well as the first, and going back
// to the first of the name (the cell's text unchanged) is a change too.
TEST_F(ListChoiceUserTest, ItemsOfOneNameStandForTheRecordsAtTheirPlaces) {
  ASSERT_NO_FATAL_FAILURE(OpenSnowBeamWindow(kQ));
  CLastKBRec* second = m_model.AddUniformCase(2, 3.0);
  ASSERT_NO_FATAL_FAILURE(AddColumns("S", "S2"));
  m_model.Act([&] {
    Node(1)->EditIntOrBool(CKnuteOpplKBElem::kColumnsBoth, VNCF_USER_EDIT, nullptr,
                           CKnuteOpplKBElem::kColType);
  });
  CVnRecordList* sections = Root()->GetGeometries();
  CVnRecordList* columns = Root()->GetColumns();
  CVnRecordList* cases = Root()->GetLoadCases();
  ASSERT_NO_FATAL_FAILURE(NameUnchecked(sections->GetRecordAt(1), CTGeomVnRec::kColName, "115x450"));
  ASSERT_NO_FATAL_FAILURE(NameUnchecked(columns->GetRecordAt(1), CSoylOpplVnElem::kColName, "S"));
  ASSERT_NO_FATAL_FAILURE(NameUnchecked(second, CLastVnRec::kColName, "Snø"));
  struct SameNames {
    const char* what;
    const char* item;
    Grid grid;
    int col, row;
    CVnRecordList* list;
    std::function<CVnRecord*()> referred;
  };
  const SameNames cells[] = {
      {"span's section", "Hovedgeometri", Grid::spans, 3, 2, sections,
       [&] { return static_cast<CVnRecord*>(m_model.Span(1)->GetSegmentGeometry(0.0, FALSE)); }},
      {"column below", "Hovedgeometri", Grid::supports, 3, 2, columns,
       [&] { return Node(1)->GetPointer(CKnuteOpplKBElem::kColColumnBelow); }},
      {"row's load case", "Brudd 1", Grid::rows, 1, 1, cases,
       [&] { return Row(0)->GetPointer(CEnkKombVnRec::kColLoadCase); }},
  };
  for (const SameNames& c : cells) {
    SCOPED_TRACE(c.what);
    ClickTreeItem(c.item);
    CSpreadControl* grid = GridOf(m_frame, c.grid);
    ASSERT_NE(grid, nullptr);
    // The second of the name, then the first again, then the second.
    for (int place : {1, 0, 1}) {
      const bool byKeys = place == 0;
      ASSERT_NO_FATAL_FAILURE(Pick(grid, c.col, c.row, place, byKeys));
      EXPECT_EQ(c.referred(), c.list->GetRecordAt(place)) << "the record at place " << place;
    }
    // Left, the cell stays with its record.
    kalbro_user::Key(VK_TAB);
    EXPECT_EQ(c.referred(), c.list->GetRecordAt(1));
    m_app->OnIdle(0);
  }
}

// A section given a table profile that another section has already takes
// the profile's name with a number of its own ("115x450:2"), the next one
// the next number, and a section given its own profile again keeps its
// name; Angre takes the name back with the profile. Chosen for the short
// span in the span grid (turned 90 degrees, its I is 450 x 115^3 / 12),
// that section and not the first of the profile's name is the one the
// statics compute with: the moment over the middle support of two spans
// L1, L2 under q is M = q (L1^3/I1 + L2^3/I2) / (8 (L1/I1 + L2/I2)), and the
// force on it q (L1 + L2) / 2 + M / L1 + M / L2.
TEST_F(ListChoiceUserTest, ASecondSectionOfOneProfileIsNamedApartAndComputedWithWhenChosen) {
  ASSERT_NO_FATAL_FAILURE(OpenDesignWindow());
  m_model.SetMaterial(CTreMaterVnRec::kGlulam, 4, 0, 1.25f);
  CTreGeomKBRec* first = m_model.AddSection(30, StandardProfil(kGlulamTable, "115x450"));
  CTreGeomKBRec* second = m_model.AddSection(30, StandardProfil(kGlulamTable, "115x270"));
  CTreGeomKBRec* third = m_model.AddSection(30, StandardProfil(kGlulamTable, "115x315"));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  ASSERT_NE(third, nullptr);
  constexpr double kL1 = 6000.0, kL2 = 3000.0;
  m_model.MakeBeam({kL1, kL2}, first);
  CLastKBRec* snow = m_model.AddUniformCase(3, kQ);
  m_model.AddCombination(0, snow, 1.0, 1.0);
  m_model.AddCombination(1, snow, 1.0, 1.0);
  ASSERT_EQ(first->GetName(), "115x450");

  auto command = [&](UINT id) {
    m_app->OnIdle(0);
    m_app->Frame()->SendMessage(WM_COMMAND, id, 0);
    ProcessPendingEvents();
  };
  struct Naming {
    CTreGeomKBRec** section;
    const char* profile;
    const char* name;  // the section's name afterwards
    bool undo;         // Angre and Gjenta afterwards
  };
  const Naming namings[] = {
      {&second, "115x450", "115x450:2", false},
      {&third, "115x450", "115x450:3", true},
      {&second, "115x450", "115x450:2", false},
      {&first, "115x450", "115x450", false},
  };
  for (const Naming& n : namings) {
    SCOPED_TRACE(std::string(n.profile) + " -> " + n.name);
    const std::string before = (*n.section)->GetName();
    ASSERT_NO_FATAL_FAILURE(ChooseProfilInForm(*n.section, kGlulamTable, n.profile));
    EXPECT_EQ((*n.section)->GetName(), n.name);
    if (n.undo) {
      command(ID_EDIT_UNDO);
      EXPECT_EQ((*n.section)->GetName(), before) << "Angre takes the name back with the profile";
      command(ID_EDIT_REDO);
      EXPECT_EQ((*n.section)->GetName(), n.name);
    }
  }
  EXPECT_EQ(first->GetName(), "115x450");

  // The second section turned 90 degrees about the bar axis.
  m_model.Act([&] { second->EditIntOrBool(1, VNCF_USER_EDIT, nullptr, CTreGeomKBRec::kColRotation); });
  const double i1 = 115.0 * std::pow(450.0, 3) / 12.0;
  const double i2 = 450.0 * std::pow(115.0, 3) / 12.0;
  ASSERT_NEAR(first->GetFloat(CTGeomVnRec::kColInertia), i1, i1 * 2e-3);
  ASSERT_NEAR(second->GetFloat(CTGeomVnRec::kColInertia), i2, i2 * 2e-3);

  ClickTreeItem("Hovedgeometri");
  CSpreadControl* spans = GridOf(m_frame, Grid::spans);
  ASSERT_NE(spans, nullptr);
  const int place = Root()->GetGeometries()->IndexOf(second);
  ASSERT_NO_FATAL_FAILURE(Pick(spans, 3, 2, place, false));
  EXPECT_EQ(m_model.Span(1)->GetSegmentGeometry(0.0, FALSE), second)
      << "the section chosen, before the cell is left";
  kalbro_user::Key(VK_TAB);

  // Beregning with the statics alone.
  CalculateTicked(true, false, false);
  auto* middle = dynamic_cast<CKnuteOpplElem*>(Node(1));
  ASSERT_NE(middle, nullptr);
  CVnRecord* reaction = middle->FindLoadCaseReaction(snow);
  ASSERT_NE(reaction, nullptr) << "the statics ran";
  for (const std::string& message : m_app->messages) ADD_FAILURE() << message;
  // The middle support carries half of each span's load and the moment
  // over it divided by each span's length (newtons in the record).
  auto middleForce = [&](double iLeft, double iRight) {
    const double moment = kQ * (std::pow(kL1, 3) / iLeft + std::pow(kL2, 3) / iRight) /
                          (8.0 * (kL1 / iLeft + kL2 / iRight));  // N mm
    return kQ * (kL1 + kL2) / 2.0 + moment * (1.0 / kL1 + 1.0 / kL2);
  };
  EXPECT_NEAR(reaction->GetFloat(2), middleForce(i1, i2), middleForce(i1, i2) * 1e-3)
      << "with the first section on both spans it would be " << middleForce(i1, i1);
}

}  // namespace list_choice_test
