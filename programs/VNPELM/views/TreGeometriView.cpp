/*
 * Runs the geometry form and keeps its profile tree in step with the section the document uses.
 * The profile selected in the tree, held by m_choice, and the section in use, held by the geometry
 * record, are separate: ChooseProfil carries the first over to the second, and
 * SelectGeometryProfil moves the tree the other way. m_pFollowed remembers the last section seen,
 * and m_bUpdating holds the tree still during a run. The length fields follow their check boxes
 * through EnableLengths, which has to run after the controls have been refreshed.
 */
#include "programs/VNPELM/views/TreGeometriView.h"

#include <algorithm>
#include <memory>

#include "framework/data/VnMessages.h"
#include "framework/data/ZebDocument.h"
#include "platform/gui/Button.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/Dialog.h"
#include "programs/VNPELM/records/PelmGeomRec.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/records/PelmoViewClasses.h"
#include "programs/VNPELM/views/PelmoTegneinfoKraft.h"
#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/ui/ProLibTableManager.h"
#include "timber/ui/TreGeomValgTreeCtrl.h"

IMPLEMENT_DYNCREATE(CTreGeometriView, CZebAlfaFormView)

BEGIN_MESSAGE_MAP(CTreGeometriView, CZebAlfaFormView)
ON_MESSAGE(VNM_CREATECONTROL, OnCreateTreeControl)
ON_MESSAGE(VNM_UNDONE, OnRefreshLengths)
ON_MESSAGE(VNM_TREECHANGED, OnRefreshLengths)
ON_COMMAND_RANGE(CTreGeometriView::kCheckY, CTreGeometriView::kCheckY, OnCheck)
ON_COMMAND_RANGE(CTreGeometriView::kCheckZ, CTreGeometriView::kCheckZ, OnCheck)
ON_COMMAND_RANGE(CTreGeometriView::kCheckLt, CTreGeometriView::kCheckLt, OnCheck)
ON_COMMAND(CTreGeometriView::kUseProfil, OnUseProfil)
ON_UPDATE_COMMAND_UI(CTreGeometriView::kUseProfil, OnUpdateUseProfil)
ON_COMMAND(CTreGeometriView::kEditProfil, OnEditProfil)
ON_UPDATE_COMMAND_UI(CTreGeometriView::kEditProfil, OnUpdateEditProfil)
ON_MESSAGE(VNM_BEGINUPDATE, OnTreeBeginUpdate)
ON_MESSAGE(VNM_ENDUPDATE, OnTreeEndUpdate)
ON_MESSAGE(VNM_TREEITEMCHANGED, OnItemStateChanged)
END_MESSAGE_MAP()

namespace {

// Null if any link fails: another kind of document, no root of this program, or a geometry that is
// not a CPelmGeomRec.
CPelmGeomRec* GeometryOf(CDocument* document) {
  auto* zeb = dynamic_cast<CZebDocument*>(document);
  CPelmoAnalVnRec* root = zeb ? AsPelmoAnalVnRec(zeb->GetRunRecord()) : nullptr;
  return root ? dynamic_cast<CPelmGeomRec*>(root->GetGeometry()) : nullptr;
}

}  // namespace

// The callbacks look the geometry up when they are called, as the view has no document yet while
// it is being constructed.
CTreGeometriView::CTreGeometriView()
    : CZebAlfaFormView(kFormId),
      m_tableCommands(m_choice,
                      {[this] { return GeometryOf(GetDocument()) != nullptr; },
                       [this](CProLibProfil* profile) { ChooseProfil(profile); }, [this] { FillTree(); }}) {
  SetHelpContext(1635);
  SetHelpSource(std::make_shared<CPelmoTegneinfoKraft>());
}

CTreGeometriView::~CTreGeometriView() = default;

LRESULT CTreGeometriView::OnCreateTreeControl(WPARAM wParam, LPARAM lParam) {
  if (static_cast<int>(wParam) != kTree) return OnCreateControl(wParam, lParam);
  auto tree = std::make_unique<CTreGeomValgTreeCtrl>();
  if (!tree->SubclassDlgItem(kTree, this)) return 0;
  m_choice.SetTree(tree.get());
  // Ownership leaves with the returned address, while m_choice keeps a plain pointer. The
  // unique_ptr covers only the failure above, where the object is deleted and 0 returned.
  return reinterpret_cast<LRESULT>(tree.release());
}

void CTreGeometriView::BindControls() {
  auto* document = dynamic_cast<CZebDocument*>(GetDocument());
  CPelmoAnalVnRec* root = document ? AsPelmoAnalVnRec(document->GetRunRecord()) : nullptr;
  if (!root) return;
  m_info.Init(root);
  // Pairs of control id and info column; from 4 on, each check box is followed by its length. Info
  // columns 1 and 2 are not bound here.
  const std::pair<int, int> bindings[] = {{kName, 0},   {kLength, 3},  {kCheckY, 4},  {kLengthY, 5},
                                          {kCheckZ, 6}, {kLengthZ, 7}, {kCheckLt, 8}, {kLengthLt, 9}};
  for (const auto& [id, column] : bindings) m_formData.BindSpreadInfo(id, &m_info, column);
  // The group box only keeps the tool bar's place.
  if (CWnd* place = GetDlgItem(kToolBarPlace)) place->ShowWindow(SW_HIDE);
  FillTree();
  EnableLengths();
}

void CTreGeometriView::OnInitialUpdate() {
  CZebAlfaFormView::OnInitialUpdate();
  CWnd* place = GetDlgItem(kToolBarPlace);
  static constexpr UINT kButtons[] = {kEditProfil, kUseProfil, 26216};
  const DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOOLTIPS | CBRS_FLYBY;
  // The m_hWnd test keeps a repeated initial update from creating the bar twice, and the first
  // step that fails skips the placing.
  if (place && !m_toolBar.m_hWnd && m_toolBar.Create(this, style, kToolBarId) &&
      m_toolBar.LoadBitmap(kToolBarResource) && m_toolBar.SetButtons(kButtons, 3)) {
    // At the group box's left and bottom edge.
    CRect box;
    place->GetWindowRect(&box);
    ScreenToClient(&box);
    CSize size = m_toolBar.CalcFixedLayout(FALSE, TRUE);
    size.cy += 6;
    // The bar stands on the box's bottom edge, so extra height moves its top upwards: bottom 200
    // and layout height 22 give a bar 28 high from 172.
    m_toolBar.SetWindowPos(nullptr, box.left, box.bottom - size.cy, size.cx, size.cy,
                           SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  }
  EnableLengths();
}

void CTreGeometriView::FillTree(CProLibProfilKjoringRec* closing) {
  CTreGeomValgTreeCtrl* tree = GetTree();
  if (!tree || !tree->m_hWnd) return;
  m_choice.Fill(closing);
  // Drops the remembered selection along with the old items. If the section is found and selected
  // below, the tree's TVN_SELCHANGED brings OnNotify to set it again.
  m_choice.ClearCurrent();
  m_choice.UpdateImages();
  // The section is often the same as before the refill, which a plain call would take as nothing
  // to do; TRUE gets it selected among the new items.
  SelectGeometryProfil(TRUE);
}

// Returns what the geometry reports through chosen, and FALSE without a geometry or profile. The
// controls are refreshed and the tree item selected whatever chosen says; a profile that is not in
// the tree leaves the selection alone.
BOOL CTreGeometriView::ChooseProfil(CProLibProfil* profile) {
  auto* document = dynamic_cast<CZebDocument*>(GetDocument());
  CPelmoAnalVnRec* root = document ? AsPelmoAnalVnRec(document->GetRunRecord()) : nullptr;
  CTreGeomVnRec* geometry = root ? root->GetGeometry() : nullptr;
  if (!geometry || !profile) return FALSE;
  BOOL chosen = FALSE;
  geometry->ChooseProfil(profile, nullptr, chosen);
  m_formData.SendToControls(VNM_REFRESH, 0, 0);
  if (HTREEITEM item = m_choice.FindProfilItem(profile)) {
    GetTree()->SelectItem(item);
    GetTree()->EnsureVisible(item);
  }
  return chosen;
}

void CTreGeometriView::EnableLengths() {
  const std::pair<int, int> pairs[] = {{kCheckY, kLengthY}, {kCheckZ, kLengthZ}, {kCheckLt, kLengthLt}};
  for (const auto& [check, length] : pairs) {
    auto* box = dynamic_cast<CButton*>(GetDlgItem(check));
    // A missing check box counts as unchecked, so its length field is disabled.
    if (CWnd* edit = GetDlgItem(length)) edit->EnableWindow(box && box->GetCheck() == BST_CHECKED);
  }
}

// The three table hints concern the profile tree alone and return without reaching the base class;
// any other hint is an ordinary document update.
void CTreGeometriView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
  if (lHint == CProLibTableManager::kHintProfilesChanged) {
    m_choice.Refresh();
    return;
  }
  if (lHint == CProLibTableManager::kHintTableClosing || lHint == CProLibTableManager::kHintTableActivated) {
    auto* table = dynamic_cast<CZebDocument*>(pHint);
    CProLibProfilKjoringRec* root =
        table ? CProLibProfilKjoringRec::FromObject(table->GetRunRecord()) : nullptr;
    // Only a closing table is handed on; for an activated one the argument is null, although its
    // record was looked up.
    FillTree(lHint == CProLibTableManager::kHintTableClosing ? root : nullptr);
    return;
  }
  CZebAlfaFormView::OnUpdate(pSender, lHint, pHint);
  EnableLengths();
  // The section may have changed elsewhere (undo, paste).
  SelectGeometryProfil();
}

BOOL CTreGeometriView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  auto* hdr = reinterpret_cast<NMHDR*>(lParam);
  if (hdr && static_cast<int>(hdr->idFrom) == kTree && GetTree()) {
    // A selection change is only noted and then passed to the base class; the document keeps its
    // section until a double click, Enter or the use command.
    if (hdr->code == TVN_SELCHANGED) {
      // A profile remembers its table too; a table only itself.
      m_choice.OnSelection(TRUE);
    } else if ((hdr->code == NM_DBLCLK || hdr->code == NM_RETURN) &&
               m_choice.ProfilOf(GetTree()->GetSelectedItem())) {
      // A double click or Enter on a profile makes it the section.
      m_choice.OnSelection(TRUE);
      ChooseProfil(m_choice.GetCurrentProfil());
      *pResult = 1;
      // The non-zero result tells the tree control to skip its own handling of the double click or
      // key.
      return TRUE;
    }
  }
  return CZebAlfaFormView::OnNotify(wParam, lParam, pResult);
}

LRESULT CTreGeometriView::OnRefreshLengths(WPARAM, LPARAM) {
  m_formData.SendToControls(VNM_REFRESH, 0, 0);
  // Must follow the refresh, because it reads the check boxes on the form and not the record.
  EnableLengths();
  SelectGeometryProfil();
  return 0;
}

// The id is not needed, as all three boxes are read again.
void CTreGeometriView::OnCheck(UINT) { EnableLengths(); }

void CTreGeometriView::OnUseProfil() {
  if (CProLibProfil* profile = m_choice.GetCurrentProfil()) ChooseProfil(profile);
}

void CTreGeometriView::OnUpdateUseProfil(CCmdUI* pCmdUI) {
  // Tests only the tree's choice, as OnUseProfil does; ChooseProfil checks for a geometry itself.
  pCmdUI->Enable(m_choice.GetCurrentProfil() != nullptr);
}

void CTreGeometriView::OnEditProfil() {
  auto* document = dynamic_cast<CZebDocument*>(GetDocument());
  CPelmoAnalVnRec* root = document ? AsPelmoAnalVnRec(document->GetRunRecord()) : nullptr;
  auto* geometry = root ? dynamic_cast<CPelmGeomRec*>(root->GetGeometry()) : nullptr;
  if (!geometry) return;
  // The record makes the dialog and may return none; the unique_ptr deletes it once DoModal has
  // returned.
  if (std::unique_ptr<CDialog> dialog = geometry->CreateProfileDialog()) dialog->DoModal();
}

void CTreGeometriView::OnUpdateEditProfil(CCmdUI* pCmdUI) {
  auto* document = dynamic_cast<CZebDocument*>(GetDocument());
  CPelmoAnalVnRec* root = document ? AsPelmoAnalVnRec(document->GetRunRecord()) : nullptr;
  CTreGeomVnRec* geometry = root ? root->GetGeometry() : nullptr;
  pCmdUI->Enable(geometry && geometry->HasProfil() && GetPelmoViewClasses().createProfileDialog != nullptr);
}

BOOL CTreGeometriView::OnCmdMsg(UINT nID, int nCode, void* pExtra, CCmdHandlerInfo* pHandlerInfo) {
  // The table commands come first, for state queries as well as for the commands, so an id handled
  // there does not reach this view's message map.
  if (m_tableCommands.OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  return CZebAlfaFormView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// --- Following the document -------------------------------------------------------------------------------

LRESULT CTreGeometriView::OnTreeBeginUpdate(WPARAM wParam, LPARAM lParam) {
  m_bUpdating = TRUE;
  return OnBeginUpdate(wParam, lParam);
}

LRESULT CTreGeometriView::OnTreeEndUpdate(WPARAM wParam, LPARAM lParam) {
  // Cleared first, since the plain SelectGeometryProfil call below returns at once while the flag
  // is set.
  m_bUpdating = FALSE;
  const LRESULT result = OnEndUpdate(wParam, lParam);
  // The section a run ended on (none moves when a failed run is put back).
  SelectGeometryProfil();
  return result;
}

LRESULT CTreGeometriView::OnItemStateChanged(WPARAM, LPARAM) {
  // The items stand for table data, not for this document's links: every
  // image is refreshed.
  if (!m_bUpdating) m_choice.UpdateImages();
  return 0;
}

// Suppose section A is in use and the user selects B in the tree, then edits a length: the section
// is still A, equal to m_pFollowed, so B stays selected. If an undo brings back section C, the two
// differ and C is selected. FillTree passes TRUE to skip both tests.
void CTreGeometriView::SelectGeometryProfil(BOOL always) {
  CPelmGeomRec* geometry = GeometryOf(GetDocument());
  CProLibProfil* profile = geometry ? geometry->GetProfil() : nullptr;
  // Only a section that changed moves the selection: the user's own
  // selection in the tree stays through other edits. During a run (an
  // update) the tree waits for the section the run ends on.
  if (!always && (profile == m_pFollowed || m_bUpdating)) return;
  // Stored before the tree is checked, and null is stored too, so choosing the same profile again
  // after the section was cleared counts as a change.
  m_pFollowed = profile;
  CTreGeomValgTreeCtrl* tree = GetTree();
  if (!profile || !tree || !tree->m_hWnd) return;
  // The tree is searched for the result of FindTableProfil; the pointer from GetProfil serves only
  // to detect a change.
  HTREEITEM item = m_choice.FindProfilItem(geometry->FindTableProfil());
  // An item already selected is left alone, so the tree does not scroll back to it.
  if (item && tree->GetSelectedItem() != item) {
    tree->SelectItem(item);
    tree->EnsureVisible(item);
  }
}
