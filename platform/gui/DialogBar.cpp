/*
 * Places the controls of a dialog template inside a toolbar of the frame's main window. Create
 * makes the widgets, binds the inner one to this object, fills it with the controls and then docks
 * the bar. A control's command reaches this object first and goes on to the docking frame only
 * when it is not handled here.
 */
#include "platform/gui/DialogBar.h"

#include <QMainWindow>
#include <QToolBar>
#include <QWidget>

#include "platform/gui/DialogBuilder.h"
#include "platform/gui/DialogTemplate.h"
#include "platform/gui/impl/WndImpl.h"

IMPLEMENT_DYNAMIC(CDialogBar, CControlBar)

BEGIN_MESSAGE_MAP(CDialogBar, CControlBar)
END_MESSAGE_MAP()

struct CDialogBar::BarState {
  QToolBar* bar = nullptr;
};

CDialogBar::CDialogBar() : m_pBar(std::make_unique<BarState>()) {}

CDialogBar::~CDialogBar() = default;

BOOL CDialogBar::Create(CWnd* pParentWnd, UINT nIDTemplate, DWORD nStyle, UINT nID) {
  auto* frame = dynamic_cast<CFrameWnd*>(pParentWnd);
  QMainWindow* mw = frame ? frame->GetMainWindowWidget() : nullptr;
  if (!mw || m_hWnd) return FALSE;
  CDialogTemplate dialogTemplate;
  if (!dialogTemplate.Load(nIDTemplate)) return FALSE;
  auto* bar = new QToolBar(mw);
  bar->setObjectName(QString("Bar%1").arg(nID));
  auto* inside = new QWidget;
  CRect size = DialogUnitsToPixels(
      dialogTemplate, CRect(0, 0, dialogTemplate.m_rect.Width(), dialogTemplate.m_rect.Height()));
  inside->setFixedSize(size.Width(), size.Height());
  // Binding has to come before BuildDialogControls, which needs this window's widget and handle as
  // the parent. The inner widget has no Qt parent until addWidget, so a failure here has to delete
  // it as well as the toolbar.
  if (!SubclassWidget(inside, pParentWnd, nID)) {
    delete inside;
    delete bar;
    return FALSE;
  }
  Impl()->m_style = nStyle & ~WS_VISIBLE;
  bar->addWidget(inside);
  m_pBar->bar = bar;
  m_controls = BuildDialogControls(this, dialogTemplate);
  AttachToFrame(frame, nStyle);
  frame->DockControlBar(this, 0);
  bar->setVisible((nStyle & WS_VISIBLE) != 0);
  return TRUE;
}

QWidget* CDialogBar::GetBarWidget() const { return m_pBar->bar; }

BOOL CDialogBar::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (CWnd::OnCommand(wParam, lParam)) return TRUE;
  return m_pDockSite && m_pDockSite->SendMessage(WM_COMMAND, wParam, lParam);
}
