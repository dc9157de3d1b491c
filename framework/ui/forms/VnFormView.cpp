/*
 * Runs a form view as the link between its document, its window messages and the framework
 * controls that the form data makes from the template's children. Hints from the document and
 * window messages come in here and mostly go on to the controls through m_formData, while edit
 * commands go to the focused control alone. What neither the message map nor a derived form
 * handles reaches DefWindowProc, where the form data answers it before the platform does. On a
 * size change the form either fills the window or scrolls, and the grids and the controls beside
 * them share the new room. Controls live from OnInitialUpdate to OnDestroy.
 */
#include "framework/ui/forms/VnFormView.h"

#include <algorithm>

#include "framework/data/FrameworkStrings.h"
#include "framework/data/VnMessages.h"
#include "framework/data/undo/UserAction.h"
#include "framework/ui/HelpDockingWnd.h"
#include "framework/ui/VnAppFunctions.h"
#include "framework/ui/VnMDIFrameWnd.h"
#include "framework/ui/controls/VnEdit.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/DialogBuilder.h"
#include "platform/gui/DialogTemplate.h"
#include "platform/gui/HelpViewer.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/SpreadEvent.h"
#include "platform/gui/SpreadSheetControl.h"
#include "platform/gui/WinApp.h"

// Undo and redo share one command handler, but only undo has an enabling handler in this map; the
// enabling of redo is routed on. The form messages that the form data answers, such as 0x800B, are
// not listed, because they arrive through DefWindowProc.
IMPLEMENT_DYNAMIC(CVnFormView, CFormView)

BEGIN_MESSAGE_MAP(CVnFormView, CFormView)
ON_MESSAGE(VNM_CONTROLFOCUS, OnControlFocus)
ON_MESSAGE(WM_CTLCOLORSTATIC, OnCtlColorStatic)
ON_MESSAGE(VNM_COLORSCHANGED, OnColorsChanged)
ON_MESSAGE(VNM_BEGINUPDATE, OnBeginUpdate)
ON_MESSAGE(VNM_ENDUPDATE, OnEndUpdate)
ON_MESSAGE(VNM_BEGINCHANGE, OnBeginChange)
ON_MESSAGE(VNM_ENDCHANGE, OnEndChange)
ON_MESSAGE(WM_HELPHITTEST, OnHelpHitTest)
ON_MESSAGE(WM_COMMANDHELP, OnCommandHelp)
ON_COMMAND_EX(ID_EDIT_UNDO, OnEditUndo)
ON_COMMAND_EX(ID_EDIT_REDO, OnEditUndo)
ON_COMMAND_EX(ID_EDIT_CUT, OnEditCommand)
ON_COMMAND_EX(ID_EDIT_COPY, OnEditCommand)
ON_COMMAND_EX(ID_EDIT_PASTE, OnEditCommand)
ON_COMMAND_EX(CVnFormView::kDeleteLineCommand, OnEditCommand)
ON_COMMAND_EX(CVnFormView::kInsertLineCommand, OnEditCommand)
ON_COMMAND_EX(CVnFormView::kEditLimitsCommand, OnEditCommand)
ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdateEditUndo)
ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateEditCommand)
ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCommand)
ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditCommand)
ON_UPDATE_COMMAND_UI(CVnFormView::kDeleteLineCommand, OnUpdateEditCommand)
ON_UPDATE_COMMAND_UI(CVnFormView::kInsertLineCommand, OnUpdateEditCommand)
ON_UPDATE_COMMAND_UI(CVnFormView::kEditLimitsCommand, OnUpdateEditCommand)
END_MESSAGE_MAP()

namespace {

// The document hints the view turns into the message of the same number.
bool IsTranslatedHint(LPARAM hint) {
  return hint == VNM_SETMODIFIED || hint == VNM_DATAREPLACED || hint == VNM_HINT32810 || hint == VNM_UNDONE ||
         hint == VNM_TREECHANGED;
}

}  // namespace

// Any command without a case gets the limits question, so a further edit command added to the
// message map needs its own case here.
UINT CVnFormView::EditCommandQuery(UINT nCommand) {
  switch (nCommand) {
    case ID_EDIT_CUT:
      return VNM_CANCUT;
    case ID_EDIT_COPY:
      return VNM_CANCOPY;
    case ID_EDIT_PASTE:
      return VNM_CANPASTE;
    case kDeleteLineCommand:
      return VNM_CANDELETELINE;
    case kInsertLineCommand:
      return VNM_CANINSERTLINE;
    default:
      return VNM_CANEDITLIMITS;
  }
}

CVnFormView::CVnFormView(UINT nIDTemplate, BOOL bGridOption)
    : CFormView(nIDTemplate), m_nFormId(static_cast<int>(nIDTemplate)) {
  // A new form data has the grid option set, so the bit is removed first and put back only on
  // request: flags 0x09 become 0x01 for FALSE and stay 0x09 for TRUE. This must come before
  // AttachControls, since grids take the option when they are made.
  m_formData.ModifyFlags(CVnFormData::kGridOption, bGridOption ? CVnFormData::kGridOption : 0);
}

CVnFormView::~CVnFormView() = default;

// The controls are attached first, so that the standard initial update already finds them in place
// of the plain children.
void CVnFormView::OnInitialUpdate() {
  m_formData.AttachControls(this);
  CFormView::OnInitialUpdate();
  EnableToolTips(TRUE);
  ShowOwnHelpInfo();
}

// TRUE tells only that the form has a help source; ShowHelpInfo may still leave the pane alone
// when the form lies behind.
BOOL CVnFormView::ShowOwnHelpInfo() {
  if (!m_pHelpSource) return FALSE;
  CWnd* focus = GetFocus();
  const int id = focus && focus->GetOwner() == this ? focus->GetDlgCtrlID() : 0;
  ShowHelpInfo(m_pHelpSource.get(), m_nFormId, m_nHelpContext, id, -1);
  return TRUE;
}

void CVnFormView::OnUpdate(CView*, LPARAM lHint, CObject* pHint) {
  if (lHint == VNM_REFRESH) {
    // The hint object may be a control of another view; only its id counts, and this view
    // refreshes its own child with that id. A null hint, one that is not a window, or id 0
    // refreshes nothing.
    auto* window = dynamic_cast<CWnd*>(pHint);
    const int id = window ? window->GetDlgCtrlID() : 0;
    if (id != 0)
      if (CWnd* child = GetDlgItem(id)) child->SendMessage(VNM_REFRESH);
    return;
  }
  if (IsTranslatedHint(lHint)) SendMessage(static_cast<UINT>(lHint), 1, reinterpret_cast<LPARAM>(pHint));
}

// Climbs to the nearest document window around the form. Without an active document window, or
// when the form lies in none, the answer is FALSE and the form counts as being in front.
BOOL CVnFormView::IsInWindowBehind() {
  CVnMDIFrameWnd* main = GetMainFrame();
  CMDIChildWnd* active = main && main->m_hWnd ? main->MDIGetActive() : nullptr;
  if (!active) return FALSE;
  for (CWnd* w = GetParent(); w; w = w->GetParent()) {
    if (auto* window = dynamic_cast<CMDIChildWnd*>(w)) return window != active;
  }
  return FALSE;
}

void CVnFormView::ShowHelpInfo(CTegneInfo* pHelpSource, int nFormId, int nTitleId, int nControlId,
                               int nSubId) {
  // The help pane follows the document window in front: a form of a window
  // behind it (told of a change there, or of an undo of one) leaves the
  // pane to the window the user works in.
  if (IsInWindowBehind()) return;
  CVnMDIFrameWnd* frame = GetMainFrame();
  if (CHelpDockingWnd* help = frame ? frame->GetHelpWindow() : nullptr)
    help->ShowHelpInfo(pHelpSource, nFormId, nTitleId, nControlId, nSubId);
}

BOOL CVnFormView::AttachSource(CVnChangeView*) { return TRUE; }

void CVnFormView::TakeFocus() {
  CWnd* focus = GetFocus();
  if (focus && IsChild(focus)) SetFocus();
}

LRESULT CVnFormView::OnSourceChanged(WPARAM, LPARAM) { return 0; }

BOOL CVnFormView::OnCmdMsg(UINT nID, int nCode, void* pExtra, CCmdHandlerInfo* pHandlerInfo) {
  // Only control events are offered to the grid; commands and enabling queries with the same id
  // take the standard routing at once.
  if (nCode == CN_EVENT)
    if (CWnd* grid = m_formData.GetSpreadControl(static_cast<int>(nID)))
      if (grid->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  return CFormView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

LRESULT CVnFormView::OnCreateControl(WPARAM wParam, LPARAM lParam) {
  return reinterpret_cast<LRESULT>(
      m_formData.CreateControl(CWnd::FromHandle(reinterpret_cast<HWND>(lParam)), static_cast<int>(wParam)));
}

// The control id is -1 when the focus is in no control of the form, unlike the 0 of
// ShowOwnHelpInfo. The status text is shown even for a form without a help source.
LRESULT CVnFormView::OnControlFocus(WPARAM wParam, LPARAM lParam) {
  if (m_pHelpSource) {
    CWnd* focus = GetFocus();
    int id = -1;
    if (focus && focus->GetOwner() == this) id = focus->GetDlgCtrlID();
    // The edit of a combo box counts as its combo box.
    if (focus && focus->GetDlgCtrlID() == kComboEditId && focus->GetParent() && focus->GetParent() != this)
      id = focus->GetParent()->GetDlgCtrlID();
    ShowHelpInfo(m_pHelpSource.get(), m_nFormId, m_nHelpContext, id, static_cast<int>(wParam));
  }
  m_formData.ShowStatusText(wParam, lParam);
  return 0;
}

// Windows sends this message, not the one for edits, for read-only and disabled edit fields, so
// their field brush is supplied here.
LRESULT CVnFormView::OnCtlColorStatic(WPARAM, LPARAM lParam) {
  auto* edit = dynamic_cast<CVnEdit*>(CWnd::FromHandle(reinterpret_cast<HWND>(lParam)));
  if (edit && CVnFormData::ClassifyWindow(edit) == CVnFormData::kEdit)
    if (HBRUSH brush = edit->GetFieldBrush()) return reinterpret_cast<LRESULT>(brush);
  return 0;
}

LRESULT CVnFormView::OnColorsChanged(WPARAM, LPARAM) {
  RedrawWindow(nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  return 1;
}

LRESULT CVnFormView::OnBeginUpdate(WPARAM, LPARAM) {
  m_formData.SendToControls(VNM_BEGINUPDATE, 0, 0);
  return 0;
}

LRESULT CVnFormView::OnEndUpdate(WPARAM, LPARAM) {
  m_formData.SendToControls(VNM_ENDUPDATE, 0, 0);
  return 0;
}

LRESULT CVnFormView::OnBeginChange(WPARAM wParam, LPARAM lParam) {
  m_formData.SendToControls(VNM_BEGINCHANGE, wParam, lParam);
  return 0;
}

LRESULT CVnFormView::OnEndChange(WPARAM wParam, LPARAM lParam) {
  m_formData.SendToControls(VNM_ENDCHANGE, wParam, lParam);
  return 0;
}

LRESULT CVnFormView::OnHelpHitTest(WPARAM, LPARAM) { return m_nHelpId; }

// FALSE for help id 0 leaves the request unhandled, so that it can be passed on to another window.
LRESULT CVnFormView::OnCommandHelp(WPARAM, LPARAM) {
  if (m_nHelpId == 0) return FALSE;
  if (CWinApp* app = AfxGetApp()) app->WinHelp(static_cast<std::uintptr_t>(m_nHelpId), HELP_CONTEXT);
  return TRUE;
}

BOOL CVnFormView::OnEditUndo(UINT nID) {
  // The focused control undoes its own edit; else the document undoes.
  return m_formData.SendToFocusedControl(nID == ID_EDIT_UNDO ? VNM_UNDO : VNM_REDO, 0, 0) != 0;
}

// An answer of 0, also given when the focus is outside the form, leaves the command unhandled and
// its routing goes on.
BOOL CVnFormView::OnEditCommand(UINT nID) { return m_formData.SendToFocusedControl(WM_COMMAND, nID, 0) != 0; }

void CVnFormView::OnUpdateEditUndo(CCmdUI* pCmdUI) {
  if (m_formData.SendToFocusedControl(VNM_CANUNDO, 0, 0)) {
    // The command takes back the value the field holds, which it writes as
    // "Skrive data" first.
    pCmdUI->Enable(TRUE);
    pCmdUI->SetText(LoadString(FrameworkStrings::kUndo) + " " + LoadString(CUserAction::kWriteDataName) +
                    "\tCtrl+Z");
  } else {
    pCmdUI->ContinueRouting();
  }
}

// Routing is not continued here, in contrast to undo: without a focused control that agrees, the
// item is disabled.
void CVnFormView::OnUpdateEditCommand(CCmdUI* pCmdUI) {
  pCmdUI->Enable(m_formData.SendToFocusedControl(EditCommandQuery(pCmdUI->m_nID), 0, 0) != 0);
}

void CVnFormView::OnDestroy() {
  // Detaching comes before the base handler, while the children's windows still exist: a parent
  // gets WM_DESTROY before its children are destroyed.
  m_formData.DetachControls();
  CFormView::OnDestroy();
}

BOOL CVnFormView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  auto* hdr = reinterpret_cast<NMHDR*>(lParam);
  if (hdr && hdr->code == TTN_NEEDTEXT) {
    // The notification counts as handled even when the control has no string for its tip.
    m_formData.GetToolTipText(reinterpret_cast<TOOLTIPTEXT*>(lParam));
    *pResult = 0;
    return TRUE;
  }
  return CFormView::OnNotify(wParam, lParam, pResult);
}

LRESULT CVnFormView::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  // FALSE keeps the store queries 0x800E and 0x800F out of the form data's answers; in this class
  // they fall to the base.
  if (m_formData.AnswerFormMessage(message, wParam, lParam, result, FALSE)) return result;
  return CFormView::DefWindowProc(message, wParam, lParam);
}

void CVnFormView::OnSize(UINT nType, int cx, int cy) {
  const DWORD flags = m_formData.GetFlags();
  const BOOL single = (flags & CVnFormData::kSingleGrid) != 0;
  const BOOL stretchW = (flags & CVnFormData::kStretchWidth) != 0;
  const BOOL stretchH = (flags & CVnFormData::kStretchHeight) != 0;
  if (!single && !stretchW && !stretchH) {
    CFormView::OnSize(nType, cx, cy);
    return;
  }
  int width = 0, height = 0;
  if (single || (stretchW && stretchH)) {
    CRect window;
    GetWindowRect(&window);
    // The floor of 1 keeps an empty window from giving a zero size to scale to.
    SetScaleToFitSize(CSize(std::max(window.Width(), 1), std::max(window.Height(), 1)));
    // Without the bars the view may have had, the client is the window.
    CRect client;
    GetClientRect(&client);
    width = client.Width();
    height = client.Height();
  } else {
    // In a stretched dimension the form is at least as large as its
    // template: in a smaller pane it scrolls, so that no control goes out of
    // reach; in a larger one its grids take the room and the controls
    // beyond them move along.
    const CSize total = GetTotalSize();
    const CSize least = GetTemplatePixelSize();
    // Only one dimension stretches in this branch; the other keeps its present total size.
    SetScrollSizes(MM_TEXT, CSize(stretchW ? std::max<int>(cx, least.cx) : total.cx,
                                  stretchH ? std::max<int>(cy, least.cy) : total.cy));
    // The bars may have come or gone: the client size now.
    CRect client;
    GetClientRect(&client);
    const CSize size(std::max<int>(client.Width(), least.cx), std::max<int>(client.Height(), least.cy));
    // Growth is never negative, since size is at least the template's. Example for width: template
    // 400, grids ending at 300 with a control to their right, client 500. Growth is 100, the
    // control moves right by 100, beyond.cx is 400 - 300 = 100, and the grids are told 500 - 100 =
    // 400. A width or height of 0 stands for a dimension that does not stretch.
    const CSize beyond =
        PlaceControlsBeyondGrids(CSize(stretchW ? size.cx - least.cx : 0, stretchH ? size.cy - least.cy : 0));
    width = stretchW ? size.cx - beyond.cx : 0;
    height = stretchH ? size.cy - beyond.cy : 0;
  }
  // Minimising is not passed on, so the controls keep their last layout. The width travels in the
  // low word and the height in the high word, 16 bits each.
  if (nType == SIZE_RESTORED || nType == SIZE_MAXIMIZED)
    m_formData.SendToControls(VNM_PARENTSIZE, nType, MAKELPARAM(width, height));
  CFormView::OnSize(nType, cx, cy);
}

int CVnFormView::GetHeightShowingAll(int windowWidth) const {
  const DWORD flags = m_formData.GetFlags();
  // kStretchWidth is left out on purpose of the test: a form that stretches only in width still
  // needs its template's height.
  if (flags & (CVnFormData::kSingleGrid | CVnFormData::kStretchHeight)) return 0;
  return CFormView::GetHeightShowingAll(windowWidth);
}

// Places are computed from the template and not from the controls' present positions, so repeated
// size changes do not add up.
CSize CVnFormView::PlaceControlsBeyondGrids(CSize growth) {
  const CDialogTemplate* form = GetTemplate();
  if (!form) return CSize(0, 0);
  // The grids' place in the template, in pixels.
  CRect grids(0, 0, 0, 0);
  // The first grid sets the rectangle by itself; joining it with the empty start value would pull
  // the area to the origin.
  bool anyGrid = false;
  for (const CDialogItemTemplate& item : form->m_items) {
    if (item.m_strClass != kSpreadSheetClass) continue;
    const CRect place = DialogUnitsToPixels(*form, item.m_rect);
    grids = anyGrid ? CRect(std::min(grids.left, place.left), std::min(grids.top, place.top),
                            std::max(grids.right, place.right), std::max(grids.bottom, place.bottom))
                    : place;
    anyGrid = true;
  }
  if (!anyGrid) return CSize(0, 0);
  const CSize least = GetTemplatePixelSize();
  const CPoint scrolled = GetDeviceScrollPosition();
  CSize beyond(0, 0);
  for (const CDialogItemTemplate& item : form->m_items) {
    // Items without a positive id cannot be looked up as children, so they stay where they are and
    // reserve no room.
    if (item.m_strClass == kSpreadSheetClass || item.m_nID <= 0) continue;
    const CRect place = DialogUnitsToPixels(*form, item.m_rect);
    // A control that touches the grids' edge counts as beyond it, one that overlaps does not. A
    // control both below and right moves in both directions.
    const bool below = place.top >= grids.bottom;
    const bool right = place.left >= grids.right;
    CWnd* control = GetDlgItem(item.m_nID);
    if ((!below && !right) || !control) continue;
    // The room runs from the grids' edge to the template's edge, margins included, so it is the
    // same for every control below: template height 300 and grids ending at 200 give 100.
    if (below) beyond.cy = least.cy - grids.bottom;
    if (right) beyond.cx = least.cx - grids.right;
    // Window positions count from the visible corner, so the scroll offset is taken off: top 220,
    // growth 50 and 30 scrolled give 240.
    const CPoint at(place.left + (right ? growth.cx : 0) - scrolled.x,
                    place.top + (below ? growth.cy : 0) - scrolled.y);
    control->SetWindowPos(nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  return beyond;
}
