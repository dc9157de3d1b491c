/*
 * Keeps a cross-section document around one root record, which the constructor creates and the
 * other methods reach through GetPelmoRoot. A new document gets its default records there, and
 * saving first removes the profiles no longer used. ShowCalculationDialog lets the root check the
 * input before the dialog opens, while RunCalculation runs the calculation record and sets the
 * flag that HasValidResults reads. FillDataTree shows the root's lists as tree items, each tied to
 * its data by a link.
 */
#include "programs/VNPELM/app/VnPelmoDoc.h"

#include "beam/statics/BeamStrings.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/binding/ZebListNode.h"
#include "framework/data/undo/UserAction.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/TreeViewEx.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CmdUI.h"
#include "programs/VNPELM/PelmoStrings.h"
#include "programs/VNPELM/dialogs/PelmoBerDial.h"
#include "programs/VNPELM/dialogs/PelmoUtsDial.h"
#include "programs/VNPELM/records/PelmGeomRec.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/records/PelmoBerRec.h"
#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibUsedProfiles.h"

// 510 is the schema number that serialization stores for this class; it is separate from the file
// format version the application sets.
IMPLEMENT_SERIAL(CVnPelmoDoc, CZebDocument, 510)

BEGIN_MESSAGE_MAP(CVnPelmoDoc, CVnTreBasisDoc<CZebDocument>)
ON_COMMAND(CVnPelmoDoc::kOutputContentsCommand, OnOutputContents)
ON_UPDATE_COMMAND_UI(CVnPelmoDoc::kOutputContentsCommand, OnUpdateOutputContents)
END_MESSAGE_MAP()

namespace {

constexpr UINT kIdsGeometry = 1192;
constexpr UINT kIdsLoadCases = 1232;

// The item of the source's link at the index under the parent item; the
// link joins the chain under the parent's link.
CTreeItemRef AddItem(CTreeViewEx* view, const CTreeItemRef& parent, UINT textId, int image, int selected,
                     CVnDataSource* source, int index, CVnChangeView* parentLink) {
  // Stays empty when LinkUnder gives no link: nothing is inserted then, and the caller gets an
  // empty item back.
  CTreeItemRef item;
  if (CVnChangeView* link = CVnChangeView::LinkUnder(parentLink, source, index))
    view->InsertItem(item, LoadString(textId), image, selected, link, parent);
  return item;
}

}  // namespace

CVnPelmoDoc::CVnPelmoDoc() {
  // A cross-section document open in two instances would lose the changes
  // of one: its file is locked while it is open.
  m_bLockFile = TRUE;
  auto* root = new CPelmoAnalVnRec;
  SetRunRecord(root);
  // The root stands at the top and belongs to no list, hence the null pointer.
  root->AttachToList(nullptr);
}

CVnPelmoDoc::~CVnPelmoDoc() = default;

CPelmoAnalVnRec* CVnPelmoDoc::GetPelmoRoot() const { return AsPelmoAnalVnRec(GetRunRecord()); }

BOOL CVnPelmoDoc::OnNewDocument() {
  if (!CZebDocument::OnNewDocument()) return FALSE;
  CPelmoAnalVnRec* root = GetPelmoRoot();
  if (!root) return FALSE;
  {
    // The default records are the new document's, not an edit to undo.
    CVnUndoSuspend suspend(GetUndoList());
    root->EnsureDefaultRecords(0);
  }
  m_strModelTitle.clear();
  root->m_strTitle = m_strModelTitle;
  // Comes after the default records and the title, so that a new document nobody has touched does
  // not count as changed.
  SetModifiedFlag(FALSE);
  // A document made without a template is complete without a window; otherwise the result depends
  // on the first frame.
  return !GetDocTemplate() || CreateFirstFrame();
}

BOOL CVnPelmoDoc::OnSaveDocument(const char* path) {
  {
    // Nothing of this changes an input of the results.
    CHousekeepingScope housekeeping(this);
    // Cleared before the removal below: an older step could otherwise lead the section back to a
    // profile that is no longer in the document. Saving therefore ends the undo history.
    if (CVnUndoList* undo = GetUndoList()) undo->Clear();
    // The copies of profiles the section no longer uses (those sizing passed
    // by, those chosen and left) are not written; the results stay valid.
    RemoveUnusedProfiles(GetRunRecord());
  }
  return CZebDocument::OnSaveDocument(path);
}

BOOL CVnPelmoDoc::ShowCalculationDialog() {
  CPelmoAnalVnRec* root = GetPelmoRoot();
  // FALSE covers a missing root and input that does not pass, in which case the dialog never
  // opens, as well as a dialog closed without OK.
  if (!root || !root->CheckInput(CPelmoAnalVnRec::kCheckAll)) return FALSE;
  // Declared before the dialog and alive until the return, so the whole of DoModal runs inside
  // this action.
  CUserAction hold(this, CUserAction::kUnrecorded);
  CPelmoBerDial dialog;
  dialog.SetVnDocument(this);
  return dialog.DoModal() == IDOK;
}

DWORD CVnPelmoDoc::RunCalculation() {
  CPelmoAnalVnRec* root = GetPelmoRoot();
  CVnRecordList* list = root ? root->GetCalculationList() : nullptr;
  // The calculation is the first record of its list. If the list or the record is missing, the
  // method returns 0 and leaves the flags alone.
  auto* calculation = dynamic_cast<CPelmoBerRec*>(list ? list->GetRecordAt(0) : nullptr);
  if (!calculation) return 0;
  const DWORD result = calculation->Run() ? CPelmoAnalVnRec::kResultsValid : 0;
  // Or-ed in, so the other calculation flags keep their state. The return value tells about this
  // run alone.
  SetCalcFlags(result | GetCalcFlags());
  return result;
}

BOOL CVnPelmoDoc::HasValidResults() { return (GetCalcFlags() & CPelmoAnalVnRec::kResultsValid) != 0; }

UINT CVnPelmoDoc::GetStatusTextId() {
  return GetCalcState() == CalcState::valid ? 0 : PelmoStrings::kResultsInvalid;
}

// TRUE also when there is nothing to check. The loop goes on after a miss, so with three profiles
// and the second missing all three are looked up and the answer is FALSE.
BOOL CVnPelmoDoc::CheckUsedProfiles() {
  CPelmoAnalVnRec* root = GetPelmoRoot();
  CVnRecordList* used = root ? root->GetUsedProfiles() : nullptr;
  BOOL all = TRUE;
  if (!used) return all;
  for (int i = 0; i < used->GetRecordCount(); ++i) {
    auto* profile = dynamic_cast<CProLibProfil*>(used->GetRecordAt(i));
    if (profile && !FindTableProfil(profile)) all = FALSE;
  }
  return all;
}

// --- The data tree --------------------------------------------------------------------------------

void CVnPelmoDoc::FillDataTree(CObject* treeView) {
  auto* view = dynamic_cast<CTreeViewEx*>(treeView);
  CPelmoAnalVnRec* root = GetPelmoRoot();
  if (!view || !root) return;
  CVnChangeView* rootLink = TakeTreeRootLink();
  if (!rootLink) return;
  CVnRecordList* results = root->GetResultList();
  // Asked before any item is added, since adding items can link the results. The answer decides
  // whether the details and strengths below get resultLink as their parent link or none.
  const BOOL linksNew = results && !results->GetChangeView(1, TRUE);
  CTreeItemRef top;
  view->InsertItem(top, LoadString(kRootTitle), 1, 2, rootLink, CTreeItemRef());
  AddItem(view, top, BeamStrings::kMaterial, 10, 11, root->GetMaterialList(), 0, rootLink);
  auto* geometry = dynamic_cast<CPelmGeomRec*>(root->GetGeometry());
  // The geometry gives the selected image, and the normal one lies just before it: without a
  // geometry the pair is 13 and 14.
  const int image = geometry ? geometry->GetListImage() : 14;
  AddItem(view, top, kIdsGeometry, image - 1, image, root->GetGeometryList(), 0, rootLink);
  AddItem(view, top, kIdsLoadCases, 25, 26, root->GetLoadCaseList(), 0, rootLink);
  CVnChangeView* resultLink = results ? results->GetChangeView(0, FALSE) : nullptr;
  CTreeItemRef resultItem = AddItem(view, top, PelmoStrings::kResults, 28, 29, results, 0, rootLink);
  AddItem(view, resultItem, PelmoStrings::kDetails, 28, 29, results, 1, linksNew ? resultLink : nullptr);
  AddItem(view, resultItem, PelmoStrings::kStrengths, 28, 29, results, 2, linksNew ? resultLink : nullptr);
}

// --- Commands ---------------------------------------------------------------------------------

void CVnPelmoDoc::OnOutputContents() {
  if (!GetPelmoRoot()) return;
  CPelmoUtsDial dialog;
  dialog.SetVnDocument(this);
  dialog.DoModal();
}

// Enabled under the same condition that OnOutputContents tests before it opens the dialog.
void CVnPelmoDoc::OnUpdateOutputContents(CCmdUI* pCmdUI) { pCmdUI->Enable(GetPelmoRoot() != nullptr); }
