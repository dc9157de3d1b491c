/*
 * Carries a view's options through the dialog and back. SetOptions has to run before the dialog
 * opens, since the values, limits and enabled flags are used while the controls are being made;
 * GetOptions collects the result afterwards. The check boxes travel through DoDataExchange,
 * whereas the two number edits are filled in OnGetEditData and read in OnOK. Both numbers must
 * pass before either is stored, so a refused OK changes no member.
 */
#include "framework/ui/graphics/GrafikkOpsjonerDialog.h"

#include "framework/data/VnMessages.h"
#include "framework/ui/controls/VnEdit.h"
#include "platform/gui/DataExchange.h"

IMPLEMENT_DYNAMIC(CGrafikkOpsjonerDialog, CVnDialog)

BEGIN_MESSAGE_MAP(CGrafikkOpsjonerDialog, CVnDialog)
ON_MESSAGE(VNM_CREATECONTROL, OnGetEditData)
END_MESSAGE_MAP()

CGrafikkOpsjonerDialog::CGrafikkOpsjonerDialog(CWnd* pParentWnd)
    : CVnDialog(kTemplateId, FALSE, pParentWnd) {}

CGrafikkOpsjonerDialog::~CGrafikkOpsjonerDialog() = default;

void CGrafikkOpsjonerDialog::SetOptions(const CVnDrawOptions& o) {
  m_nFrameToolBarVisible = o.frameToolBarVisible;
  m_nShowToolLine = o.mainToolBarVisible;
  m_nShowStatusBar = o.statusBarVisible;
  m_nShowRulers = o.rulersVisible;
  m_nShowCrosshair = o.crosshairVisible;
  m_nShowGrid = o.gridVisible;
  m_nSnapToGrid = o.snapToGrid;
  m_nFrameToolBarExists = o.frameToolBarExists;
  for (int i = 0; i < CVnDrawOptions::kControlCount; ++i) m_enabled[i] = o.enabled[i];
  m_fGridSpacing = o.gridSpacing;
  m_fGridSpacingMin = o.gridSpacingMin;
  m_fGridSpacingMax = o.gridSpacingMax;
  m_fZoom = o.zoomPercent;
  m_fZoomMin = o.zoomMin;
  m_fZoomMax = o.zoomMax;
}

void CGrafikkOpsjonerDialog::GetOptions(CVnDrawOptions& o) const {
  // The frame tool bar fields, the limits and the enabled flags have no control here, so they go
  // back as stored.
  o.frameToolBarVisible = m_nFrameToolBarVisible;
  o.mainToolBarVisible = m_nShowToolLine;
  o.statusBarVisible = m_nShowStatusBar;
  o.rulersVisible = m_nShowRulers;
  o.crosshairVisible = m_nShowCrosshair;
  o.gridVisible = m_nShowGrid;
  o.snapToGrid = m_nSnapToGrid;
  o.frameToolBarExists = m_nFrameToolBarExists;
  for (int i = 0; i < CVnDrawOptions::kControlCount; ++i) o.enabled[i] = m_enabled[i];
  o.gridSpacing = m_fGridSpacing;
  o.gridSpacingMin = m_fGridSpacingMin;
  o.gridSpacingMax = m_fGridSpacingMax;
  o.zoomPercent = m_fZoom;
  o.zoomMin = m_fZoomMin;
  o.zoomMax = m_fZoomMax;
}

void CGrafikkOpsjonerDialog::DoDataExchange(CDataExchange* pDX) {
  CVnDialog::DoDataExchange(pDX);
  // Each of these calls serves both directions: pDX decides whether the box is set from the member
  // or the member from the box.
  DDX_Check(pDX, kShowToolLine, m_nShowToolLine);
  DDX_Check(pDX, kShowStatusBar, m_nShowStatusBar);
  DDX_Check(pDX, kShowRulers, m_nShowRulers);
  DDX_Check(pDX, kShowCrosshair, m_nShowCrosshair);
  DDX_Check(pDX, kShowGrid, m_nShowGrid);
  DDX_Check(pDX, kSnapToGrid, m_nSnapToGrid);
}

BOOL CGrafikkOpsjonerDialog::OnInitDialog() {
  CVnDialog::OnInitDialog();
  // Relies on the box ids being consecutive: 23169 uses flag 0 and 23174 uses flag 5. A box that
  // is not found is skipped.
  for (int id = kShowToolLine; id <= kSnapToGrid; ++id) {
    if (CWnd* box = GetDlgItem(id)) box->EnableWindow(m_enabled[id - kShowToolLine] != 0);
  }
  return TRUE;
}

LRESULT CGrafikkOpsjonerDialog::OnGetEditData(WPARAM wParam, LPARAM lParam) {
  const LRESULT made = OnCreateControl(wParam, lParam);
  const int id = static_cast<int>(wParam);
  // The base has already made the control, so a failure or the result for another control is
  // passed on untouched.
  if (!made || (id != kGridSpacing && id != kZoom)) return made;
  auto* edit = dynamic_cast<CVnEdit*>(reinterpret_cast<CWnd*>(made));
  if (!edit) return made;
  CVnEditData& data = edit->GetEditData();
  data.SetFormat("%.0f");
  const bool grid = id == kGridSpacing;
  data.SetFloatMin(grid ? m_fGridSpacingMin : m_fZoomMin);
  data.SetFloatMax(grid ? m_fGridSpacingMax : m_fZoomMax);
  // Both limits are checked.
  if (CVnMinMaxData* limits = data.GetMinMaxData())
    limits->m_nFlags |= CVnMinMaxData::kMinChecked | CVnMinMaxData::kMaxChecked;
  edit->SetFloatValue(grid ? m_fGridSpacing : m_fZoom);
  // The edits share the flag array with the check boxes, indexed by their distance from
  // kFirstControlId.
  edit->EnableWindow(m_enabled[id - CVnDrawOptions::kFirstControlId] != 0);
  return made;
}

void CGrafikkOpsjonerDialog::OnOK() {
  // Starting from the stored numbers lets an edit that is not found keep its value.
  float values[2] = {m_fGridSpacing, m_fZoom};
  const int ids[2] = {kGridSpacing, kZoom};
  // The first field that fails stops the loop. With spacing 250 and zoom 900 against a zoom limit
  // of 500, the focus goes to the zoom and the 250 is not stored either.
  for (int i = 0; i < 2; ++i) {
    auto* edit = dynamic_cast<CVnEdit*>(GetFormData().FindControl(ids[i]));
    if (!edit) continue;
    // A text that is no number, or a number outside the limits, keeps the
    // dialog open on the field (the edit says why).
    if (!edit->ValidateText(edit->GetWindowText(), FALSE) || !edit->GetFloatValue(values[i])) {
      edit->SetFocus();
      // Selects the whole text, so that typing replaces it.
      edit->SetSel(0, -1);
      return;
    }
  }
  m_fGridSpacing = values[0];
  m_fZoom = values[1];
  CVnDialog::OnOK();
}
