/*
 * Builds a tool bar on QToolBar, either docked in a frame or as a plain child of another window.
 * LoadToolBar, SetButtons, LoadBitmap and SetSizes change the ids, the image strip or the image
 * size, and Rebuild then makes the Qt actions anew from them. A triggered action sends its id as a
 * command to the frame or the child bar's parent, and UpdateButtons later asks the same side for
 * the button's state. Rebuild does nothing without a widget and Create does not call it, so
 * buttons are set after Create.
 */
#include "platform/gui/ToolBar.h"

#include <QAction>
#include <QEvent>
#include <QIcon>
#include <QMainWindow>
#include <QPixmap>
#include <QToolBar>

#include "platform/base/Resources.h"
#include "platform/base/StringTable.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/impl/ActionCmdUI.h"
#include "platform/gui/impl/BitmapResource.h"
#include "platform/gui/impl/ResourceText.h"
#include "platform/gui/impl/WndImpl.h"

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

BEGIN_MESSAGE_MAP(CToolBar, CControlBar)
END_MESSAGE_MAP()

namespace {

// Leaving the bar shows the idle text again.
class LeaveFilter : public QObject {
 public:
  // Keeps the frame as a handle and looks it up at each event, so a frame that has gone is simply
  // not found. The bar is the parent and deletes the filter with itself.
  LeaveFilter(HWND frame, QObject* parent) : QObject(parent), m_frame(frame) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Leave) {
      if (auto* f = dynamic_cast<CFrameWnd*>(CWnd::FromHandle(m_frame)))
        f->SetMessageText(AFX_IDS_IDLEMESSAGE);
    }
    // The event is only watched; the bar still gets it.
    return false;
  }
  HWND m_frame;
};

// The tool-bar resource of an id: image size and button ids.
bool ReadToolBarResource(UINT id, CSize& imageSize, std::vector<UINT>& buttons) {
  // Tries the files in turn until one holds the complete description. The out parameters are
  // written only at END, so a failed search leaves them as they were.
  for (const CResourceFile& file : GetResourceFiles("toolbars")) {
    std::vector<qv::ResourceLine> lines;
    if (!qv::TokenizeResourceText(file.data, lines, nullptr)) continue;
    bool inside = false;
    std::vector<UINT> ids;
    CSize size(16, 15);
    for (const qv::ResourceLine& line : lines) {
      const auto& t = line.tokens;
      int v = 0;
      if (!inside) {
        if (t.size() == 4 && t[0].text == "TOOLBAR" && qv::ParseResourceNumber(t[1], v) &&
            v == static_cast<int>(id)) {
          int cx = 0, cy = 0;
          // A bad size ends the search in this file only; the next file is still tried.
          if (!qv::ParseResourceNumber(t[2], cx) || !qv::ParseResourceNumber(t[3], cy) || cx <= 0 || cy <= 0)
            break;
          size = CSize(cx, cy);
          inside = true;
        }
        continue;
      }
      if (t[0].text == "END") {
        imageSize = size;
        buttons = ids;
        return true;
      }
      if (t[0].text == "SEPARATOR") {
        // A separator is stored as 0, which is why a button's number must be above 0.
        ids.push_back(0);
      } else if (t[0].text == "BUTTON" && t.size() == 2 && qv::ParseResourceNumber(t[1], v) && v > 0) {
        ids.push_back(static_cast<UINT>(v));
      } else {
        // An unknown line inside the description drops what was read so far from this file.
        break;
      }
    }
  }
  return false;
}

}  // namespace

struct CToolBar::BarState {
  // Null until Create succeeds; the methods that need the widget test it first.
  QToolBar* bar = nullptr;
  // Kept whole so that Rebuild can cut the images again after a change of size or buttons.
  QImage strip;
  // A bar in a window that is no frame: the window its commands go to.
  HWND commandWindow = nullptr;
  // The frame that shows the buttons' prompts.
  HWND promptFrame = nullptr;
};

CToolBar::CToolBar() : m_pBar(std::make_unique<BarState>()) {}

CToolBar::~CToolBar() = default;

// A parent that is no frame but has a widget gets the plain child bar; a frame gets a docked one.
// Only the plain bar sets commandWindow, and OnIdleUpdateCmdUI tells the two kinds apart by it.
BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
  auto* frame = dynamic_cast<CFrameWnd*>(pParentWnd);
  if (!frame && pParentWnd && pParentWnd->GetWidget() && !m_hWnd) {
    // A plain child of the window.
    auto* bar = new QToolBar(pParentWnd->GetWidget());
    bar->setObjectName(QString("Bar%1").arg(nID));
    bar->setIconSize(QSize(m_sizeImage.cx, m_sizeImage.cy));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->hide();
    if (!SubclassWidget(bar, pParentWnd, nID)) {
      delete bar;
      return FALSE;
    }
    Impl()->m_style = dwStyle & ~WS_VISIBLE;
    // The docked bar passes its style to AttachToFrame; the plain one is not attached and stores
    // it here.
    m_dwStyle = dwStyle;
    m_pBar->bar = bar;
    m_pBar->commandWindow = pParentWnd->m_hWnd;
    CWnd* top = pParentWnd->GetTopLevelParent();
    m_pBar->promptFrame = dynamic_cast<CFrameWnd*>(top) ? top->m_hWnd : nullptr;
    HWND target = pParentWnd->m_hWnd;
    // Captures the handle, not the window pointer, and looks it up on each click. An action
    // without data gives id 0 and sends nothing.
    QObject::connect(bar, &QToolBar::actionTriggered, bar, [target](QAction* a) {
      UINT id = a ? a->data().toUInt() : 0;
      if (CWnd* w = CWnd::FromHandle(target); w && id) SendUserCommand(w, id);
    });
    if (m_pBar->promptFrame) bar->installEventFilter(new LeaveFilter(m_pBar->promptFrame, bar));
    if (dwStyle & WS_VISIBLE) ShowWindow(SW_SHOWNOACTIVATE);
    return TRUE;
  }
  QMainWindow* mw = frame ? frame->GetMainWindowWidget() : nullptr;
  if (!mw || m_hWnd) return FALSE;
  auto* bar = new QToolBar(mw);
  bar->setObjectName(QString("Bar%1").arg(nID));
  bar->setIconSize(QSize(m_sizeImage.cx, m_sizeImage.cy));
  bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  if (!SubclassWidget(bar, pParentWnd, nID)) {
    delete bar;
    return FALSE;
  }
  Impl()->m_style = dwStyle & ~WS_VISIBLE;
  m_pBar->bar = bar;
  m_pBar->promptFrame = frame->m_hWnd;
  AttachToFrame(frame, dwStyle);
  HWND frameHandle = frame->m_hWnd;
  QObject::connect(bar, &QToolBar::actionTriggered, bar, [frameHandle](QAction* a) {
    UINT id = a ? a->data().toUInt() : 0;
    if (CWnd* f = CWnd::FromHandle(frameHandle); f && id) SendUserCommand(f, id);
  });
  bar->installEventFilter(new LeaveFilter(frameHandle, bar));
  // Docked before it is shown or hidden, so the bar has its place in the frame when it first
  // appears.
  frame->DockControlBar(this, 0);
  bar->setVisible((dwStyle & WS_VISIBLE) != 0);
  return TRUE;
}

// Size and ids are stored before LoadBitmap because that call rebuilds the bar from them. When the
// bitmap is not found, the result is FALSE and the actions already in the bar stay.
BOOL CToolBar::LoadToolBar(UINT nIDResource) {
  CSize size;
  std::vector<UINT> ids;
  if (!ReadToolBarResource(nIDResource, size, ids)) return FALSE;
  m_sizeImage = size;
  m_buttons = ids;
  if (!LoadBitmap(nIDResource)) return FALSE;
  return TRUE;
}

BOOL CToolBar::LoadBitmap(UINT nIDBitmap) {
  QImage image;
  if (!qv::LoadBitmapResource(nIDBitmap, image)) return FALSE;
  m_pBar->strip = image;
  Rebuild();
  return TRUE;
}

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount) {
  // A negative count is taken as 0 and empties the bar.
  m_buttons.assign(lpIDArray, lpIDArray + std::max(nIDCount, 0));
  Rebuild();
  return TRUE;
}

// Only the image size is used; the button size is ignored.
void CToolBar::SetSizes(CSize, CSize sizeImage) {
  m_sizeImage = sizeImage;
  Rebuild();
}

// The new actions start enabled and unchecked until the next UpdateButtons sets their state.
void CToolBar::Rebuild() {
  QToolBar* bar = m_pBar->bar;
  if (!bar) return;
  bar->clear();
  bar->setIconSize(QSize(m_sizeImage.cx, m_sizeImage.cy));
  HWND frameHandle = m_pBar->promptFrame;
  // Counts images, not buttons: with ids A, separator, B and images 16 wide, B has image 1 and is
  // cut at x = 16.
  int image = 0;
  for (UINT id : m_buttons) {
    if (id == ID_SEPARATOR) {
      bar->addSeparator();
      continue;
    }
    std::string text = LoadString(id);
    size_t lineBreak = text.find('\n');
    // "Open a document\nOpen" gives the tip "Open"; a string without a line break is its own tip.
    // When nothing follows the break, the action's text falls back to the first line.
    std::string tip = lineBreak == std::string::npos ? text : text.substr(lineBreak + 1);
    QAction* a = bar->addAction(QString::fromStdString(tip.empty() ? FirstLine(text) : tip));
    a->setData(id);
    a->setToolTip(QString::fromStdString(tip));
    const QImage& strip = m_pBar->strip;
    int x = image * m_sizeImage.cx;
    // A button whose image would reach past the end of the strip gets no icon and shows its text.
    if (!strip.isNull() && x + m_sizeImage.cx <= strip.width())
      a->setIcon(QIcon(QPixmap::fromImage(strip.copy(x, 0, m_sizeImage.cx, m_sizeImage.cy))));
    ++image;
    QObject::connect(a, &QAction::hovered, a, [frameHandle, id] {
      if (auto* f = dynamic_cast<CFrameWnd*>(CWnd::FromHandle(frameHandle))) f->SetMessageText(id);
    });
  }
}

int CToolBar::GetCount() const { return static_cast<int>(m_buttons.size()); }

UINT CToolBar::GetItemID(int nIndex) const {
  return nIndex >= 0 && nIndex < GetCount() ? m_buttons[static_cast<size_t>(nIndex)] : 0;
}

int CToolBar::CommandToIndex(UINT nIDFind) const {
  for (int i = 0; i < GetCount(); ++i) {
    if (m_buttons[static_cast<size_t>(i)] == nIDFind) return i;
  }
  return -1;
}

// Separators are actions too, so after a Rebuild this index counts the same places as GetItemID
// and CommandToIndex.
BOOL CToolBar::IsButtonEnabled(int nIndex) const {
  if (!m_pBar->bar || nIndex < 0) return FALSE;
  QList<QAction*> actions = m_pBar->bar->actions();
  return nIndex < actions.size() && actions[nIndex]->isEnabled();
}

BOOL CToolBar::IsButtonChecked(int nIndex) const {
  if (!m_pBar->bar || nIndex < 0) return FALSE;
  QList<QAction*> actions = m_pBar->bar->actions();
  return nIndex < actions.size() && actions[nIndex]->isChecked();
}

std::string CToolBar::GetButtonToolTip(int nIndex) const {
  if (!m_pBar->bar || nIndex < 0) return {};
  QList<QAction*> actions = m_pBar->bar->actions();
  return nIndex < actions.size() ? actions[nIndex]->toolTip().toStdString() : std::string();
}

void CToolBar::GetItemRect(int nIndex, CRect* lpRect) const {
  if (!lpRect) return;
  *lpRect = CRect(0, 0, 0, 0);
  if (!m_pBar->bar || nIndex < 0) return;
  QList<QAction*> actions = m_pBar->bar->actions();
  if (nIndex >= actions.size()) return;
  // A button that does not fit lies in the bar's overflow menu: not shown.
  const QWidget* button = m_pBar->bar->widgetForAction(actions[nIndex]);
  if (!button || button->isHidden()) return;
  const QRect r = m_pBar->bar->actionGeometry(actions[nIndex]);
  // QRect's right and bottom lie on the last pixel, CRect's one beyond it: a button at 10 that is
  // 22 wide has right() 31 and gets 32 here.
  if (r.isValid()) *lpRect = CRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler) {
  UpdateButtons(pTarget, bDisableIfNoHandler);
}

LRESULT CToolBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam) {
  // A docked bar goes the base class's way; a plain child bar is updated here, and only while it
  // is visible.
  if (!m_pBar->commandWindow) return CControlBar::OnIdleUpdateCmdUI(wParam, lParam);
  if (CWnd* target = CWnd::FromHandle(m_pBar->commandWindow); target && IsVisible())
    UpdateButtons(target, static_cast<BOOL>(wParam));
  return 0;
}

CSize CToolBar::CalcFixedLayout(BOOL, BOOL) const {
  if (!m_pBar->bar) return CSize(0, 0);
  const QSize size = m_pBar->bar->sizeHint();
  return CSize(size.width(), size.height());
}

void CToolBar::UpdateButtons(CCmdTarget* pTarget, BOOL bDisableIfNoHandler) {
  if (!m_pBar->bar) return;
  QList<QAction*> actions = m_pBar->bar->actions();
  for (qsizetype i = 0; i < actions.size(); ++i) {
    QAction* a = actions[i];
    UINT id = a->data().toUInt();
    // Separators have no command and are passed over, but they still count in m_nIndex and
    // m_nIndexMax.
    if (a->isSeparator() || id == 0) continue;
    qv::ActionCmdUI ui(a);
    ui.m_nID = id;
    ui.m_nIndex = static_cast<UINT>(i);
    ui.m_nIndexMax = static_cast<UINT>(actions.size());
    ui.m_pOther = this;
    ui.DoUpdate(pTarget, bDisableIfNoHandler);
  }
}
