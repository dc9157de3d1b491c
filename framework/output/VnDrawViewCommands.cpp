// The commands of the draw view, its context menu and the options dialog.

#include <cmath>

#include "framework/data/VnMessages.h"
#include "framework/data/undo/UserAction.h"
#include "framework/output/VnDrawFrameHost.h"
#include "framework/output/VnDrawOptions.h"
#include "framework/output/VnDrawView.h"
#include "framework/output/VnDrawViewHost.h"
#include "framework/output/VnFigure.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/ControlBar.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/Menu.h"

// Commands reach the view through this map, and the update handlers decide from the option bits,
// the current figure or the host whether a command is offered. The options dialog makes a round
// trip: FillOptions copies the view's state and the bars' visibility into a CVnDrawOptions, the
// host lets the user edit it, and ApplyOptions writes it back with the zoom last. Deleting,
// inserting and editing objects is passed on to a figure. The context menu works out its item
// states itself, and OnInitMenuPopup keeps them from being updated again.
BEGIN_MESSAGE_MAP(CVnDrawView, CScrollView)
ON_MESSAGE(VNM_DEFERREDLBUTTONDOWN, OnDeferredLButtonDown)
ON_MESSAGE(WM_NCMOUSEMOVE, OnNcMouseMoveMessage)
ON_MESSAGE(WM_HELPHITTEST, OnHelpHitTest)
ON_MESSAGE(VNM_REPAINT, OnRepaintMessage)
ON_MESSAGE(VNM_COLORSCHANGED, OnRepaintMessage)
ON_MESSAGE(VNM_CALCFLAGS, OnCalcFlagsMessage)
ON_MESSAGE(VNM_REFRESH, OnRefreshMessage)
ON_MESSAGE(VNM_BEGINUPDATE, OnBeginUpdateMessage)
ON_MESSAGE(VNM_ENDUPDATE, OnEndUpdateMessage)
ON_MESSAGE(VNM_BEGINCHANGE, OnBeginChangeMessage)
ON_MESSAGE(VNM_ENDCHANGE, OnEndChangeMessage)
ON_MESSAGE(VNM_DATAREPLACED, OnRebuildMessage)
ON_COMMAND(CVnDrawView::kCmdCrosshair, OnCrosshair)
ON_UPDATE_COMMAND_UI(CVnDrawView::kCmdCrosshair, OnUpdateCrosshair)
ON_COMMAND(CVnDrawView::kCmdGrid, OnGrid)
ON_UPDATE_COMMAND_UI(CVnDrawView::kCmdGrid, OnUpdateGrid)
ON_COMMAND(CVnDrawView::kCmdSnap, OnSnap)
ON_UPDATE_COMMAND_UI(CVnDrawView::kCmdSnap, OnUpdateSnap)
ON_COMMAND(CVnDrawView::kCmdZoomIn, OnZoomIn)
ON_UPDATE_COMMAND_UI(CVnDrawView::kCmdZoomIn, OnUpdateZoomIn)
ON_COMMAND(CVnDrawView::kCmdZoomOut, OnZoomOut)
ON_UPDATE_COMMAND_UI(CVnDrawView::kCmdZoomOut, OnUpdateZoomOut)
ON_COMMAND(CVnDrawView::kCmdOptions, OnOptions)
ON_UPDATE_COMMAND_UI(CVnDrawView::kCmdOptions, OnUpdateOptions)
ON_COMMAND(CVnDrawView::kCmdColors, OnColors)
ON_UPDATE_COMMAND_UI(CVnDrawView::kCmdColors, OnUpdateColors)
ON_COMMAND(CVnDrawView::kCmdSelectTool, OnSelectTool)
ON_UPDATE_COMMAND_UI(CVnDrawView::kCmdSelectTool, OnUpdateSelectTool)
ON_COMMAND(CVnDrawView::kCmdDelete, OnDeleteSelection)
ON_UPDATE_COMMAND_UI(CVnDrawView::kCmdDelete, OnUpdateDeleteSelection)
ON_COMMAND(ID_EDIT_CUT, OnDeleteSelection)
ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateDeleteSelection)
ON_COMMAND(ID_EDIT_COPY, OnCopyPaste)
ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateCopyPaste)
ON_COMMAND(ID_EDIT_PASTE, OnCopyPaste)
ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateCopyPaste)
ON_COMMAND(CVnDrawView::kCmdInsert, OnInsertObject)
ON_UPDATE_COMMAND_UI(CVnDrawView::kCmdInsert, OnUpdateInsertObject)
ON_COMMAND(CVnDrawView::kCmdProperties, OnProperties)
ON_UPDATE_COMMAND_UI(CVnDrawView::kCmdProperties, OnUpdateProperties)
END_MESSAGE_MAP()

// ---------------------------------------------------------------------------
// Crosshair, grid, snapping, zoom

void CVnDrawView::OnCrosshair() {
  // Lines on the screen go with the crosshair, so that none is left to be
  // inverted back later.
  if (m_bCrosshairVisible) HideCrosshair();
  // Switching the crosshair on draws nothing yet; the lines appear with the next OnMouseMove.
  m_bCrosshairVisible = !m_bCrosshairVisible;
}

// One crosshair direction in m_nOptions is enough to offer the command. The check mark follows the
// flag even while the command is disabled.
void CVnDrawView::OnUpdateCrosshair(CCmdUI* pCmdUI) {
  pCmdUI->Enable((m_nOptions & (kOptionCrosshairHorz | kOptionCrosshairVert)) != 0);
  pCmdUI->SetCheck(m_bCrosshairVisible ? 1 : 0);
}

void CVnDrawView::OnGrid() {
  m_bGridVisible = !m_bGridVisible;
  // The flag is flipped first, so the repaint already shows the new state.
  RepaintNow();
}

void CVnDrawView::OnUpdateGrid(CCmdUI* pCmdUI) {
  pCmdUI->Enable((m_nOptions & (kOptionGridX | kOptionGridY)) != 0);
  pCmdUI->SetCheck(m_bGridVisible ? 1 : 0);
}

void CVnDrawView::OnSnap() { m_bSnap = !m_bSnap; }

// Snapping depends on the grid's option bits and not on m_bGridVisible, so it can be switched
// while the grid is hidden.
void CVnDrawView::OnUpdateSnap(CCmdUI* pCmdUI) {
  pCmdUI->Enable((m_nOptions & (kOptionGridX | kOptionGridY)) != 0);
  pCmdUI->SetCheck(m_bSnap ? 1 : 0);
}

// The same test guards Ctrl+wheel in OnMouseWheel, so menu and wheel stop at the same limit.
void CVnDrawView::OnUpdateZoomIn(CCmdUI* pCmdUI) { pCmdUI->Enable(CanZoomIn()); }

void CVnDrawView::OnUpdateZoomOut(CCmdUI* pCmdUI) { pCmdUI->Enable(CanZoomOut()); }

// ---------------------------------------------------------------------------
// Options and colours

void CVnDrawView::OnOptions() {
  CVnDrawViewHost* host = GetDrawViewHost();
  // Tested here again, so a command that arrives without a preceding menu update does nothing when
  // the dialog cannot be shown.
  if (!host || !host->CanEditDrawOptions()) return;
  CVnDrawOptions options;
  FillOptions(options);
  // After Cancel the host returns FALSE and the view keeps its state, as only the local copy was
  // handed out.
  if (host->EditDrawOptions(options)) ApplyOptions(options);
}

void CVnDrawView::OnUpdateOptions(CCmdUI* pCmdUI) {
  CVnDrawViewHost* host = GetDrawViewHost();
  pCmdUI->Enable(host && host->CanEditDrawOptions());
}

void CVnDrawView::FillOptions(CVnDrawOptions& options) {
  CVnDrawFrameHost* frame = GetFrameHost();
  CVnDrawViewHost* host = GetDrawViewHost();
  // Without a frame or a host its bars count as missing: the pointers stay null and the matching
  // entries are disabled below.
  CWnd* toolBar = frame ? frame->GetFrameToolBar() : nullptr;
  CWnd* statusBar = frame ? frame->GetFrameStatusBar() : nullptr;
  CWnd* horzRuler = frame ? frame->GetHorzRuler() : nullptr;
  CWnd* vertRuler = frame ? frame->GetVertRuler() : nullptr;
  CWnd* mainToolBar = host ? host->GetMainToolBar() : nullptr;
  const BOOL grid = (m_nOptions & (kOptionGridX | kOptionGridY)) != 0;
  options.frameToolBarExists = toolBar != nullptr;
  options.frameToolBarVisible = IsBarVisible(toolBar);
  options.mainToolBarVisible = IsBarVisible(mainToolBar);
  options.enabled[CVnDrawOptions::kMainToolBar] = mainToolBar != nullptr;
  options.statusBarVisible = IsBarVisible(statusBar);
  options.enabled[CVnDrawOptions::kStatusBar] = statusBar != nullptr;
  // One setting stands for both rulers and is on if either is visible. With only the horizontal
  // ruler shown it reads as on, and OK then shows both.
  options.rulersVisible = IsBarVisible(horzRuler) || IsBarVisible(vertRuler);
  options.enabled[CVnDrawOptions::kRulers] = horzRuler || vertRuler;
  options.crosshairVisible = m_bCrosshairVisible;
  options.enabled[CVnDrawOptions::kCrosshair] =
      (m_nOptions & (kOptionCrosshairHorz | kOptionCrosshairVert)) != 0;
  options.gridVisible = m_bGridVisible;
  options.enabled[CVnDrawOptions::kGrid] = grid;
  options.snapToGrid = m_bSnap;
  options.enabled[CVnDrawOptions::kSnap] = grid;
  // The limits are those offered to the dialog; ApplyOptions itself takes any finite spacing above
  // zero.
  options.gridSpacing = m_fGridSpacing;
  options.gridSpacingMin = 1.0f;
  options.gridSpacingMax = 9999.0f;
  options.enabled[CVnDrawOptions::kGridSpacing] = grid;
  // The view holds the zoom as a factor and the dialog shows percent: 1.5 becomes 150, and
  // ApplyOptions turns it back.
  options.zoomPercent = m_fZoom * 100.0f;
  options.zoomMin = m_fMinZoom * 100.0f;
  options.zoomMax = m_fMaxZoom * 100.0f;
  options.enabled[CVnDrawOptions::kZoom] = TRUE;
}

void CVnDrawView::ApplyOptions(const CVnDrawOptions& options) {
  const float zoom = options.zoomPercent * 0.01f;
  // Zero, negative, infinite or NaN spacing is ignored and the old one stays.
  if (std::isfinite(options.gridSpacing) && options.gridSpacing > 0.0f) m_fGridSpacing = options.gridSpacing;
  // Visible lines must be taken off the screen before the flag is cleared, as in OnCrosshair.
  if (m_bCrosshairVisible && !options.crosshairVisible) HideCrosshair();
  m_bCrosshairVisible = options.crosshairVisible != 0;
  m_bGridVisible = options.gridVisible != 0;
  m_bSnap = options.snapToGrid != 0;
  bool anyBar = false;
  // Skips a bar the frame lacks and notes whether there was one at all, so that the layout below
  // is done once for all bars and not once for each.
  auto show = [&](CWnd* bar, int visible) {
    if (!bar) return;
    ShowBar(bar, visible);
    anyBar = true;
  };
  if (CVnDrawFrameHost* frame = GetFrameHost()) {
    show(frame->GetFrameToolBar(), options.frameToolBarVisible);
    show(frame->GetFrameStatusBar(), options.statusBarVisible);
    show(frame->GetHorzRuler(), options.rulersVisible);
    show(frame->GetVertRuler(), options.rulersVisible);
  }
  // Not counted in anyBar, because the host lays out the main window itself.
  if (CVnDrawViewHost* host = GetDrawViewHost(); host && host->GetMainToolBar())
    host->ShowMainToolBar(options.mainToolBarVisible);
  if (anyBar) {
    if (CFrameWnd* parent = GetParentFrame()) parent->RecalcLayout();
  }
  // The zoom follows the layout, since showing or hiding bars can resize the view and run OnSize.
  SetZoom(zoom);
}

void CVnDrawView::OnColors() {
  if (CVnDrawViewHost* host = GetDrawViewHost()) host->EditDrawColors();
}

void CVnDrawView::OnUpdateColors(CCmdUI* pCmdUI) { pCmdUI->Enable(GetDrawViewHost() != nullptr); }

// Choosing the command changes nothing; its update handler always shows it as the chosen one.
void CVnDrawView::OnSelectTool() {}

void CVnDrawView::OnUpdateSelectTool(CCmdUI* pCmdUI) {
  pCmdUI->Enable(TRUE);
  pCmdUI->SetRadio(TRUE);
}

// ---------------------------------------------------------------------------
// Editing

void CVnDrawView::OnDeleteSelection() {
  // ID_EDIT_CUT is mapped here too. Deletion goes to the figure from FindEditingFigure, whereas
  // inserting and properties use m_pCurrentFigure.
  CVnFigure* figure = FindEditingFigure();
  if (figure && figure->CanEdit(-1)) figure->DeleteSelection();
}

void CVnDrawView::OnUpdateDeleteSelection(CCmdUI* pCmdUI) {
  CVnFigure* figure = FindEditingFigure();
  pCmdUI->Enable(figure && figure->CanEdit(-1));
}

void CVnDrawView::OnCopyPaste() {}

// Copy and paste share this handler and are greyed whatever is selected.
void CVnDrawView::OnUpdateCopyPaste(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }

void CVnDrawView::OnInsertObject() {
  if (m_pCurrentFigure && m_pCurrentFigure->CanInsertHere()) m_pCurrentFigure->InsertObject();
}

void CVnDrawView::OnUpdateInsertObject(CCmdUI* pCmdUI) {
  pCmdUI->Enable(m_pCurrentFigure && m_pCurrentFigure->CanInsertHere());
}

void CVnDrawView::OnProperties() {
  if (m_pCurrentFigure) m_pCurrentFigure->EditCurrentObject();
}

void CVnDrawView::OnUpdateProperties(CCmdUI* pCmdUI) {
  pCmdUI->Enable(m_pCurrentFigure && m_pCurrentFigure->HasCurrentObject());
}

// ---------------------------------------------------------------------------
// Context menu

void CVnDrawView::ShowContextMenu(CPoint screenPoint) {
  // OnRButtonDown has just set m_lastMouse and the current figure, and the states below build on
  // both. Some are stricter than in the update handlers: inserting also needs a selection, and
  // properties needs GetObjectToEdit to find something at the last mouse position.
  CVnFigure* figure = m_pCurrentFigure;
  const BOOL selection = figure && figure->GetSelectionCount() > 0;
  const BOOL canDelete = selection && figure->CanEdit(-1);
  const BOOL canInsert = selection && figure->CanInsertHere();
  const BOOL canEdit = figure && figure->HasCurrentObject() && figure->GetObjectToEdit(m_lastMouse);
  CVnDrawViewHost* host = GetDrawViewHost();
  const BOOL canOptions = host && host->CanEditDrawOptions();
  auto state = [](BOOL enabled) { return MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED); };
  CMenu menu;
  if (!menu.CreatePopupMenu()) return;
  menu.AppendMenu(state(canDelete), kCmdDelete, LoadString(CUserAction::kDeleteObjectsName));
  menu.AppendMenu(state(canInsert), kCmdInsert, LoadString(CUserAction::kInsertName));
  menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(state(canOptions), kCmdOptions, LoadString(kIdsMenuOptions));
  menu.AppendMenu(state(host != nullptr), kCmdColors, LoadString(kIdsMenuColors));
  menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(state(canEdit), kCmdProperties, LoadString(CUserAction::kPropertiesName));
  // TrackPopupMenu triggers OnInitMenuPopup before the menu shows, so the pointer must be set by
  // now. It is cleared afterwards because the menu is a local object and the pointer would outlive
  // it.
  m_pContextMenu = &menu;
  // Returns when the menu has closed; the chosen item arrives as an ordinary command through the
  // message map.
  menu.TrackPopupMenu(TPM_LEFTBUTTON, screenPoint.x, screenPoint.y, this);
  m_pContextMenu = nullptr;
  menu.DestroyMenu();
}

void CVnDrawView::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu) {
  // The context menu keeps the states the view gave its items.
  if (pPopupMenu && pPopupMenu == m_pContextMenu) return;
  CScrollView::OnInitMenuPopup(pPopupMenu, nIndex, bSysMenu);
}
