// The grid of a form: the spreadsheet control of a dialog template becomes
// the form's grid control, bound like the other controls; the control's
// events reach it through the form; a form view may take over the changes
// of the list the grid shows.

#include <gtest/gtest.h>

#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnMessages.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/forms/VnDialog.h"
#include "framework/ui/forms/ZebAlfaFormView.h"
#include "framework/ui/tests/GridTestSupport.h"
#include "framework/ui/tests/forms/FormTestSupport.h"
#include "platform/base/StringTable.h"
#include "platform/gui/DialogTemplate.h"
#include "platform/gui/SpreadEvent.h"
#include "platform/gui/SpreadSheetControl.h"

namespace {

constexpr UINT kGridForm = 31010;
constexpr int kGridId = 23235;
// A help string of the name column: its tip.
constexpr int kNameHelp = 26040;

constexpr const char* kFormGridTemplates = R"(
DIALOG 31010 "Liste"
  FONT 8 "MS Sans Serif"
  RECT 0 0 200 120
  CONTROL SPR32X30_SpreadSheet 23235 "" 0 0 200 120 TABSTOP COLS=2 WIDTHS=12,8 HEADERS "Navn|Verdi"
END
)";

// Binds the grid of the form to the items: name and value.
void BindGrid(CVnFormData& form, CGridInfo& info, CGridDocument& doc) {
  info.Init(doc.Root());
  info.SetSource(doc.Items());
  auto* grid = dynamic_cast<CSpreadControl*>(form.GetSpreadControl(kGridId));
  ASSERT_NE(grid, nullptr);
  form.BindSpreadInfo(kGridId, &info, 0);
  grid->SetColumnBinding(1, kNameHelp, kGridName);
  grid->SetColumnBinding(2, -1, kGridValue);
  grid->SetColumnCellType(SSC_EDIT, 1, FALSE);
  grid->SetColumnCellType(SSC_INTEGER, 2, FALSE);
}

// A data group's form of one grid; it takes over the changes of the list
// it is told to.
class CGridFormView : public CZebAlfaFormView {
 public:
  CGridFormView(CGridDocument& doc, BOOL gridOption) : CZebAlfaFormView(kGridForm, gridOption), m_doc(doc) {}
  // The grid goes before the description it shows.
  ~CGridFormView() override {
    if (m_hWnd) DestroyWindow();
  }
  void BindControls() override { BindGrid(m_formData, m_info, m_doc); }
  LRESULT OnSourceChanged(WPARAM wParam, LPARAM lParam) override {
    asked.emplace_back(wParam, lParam);
    return wParam == reinterpret_cast<WPARAM>(takeOver);
  }
  CSpreadControl* Grid() { return dynamic_cast<CSpreadControl*>(m_formData.GetSpreadControl(kGridId)); }

  CVnRecordList* takeOver = nullptr;
  std::vector<std::pair<WPARAM, LPARAM>> asked;
  CGridDocument& m_doc;
  CGridInfo m_info;
};

class FormGridTest : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    ASSERT_TRUE(CDialogTemplate::AddTemplates(kFormGridTemplates));
    ASSERT_TRUE(
        m_parent.Create(nullptr, "Foreldre", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 0));
    m_doc.Add("a", 1);
    m_doc.Add("b", 2);
  }
  void TearDown() override {
    m_doc.m_controls.clear();
    m_parent.DestroyWindow();
    FormFixture::TearDown();
  }
  // A view of the form in the parent, initially updated.
  std::unique_ptr<CGridFormView> OpenView(BOOL gridOption) {
    auto view = std::make_unique<CGridFormView>(m_doc, gridOption);
    EXPECT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 250), &m_parent, 1));
    view->SendMessage(WM_INITIALUPDATE);
    if (view->Grid()) m_doc.m_controls.push_back(view->Grid());
    return view;
  }

  CGridDocument m_doc;
  CWnd m_parent;
};

}  // namespace

TEST_F(FormGridTest, TheSpreadsheetOfAFormBecomesItsGridBoundLikeTheOtherControls) {
  for (BOOL option : {TRUE, FALSE}) {
    SCOPED_TRACE(option ? "grid option" : "no grid option");
    auto view = OpenView(option);
    CSpreadControl* grid = view->Grid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(view->GetFormData().GetControlCount(), 0) << "a grid is kept apart from the other controls";
    EXPECT_EQ(grid->HasOption(CSpreadControl::kInitialised), option) << "the form's grid option";
    // The only control of a form view: it follows the view's size.
    EXPECT_TRUE(view->GetFormData().HasFlag(CVnFormData::kSingleGrid));
    EXPECT_TRUE(grid->HasOption(CSpreadControl::kAutoSize));
    EXPECT_EQ(grid->GetLongProperty(110), 3);
    // Bound, it shows the records and the input row below them.
    EXPECT_TRUE(grid->IsBound());
    EXPECT_EQ(grid->GetMaxRows(), 3);
    EXPECT_EQ(grid->GetCellText(1, 1), "a");
    EXPECT_EQ(grid->GetCellText(2, 2), "2");
    m_doc.m_controls.clear();
    view->DestroyWindow();
  }
  // In a dialog the grid keeps its place and size.
  CVnDialog dialog(kGridForm, FALSE);
  ASSERT_TRUE(dialog.Create(kGridForm));
  auto* grid = dynamic_cast<CSpreadControl*>(dialog.GetFormData().GetSpreadControl(kGridId));
  ASSERT_NE(grid, nullptr);
  EXPECT_FALSE(dialog.GetFormData().HasFlag(CVnFormData::kSingleGrid));
  EXPECT_FALSE(grid->HasOption(CSpreadControl::kAutoSize));
  EXPECT_FALSE(grid->HasOption(CSpreadControl::kInitialised));
  dialog.DestroyWindow();
}

TEST_F(FormGridTest, TheControlsEventsReachTheGridThroughItsForm) {
  auto view = OpenView(TRUE);
  CGridInfo dialogInfo;
  CVnDialog dialog(kGridForm, TRUE);
  ASSERT_TRUE(dialog.Create(kGridForm));
  BindGrid(dialog.GetFormData(), dialogInfo, m_doc);
  struct Form {
    const char* name;
    CCmdTarget* form;
  } forms[] = {{"form view", view.get()}, {"dialog", &dialog}};
  for (const Form& f : forms) {
    SCOPED_TRACE(f.name);
    // The tip of the name column is its help string.
    CSpreadEvent tip(CSpreadEvent::kTextTipFetch, {1, 1, 0, 0, 0, 0});
    EXPECT_TRUE(f.form->OnCmdMsg(kGridId, CN_EVENT, &tip, nullptr));
    EXPECT_EQ(tip.m_strText, LoadString(kNameHelp));
    EXPECT_EQ(tip.Arg(5), 1) << "shown";
    // An event of an id without a grid is not the form's.
    CSpreadEvent other(CSpreadEvent::kTextTipFetch, {1, 1, 0, 0, 0, 0});
    EXPECT_FALSE(f.form->OnCmdMsg(kGridId + 1, CN_EVENT, &other, nullptr));
    EXPECT_TRUE(other.m_strText.empty());
  }
  // The control hands its events to the form.
  ASSERT_TRUE(view->Grid()->GoToCell(2, 1));
  CSpreadEvent key(CSpreadEvent::kKeyPress, {'x'});
  EXPECT_TRUE(DeliverSpreadEvent(view->Grid(), key));
  EXPECT_TRUE(key.m_bHandled);
  EXPECT_EQ(key.Arg(0), 0) << "the value column refuses a letter";
  m_doc.m_controls.clear();
  dialog.DestroyWindow();
}

TEST_F(FormGridTest, AFormViewMayTakeOverTheChangesOfTheListItsGridShows) {
  auto view = OpenView(TRUE);
  CSpreadControl* grid = view->Grid();
  ASSERT_NE(grid, nullptr);
  CGridList* items = m_doc.Items();
  // The view leaves the list to the grid: an insert elsewhere shows, and so
  // does a changed value.
  items->AddTail(nullptr, CSpreadControl::kRowFlags, nullptr);
  EXPECT_EQ(grid->GetMaxRows(), 4);
  CVnDataCell(m_doc.Item(0), kGridValue).EditIntOrBool(7, VNCF_USER_EDIT, nullptr);
  EXPECT_EQ(grid->GetCellText(2, 1), "7");
  ASSERT_FALSE(view->asked.empty());
  EXPECT_EQ(view->asked.back().first, reinterpret_cast<WPARAM>(items)) << "the record's list";
  EXPECT_EQ(view->asked.back().second, reinterpret_cast<LPARAM>(m_doc.Item(0))) << "the record";
  // The view takes the list over: the grid leaves both alone.
  view->takeOver = items;
  items->AddTail(nullptr, CSpreadControl::kRowFlags, nullptr);
  EXPECT_EQ(grid->GetMaxRows(), 4);
  CVnDataCell(m_doc.Item(0), kGridValue).EditIntOrBool(8, VNCF_USER_EDIT, nullptr);
  EXPECT_EQ(grid->GetCellText(2, 1), "7");
  // Rows removed are the grid's still.
  items->DeleteRecordAt(3, CSpreadControl::kRowFlags, nullptr);
  items->DeleteRecordAt(2, CSpreadControl::kRowFlags, nullptr);
  EXPECT_EQ(grid->GetMaxRows(), 3);
  view->DestroyWindow();
}
