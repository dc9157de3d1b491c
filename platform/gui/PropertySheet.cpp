/*
 * Runs a set of pages as one modal dialog with tabs. DoModal has CreateSheetWindow build the
 * window, runs an event loop until EndDialog sets the result, then destroys the window. Tab clicks
 * and keys lead to SwitchPage, which asks the old page, builds the new one when first needed and
 * moves m_nCurPage. Buttons, Enter, Escape and closing arrive as WM_COMMAND at the OK, Apply and
 * Cancel handlers. Pages report changes by window handle into m_changedPages, which decides
 * whether Apply is enabled. Handlers may destroy the sheet, so creation and DoModal look up a
 * saved handle again after calling them.
 */
#include "platform/gui/PropertySheet.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFrame>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <algorithm>

#include "platform/base/GdiTypes.h"
#include "platform/base/StringTable.h"
#include "platform/gui/Button.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/DialogBuilder.h"
#include "platform/gui/DialogTemplate.h"
#include "platform/gui/Edit.h"
#include "platform/gui/Font.h"
#include "platform/gui/PropertyPage.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/impl/AppIdle.h"
#include "platform/gui/impl/TitleRoom.h"
#include "platform/gui/impl/WndImpl.h"

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
ON_COMMAND(IDOK, OnOKButton)
ON_COMMAND(IDCANCEL, OnCancelButton)
ON_COMMAND(ID_APPLY_NOW, OnApplyButton)
ON_MESSAGE(PSM_CHANGED, OnPageChangedMessage)
ON_MESSAGE(PSM_UNCHANGED, OnPageUnchangedMessage)
ON_MESSAGE(WM_COMMANDHELP, OnCommandHelp)
END_MESSAGE_MAP()

namespace {

// Texts of the sheet's buttons.
constexpr UINT kIdsApply = 62290;

// One hook serves all sheets; it is made on first use, and DoModal calls it after the window is
// built but before it is shown.
CPropertySheet::ModalHook& Hook() {
  static CPropertySheet::ModalHook hook;
  return hook;
}

// The sheet's window: Enter and Escape become the sheet's OK and Cancel
// commands; it never closes itself.
class SheetWidget : public QDialog {
 public:
  explicit SheetWidget(QWidget* parent) : QDialog(parent) {}
  // A handle rather than a pointer: Send looks the sheet up each time and does nothing when it is
  // gone.
  HWND m_sheet = nullptr;
  void reject() override { Send(IDCANCEL); }
  void accept() override { Send(IDOK); }

 protected:
  // A title given later shows whole too.
  void changeEvent(QEvent* e) override {
    QDialog::changeEvent(e);
    if (e->type() == QEvent::WindowTitleChange) qv::FitTitle(this);
  }

 private:
  void Send(int id) {
    if (CWnd* s = CWnd::FromHandle(m_sheet)) s->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
  }
};

}  // namespace

// The Qt side of the sheet: its window, the row of tabs, the frame around
// the pages, and the keys that change the page wherever the focus is.
struct CPropertySheet::SheetState : public QObject {
  explicit SheetState(CPropertySheet* sheet) : m_sheet(sheet) {}

  CPropertySheet* m_sheet;
  QPointer<SheetWidget> dialog;
  QPointer<QTabBar> tabs;
  QPointer<QFrame> pane;
  // Points to DoModal's local loop, and is null whenever that loop is not running, so EndDialog
  // can tell whether there is one to leave.
  QEventLoop* loop = nullptr;
  CPoint pageOrigin;
  CSize pageSize;
  // The tabs are being set by the sheet, not by the user.
  bool settingTab = false;

  void SetTab(int index) {
    if (!tabs) return;
    // The currentChanged handler calls SwitchPage unless this flag is set. Without the flag and
    // the blocker, putting the tab back after a refusal would start another page change.
    settingTab = true;
    QSignalBlocker block(tabs);
    tabs->setCurrentIndex(index);
    settingTab = false;
  }

  // Ctrl+Tab, Ctrl+PageDown: the next page; with Shift, Ctrl+PageUp: the one
  // before. Shortcuts of other windows do not take these keys from the sheet.
  // Enter presses the focused push button, else OK (a multi-line edit that
  // wants it keeps it); Escape is Cancel. The pages, windows of their own,
  // would otherwise take these keys before the sheet.
  bool eventFilter(QObject* object, QEvent* e) override {
    // Qt sends ShortcutOverride before the key press; accepting it makes the key arrive as a
    // normal press instead of triggering a shortcut. Both events therefore pass through the same
    // tests below.
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride) return false;
    auto* w = qobject_cast<QWidget*>(object);
    // The filter sits on the whole application, so keys meant for other windows must be let
    // through here.
    if (!w || !dialog || w->window() != dialog) return false;
    auto* ke = static_cast<QKeyEvent*>(e);
    // Keys on the numeric keypad carry an extra modifier, which would otherwise keep the keypad's
    // Enter from matching.
    const Qt::KeyboardModifiers mods = ke->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::NoModifier || mods == Qt::ShiftModifier) {
      if (ke->key() == Qt::Key_Escape) return Press(e, IDCANCEL);
      if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
        if (auto* text = qobject_cast<QPlainTextEdit*>(w)) {
          CWnd* edit = CWnd::FromWidget(text);
          if (edit && (edit->GetStyle() & ES_WANTRETURN)) return false;
        }
        if (auto* button = qobject_cast<QPushButton*>(w)) {
          // The override event is only claimed; clicking on it as well would press the button
          // twice for one key.
          if (e->type() == QEvent::KeyPress) button->click();
          e->accept();
          return true;
        }
        return Press(e, IDOK);
      }
      return false;
    }
    if (!(mods & Qt::ControlModifier) || (mods & Qt::AltModifier)) return false;
    int step = 0;
    switch (ke->key()) {
      case Qt::Key_Tab:
        step = (mods & Qt::ShiftModifier) ? -1 : 1;
        break;
      // Qt reports Shift+Tab as Backtab, so this key goes backwards without a look at Shift.
      case Qt::Key_Backtab:
      case Qt::Key_PageUp:
        step = -1;
        break;
      case Qt::Key_PageDown:
        step = 1;
        break;
      default:
        return false;
    }
    e->accept();
    if (e->type() == QEvent::ShortcutOverride) return true;
    const int count = m_sheet->GetPageCount();
    // Adding count keeps the remainder from going negative and wraps at both ends: with 3 pages, a
    // step of -1 from page 0 gives (0 - 1 + 3) % 3 = 2, and a step of 1 from page 2 gives 6 % 3 =
    // 0.
    if (count > 1 && m_sheet->m_nCurPage >= 0)
      m_sheet->SwitchPage((m_sheet->m_nCurPage + step + count) % count);
    return true;
  }

  // The sheet's button of the id, for a key.
  bool Press(QEvent* e, int id) {
    // Accepts both events of a key but sends the command only for the press, so one key gives one
    // command.
    e->accept();
    if (e->type() == QEvent::KeyPress && m_sheet->m_hWnd)
      m_sheet->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
    return true;
  }
};

void CPropertySheet::SetModalHook(ModalHook hook) { Hook() = std::move(hook); }

CPropertySheet::CPropertySheet() : m_pSheet(std::make_unique<SheetState>(this)) {}

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : m_pSheet(std::make_unique<SheetState>(this)) {
  Construct(nIDCaption, pParentWnd, iSelectPage);
}

CPropertySheet::~CPropertySheet() {
  m_controls.clear();
}

void CPropertySheet::Construct(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage) {
  m_nIDCaption = nIDCaption;
  m_strCaption = nIDCaption ? LoadString(nIDCaption) : std::string();
  m_pParentWnd = pParentWnd;
  m_nStartPage = static_cast<int>(iSelectPage);
}

void CPropertySheet::AddPage(CPropertyPage* pPage) {
  // A page is taken only once, so an index in m_pages is also the index of its tab. The sheet
  // keeps the bare pointer and never deletes the page, which must outlive the sheet's use of it.
  if (!pPage || GetPageIndex(pPage) >= 0) return;
  m_pages.push_back(pPage);
  if (m_pSheet->tabs) {
    m_pSheet->tabs->addTab(QString::fromStdString(pPage->GetCaption()));
  }
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const {
  return nPage >= 0 && nPage < GetPageCount() ? m_pages[static_cast<size_t>(nPage)] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* pPage) const {
  auto it = std::find(m_pages.begin(), m_pages.end(), pPage);
  return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

CPropertyPage* CPropertySheet::GetActivePage() const {
  // Before the window exists the start page stands in, held within the pages: start page 9 of 3
  // gives page 2. Without pages the index is 0 and GetPage returns null.
  return GetPage(m_hWnd ? m_nCurPage : std::clamp(m_nStartPage, 0, std::max(GetPageCount() - 1, 0)));
}

int CPropertySheet::GetActiveIndex() const { return m_hWnd ? m_nCurPage : m_nStartPage; }

BOOL CPropertySheet::SetActivePage(int nPage) {
  if (nPage < 0 || nPage >= GetPageCount()) return FALSE;
  if (!m_hWnd) {
    m_nStartPage = nPage;
    return TRUE;
  }
  return SwitchPage(nPage);
}

// A page that is not in the sheet has index -1, which the other overload refuses.
BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage) { return SetActivePage(GetPageIndex(pPage)); }

void CPropertySheet::SetTitle(std::string_view title) {
  m_strCaption = std::string(title);
  if (m_hWnd) SetWindowText(m_strCaption);
}

CWnd* CPropertySheet::GetTabControl() const { return GetDlgItem(AFX_IDC_TAB_CONTROL); }

BOOL CPropertySheet::IsApplyEnabled() const { return !m_changedPages.empty(); }

BOOL CPropertySheet::OnInitDialog() { return TRUE; }

// ---------------------------------------------------------------------------
// The window

BOOL CPropertySheet::CreateSheetWindow(CWnd* pParentWnd) {
  if (m_hWnd || !QApplication::instance() || m_pages.empty()) return FALSE;
  // Every page is as large as the largest template.
  CDialogTemplate frame;
  frame.m_strCaption = m_strCaption;
  CSize pageSize(0, 0);
  for (CPropertyPage* page : m_pages) {
    CDialogTemplate t;
    // Only the templates are read here; the page windows come later, one by one. One template that
    // fails to load stops the whole sheet before any window is made.
    if (!t.Load(page->GetTemplateId())) return FALSE;
    CRect r = DialogUnitsToPixels(t, CRect(0, 0, t.m_rect.Width(), t.m_rect.Height()));
    // Width and height grow separately: pages of 300 by 200 and 250 by 260 pixels give 300 by 260.
    pageSize.cx = std::max<LONG>(pageSize.cx, r.Width());
    pageSize.cy = std::max<LONG>(pageSize.cy, r.Height());
    page->m_strTemplateCaption = t.m_strCaption;
  }
  QWidget* parentWidget = pParentWnd && pParentWnd->GetWidget() ? pParentWnd->GetWidget()->window() : nullptr;
  auto* dialog = new SheetWidget(parentWidget);
  QFont font(QString::fromStdString(MapFontFace(frame.m_strFaceName)));
  font.setPointSize(std::max(frame.m_nPointSize, 1));
  dialog->setFont(font);
  dialog->setWindowTitle(QString::fromStdString(m_strCaption));
  if (!SubclassWidget(dialog, nullptr, 0)) {
    // The widget has not been attached to the sheet yet, so it must be deleted here.
    delete dialog;
    return FALSE;
  }
  qv::WndImpl* impl = Impl();
  impl->m_style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  impl->m_owner = pParentWnd;
  impl->m_text = m_strCaption;
  dialog->m_sheet = m_hWnd;
  SheetState& state = *m_pSheet;
  state.dialog = dialog;
  // Clears what an earlier run left, so the same sheet object can be shown again.
  m_bEnded = FALSE;
  m_nModalResult = -1;
  m_nCurPage = -1;
  m_changedPages.clear();
  HWND self = m_hWnd;
  CREATESTRUCT cs;
  cs.style = impl->m_style;
  cs.lpszName = m_strCaption;
  // A WM_CREATE handler can refuse with -1 or destroy the window itself. The saved handle tells
  // the two apart, so DestroyWindow runs only on a window that is still there.
  if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1 || FromHandle(self) != this) {
    if (FromHandle(self) == this) DestroyWindow();
    return FALSE;
  }

  // The row of tabs, the frame of the pages, the buttons.
  auto* tabs = new QTabBar(dialog);
  tabs->setExpanding(false);
  tabs->setDrawBase(false);
  tabs->setUsesScrollButtons(!m_bStacked);
  tabs->setFocusPolicy(Qt::TabFocus);
  for (CPropertyPage* page : m_pages) tabs->addTab(QString::fromStdString(page->GetCaption()));
  state.tabs = tabs;
  auto tabWnd = std::make_unique<CWnd>();
  tabWnd->SubclassWidget(tabs, this, AFX_IDC_TAB_CONTROL);
  m_controls.push_back(std::move(tabWnd));
  auto* pane = new QFrame(dialog);
  pane->setFrameShape(QFrame::StyledPanel);
  pane->setFrameShadow(QFrame::Raised);
  pane->lower();
  state.pane = pane;

  struct Button {
    int id;
    UINT text;
    const char* style;
  };
  std::vector<Button> buttons = {{IDOK, kIdsButtonOk, "DEFPUSHBUTTON"},
                                 {IDCANCEL, kIdsButtonCancel, "PUSHBUTTON"}};
  if (!(m_dwFlags & PSH_NOAPPLYNOW))
    buttons.push_back({static_cast<int>(ID_APPLY_NOW), kIdsApply, "PUSHBUTTON"});
  for (const Button& b : buttons) {
    CDialogItemTemplate item;
    item.m_strClass = "Button";
    item.m_nID = b.id;
    item.m_strText = LoadString(b.text);
    item.m_rect = CRect(0, 0, 50, 14);
    item.m_styles = {b.style, "TABSTOP"};
    // No page has reported a change yet, so Apply starts disabled; UpdateApplyButton enables it
    // later.
    if (b.id == static_cast<int>(ID_APPLY_NOW)) item.m_styles.push_back("DISABLED");
    frame.m_items.push_back(item);
  }
  for (auto& control : BuildDialogControls(this, frame)) m_controls.push_back(std::move(control));

  // Places, in the units of the sheet's font.
  const CSize base = GetDialogBaseUnits(frame);
  // Dialog units are quarters of the base width and eighths of the base height: with a base of 8
  // by 16 pixels, 7 units across are 14 pixels and 14 units down are 28.
  auto dx = [&](int units) { return MulDiv(units, base.cx, 4); };
  auto dy = [&](int units) { return MulDiv(units, base.cy, 8); };
  const int marginX = dx(7);
  const int marginY = dy(7);
  const int inset = dx(4);
  const int tabHeight = tabs->sizeHint().height();
  // The tabs show whole: a wide row of tabs widens the pages.
  pageSize.cx = std::max<LONG>(pageSize.cx, tabs->sizeHint().width() - 2 * inset);
  const int paneWidth = pageSize.cx + 2 * inset;
  const int paneHeight = pageSize.cy + 2 * inset;
  tabs->setGeometry(marginX, marginY, paneWidth, tabHeight);
  // The frame starts one pixel higher to meet the tabs, and is one pixel taller so that its lower
  // edge stays where the button position expects it.
  pane->setGeometry(marginX, marginY + tabHeight - 1, paneWidth, paneHeight + 1);
  state.pageOrigin = CPoint(marginX + inset, marginY + tabHeight + inset);
  state.pageSize = pageSize;
  const int buttonWidth = dx(50);
  const int buttonHeight = dy(14);
  const int buttonGap = dx(4);
  const int buttonTop = marginY + tabHeight + paneHeight + dy(7);
  int right = marginX + paneWidth;
  // Placed from the right edge inwards, hence the reverse order. With the edge at 400, a width of
  // 100 and a gap of 8, Apply starts at 300, Cancel at 192 and OK at 84; without Apply, Cancel
  // takes the outer place.
  for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
    if (CWnd* button = GetDlgItem(it->id))
      button->MoveWindow(right - buttonWidth, buttonTop, buttonWidth, buttonHeight);
    right -= buttonWidth + buttonGap;
  }
  dialog->setFixedSize(2 * marginX + paneWidth, buttonTop + buttonHeight + marginY);
  qv::FitTitle(dialog);
  QCoreApplication::instance()->installEventFilter(&state);
  // The handler keeps the handle, not the object, and finds the sheet again at each signal, so a
  // late signal does not reach a destroyed sheet.
  QObject::connect(tabs, &QTabBar::currentChanged, tabs, [self](int index) {
    auto* sheet = dynamic_cast<CPropertySheet*>(CWnd::FromHandle(self));
    if (sheet && !sheet->m_pSheet->settingTab) sheet->SwitchPage(index);
  });

  OnInitDialog();
  // OnInitDialog may have ended or destroyed the sheet. If only ended, this returns TRUE without
  // showing a page, and DoModal then skips its loop and returns the result already set.
  if (FromHandle(self) != this || m_bEnded) return FromHandle(self) == this;

  // The first page.
  const int start = std::clamp(m_nStartPage, 0, GetPageCount() - 1);
  if (!EnsurePageWindow(start)) {
    DestroyWindow();
    return FALSE;
  }
  m_nCurPage = start;
  state.SetTab(start);
  CPropertyPage* page = m_pages[static_cast<size_t>(start)];
  page->OnSetActive();
  if (FromHandle(self) != this) return FALSE;
  if (page->m_hWnd) page->ShowWindow(SW_SHOW);
  ChainFocus(start);
  CenterWindow(pParentWnd);
  return TRUE;
}

BOOL CPropertySheet::EnsurePageWindow(int nPage) {
  CPropertyPage* page = GetPage(nPage);
  if (!page) return FALSE;
  // A page's window is built once and then reused, so its controls keep their contents while
  // another page is shown.
  if (page->m_hWnd) return TRUE;
  const SheetState& state = *m_pSheet;
  if (!page->CreatePage(this, state.pageOrigin)) return FALSE;
  page->MoveWindow(state.pageOrigin.x, state.pageOrigin.y, state.pageSize.cx, state.pageSize.cy);
  HWND pageHandle = page->m_hWnd;
  // Sent after the page has its final size and place, so the handler can rely on them. The handle
  // is saved first because the handler may destroy the page, which the last line reports as
  // failure.
  page->SendMessage(WM_INITDIALOG, 0, 0);
  return FromHandle(pageHandle) == page;
}

void CPropertySheet::ChainFocus(int nPage) {
  SheetState& state = *m_pSheet;
  CPropertyPage* page = GetPage(nPage);
  if (!state.tabs || !page || !page->GetWidget()) return;
  // The focus goes from the tabs through the page's controls to the buttons.
  std::vector<QWidget*> chain{state.tabs};
  for (CWnd* child = page->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
    QWidget* w = child->GetWidget();
    if (w && w->focusPolicy() != Qt::NoFocus) chain.push_back(w);
  }
  for (int id : {IDOK, IDCANCEL, static_cast<int>(ID_APPLY_NOW)}) {
    if (CWnd* button = GetDlgItem(id); button && button->GetWidget()) chain.push_back(button->GetWidget());
  }
  // Qt sets the tab order in pairs, so each widget is linked to the one before it in the chain.
  for (size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
  // Unless the user is on the tabs, the focus goes to the page's first control.
  QWidget* focus = QApplication::focusWidget();
  // Someone moving along the tabs with the arrow keys keeps the focus there instead of losing it
  // at each page change.
  if (focus == state.tabs && focus->window()->isActiveWindow()) return;
  for (CWnd* child = page->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
    QWidget* w = child->GetWidget();
    if ((child->GetStyle() & WS_TABSTOP) && w && w->isEnabled() && !w->isHidden() &&
        w->focusPolicy() != Qt::NoFocus) {
      w->setFocus(Qt::TabFocusReason);
      return;
    }
  }
  state.tabs->setFocus(Qt::TabFocusReason);
}

// ---------------------------------------------------------------------------
// Changing the page

BOOL CPropertySheet::SwitchPage(int nPage) {
  SheetState& state = *m_pSheet;
  if (!m_hWnd || nPage < 0 || nPage >= GetPageCount()) return FALSE;
  // No page is asked or told anything when the target is already active; only the tab is brought
  // into line.
  if (nPage == m_nCurPage) {
    state.SetTab(nPage);
    return TRUE;
  }
  // The sheet is busy while its pages decide: it is there to the end.
  qv::HandlingScope busy(this);
  const int old = m_nCurPage;
  CPropertyPage* oldPage = GetPage(old);
  // After a click the tab row already shows the new tab, so a refusal has to set the old one
  // again.
  if (oldPage && oldPage->m_hWnd && !oldPage->OnKillActive()) {
    state.SetTab(old);
    return FALSE;
  }
  if (!EnsurePageWindow(nPage)) {
    state.SetTab(old);
    return FALSE;
  }
  CPropertyPage* page = m_pages[static_cast<size_t>(nPage)];
  // Set before OnSetActive, so a page that asks the sheet for its active page in that call gets
  // itself.
  m_nCurPage = nPage;
  state.SetTab(nPage);
  if (!page->OnSetActive()) {
    // The page refused: the one left is active again.
    m_nCurPage = old;
    state.SetTab(old);
    if (oldPage) oldPage->OnSetActive();
    return FALSE;
  }
  if (page->m_hWnd) page->ShowWindow(SW_SHOW);
  if (oldPage && oldPage != page && oldPage->m_hWnd) oldPage->ShowWindow(SW_HIDE);
  ChainFocus(nPage);
  return TRUE;
}

void CPropertySheet::ShowPageNow(int nPage) {
  // Used when a page refuses in ApplyPages. The page being left is not asked again, because
  // ApplyPages has already called its OnKillActive.
  if (nPage == m_nCurPage || !EnsurePageWindow(nPage)) return;
  CPropertyPage* oldPage = GetPage(m_nCurPage);
  CPropertyPage* page = m_pages[static_cast<size_t>(nPage)];
  m_nCurPage = nPage;
  m_pSheet->SetTab(nPage);
  page->OnSetActive();
  if (page->m_hWnd) page->ShowWindow(SW_SHOW);
  if (oldPage && oldPage->m_hWnd) oldPage->ShowWindow(SW_HIDE);
  ChainFocus(nPage);
}

// ---------------------------------------------------------------------------
// OK, Apply, Cancel

BOOL CPropertySheet::ApplyPages(BOOL bClosing) {
  // The sheet is busy while its pages apply: it is there to the end.
  qv::HandlingScope busy(this);
  CPropertyPage* active = GetPage(m_nCurPage);
  // Only the active page needs validating here: the others passed OnKillActive when SwitchPage
  // left them.
  if (active && active->m_hWnd && !active->OnKillActive()) return FALSE;
  for (int i = 0; i < GetPageCount(); ++i) {
    CPropertyPage* page = m_pages[static_cast<size_t>(i)];
    // A page never shown has no window and no edited data, so it is skipped.
    if (!page->m_hWnd) continue;
    if (!page->OnApply()) {
      // The refusing page comes into view. Pages before it have already applied and are not
      // undone: if page 1 refuses, page 0 has taken effect. The list of changed pages stays as it
      // was, so Apply keeps its state.
      ShowPageNow(i);
      return FALSE;
    }
  }
  m_changedPages.clear();
  UpdateApplyButton();
  // Apply leaves the sheet open on the page, which is active again.
  if (!bClosing) {
    if (CPropertyPage* page = GetPage(m_nCurPage)) page->OnSetActive();
  }
  return TRUE;
}

void CPropertySheet::OnOKButton() {
  if (!m_hWnd || m_bEnded) return;
  if (ApplyPages(TRUE)) EndDialog(IDOK);
}

void CPropertySheet::OnApplyButton() {
  if (!m_hWnd || m_bEnded || !IsApplyEnabled()) return;
  ApplyPages(FALSE);
}

void CPropertySheet::OnCancelButton() {
  if (!m_hWnd || m_bEnded) return;
  // The sheet is busy while its pages hear of the cancel: it is there to
  // the end.
  qv::HandlingScope busy(this);
  // Only the active page may refuse the cancel; after that every page with a window is reset, with
  // no way to object.
  if (CPropertyPage* active = GetPage(m_nCurPage); active && active->m_hWnd && !active->OnQueryCancel())
    return;
  for (CPropertyPage* page : m_pages) {
    if (page->m_hWnd) page->OnReset();
  }
  EndDialog(IDCANCEL);
}

// Closing takes the same way as the Cancel button, so the active page is asked here too.
void CPropertySheet::OnClose() { SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0); }

// TRUE means the button is known, not that it took effect: a page may still refuse, or Apply may
// be disabled.
BOOL CPropertySheet::PressButton(int nButton) {
  switch (nButton) {
    case PSBTN_OK:
      OnOKButton();
      return TRUE;
    case PSBTN_APPLYNOW:
      OnApplyButton();
      return TRUE;
    case PSBTN_CANCEL:
      OnCancelButton();
      return TRUE;
    default:
      return FALSE;
  }
}

LRESULT CPropertySheet::OnPageChangedMessage(WPARAM wParam, LPARAM) {
  auto page = reinterpret_cast<HWND>(wParam);
  // Each page is listed once however often it reports, so a single PSM_UNCHANGED takes it off
  // again.
  if (page && std::find(m_changedPages.begin(), m_changedPages.end(), page) == m_changedPages.end())
    m_changedPages.push_back(page);
  UpdateApplyButton();
  return 0;
}

LRESULT CPropertySheet::OnPageUnchangedMessage(WPARAM wParam, LPARAM) {
  auto page = reinterpret_cast<HWND>(wParam);
  m_changedPages.erase(std::remove(m_changedPages.begin(), m_changedPages.end(), page), m_changedPages.end());
  UpdateApplyButton();
  return 0;
}

LRESULT CPropertySheet::OnCommandHelp(WPARAM wParam, LPARAM lParam) {
  CPropertyPage* page = GetActivePage();
  // Help requests go to the active page; without a page window the answer is FALSE.
  return page && page->m_hWnd ? page->SendMessage(WM_COMMANDHELP, wParam, lParam) : FALSE;
}

void CPropertySheet::UpdateApplyButton() {
  if (CWnd* apply = GetDlgItem(ID_APPLY_NOW)) apply->EnableWindow(IsApplyEnabled());
}

// ---------------------------------------------------------------------------
// Modal run

int CPropertySheet::DoModal() {
  CWnd* parent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
  if (!CreateSheetWindow(parent)) {
    if (m_hWnd) DestroyWindow();
    QCoreApplication::instance()->removeEventFilter(m_pSheet.get());
    m_controls.clear();
    return -1;
  }
  HWND self = m_hWnd;
  SheetState& state = *m_pSheet;
  // The hook may end the sheet itself; the window is then never shown and the loop never entered.
  if (!m_bEnded && Hook()) Hook()(*this);
  if (!m_bEnded && FromHandle(self) == this && state.dialog) {
    QDialog* dialog = state.dialog;
    qv::PrepareModalLoop();
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    QEventLoop loop;
    state.loop = &loop;
    // Showing the window can run handlers that end the sheet. EndDialog's exit has no effect on a
    // loop that has not started, so without this test the loop would wait on a hidden window.
    if (!m_bEnded) loop.exec(QEventLoop::DialogExec);
    state.loop = nullptr;
  }
  // Still -1 when the window went away without EndDialog.
  const int result = m_nModalResult;
  if (FromHandle(self) == this) DestroyWindow();
  QCoreApplication::instance()->removeEventFilter(&state);
  m_controls.clear();
  m_changedPages.clear();
  m_nCurPage = -1;
  return result;
}

void CPropertySheet::EndDialog(int nEndID) {
  // Only records the result, hides the window and stops the loop. DoModal destroys the window
  // after the loop has returned, so the button handler that called this still has its sheet.
  m_nModalResult = nEndID;
  m_bEnded = TRUE;
  if (m_pSheet->dialog) m_pSheet->dialog->hide();
  if (m_pSheet->loop) m_pSheet->loop->exit(0);
}
