/*
 * Runs a frame window on top of a QMainWindow, from creation through layout, menus and saved
 * placement to closing. Qt's menu, shortcut and drop signals find the frame again by its window
 * handle and become commands or messages; commands go to the active view, then the frame, then the
 * application. Create attaches the widget before it sends WM_CREATE, whose handler makes the
 * client view and lays it out. Layout, docking and bar state share one list of control bars, while
 * a second list owns the adopted child windows.
 */
#include "platform/gui/FrameWnd.h"

#include <QApplication>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QToolBar>
#include <QUrl>
#include <algorithm>
#include <vector>

#include "platform/base/AppProfile.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/ControlBar.h"
#include "platform/gui/CreateContext.h"
#include "platform/gui/Document.h"
#include "platform/gui/Menu.h"
#include "platform/gui/MenuResource.h"
#include "platform/gui/View.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/impl/BitmapResource.h"
#include "platform/gui/impl/ContextHelp.h"
#include "platform/gui/impl/FrameWidget.h"
#include "platform/gui/impl/WndImpl.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
ON_MESSAGE(WM_DROPFILES, OnDropFilesMessage)
ON_COMMAND_EX(ID_VIEW_TOOLBAR, OnBarCheck)
ON_COMMAND_EX(ID_VIEW_STATUS_BAR, OnBarCheck)
ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, OnUpdateControlBarMenu)
ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, OnUpdateControlBarMenu)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_CAPS, OnUpdateKeyIndicator)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_NUM, OnUpdateKeyIndicator)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_SCRL, OnUpdateKeyIndicator)
ON_COMMAND(ID_CONTEXT_HELP, OnContextHelp)
ON_UPDATE_COMMAND_UI(ID_CONTEXT_HELP, OnUpdateContextHelp)
END_MESSAGE_MAP()

const RECT CFrameWnd::rectDefault = {CW_USEDEFAULT, CW_USEDEFAULT, 0, 0};

namespace {

// A new document window without a place of its own is cascaded: a
// caption's height below and right of the last active one shown (in the
// corner when there is none, or when less than half the client area would
// be left from there), and cut to the client area from where it stands.
void CascadeNewSubWindow(QMdiSubWindow* sub) {
  QMdiArea* area = sub->mdiArea();
  if (!area) return;
  const QRect client = area->viewport()->rect();
  if (!area->isVisible() || client.isEmpty()) return;
  const int step = area->style()->pixelMetric(QStyle::PM_TitleBarHeight) + 4;
  const QList<QMdiSubWindow*> shown = area->subWindowList(QMdiArea::ActivationHistoryOrder);
  QPoint at(0, 0);
  // The history has the latest activated window last, so it is walked backwards and the first
  // usable one decides. A maximised window ends the search too but leaves the corner as the place,
  // as its position says nothing about a normal window's.
  for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
    QMdiSubWindow* other = *it;
    if (other == sub || other->isHidden() || other->isMinimized()) continue;
    if (!other->isMaximized()) at = other->pos() + QPoint(step, step);
    break;
  }
  // With a step of 30 and the last window at (390, 100), the new place would be (420, 130); in a
  // client area 800 wide that is past 400, so the window starts at the corner again.
  if (at.x() > client.width() / 2 || at.y() > client.height() / 2) at = QPoint(0, 0);
  sub->move(at);
  sub->resize(std::max(std::min(sub->width(), client.width() - at.x()), 1),
              std::max(std::min(sub->height(), client.height() - at.y()), 1));
}

}  // namespace

namespace qv {

// Acceptance depends on the widget's acceptDrops flag, which DragAcceptFiles sets, and on the drag
// carrying URLs. Other drags are left to QMainWindow.
void FrameWidget::dragEnterEvent(QDragEnterEvent* e) {
  if (acceptDrops() && e->mimeData()->hasUrls()) {
    e->acceptProposedAction();
    return;
  }
  QMainWindow::dragEnterEvent(e);
}

void FrameWidget::dragMoveEvent(QDragMoveEvent* e) {
  if (acceptDrops() && e->mimeData()->hasUrls()) {
    e->acceptProposedAction();
    return;
  }
  QMainWindow::dragMoveEvent(e);
}

void FrameWidget::dropEvent(QDropEvent* e) {
  // The list lives on the stack and its address travels in the message. That is enough because
  // SendMessage returns only after the handler has run; a posted message would find the list gone.
  std::vector<std::string> files;
  for (const QUrl& url : e->mimeData()->urls()) {
    if (url.isLocalFile()) files.push_back(url.toLocalFile().toStdString());
  }
  if (files.empty()) {
    QMainWindow::dropEvent(e);
    return;
  }
  e->acceptProposedAction();
  if (CWnd* frame = CWnd::FromHandle(m_frame))
    frame->SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(&files), 0);
}

// The central place of a frame with bars the program paints: the bars and the
// client window, placed again by the frame whenever the area changes size.
class ClientArea : public QWidget {
 public:
  explicit ClientArea(HWND frame) : m_frame(frame) {}

 protected:
  // The frame is looked up by handle at each resize, so an area whose frame can no longer be found
  // just resizes itself.
  void resizeEvent(QResizeEvent* e) override {
    QWidget::resizeEvent(e);
    if (auto* frame = dynamic_cast<CFrameWnd*>(CWnd::FromHandle(m_frame))) frame->RecalcLayout();
  }

 private:
  HWND m_frame;
};

}  // namespace qv

// Qt-side state of one frame. The QPointers become null when Qt deletes the widget, so
// RecalcLayout and SetMenu can test them and make or connect a new one.
struct CFrameWnd::FrameState {
  QPointer<qv::ClientArea> area;
  // The show command GetWindowPlacement gives while a state change is
  // announced (-1: the present one).
  int showCommandOverride = -1;
  // What has been connected so far. SetMenu may run many times, and a second connection to the
  // same bar or pop-up would send each command twice.
  QPointer<QMenuBar> connectedBar;
  std::vector<QPointer<QMenu>> connectedMenus;
};

namespace {

// Connects a menu to the frame: its items' commands, and its prompts to the
// status bar (the hovered item's prompt, the idle text when the menu closes).
void ConnectMenu(CFrameWnd* frame, QMenu* menu, std::vector<QPointer<QMenu>>& done) {
  if (!menu) return;
  for (const QPointer<QMenu>& m : done) {
    if (m == menu) return;
  }
  // Entered before the submenus are walked, so that a pop-up reached by two ways is connected
  // once.
  done.emplace_back(menu);
  // The slots keep the handle rather than the frame's pointer, because a menu can outlive its
  // frame; each slot looks the frame up and does nothing when there is none.
  HWND h = frame->m_hWnd;
  QObject::connect(menu, &QMenu::hovered, menu, [h](QAction* a) {
    auto* f = dynamic_cast<CFrameWnd*>(CWnd::FromHandle(h));
    if (f && a && !a->menu() && !a->isSeparator()) f->SetMessageText(a->data().toUInt());
  });
  QObject::connect(menu, &QMenu::aboutToHide, menu, [h] {
    if (auto* f = dynamic_cast<CFrameWnd*>(CWnd::FromHandle(h))) f->SetMessageText(AFX_IDS_IDLEMESSAGE);
  });
  // An item sends its command once, from its own menu, whether it was
  // clicked or reached by its shortcut (which no menu above it sees).
  QObject::connect(menu, &QMenu::triggered, menu, [h, menu](QAction* a) {
    // Qt also emits triggered on the menus above the one that holds the item. The contains test
    // drops those repeats, so a command three levels deep is still sent once.
    if (!a || a->menu() || a->isSeparator() || !menu->actions().contains(a)) return;
    const UINT id = a->data().toUInt();
    if (CWnd* frame = CWnd::FromHandle(h); frame && id) SendUserCommand(frame, id);
  });
  for (QAction* a : menu->actions()) {
    if (a->menu()) ConnectMenu(frame, a->menu(), done);
  }
}

// Updates the pop-ups below a menu, each one before those nested in it. Items that stand directly
// in the menu passed in are not updated themselves.
void UpdateMenuTree(CMenu* menu, CCmdTarget* target) {
  if (!menu) return;
  int count = menu->GetMenuItemCount();
  for (int i = 0; i < count; ++i) {
    if (CMenu* sub = menu->GetSubMenu(i)) {
      sub->UpdateCmdUI(target, TRUE);
      UpdateMenuTree(sub, target);
    }
  }
}

}  // namespace

CFrameWnd::CFrameWnd() : m_pFrame(std::make_unique<FrameState>()) {}

CFrameWnd::~CFrameWnd() = default;

QMainWindow* CFrameWnd::GetMainWindowWidget() const { return qobject_cast<QMainWindow*>(GetWidget()); }

// A main window gets no Qt parent even when pParentWnd is given; Create records that window as the
// owner instead. Only a WS_CHILD frame is placed inside the parent's widget.
QMainWindow* CFrameWnd::CreateFrameWidget(CWnd* pParentWnd, DWORD dwStyle) {
  bool child = (dwStyle & WS_CHILD) != 0;
  QWidget* parentWidget = pParentWnd ? pParentWnd->GetWidget() : nullptr;
  auto* w = new qv::FrameWidget(child ? parentWidget : nullptr, child ? Qt::Widget : Qt::Window);
  // A main window is made a window of its own; a frame inside another
  // window is a plain child widget.
  if (child && parentWidget) w->setWindowFlags(Qt::Widget);
  return w;
}

// Hook for derived frames: they may change the size in the structure, and returning FALSE ends
// Create before any widget is made.
BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

// Needs the window to exist, and keys in Qt's portable form, such as "Ctrl+S"; text that gives no
// key sequence is refused. The shortcut is a child of the frame's widget and goes with it.
BOOL CFrameWnd::AddAccelerator(UINT nID, const std::string& keys) {
  QWidget* w = GetWidget();
  const QKeySequence sequence =
      QKeySequence::fromString(QString::fromStdString(keys), QKeySequence::PortableText);
  if (!w || sequence.isEmpty()) return FALSE;
  auto* shortcut = new QShortcut(sequence, w);
  // The shortcut works only while the focus is in this frame or its children, so several frames
  // can use the same keys for their own commands.
  shortcut->setContext(Qt::WidgetWithChildrenShortcut);
  HWND h = m_hWnd;
  QObject::connect(shortcut, &QShortcut::activated, shortcut, [h, nID] {
    if (CWnd* frame = CWnd::FromHandle(h)) SendUserCommand(frame, nID);
  });
  return TRUE;
}

BOOL CFrameWnd::Create(const char*, const char* lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, UINT nIDMenu, CCreateContext* pContext) {
  if (m_hWnd || !QApplication::instance()) return FALSE;
  CREATESTRUCT pre;
  pre.lpCreateParams = pContext;
  pre.hwndParent = pParentWnd ? pParentWnd->m_hWnd : nullptr;
  pre.style = dwStyle;
  pre.lpszName = lpszWindowName ? lpszWindowName : "";
  pre.x = rect.left;
  pre.y = rect.top;
  // CW_USEDEFAULT in left alone makes the whole rectangle a default one. Otherwise the size comes
  // from the edges: left 100 and right 500 give a cx of 400.
  pre.cx = rect.left == CW_USEDEFAULT ? CW_USEDEFAULT : rect.right - rect.left;
  pre.cy = rect.left == CW_USEDEFAULT ? CW_USEDEFAULT : rect.bottom - rect.top;
  if (!PreCreateWindow(pre)) return FALSE;
  QMainWindow* w = CreateFrameWidget(pParentWnd, dwStyle);
  if (!w) return FALSE;
  bool child = (dwStyle & WS_CHILD) != 0 || w->parentWidget() != nullptr;
  // Until the widget is attached it belongs to this method, which is why a failure here deletes
  // it. Attaching also gives the frame the handle used from here on.
  if (!SubclassWidget(w, child ? pParentWnd : nullptr, 0)) {
    delete w;
    return FALSE;
  }
  qv::WndImpl* impl = Impl();
  // The visible bit is kept out of the stored style because the window is not shown yet; dwStyle
  // still has it for the ShowWindow at the end.
  impl->m_style = dwStyle & ~(WS_VISIBLE | WS_DISABLED);
  if (!child) impl->m_owner = pParentWnd;
  // Drop events reach the frame through this handle.
  if (auto* fw = dynamic_cast<qv::FrameWidget*>(w)) fw->m_frame = m_hWnd;
  m_strTitle = lpszWindowName ? lpszWindowName : "";
  impl->m_text = m_strTitle;
  w->setWindowTitle(QString::fromStdString(m_strTitle));
  if (rect.left != CW_USEDEFAULT) {
    w->setGeometry(rect.left, rect.top, std::max<int>(rect.right - rect.left, 1),
                   std::max<int>(rect.bottom - rect.top, 1));
  } else if (!child) {
    // A default main window takes three quarters of the screen's free area, at most 1024 by 768,
    // and is centred. A free area of 1920 by 1040 gives 1440 by 780, which is cut to 1024 by 768.
    QRect area = w->screen() ? w->screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    QSize size(std::min(area.width() * 3 / 4, 1024), std::min(area.height() * 3 / 4, 768));
    w->setGeometry(QRect(area.center() - QPoint(size.width() / 2, size.height() / 2), size));
  }
  if (nIDMenu) {
    auto menu = std::make_unique<CMenu>();
    if (LoadMenuResource(*menu, nIDMenu)) {
      // The frame keeps the menu before it is set, because SetMenu takes a plain pointer and does
      // not own what it gets. An id without a menu resource leaves the frame without a menu and is
      // no failure.
      m_pMenuDefault = std::move(menu);
      SetMenu(m_pMenuDefault.get());
    }
  }
  // A size chosen before creation (an MDI child's, say) is the frame's.
  if (pre.cx != CW_USEDEFAULT && pre.cx > 0 && pre.cy > 0 &&
      (rect.left == CW_USEDEFAULT || pre.cx != rect.right - rect.left || pre.cy != rect.bottom - rect.top)) {
    // Applies a size that PreCreateWindow changed. If the rectangle is 400 by 300 and the hook
    // sets cx to 600, the window becomes 600 by 300; an unchanged size was already applied above.
    if (QWidget* placed = GetPlacementWidget()) placed->resize(pre.cx, pre.cy);
  }
  if (rect.left == CW_USEDEFAULT) {
    // Cascading comes after the resize because it cuts the size the window has at that moment.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(GetPlacementWidget())) CascadeNewSubWindow(sub);
  }
  CREATESTRUCT cs = pre;
  cs.lpszName = m_strTitle;
  // Handlers of WM_CREATE are given the size the window really has, not the default markers or the
  // requested numbers.
  if (QWidget* placed = GetPlacementWidget()) {
    cs.cx = placed->width();
    cs.cy = placed->height();
  }
  // A handler of WM_CREATE may destroy the window, and perhaps this object with it. The handle is
  // therefore copied first, and afterwards only the copy and the pointer's value are compared
  // before any member is used.
  HWND self = m_hWnd;
  if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    if (FromHandle(self) == this) DestroyWindow();
    return FALSE;
  }
  if (FromHandle(self) != this) return FALSE;
  if (dwStyle & WS_VISIBLE) ShowWindow(SW_SHOW);
  return TRUE;
}

// Puts a frame inside another window, with the document handed over in the creation context. The 0
// passed to Create means no menu. The control id is set only after Create returns, so WM_CREATE
// handlers do not see it yet.
BOOL CFrameWnd::CreateInsideWindow(CWnd* pParentWnd, UINT nID, CDocument* pDocument) {
  if (m_hWnd || !pParentWnd) return FALSE;
  CCreateContext context;
  context.m_pCurrentDoc = pDocument;
  context.m_pNewDocTemplate = pDocument ? pDocument->GetDocTemplate() : nullptr;
  RECT r{0, 0, 0, 0};
  if (!Create(nullptr, "", WS_CHILD, r, pParentWnd, 0, &context)) return FALSE;
  SetDlgCtrlID(static_cast<int>(nID));
  return TRUE;
}

// Finds the nearest frame above a child frame by walking up the parents; a frame without WS_CHILD
// has none, even when it has an owner.
CFrameWnd* CFrameWnd::GetEnclosingFrame() const {
  if (!(GetStyle() & WS_CHILD)) return nullptr;
  for (CWnd* w = GetParent(); w; w = w->GetParent()) {
    if (auto* frame = dynamic_cast<CFrameWnd*>(w)) return frame;
  }
  return nullptr;
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                          CCreateContext* pContext) {
  // One resource id serves the title, the menu and the icon. The title is the first line of its
  // string; a missing icon leaves the present one.
  std::string title = FirstLine(LoadString(nIDResource));
  if (!Create(nullptr, title.c_str(), dwDefaultStyle, rectDefault, pParentWnd, nIDResource, pContext))
    return FALSE;
  // The icon of the same resource id is the window's; a main window's icon is
  // the program's, which its dialogs and message boxes show as well.
  QIcon icon;
  if (QWidget* widget = GetWidget(); widget && qv::LoadIconResource(nIDResource, icon)) {
    widget->setWindowIcon(icon);
    if (widget->isWindow() && !pParentWnd) QApplication::setWindowIcon(icon);
  }
  return TRUE;
}

// Returning -1 makes Create destroy the window and fail. The context is the pointer given to
// Create and may be null, which OnCreateClient allows for.
int CFrameWnd::OnCreate(CREATESTRUCT* lpcs) {
  auto* context = static_cast<CCreateContext*>(lpcs->lpCreateParams);
  if (!OnCreateClient(lpcs, context)) return -1;
  RecalcLayout();
  return 0;
}

// Without a view class in the context the frame is left without a client window, and that counts
// as success; only a view that could not be created stops the frame.
BOOL CFrameWnd::OnCreateClient(CREATESTRUCT*, CCreateContext* pContext) {
  if (pContext && pContext->m_pNewViewClass) {
    if (!CreateView(pContext, AFX_IDW_PANE_FIRST)) return FALSE;
  }
  return TRUE;
}

// Until its window exists the new object is held by a local pointer, so each early return frees
// it. Then AdoptWindow takes it over and the returned pointer is only borrowed. RecalcLayout finds
// the client by the id AFX_IDW_PANE_FIRST, so a view with another id is not laid out by it.
CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID) {
  if (!pContext || !pContext->m_pNewViewClass) return nullptr;
  std::unique_ptr<CWnd> owned = pContext->m_pNewViewClass->CreateAs<CWnd>();
  if (!owned) return nullptr;
  CWnd* wnd = owned.get();
  if (!wnd->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, nID, pContext))
    return nullptr;
  AdoptWindow(std::move(owned));
  RecalcLayout();
  return wnd;
}

// Takes ownership and gives views and frames a pointer back to this frame. A child frame uses it
// in PostNcDestroy to ask for its own release. The returned pointer is valid until
// ReleaseOwnedWindow is called for it.
CWnd* CFrameWnd::AdoptWindow(std::unique_ptr<CWnd> pWnd) {
  if (!pWnd) return nullptr;
  CWnd* raw = pWnd.get();
  if (auto* view = dynamic_cast<CView*>(raw)) view->m_pOwnerFrame = this;
  if (auto* frame = dynamic_cast<CFrameWnd*>(raw)) frame->m_pOwnerFrame = this;
  m_ownedWindows.push_back(std::move(pWnd));
  return raw;
}

void CFrameWnd::ReleaseOwnedWindow(CWnd* pWnd) {
  auto it = std::find_if(m_ownedWindows.begin(), m_ownedWindows.end(),
                         [pWnd](const auto& owned) { return owned.get() == pWnd; });
  if (it == m_ownedWindows.end()) return;
  // The window is moved out and its entry erased before it is destroyed at the end of the method,
  // so whatever its destructor calls finds the list in order. A window that is not in the list is
  // ignored.
  std::unique_ptr<CWnd> gone = std::move(*it);
  m_ownedWindows.erase(it);
}

// Without bars placed by the frame, the client window itself is the central widget. With the first
// such bar a ClientArea takes that place and holds both; once made it stays in use, even if those
// bars go away.
void CFrameWnd::RecalcLayout(BOOL) {
  QMainWindow* mw = GetMainWindowWidget();
  if (!mw) return;
  CWnd* client = GetDlgItem(AFX_IDW_PANE_FIRST);
  QWidget* widget = client ? client->GetWidget() : nullptr;
  std::vector<CControlBar*> placed;
  for (CControlBar* bar : m_controlBars) {
    if (bar->IsPlacedByFrame() && bar->GetWidget()) placed.push_back(bar);
  }
  if (placed.empty() && !m_pFrame->area) {
    if (widget && mw->centralWidget() != widget) {
      // The old central window stays the program's: take it back from Qt.
      if (mw->centralWidget()) mw->takeCentralWidget();
      mw->setCentralWidget(widget);
      widget->show();
    }
    return;
  }
  // Bars the program paints lie above and below the client window inside
  // an area that takes the central place.
  qv::ClientArea* area = m_pFrame->area;
  if (!area) {
    area = new qv::ClientArea(m_hWnd);
    m_pFrame->area = area;
  }
  // Whether the client window was hidden, asked before Qt takes it back (a
  // window taken back counts as hidden).
  const bool clientHidden = widget && widget->isHidden();
  if (mw->centralWidget() != area) {
    // Qt deletes a central widget when another one replaces it, so the old one is taken out first.
    if (mw->centralWidget()) mw->takeCentralWidget();
    mw->setCentralWidget(area);
    area->show();
  }
  // Changing the parent hides a widget in Qt. One that was visible is therefore shown again, and
  // one that was hidden stays so.
  auto adopt = [area](QWidget* w, bool hidden) {
    if (!w || w->parentWidget() == area) return;
    w->setParent(area);
    if (!hidden) w->show();
  };
  adopt(widget, clientHidden);
  for (CControlBar* bar : placed) adopt(bar->GetWidget(), bar->GetWidget()->isHidden());
  // Bars eat into the area from both ends in list order, and the client gets the rest. In an area
  // 600 high, a top bar of 30 and a bottom bar of 20 leave the client 550, starting at 30. The
  // first bottom bar lies lowest, and a hidden bar takes no room.
  const int width = area->width();
  int top = 0;
  int bottom = area->height();
  for (CControlBar* bar : placed) {
    QWidget* w = bar->GetWidget();
    if (w->isHidden()) continue;
    const int height = std::max(0, static_cast<int>(bar->CalcFixedLayout(TRUE, TRUE).cy));
    if (bar->GetBarStyle() & CBRS_BOTTOM) {
      bottom -= height;
      w->setGeometry(0, bottom, width, height);
    } else {
      w->setGeometry(0, top, width, height);
      top += height;
    }
  }
  if (widget) widget->setGeometry(0, top, width, std::max(bottom - top, 0));
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify) {
  // A view that waits for its destruction is no frame's active view.
  if (pViewNew && pViewNew->IsDestroyPending()) pViewNew = nullptr;
  CView* old = m_pViewActive;
  if (pViewNew == old) return;
  // The new view is in place before either view is told, so a handler that asks the frame sees the
  // change done. The old view is told first, and setting the same view again tells nobody.
  m_pViewActive = pViewNew;
  if (bNotify && old) old->OnActivateView(FALSE, pViewNew, old);
  if (bNotify && pViewNew) pViewNew->OnActivateView(TRUE, pViewNew, old);
}

CDocument* CFrameWnd::GetActiveDocument() {
  CView* view = GetActiveView();
  return view ? view->GetDocument() : nullptr;
}

// The client becomes the active view first, without notice, because the title is made from the
// active view's document. The views then get their initial update before the frame is shown, and
// the title comes last.
void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible) {
  if (!GetActiveView()) {
    if (auto* view = dynamic_cast<CView*>(GetDlgItem(AFX_IDW_PANE_FIRST))) SetActiveView(view, FALSE);
  }
  SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE);
  if (bMakeVisible) ActivateFrame();
  if (pDoc) pDoc->UpdateFrameCounts();
  OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::ActivateFrame(int nCmdShow) {
  QWidget* w = GetWidget();
  if (!w) return;
  // With -1 the present state decides: a hidden frame is shown, a minimised one restored, and one
  // already visible keeps its size, maximised or not.
  if (nCmdShow == -1) {
    if (!w->isVisible()) {
      ShowWindow(SW_SHOWNORMAL);
    } else if (w->isMinimized()) {
      ShowWindow(SW_RESTORE);
    }
  } else {
    ShowWindow(nCmdShow);
  }
  w->raise();
  w->activateWindow();
}

// Changes the caption only for frames with FWS_ADDTOTITLE. With the frame title "Editor", the
// document "a.txt" and window number 2 it becomes "Editor - a.txt:2"; number 0 adds no suffix, and
// an empty frame title leaves just "a.txt:2".
void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
  if (!(GetStyle() & FWS_ADDTOTITLE) || !bAddToTitle) return;
  std::string title = m_strTitle;
  if (CDocument* doc = GetActiveDocument()) {
    title = doc->GetTitle();
    if (m_nWindow > 0) title += ":" + std::to_string(m_nWindow);
    if (!m_strTitle.empty()) title = m_strTitle + " - " + title;
  }
  SetWindowText(title);
}

BOOL CFrameWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (message == WM_CLOSE) {
    CWnd* focus = GetFocus();
    CWinApp* app = AfxGetApp();
    // When the focus is in this frame and the application's CommitFocusedInput returns false, the
    // message counts as handled here. OnClose then never runs and the frame stays open.
    if (app && focus && (focus == this || IsChild(focus)) && !app->CommitFocusedInput()) {
      *pResult = 0;
      return TRUE;
    }
  }
  return CWnd::OnWndMsg(message, wParam, lParam, pResult);
}

// Closes in one of three ways. The main window closes all documents and then itself; the last
// frame of an auto-delete document closes through the document; any other frame just destroys its
// window. A refusal from CanCloseFrame or SaveAllModified leaves things as they are.
void CFrameWnd::OnClose() {
  CDocument* pDocument = m_pViewActive ? m_pViewActive->GetDocument() : nullptr;
  if (pDocument && !pDocument->CanCloseFrame(this)) return;
  CWinApp* app = AfxGetApp();
  if (app && app->GetMainWnd() == this) {
    // With an active document CanCloseFrame has been asked above, so the question for all
    // documents is put only when there is none.
    if (!pDocument && !app->SaveAllModified()) return;
    app->CloseAllDocuments(FALSE);
  } else if (pDocument && pDocument->m_bAutoDelete) {
    bool otherFrame = false;
    // One view in another frame is enough to keep the document open, and then only this window is
    // destroyed.
    for (CView* view : pDocument->GetViews()) {
      if (view->GetDocumentFrame() != this) otherFrame = true;
    }
    if (!otherFrame) {
      // The document goes with its last frame.
      pDocument->PreCloseFrame(this);
      pDocument->OnCloseDocument();
      return;
    }
  }
  DestroyWindow();
}

void CFrameWnd::OnDestroy() {
  // Cleared before the rest of the destruction, so that neither commands nor the focus are passed
  // on to a view that is going away.
  m_pViewActive = nullptr;
  CWnd::OnDestroy();
}

void CFrameWnd::PostNcDestroy() {
  if (CFrameWnd* owner = m_pOwnerFrame) {
    // The owner is copied and the member cleared first, because the release deletes this object.
    // No member may be touched after it. A frame without an owner is left to whoever holds it.
    m_pOwnerFrame = nullptr;
    owner->ReleaseOwnedWindow(this);  // destroys this frame
  }
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd) {
  // The focus goes on to the active view.
  if (m_pViewActive && m_pViewActive->m_hWnd) {
    m_pViewActive->SetFocus();
    return;
  }
  CWnd::OnSetFocus(pOldWnd);
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM) {
  // The menu bar's items follow their commands' state, so their shortcuts
  // work exactly when the commands do.
  if (m_pMenu && !(GetStyle() & WS_CHILD) && !GetParent()) UpdateMenuTree(m_pMenu, this);
  return 0;
}

// The menu is not taken over: it must outlive its use here, since the idle update keeps reading
// m_pMenu. A null menu empties the bar.
BOOL CFrameWnd::SetMenu(CMenu* pMenu) {
  QMainWindow* mw = GetMainWindowWidget();
  if (!mw) return FALSE;
  m_pMenu = pMenu;
  QMenuBar* bar = mw->menuBar();
  // The main window hands out the same bar again on later calls, so its signal is connected only
  // when the bar is a new one.
  if (m_pFrame->connectedBar != bar) {
    m_pFrame->connectedBar = bar;
    HWND h = m_hWnd;
    QObject::connect(bar, &QMenuBar::triggered, bar, [h, bar](QAction* a) {
      // Items of the pop-ups send their commands from their own menus.
      if (!a || a->menu() || a->isSeparator() || !bar->actions().contains(a)) return;
      UINT id = a->data().toUInt();
      if (CWnd* frame = CWnd::FromHandle(h); frame && id) SendUserCommand(frame, id);
    });
  }
  bar->clear();
  if (pMenu && pMenu->GetQMenu()) {
    pMenu->SetOwner(this);
    for (QAction* a : pMenu->GetQMenu()->actions()) {
      bar->addAction(a);
      ConnectMenu(this, a->menu(), m_pFrame->connectedMenus);
    }
  }
  return TRUE;
}

// ---------------------------------------------------------------------------
// Bars

void CFrameWnd::AddControlBar(CControlBar* pBar) {
  // A bar added twice would be given room twice, so a known one is ignored.
  if (pBar && std::find(m_controlBars.begin(), m_controlBars.end(), pBar) == m_controlBars.end())
    m_controlBars.push_back(pBar);
}

void CFrameWnd::RemoveControlBar(CControlBar* pBar) {
  m_controlBars.erase(std::remove(m_controlBars.begin(), m_controlBars.end(), pBar), m_controlBars.end());
}

CControlBar* CFrameWnd::GetControlBar(UINT nID) const {
  for (CControlBar* bar : m_controlBars) {
    if (static_cast<UINT>(bar->GetDlgCtrlID()) == nID) return bar;
  }
  return nullptr;
}

void CFrameWnd::EnableDocking(DWORD dwDockStyle) {
  m_dwDockStyle = dwDockStyle;
  if (QMainWindow* mw = GetMainWindowWidget()) {
    mw->setDockNestingEnabled(true);
    mw->setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks |
                       QMainWindow::AllowTabbedDocks);
  }
}

// Docks a bar at the side named by the dock bar id; any other id falls back on the side in the
// bar's own style. When that names no side, a tool bar goes to the top and a dock widget to the
// bottom.
void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID) {
  QMainWindow* mw = GetMainWindowWidget();
  if (!mw || !pBar) return;
  QWidget* widget = pBar->GetBarWidget();
  DWORD side = pBar->GetBarStyle() & CBRS_ALIGN_ANY;
  switch (nDockBarID) {
    case AFX_IDW_DOCKBAR_TOP:
      side = CBRS_TOP;
      break;
    case AFX_IDW_DOCKBAR_BOTTOM:
      side = CBRS_BOTTOM;
      break;
    case AFX_IDW_DOCKBAR_LEFT:
      side = CBRS_LEFT;
      break;
    case AFX_IDW_DOCKBAR_RIGHT:
      side = CBRS_RIGHT;
      break;
    default:
      break;
  }
  if (auto* toolBar = qobject_cast<QToolBar*>(widget)) {
    Qt::ToolBarArea area = side & CBRS_BOTTOM  ? Qt::BottomToolBarArea
                           : side & CBRS_LEFT  ? Qt::LeftToolBarArea
                           : side & CBRS_RIGHT ? Qt::RightToolBarArea
                                               : Qt::TopToolBarArea;
    // As on Windows, a tool bar docked at a side that has one already
    // starts a row of its own there; docked again where it is, it stays.
    bool others = false;
    for (QToolBar* other : mw->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
      if (other != toolBar && mw->toolBarArea(other) == area) others = true;
    }
    const bool placed = mw->toolBarArea(toolBar) == area;
    // It stays when it is alone on that side or already starts a row.
    if (placed && (!others || mw->toolBarBreak(toolBar))) return;
    // Removing a tool bar hides it in Qt, so its state is read before and put back after. The
    // break is added ahead of the bar because it applies to what is added next.
    const bool hidden = toolBar->isHidden();
    if (placed) mw->removeToolBar(toolBar);
    if (others) mw->addToolBarBreak(area);
    mw->addToolBar(area, toolBar);
    toolBar->setHidden(hidden);
  } else if (auto* dock = qobject_cast<QDockWidget*>(widget)) {
    Qt::DockWidgetArea area = side & CBRS_TOP     ? Qt::TopDockWidgetArea
                              : side & CBRS_LEFT  ? Qt::LeftDockWidgetArea
                              : side & CBRS_RIGHT ? Qt::RightDockWidgetArea
                                                  : Qt::BottomDockWidgetArea;
    mw->addDockWidget(area, dock);
  }
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL) {
  if (pBar) pBar->ShowBar(bShow);
}

void CFrameWnd::SaveBarState(const std::string& profileName) const {
  QMainWindow* mw = GetMainWindowWidget();
  if (!mw || profileName.empty()) return;
  QByteArray state = mw->saveState();
  // The state is binary, so it is written as hex to fit a text entry. Visibility is stored per
  // control id: bar 100 gets the entry "Visible100".
  WriteAppProfileString(profileName, "BarState", state.toHex().toStdString());
  // The main window's state leaves out the status bar: every bar's
  // visibility is kept besides it.
  for (CControlBar* bar : m_controlBars)
    WriteAppProfileInt(profileName, "Visible" + std::to_string(bar->GetDlgCtrlID()),
                       bar->IsVisible() ? 1 : 0);
}

// The bars must be created and docked before this, because Qt restores only those it finds.
// Without a saved state nothing is changed and the result is FALSE.
BOOL CFrameWnd::LoadBarState(const std::string& profileName) {
  QMainWindow* mw = GetMainWindowWidget();
  if (!mw || profileName.empty()) return FALSE;
  std::string hex = GetAppProfileString(profileName, "BarState", "");
  if (hex.empty()) return FALSE;
  QByteArray state = QByteArray::fromHex(QByteArray::fromStdString(hex));
  BOOL restored = mw->restoreState(state) ? TRUE : FALSE;
  for (CControlBar* bar : m_controlBars) {
    // The default of -1 marks a bar with no entry, which is left alone. These values are applied
    // after restoreState, so they have the last word, and they are applied even if Qt refused the
    // state.
    int visible = GetAppProfileInt(profileName, "Visible" + std::to_string(bar->GetDlgCtrlID()), -1);
    if (visible >= 0) bar->ShowBar(visible != 0);
  }
  return restored;
}

// The command id is also the control id of its bar, so one handler serves the tool bar and the
// status bar. FALSE, when the frame has no such bar, lets the command go on to other handlers.
BOOL CFrameWnd::OnBarCheck(UINT nID) {
  CControlBar* bar = GetControlBar(nID);
  if (!bar) return FALSE;
  ShowControlBar(bar, !bar->IsVisible(), FALSE);
  return TRUE;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI) {
  CControlBar* bar = GetControlBar(pCmdUI->m_nID);
  if (!bar) {
    pCmdUI->ContinueRouting();
    return;
  }
  pCmdUI->Enable(TRUE);
  pCmdUI->SetCheck(bar->IsVisible() ? 1 : 0);
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* pCmdUI) {
  const UINT key = pCmdUI->m_nID == ID_INDICATOR_CAPS  ? VK_CAPITAL
                   : pCmdUI->m_nID == ID_INDICATOR_NUM ? VK_NUMLOCK
                                                       : VK_SCROLL;
  // The low bit of GetKeyState tells whether a lock key is switched on, not whether it is held
  // down. The indicator shows this by being enabled or disabled.
  pCmdUI->Enable((GetKeyState(static_cast<int>(key)) & 1) != 0);
}

// ---------------------------------------------------------------------------
// Status texts

CWnd* CFrameWnd::GetMessageBar() { return GetControlBar(AFX_IDW_STATUS_BAR); }

// The text is passed by address, which holds good because the message is handled before
// SendMessage returns. The id sent with it is 0, so OnSetMessageString records 0 as the last
// message.
void CFrameWnd::SetMessageText(const std::string& text) {
  SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void CFrameWnd::SetMessageText(UINT nID) { SendMessage(WM_SETMESSAGESTRING, nID, 0); }

void CFrameWnd::GetMessageString(UINT nID, std::string& rMessage) const {
  rMessage = FirstLine(LoadString(nID));
}

// A text wins over an id, and with neither the bar is emptied. The id is recorded even when there
// is no status bar, and the previous one is returned so that a caller can bring it back.
LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam) {
  UINT last = m_nIDLastMessage;
  if (CWnd* bar = GetMessageBar()) {
    std::string text;
    if (lParam) {
      text = reinterpret_cast<const char*>(lParam);
    } else if (wParam) {
      GetMessageString(static_cast<UINT>(wParam), text);
    }
    bar->SetWindowText(text);
  }
  m_nIDLastMessage = static_cast<UINT>(wParam);
  m_nIDTracking = static_cast<UINT>(wParam);
  return last;
}

// ---------------------------------------------------------------------------
// Placement

QWidget* CFrameWnd::GetPlacementWidget() const { return GetWidget(); }

// A value of 0 or more is what GetWindowPlacement reports from now on; a negative one brings back
// the real state.
void CFrameWnd::OverridePlacementShowCommand(int nCmdShow) { m_pFrame->showCommandOverride = nCmdShow; }

BOOL CFrameWnd::GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const {
  QWidget* w = GetPlacementWidget();
  if (!w || !lpwndpl) return FALSE;
  WINDOWPLACEMENT p;
  Qt::WindowStates states = w->windowState();
  // A maximised or minimised window's geometry is not the one it returns to, so the normal one is
  // asked for; if Qt has none yet, the present geometry stands in.
  QRect normal = (states & (Qt::WindowMaximized | Qt::WindowMinimized)) ? w->normalGeometry() : w->geometry();
  if (normal.isEmpty()) normal = w->geometry();
  p.flags = 0;
  if (states & Qt::WindowMinimized) {
    p.showCmd = SW_SHOWMINIMIZED;
    if (states & Qt::WindowMaximized) p.flags = WPF_RESTORETOMAXIMIZED;
  } else if (states & Qt::WindowMaximized) {
    p.showCmd = SW_SHOWMAXIMIZED;
  } else {
    p.showCmd = w->isHidden() ? SW_HIDE : SW_SHOWNORMAL;
  }
  if (m_pFrame->showCommandOverride >= 0) p.showCmd = static_cast<UINT>(m_pFrame->showCommandOverride);
  p.ptMinPosition = POINT{-1, -1};
  p.ptMaxPosition = POINT{-1, -1};
  // The right and bottom edges lie one past the last pixel, as in a Windows RECT. They are added
  // up because QRect::right() is one less: left 10 and width 100 give 110, not 109.
  p.rcNormalPosition =
      RECT{normal.left(), normal.top(), normal.left() + normal.width(), normal.top() + normal.height()};
  *lpwndpl = p;
  return TRUE;
}

namespace {

// A stored placement on the screens there are now: a window is cut to the
// area it lives in (every size at least 10) and, when it lies off every
// screen (or off its parent's area), it comes back to the area's corner.
QRect FitPlacement(QWidget* w, QRect r) {
  // Top-level windows are measured against the free area of each screen, child windows against
  // their parent's own rectangle, which starts at 0, 0.
  std::vector<QRect> areas;
  if (QWidget* parent = w->isWindow() ? nullptr : w->parentWidget()) {
    areas.push_back(parent->rect());
  } else {
    for (QScreen* screen : QGuiApplication::screens()) areas.push_back(screen->availableGeometry());
  }
  if (areas.empty() || areas.front().isEmpty()) return r;
  // The first area the window touches is its home, otherwise the first in the list. On a single
  // 1920 by 1080 screen, a stored 800 by 600 window at (2000, 100) touches nothing and moves to
  // the corner, while one partly in view keeps its position.
  const QRect* home = &areas.front();
  for (const QRect& area : areas) {
    if (area.intersects(r)) {
      home = &area;
      break;
    }
  }
  r.setWidth(std::max(std::min(r.width(), home->width()), 10));
  r.setHeight(std::max(std::min(r.height(), home->height()), 10));
  if (!home->intersects(r)) r.moveTopLeft(home->topLeft());
  return r;
}

}  // namespace

BOOL CFrameWnd::SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl) {
  QWidget* w = GetPlacementWidget();
  if (!w || !lpwndpl) return FALSE;
  const RECT& r = lpwndpl->rcNormalPosition;
  if (r.right > r.left && r.bottom > r.top) {
    // The state is cleared first so that the rectangle becomes the normal geometry, the one a
    // maximised window later returns to. An empty rectangle skips this, and only the show command
    // counts.
    w->setWindowState(Qt::WindowNoState);
    w->setGeometry(FitPlacement(w, QRect(r.left, r.top, r.right - r.left, r.bottom - r.top)));
  }
  switch (static_cast<int>(lpwndpl->showCmd)) {
    // The window is placed without being shown.
    case SW_HIDE:
      break;
    case SW_SHOWMAXIMIZED:
      w->showMaximized();
      break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
      // A window that was maximised comes back maximised.
      if (lpwndpl->flags & WPF_RESTORETOMAXIMIZED) w->setWindowState(Qt::WindowMaximized);
      w->showMinimized();
      break;
    default:
      w->showNormal();
      break;
  }
  return TRUE;
}

// ---------------------------------------------------------------------------
// Dropped files, command routing

void CFrameWnd::DragAcceptFiles(BOOL bAccept) {
  if (QWidget* w = GetWidget()) w->setAcceptDrops(bAccept != 0);
}

LRESULT CFrameWnd::OnDropFilesMessage(WPARAM wParam, LPARAM) {
  // The list belongs to the drop event that sent the message and is valid only during this call,
  // so a handler that needs the names later has to copy them.
  auto* files = reinterpret_cast<const std::vector<std::string>*>(wParam);
  if (files) OnDropFiles(*files);
  return 0;
}

void CFrameWnd::OnDropFiles(const std::vector<std::string>& files) {
  ActivateFrame();
  CWinApp* app = AfxGetApp();
  if (!app) return;
  for (const std::string& file : files) app->OpenDocumentFile(file.c_str());
}

// Offers a command to the active view and then to the frame's own handlers, leaving out the
// application. A view waiting for its destruction is passed over, so no command starts work in it.
BOOL CFrameWnd::OnFrameCmdMsg(UINT nID, int nCode, void* pExtra, CCmdHandlerInfo* pHandlerInfo) {
  if (CView* view = GetActiveView();
      view && !view->IsDestroyPending() && view->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
    return TRUE;
  return CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, CCmdHandlerInfo* pHandlerInfo) {
  if (OnFrameCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  // The application comes last, so a handler in the view or the frame takes precedence over one
  // for the same command there.
  CWinApp* app = AfxGetApp();
  return app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CFrameWnd::OnContextHelp() { qv::StartContextHelp(); }

void CFrameWnd::OnUpdateContextHelp(CCmdUI* pCmdUI) {
  pCmdUI->Enable(TRUE);
  pCmdUI->SetCheck(qv::InContextHelp() ? 1 : 0);
}
