// The controls of forms built from templates: combo boxes in three styles,
// list boxes, the up-down control, bitmap buttons, the kinds and styles the
// template words give, the one-line edit's single undo level, the colours
// an edit asks its owner for, tool tips asked of the parent, and drawing
// on a control that paints itself.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <utility>
#include <vector>

#include "platform/gui/BitmapButton.h"
#include "platform/gui/Brush.h"
#include "platform/gui/Button.h"
#include "platform/gui/ClientDC.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/DialogBuilder.h"
#include "platform/gui/DialogTemplate.h"
#include "platform/gui/Edit.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/SpinButtonCtrl.h"
#include "platform/gui/Static.h"
#include "platform/gui/tests/GuiTestSupport.h"

namespace {

constexpr const char* kControlsTemplate = R"(
DIALOG 30002 "Kontroller"
  FONT 8 "MS Sans Serif"
  RECT 0 0 300 220
  CONTROL Static 201 "Tekst" 7 7 40 8
  CONTROL Static 202 "108" 7 20 20 20 BITMAP
  CONTROL Static 203 "" 7 44 40 20 ETCHEDFRAME
  CONTROL Static 204 "" 7 70 40 20 GRAYRECT
  CONTROL ComboBox 211 "" 60 7 80 60 SIMPLE TABSTOP
  CONTROL ComboBox 212 "" 150 7 80 60 DROPDOWN SORT TABSTOP
  CONTROL ComboBox 213 "" 150 27 80 60 DROPDOWNLIST TABSTOP
  CONTROL ListBox 221 "" 60 80 80 50 TABSTOP
  CONTROL Edit 231 "5" 150 80 50 12 BORDER TABSTOP
  CONTROL msctls_updown32 232 "" 0 0 10 12 AUTOBUDDY ALIGNRIGHT ARROWKEYS
  CONTROL Button 241 "BILDE" 150 100 30 20 OWNERDRAW TABSTOP
  CONTROL Button 242 "Knapp" 190 100 40 14 PUSHBUTTON TABSTOP
  CONTROL Edit 233 "fast" 150 130 50 12 BORDER READONLY
END
)";

// A window that keeps the notifications of its controls.
class CRecordingParent : public CWnd {
 public:
  std::vector<std::pair<int, UINT>> commands;  // (id, code)
  std::vector<std::pair<UINT, int>> deltas;    // (id, delta)
  std::vector<HWND> tipRequests;
  HBRUSH readOnlyBrush = nullptr;
  std::vector<std::unique_ptr<CWnd>> controls;

  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    commands.emplace_back(LOWORD(wParam), HIWORD(wParam));
    return CWnd::OnCommand(wParam, lParam);
  }
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
    // The control that sent it has the first say.
    if (CWnd::OnNotify(wParam, lParam, pResult)) return TRUE;
    auto* hdr = reinterpret_cast<NMHDR*>(lParam);
    if (hdr->code == UDN_DELTAPOS) {
      deltas.emplace_back(static_cast<UINT>(hdr->idFrom), reinterpret_cast<NMUPDOWN*>(lParam)->iDelta);
    } else if (hdr->code == TTN_NEEDTEXT) {
      auto* tip = reinterpret_cast<TOOLTIPTEXT*>(lParam);
      tipRequests.push_back(reinterpret_cast<HWND>(hdr->idFrom));
      tip->szText = "Hjelpetekst";
      return TRUE;
    }
    return FALSE;
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_CTLCOLORSTATIC && readOnlyBrush) return reinterpret_cast<LRESULT>(readOnlyBrush);
    return CWnd::WindowProc(message, wParam, lParam);
  }
  std::vector<UINT> CodesOf(int id) const {
    std::vector<UINT> codes;
    for (auto& [from, code] : commands)
      if (from == id) codes.push_back(code);
    return codes;
  }
  // The same without the focus notifications.
  std::vector<UINT> ChoiceCodesOf(int id) const {
    std::vector<UINT> codes;
    for (UINT code : CodesOf(id))
      if (code != CBN_SETFOCUS && code != CBN_KILLFOCUS) codes.push_back(code);
    return codes;
  }
};

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureGuiPlatform();
    ASSERT_TRUE(CDialogTemplate::AddTemplates(kControlsTemplate));
    ASSERT_TRUE(t.Load(30002));
    ASSERT_TRUE(parent.Create(nullptr, "Kontroller", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 640, 480), nullptr, 0));
    parent.controls = BuildDialogControls(&parent, t);
    parent.GetWidget()->activateWindow();
    QApplication::setActiveWindow(parent.GetWidget());
  }
  void TearDown() override { parent.DestroyWindow(); }

  template <class T>
  T* Item(int id) {
    return dynamic_cast<T*>(parent.GetDlgItem(id));
  }
  static void Key(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
  }

  CDialogTemplate t;
  CRecordingParent parent;
};

}  // namespace

TEST_F(ControlsTest, TemplateWordsGiveClassesAndStyleBits) {
  struct Case {
    int id;
    const char* className;
    DWORD mask;
    DWORD bits;
  } cases[] = {
      {201, "Static", SS_TYPEMASK, SS_LEFT},
      {202, "Static", SS_TYPEMASK, SS_BITMAP},
      {203, "Static", SS_TYPEMASK, SS_ETCHEDFRAME},
      {204, "Static", SS_TYPEMASK, SS_GRAYRECT},
      {211, "ComboBox", 0x3, CBS_SIMPLE},
      {212, "ComboBox", 0x3 | CBS_SORT, CBS_DROPDOWN | CBS_SORT},
      {213, "ComboBox", 0x3, CBS_DROPDOWNLIST},
      {221, "ListBox", 0, 0},
      {232, "msctls_updown32", UDS_AUTOBUDDY | UDS_ALIGNRIGHT | UDS_ARROWKEYS,
       UDS_AUTOBUDDY | UDS_ALIGNRIGHT | UDS_ARROWKEYS},
      {241, "Button", BS_TYPEMASK, BS_OWNERDRAW},
      {242, "Button", BS_TYPEMASK, BS_PUSHBUTTON},
  };
  for (const Case& c : cases) {
    CWnd* w = parent.GetDlgItem(c.id);
    ASSERT_NE(w, nullptr) << c.id;
    EXPECT_EQ(w->GetClassName(), c.className) << c.id;
    EXPECT_EQ(w->GetStyle() & c.mask, c.bits) << c.id;
  }
  EXPECT_NE(Item<CComboBox>(211), nullptr);
  EXPECT_NE(Item<CListBox>(221), nullptr);
  EXPECT_NE(Item<CSpinButtonCtrl>(232), nullptr);
  EXPECT_NE(Item<CBitmapButton>(241), nullptr);
  // The editable styles have their edit as child 1001; the list style none.
  for (int id : {211, 212}) {
    CWnd* edit = Item<CComboBox>(id)->GetEditWindow();
    ASSERT_NE(edit, nullptr) << id;
    EXPECT_EQ(edit->GetDlgCtrlID(), kComboEditId);
    EXPECT_EQ(edit->GetClassName(), "Edit");
    EXPECT_EQ(edit->GetParent(), parent.GetDlgItem(id));
    EXPECT_NE(dynamic_cast<CEdit*>(edit), nullptr);
  }
  EXPECT_EQ(Item<CComboBox>(213)->GetEditWindow(), nullptr);
  // A dropping combo box is as high as its edit, not as the open list.
  CRect listRect = DialogUnitsToPixels(t, CRect(150, 27, 230, 87));
  EXPECT_LT(parent.GetDlgItem(213)->GetWidget()->height(), listRect.Height());
}

TEST_F(ControlsTest, ComboBoxItemsSelectionAndTexts) {
  CComboBox* sorted = Item<CComboBox>(212);
  for (const char* text : {"Gran", "alm", "Bjørk", "Eik"}) sorted->AddString(text);
  ASSERT_EQ(sorted->GetCount(), 4);
  EXPECT_EQ(sorted->GetLBText(0), "alm");
  EXPECT_EQ(sorted->GetLBText(1), "Bjørk");
  EXPECT_EQ(sorted->GetLBText(3), "Gran");
  EXPECT_EQ(sorted->GetCurSel(), CB_ERR) << "adding selects nothing";
  EXPECT_EQ(sorted->FindStringExact(-1, "GRAN"), 3);
  EXPECT_EQ(sorted->FindStringExact(-1, "Gra"), CB_ERR);
  EXPECT_EQ(sorted->FindStringExact(3, "alm"), 0) << "the search goes round";

  CComboBox* list = Item<CComboBox>(213);
  list->AddString("Ja");
  list->AddString("Nei");
  EXPECT_EQ(list->GetCurSel(), CB_ERR);
  EXPECT_EQ(list->SetCurSel(1), 1);
  EXPECT_EQ(list->GetWindowText(), "Nei");
  EXPECT_TRUE(parent.CodesOf(213).empty()) << "the program's changes are not notified";
  EXPECT_EQ(list->DeleteString(1), 1);
  EXPECT_EQ(list->GetCurSel(), CB_ERR) << "deleting the selected item leaves none selected";

  // An editable combo box's text is its edit's.
  sorted->SetWindowText("Lønn");
  EXPECT_EQ(sorted->GetEditWindow()->GetWindowText(), "Lønn");
  EXPECT_EQ(sorted->GetWindowText(), "Lønn");
  sorted->AddString("Osp");
  EXPECT_EQ(sorted->GetWindowText(), "Lønn") << "adding keeps the typed text";
  EXPECT_EQ(sorted->SelectString(-1, "bj"), 1);
  EXPECT_EQ(sorted->GetWindowText(), "Bjørk");
}

// The open list of an edit box shows its rows in the box's font and as high
// as a drop-down list's rows, not packed tight in a smaller font.
TEST_F(ControlsTest, TheListsOfBothDropDownKindsHaveReadableRows) {
  QFont font("DejaVu Sans");
  font.setPixelSize(15);
  int heights[2] = {0, 0};
  int index = 0;
  for (int id : {212, 213}) {
    CComboBox* box = Item<CComboBox>(id);
    for (const char* text : {"1,00", "1,25", "1,30"}) box->AddString(text);
    auto* combo = qobject_cast<QComboBox*>(box->GetWidget());
    ASSERT_NE(combo, nullptr);
    combo->setFont(font);
    box->ShowDropDown(TRUE);
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(view->isVisible()) << id;
    EXPECT_EQ(view->font().pixelSize(), 15) << id;
    heights[index++] = view->visualRect(view->model()->index(1, 0)).height();
    box->ShowDropDown(FALSE);
  }
  EXPECT_GE(heights[0], QFontMetrics(font).height() + 4) << "edit box list rows";
  EXPECT_GE(heights[0], heights[1] - 2) << "edit box rows against drop-down list rows";
}

TEST_F(ControlsTest, UserChoicesNotifyTheParentInOrder) {
  CComboBox* list = Item<CComboBox>(213);
  for (const char* text : {"10", "20", "30"}) list->AddString(text);
  list->SetFocus();
  parent.commands.clear();
  // Drop the list, move to the third item and confirm with Enter.
  list->ShowDropDown(TRUE);
  EXPECT_TRUE(list->GetDroppedState());
  auto* combo = qobject_cast<QComboBox*>(list->GetWidget());
  QAbstractItemView* view = combo->view();
  view->setCurrentIndex(combo->model()->index(2, 0));
  Key(view, Qt::Key_Return);
  auto closedUp = [&] {
    auto codes = parent.ChoiceCodesOf(213);
    return !codes.empty() && codes.back() == CBN_CLOSEUP;
  };
  ProcessEventsUntil(closedUp);
  EXPECT_EQ(list->GetCurSel(), 2);
  EXPECT_EQ(parent.ChoiceCodesOf(213),
            (std::vector<UINT>{CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}));

  // Escape closes without a choice: close-up without SELENDOK.
  parent.commands.clear();
  list->ShowDropDown(TRUE);
  Key(view, Qt::Key_Escape);
  ProcessEventsUntil(closedUp);
  EXPECT_EQ(parent.ChoiceCodesOf(213), (std::vector<UINT>{CBN_DROPDOWN, CBN_CLOSEUP}));

  // A list box tells a change by keyboard, not one by the program.
  CListBox* box = Item<CListBox>(221);
  for (const char* text : {"a", "b", "c"}) box->AddString(text);
  box->SetCurSel(0);
  EXPECT_TRUE(parent.CodesOf(221).empty());
  box->SetFocus();
  Key(box->GetWidget(), Qt::Key_Down);
  EXPECT_EQ(box->GetCurSel(), 1);
  EXPECT_EQ(parent.CodesOf(221), std::vector<UINT>{LBN_SELCHANGE});
  EXPECT_EQ(box->FindStringExact(-1, "C"), 2);
  EXPECT_EQ(box->FindStringExact(-1, "d"), LB_ERR);
  auto* widget = qobject_cast<QListWidget*>(box->GetWidget());
  QRect itemRect = widget->visualItemRect(widget->item(2));
  const QPoint at = itemRect.center(), global = widget->viewport()->mapToGlobal(at);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget->viewport(), &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget->viewport(), &release);
  QMouseEvent dbl(QEvent::MouseButtonDblClick, itemRect.center(), widget->viewport()->mapToGlobal(itemRect.center()),
                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget->viewport(), &dbl);
  EXPECT_EQ(parent.CodesOf(221).back(), LBN_DBLCLK);
}

namespace {

// An edit that notes the keys and characters it is given.
class CKeyNotingEdit : public CEdit {
 public:
  std::vector<UINT> keys, chars;
  void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override {
    keys.push_back(nChar);
    CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
  }
  void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override {
    chars.push_back(nChar);
    CEdit::OnChar(nChar, nRepCnt, nFlags);
  }
};

}  // namespace

// In an editable combo box the edit child has the focus, as on Windows: the
// focus window is the edit (its parent the combo box), typed keys and
// characters reach it first, and the keys it leaves (Up, Down) still move
// the combo box's selection; the combo box tells its parent of the focus.
TEST_F(ControlsTest, TheEditOfAnEditableComboBoxHasTheFocusAndTheKeys) {
  CComboBox* combo = Item<CComboBox>(212);
  for (const char* text : {"10", "20", "30"}) combo->AddString(text);
  CWnd* child = combo->GetDlgItem(kComboEditId);
  ASSERT_NE(child, nullptr);
  CKeyNotingEdit edit;
  ASSERT_TRUE(edit.SubclassWindow(child->m_hWnd));
  parent.commands.clear();
  combo->SetFocus();
  EXPECT_EQ(CWnd::GetFocus(), &edit);
  EXPECT_EQ(CWnd::GetFocus()->GetParent(), combo);
  EXPECT_EQ(parent.CodesOf(212), std::vector<UINT>{CBN_SETFOCUS});
  QWidget* focus = QApplication::focusWidget();
  Key(focus, Qt::Key_7, Qt::NoModifier, "7");
  EXPECT_EQ(edit.keys, std::vector<UINT>{'7'});
  EXPECT_EQ(edit.chars, std::vector<UINT>{'7'});
  EXPECT_EQ(combo->GetWindowText(), "7");
  Key(focus, Qt::Key_Down);
  EXPECT_EQ(edit.keys.back(), VK_DOWN);
  EXPECT_EQ(combo->GetCurSel(), 0) << "Down goes on to the combo box";
  EXPECT_EQ(combo->GetWindowText(), "10");
  combo->DestroyWindow();
  EXPECT_EQ(edit.m_hWnd, nullptr) << "the edit goes with its combo box";
}

namespace {

// A spin button that handles its own notification.
class CSelfStepping : public CSpinButtonCtrl {
  DECLARE_MESSAGE_MAP()

 public:
  int steps = 0;
  void OnDelta(NMHDR* hdr, LRESULT* result) {
    steps += reinterpret_cast<NMUPDOWN*>(hdr)->iDelta;
    *result = 0;
  }
};

BEGIN_MESSAGE_MAP(CSelfStepping, CSpinButtonCtrl)
ON_NOTIFY_REFLECT(UDN_DELTAPOS, OnDelta)
END_MESSAGE_MAP()

}  // namespace

TEST_F(ControlsTest, UpDownReportsDeltasAndFollowsItsBuddy) {
  CSpinButtonCtrl* spin = Item<CSpinButtonCtrl>(232);
  CWnd* buddy = parent.GetDlgItem(231);
  ASSERT_EQ(spin->GetBuddy(), buddy) << "the control before it";
  // It sits on the buddy's right edge, which gave up the room.
  QRect b = buddy->GetWidget()->geometry(), s = spin->GetWidget()->geometry();
  EXPECT_EQ(s.left(), b.right() + 1);
  EXPECT_EQ(s.top(), b.top());
  EXPECT_EQ(s.height(), b.height());
  EXPECT_EQ(b.width() + s.width(), DialogUnitsToPixels(t, CRect(150, 80, 200, 92)).Width());

  spin->Step(-1);
  buddy->SetFocus();
  Key(buddy->GetWidget(), Qt::Key_Down);
  Key(buddy->GetWidget(), Qt::Key_Up);
  EXPECT_EQ(parent.deltas, (std::vector<std::pair<UINT, int>>{{232, -1}, {232, 1}, {232, -1}}));
  EXPECT_EQ(buddy->GetWindowText(), "5") << "the control keeps no value and writes none";

  // Holding the upper arrow repeats.
  parent.deltas.clear();
  QWidget* w = spin->GetWidget();
  QPoint upper(w->width() / 2, 2);
  QMouseEvent press(QEvent::MouseButtonPress, upper, w->mapToGlobal(upper), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  ProcessEventsUntil([&] { return parent.deltas.size() >= 3; }, 1500);
  QMouseEvent release(QEvent::MouseButtonRelease, upper, w->mapToGlobal(upper), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(w, &release);
  ASSERT_GE(parent.deltas.size(), 3u);
  for (auto& d : parent.deltas) EXPECT_EQ(d.second, -1);
  const size_t held = parent.deltas.size();
  QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
  EXPECT_EQ(parent.deltas.size(), held) << "releasing stops the repeat";

  // A control that handles its notification keeps it from the parent.
  CSelfStepping self;
  ASSERT_TRUE(self.SubclassWindow(spin->m_hWnd));
  parent.deltas.clear();
  self.Step(1);
  self.Step(1);
  EXPECT_EQ(self.steps, 2);
  EXPECT_TRUE(parent.deltas.empty());
  EXPECT_EQ(spin->m_hWnd, nullptr) << "the old object let the window go";
  EXPECT_EQ(parent.GetDlgItem(232), &self);
}

TEST_F(ControlsTest, BitmapButtonsShowTheirBitmapByState) {
  CBitmapButton* button = Item<CBitmapButton>(241);
  EXPECT_EQ(button->GetShownBitmap(), -1) << "no bitmaps yet";
  EXPECT_FALSE(button->LoadBitmaps("BILDEU")) << "no bitmap of that name";
  ASSERT_TRUE(button->LoadBitmaps("108", nullptr, nullptr, nullptr));
  EXPECT_TRUE(button->HasBitmap(0));
  EXPECT_FALSE(button->HasBitmap(1));
  EXPECT_EQ(button->GetShownBitmap(), 0);
  ASSERT_TRUE(button->LoadBitmaps(108, 108, 0, 108));
  button->EnableWindow(FALSE);
  EXPECT_EQ(button->GetShownBitmap(), 3);
  button->EnableWindow(TRUE);
  EXPECT_EQ(button->GetShownBitmap(), 0);
  CBitmapButton none;
  EXPECT_FALSE(none.AutoLoad(241, &parent)) << "no bitmaps named after the text";
}

TEST_F(ControlsTest, OneLineEditsHaveOneUndoLevelThatRedoes) {
  CEdit* edit = Item<CEdit>(231);
  edit->SetFocus();
  EXPECT_FALSE(edit->CanUndo());
  auto* line = qobject_cast<QLineEdit*>(edit->GetWidget());
  line->setCursorPosition(1);
  Key(line, Qt::Key_6, Qt::NoModifier, "6");
  Key(line, Qt::Key_7, Qt::NoModifier, "7");
  EXPECT_EQ(edit->GetWindowText(), "567");
  ASSERT_TRUE(edit->CanUndo());
  Key(line, Qt::Key_Z, Qt::ControlModifier, QString(QChar(0x1A)));
  EXPECT_EQ(edit->GetWindowText(), "5") << "the run of typing is undone at once";
  Key(line, Qt::Key_Z, Qt::ControlModifier, QString(QChar(0x1A)));
  EXPECT_EQ(edit->GetWindowText(), "567") << "a second undo redoes";
  Key(line, Qt::Key_Y, Qt::ControlModifier, QString(QChar(0x19)));
  EXPECT_EQ(edit->GetWindowText(), "567") << "Ctrl+Y does nothing in an edit";
  edit->SetSel(0, -1);
  edit->ReplaceSel("9", TRUE);
  EXPECT_EQ(edit->GetWindowText(), "9");
  EXPECT_TRUE(edit->Undo());
  EXPECT_EQ(edit->GetWindowText(), "567");
  edit->SetWindowText("1");
  EXPECT_FALSE(edit->CanUndo()) << "a text the program sets cannot be undone";
  // Typing over that text: the undo brings back the text the program set.
  edit->SetSel(0, -1);
  Key(line, Qt::Key_2, Qt::NoModifier, "2");
  EXPECT_EQ(edit->GetWindowText(), "2");
  Key(line, Qt::Key_Z, Qt::ControlModifier, QString(QChar(0x1A)));
  EXPECT_EQ(edit->GetWindowText(), "1");
}

TEST_F(ControlsTest, ReadOnlyEditsTakeTheColourTheirOwnerGives) {
  CBrush field(RGB(255, 127, 255));
  parent.readOnlyBrush = static_cast<HBRUSH>(field.GetSafeHandle());
  CWnd* fixed = parent.GetDlgItem(233);
  QWidget* w = fixed->GetWidget();
  ProcessEventsUntil([&] { return w->isVisible(); });
  w->grab();
  EXPECT_EQ(w->palette().color(QPalette::Base), QColor(255, 127, 255));
  parent.readOnlyBrush = nullptr;
  w->grab();
  EXPECT_NE(w->palette().color(QPalette::Base), QColor(255, 127, 255)) << "without an answer the standard colour";
  // An edit that can be typed in asks with WM_CTLCOLOREDIT, which the parent
  // leaves alone.
  parent.readOnlyBrush = static_cast<HBRUSH>(field.GetSafeHandle());
  parent.GetDlgItem(231)->GetWidget()->grab();
  EXPECT_NE(parent.GetDlgItem(231)->GetWidget()->palette().color(QPalette::Base), QColor(255, 127, 255));
  parent.readOnlyBrush = nullptr;
}

TEST_F(ControlsTest, ToolTipsAreAskedOfTheParentByTheControlsHandle) {
  CWnd* button = parent.GetDlgItem(242);
  QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), button->GetWidget()->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(button->GetWidget(), &tip);
  EXPECT_TRUE(parent.tipRequests.empty()) << "tool tips are off";
  parent.EnableToolTips(TRUE);
  QApplication::sendEvent(button->GetWidget(), &tip);
  ASSERT_EQ(parent.tipRequests.size(), 1u);
  EXPECT_EQ(parent.tipRequests[0], button->m_hWnd);
}

TEST_F(ControlsTest, WhatIsDrawnOnAStaticTextShowsUntilItIsInvalidated) {
  // A sketch drawn on a text control through a client device context shows
  // over the control, lets the mouse through, and goes when the control is
  // invalidated (its repaint would paint over it).
  CWnd* text = parent.GetDlgItem(204);
  QWidget* w = text->GetWidget();
  ProcessEventsUntil([&] { return w->isVisible(); });
  const QColor red(255, 0, 0);
  auto centre = [&] { return w->grab().toImage().pixelColor(w->width() / 2, w->height() / 2); };
  EXPECT_NE(centre(), red);
  {
    CClientDC dc(text);
    CBrush brush(RGB(255, 0, 0));
    CRect all;
    text->GetClientRect(&all);
    dc.FillRect(&all, &brush);
  }
  EXPECT_EQ(centre(), red);
  EXPECT_EQ(w->childAt(w->width() / 2, w->height() / 2), nullptr) << "the mouse reaches the control";
  text->Invalidate(TRUE);
  EXPECT_NE(centre(), red);
  {
    CClientDC dc(text);
    CBrush brush(RGB(255, 0, 0));
    CRect corner(0, 0, 4, 4);
    dc.FillRect(&corner, &brush);
  }
  EXPECT_EQ(w->grab().toImage().pixelColor(1, 1), red);
  // A new size starts clear, as the control repaints whole.
  w->resize(w->width() + 10, w->height());
  EXPECT_NE(w->grab().toImage().pixelColor(1, 1), red);
  // A control with widgets of its own inside (the simple combo box's edit
  // and list) takes the overlay beside them, drawn on again and again.
  CWnd* combo = parent.GetDlgItem(211);
  for (int round = 0; round < 2; ++round) {
    CClientDC dc(combo);
    CBrush brush(RGB(255, 0, 0));
    CRect corner(0, 0, 4, 4);
    dc.FillRect(&corner, &brush);
  }
  EXPECT_EQ(combo->GetWidget()->grab().toImage().pixelColor(1, 1), red);
}

// The size a static text needs counts every line of a text with line
// breaks, as the control shows them.
TEST_F(ControlsTest, AStaticTextNeedsRoomForEachOfItsLines) {
  auto* text = Item<CStatic>(201);
  ASSERT_NE(text, nullptr);
  text->SetWindowText("En");
  const int one = text->GetTextExtentNeeded().cy;
  ASSERT_GT(one, 0);
  text->SetWindowText("En\n\nTre linjer");
  const int three = text->GetTextExtentNeeded().cy;
  EXPECT_GE(three, 2 * one + one / 2);
  EXPECT_LE(three, 3 * one + one / 2);
}
