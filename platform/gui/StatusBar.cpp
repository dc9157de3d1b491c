/*
 * Builds a status bar on Qt's QStatusBar, with one QLabel for each pane. Create makes the widget,
 * SetIndicators fills m_panes and the labels side by side, and from then on a pane index addresses
 * both, so the two lists must keep the same length and order. Pane 0 takes the window text through
 * DefWindowProc, while OnUpdateCmdUI asks the command target about the other panes through
 * PaneCmdUI.
 */
#include "platform/gui/StatusBar.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include "platform/base/StringTable.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/impl/WndImpl.h"

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

BEGIN_MESSAGE_MAP(CStatusBar, CControlBar)
END_MESSAGE_MAP()

struct CStatusBar::BarState {
  QStatusBar* bar = nullptr;
  std::vector<QLabel*> labels;
};

namespace {

// An indicator pane shows its text only while its command enables it; the
// text stays the pane's (what SetPaneText or SetText last gave it).
class PaneCmdUI : public CCmdUI {
 public:
  // Holds a reference to the pane's stored text, so m_panes must not be refilled while the update
  // runs.
  PaneCmdUI(QLabel* label, std::string& text) : m_label(label), m_text(text) {}
  // Disabling blanks only the label; m_text stays, so a later Enable(TRUE) brings the same words
  // back.
  void Enable(BOOL bOn) override {
    m_bEnableChanged = TRUE;
    m_label->setText(bOn ? QString::fromStdString(m_text) : QString());
  }
  void SetText(const std::string& text) override {
    m_text = text;
    m_label->setText(QString::fromStdString(text));
  }

 private:
  QLabel* m_label;
  std::string& m_text;
};

}  // namespace

CStatusBar::CStatusBar() : m_pBar(std::make_unique<BarState>()) {}

CStatusBar::~CStatusBar() = default;

// Needs a frame with a main window widget, and a bar object without a window yet; otherwise the
// result is FALSE and nothing is created.
BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
  auto* frame = dynamic_cast<CFrameWnd*>(pParentWnd);
  QMainWindow* mw = frame ? frame->GetMainWindowWidget() : nullptr;
  if (!mw || m_hWnd) return FALSE;
  auto* bar = new QStatusBar(mw);
  bar->setObjectName(QString("Bar%1").arg(nID));
  bar->setSizeGripEnabled(true);
  if (!SubclassWidget(bar, pParentWnd, nID)) {
    delete bar;
    return FALSE;
  }
  Impl()->m_style = dwStyle & ~WS_VISIBLE;
  m_pBar->bar = bar;
  mw->setStatusBar(bar);
  AttachToFrame(frame, dwStyle);
  bar->setVisible((dwStyle & WS_VISIBLE) != 0);
  return TRUE;
}

// 32767 stands for "as long as there is room" on the stretched side; the other side comes from
// Qt's size hint, or is 0 before Create.
CSize CStatusBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
  const QStatusBar* bar = m_pBar->bar;
  const QSize hint = bar ? bar->sizeHint() : QSize(0, 0);
  if (bHorz) return CSize(bStretch ? 32767 : hint.width(), hint.height());
  return CSize(hint.width(), bStretch ? 32767 : hint.height());
}

// Replaces the panes as a whole, so texts and styles set earlier are lost. A count of 0 leaves a
// bar without panes and still gives TRUE.
BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount) {
  QStatusBar* bar = m_pBar->bar;
  if (!bar) return FALSE;
  for (QLabel* label : m_pBar->labels) {
    // removeWidget only takes the label out of the bar, so it has to be deleted as well.
    bar->removeWidget(label);
    delete label;
  }
  m_pBar->labels.clear();
  m_panes.clear();
  for (int i = 0; i < nIDCount; ++i) {
    UINT id = lpIDArray[i];
    Pane pane{id, id == ID_SEPARATOR ? std::string() : LoadString(id)};
    auto* label = new QLabel(QString::fromStdString(pane.text), bar);
    // Stretch 1 lets the message pane take the spare width; the indicators are permanent widgets
    // at the right.
    if (i == 0) {
      bar->addWidget(label, 1);
    } else {
      label->setFrameShape(QFrame::Panel);
      label->setFrameShadow(QFrame::Sunken);
      label->setAlignment(Qt::AlignCenter);
      // The width is measured with two extra letters as margin, and as a minimum it keeps the pane
      // from shrinking when its text is blanked.
      label->setMinimumWidth(
          label->fontMetrics().horizontalAdvance(QString::fromStdString(pane.text) + "MM"));
      bar->addPermanentWidget(label);
    }
    m_pBar->labels.push_back(label);
    m_panes.push_back(std::move(pane));
  }
  return TRUE;
}

UINT CStatusBar::GetItemID(int nIndex) const {
  return nIndex >= 0 && nIndex < GetCount() ? m_panes[static_cast<size_t>(nIndex)].id : 0;
}

int CStatusBar::CommandToIndex(UINT nIDFind) const {
  for (int i = 0; i < GetCount(); ++i) {
    if (m_panes[static_cast<size_t>(i)].id == nIDFind) return i;
  }
  return -1;
}

BOOL CStatusBar::SetPaneText(int nIndex, const std::string& text, BOOL bUpdate) {
  if (nIndex < 0 || nIndex >= GetCount()) return FALSE;
  m_panes[static_cast<size_t>(nIndex)].text = text;
  QLabel* label = m_pBar->labels[static_cast<size_t>(nIndex)];
  label->setText(QString::fromStdString(text));
  if (bUpdate) {
    // Inside a paint the pane is painted next instead.
    if (qv::IsPainting()) {
      label->update();
    } else {
      label->repaint();
    }
  }
  return TRUE;
}

BOOL CStatusBar::SetPaneStyle(int nIndex, UINT nStyle) {
  if (nIndex < 0 || nIndex >= GetCount()) return FALSE;
  m_panes[static_cast<size_t>(nIndex)].style = nStyle;
  QLabel* label = m_pBar->labels[static_cast<size_t>(nIndex)];
  // The message pane has no border of its own.
  if (nIndex > 0) label->setFrameShape((nStyle & SBPS_NOBORDERS) ? QFrame::NoFrame : QFrame::Panel);
  return TRUE;
}

UINT CStatusBar::GetPaneStyle(int nIndex) const {
  return nIndex >= 0 && nIndex < GetCount() ? m_panes[static_cast<size_t>(nIndex)].style : SBPS_NORMAL;
}

// Reads the label, not m_panes, so a pane that its command has disabled gives an empty string.
std::string CStatusBar::GetPaneText(int nIndex) const {
  if (nIndex < 0 || nIndex >= GetCount()) return {};
  return m_pBar->labels[static_cast<size_t>(nIndex)]->text().toStdString();
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler) {
  // Starts at 1 because the message pane has no command.
  for (int i = 1; i < GetCount(); ++i) {
    Pane& pane = m_panes[static_cast<size_t>(i)];
    if (pane.id == ID_SEPARATOR) continue;
    PaneCmdUI ui(m_pBar->labels[static_cast<size_t>(i)], pane.text);
    ui.m_nID = pane.id;
    ui.m_nIndex = static_cast<UINT>(i);
    ui.m_nIndexMax = static_cast<UINT>(GetCount());
    ui.m_pOther = this;
    ui.DoUpdate(pTarget, bDisableIfNoHandler);
  }
}

LRESULT CStatusBar::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETTEXT) {
    LRESULT r = CWnd::DefWindowProc(message, wParam, lParam);
    const char* text = reinterpret_cast<const char*>(lParam);
    // A bar that has no panes yet gets a lone message pane, so the text has somewhere to show.
    if (m_panes.empty()) SetIndicators(&ID_SEPARATOR, 1);
    SetPaneText(0, text ? text : "", FALSE);
    return r;
  }
  return CControlBar::DefWindowProc(message, wParam, lParam);
}
