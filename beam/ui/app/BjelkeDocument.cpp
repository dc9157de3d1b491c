/*
 * Keeps a beam document's statics record, its calculation state and its data tree in step.
 * Creating or opening a document settles the record first, so that views start from consistent
 * values. The input branch of the tree has to be filled before the results branch, which looks up
 * the model item and hangs beneath it. Tree items stand on view links to records, told apart by an
 * index, so one record or list can appear in several places. A calculation's flags decide which
 * results are shown, and clearing them leaves the results branch without content to build.
 */
#include "beam/ui/app/BjelkeDocument.h"

#include <utility>

#include "beam/statics/BeamCalcFlags.h"
#include "beam/statics/BeamStrings.h"
#include "beam/statics/LodvBerRec.h"
#include "beam/statics/LodviVnRec.h"
#include "beam/ui/app/BeamWindowAudit.h"
#include "beam/ui/app/BjelkeApp.h"
#include "beam/ui/app/LoadPlaceAudit.h"
#include "beam/ui/app/SelfWeightAudit.h"
#include "beam/ui/dialogs/LodvBerDial.h"
#include "beam/ui/dialogs/LodvUtsDial.h"
#include "framework/data/VnMessages.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/binding/ZebListNode.h"
#include "framework/data/undo/UserAction.h"
#include "framework/ui/TreeViewEx.h"
#include "framework/ui/VnViewAudit.h"
#include "platform/base/Archive.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CmdUI.h"

IMPLEMENT_SERIAL(CBjelkeDocument, CZebDocument, 510)

BEGIN_MESSAGE_MAP(CBjelkeDocument, CZebDocument)
ON_COMMAND(CBjelkeDocument::kPrintContentsCommand, OnPrintContents)
ON_UPDATE_COMMAND_UI(CBjelkeDocument::kPrintContentsCommand, OnUpdatePrintContents)
END_MESSAGE_MAP()

namespace {

// Texts of the data tree.
constexpr UINT kIdsLoadCases = 1105;
constexpr UINT kIdsCombinations = 1159;
constexpr UINT kIdsResults = 1300;
constexpr UINT kIdsExtremes = 1271;
constexpr UINT kIdsSupportUls = 1302;
constexpr UINT kIdsSupportSls = 1303;

// The link of the source at the index, put into the chain under the parent
// link when it is not in it yet, and its item under the parent item.
CTreeItemRef AddItem(CTreeViewEx* view, const CTreeItemRef& parent, UINT textId, int image, int selected,
                     CVnDataSource* source, int index) {
  // Stays a null item when no link can be had. The index keeps apart the links of one source: the
  // root record serves the model item with 0, the loads with 1, the results with 2 and the
  // extremes with 3.
  CTreeItemRef item;
  if (CVnChangeView* link = CVnChangeView::LinkUnder(parent.GetObject(), source, index))
    view->InsertItem(item, LoadString(textId), image, selected, link, parent);
  return item;
}

// A list item's children: one per record, the text from the record column.
void BuildList(const CTreeItemRef& item, CVnDataSource* owner, CVnRecordList* list, int textColumn,
               int childImage, int childIndex) {
  // An item without a list node, or a missing list, is left without children.
  auto* node = dynamic_cast<CZebListNode*>(item.GetNode());
  if (!node || !list) return;
  // List and text column are set before the children are built, since BuildChildren receives
  // neither as an argument.
  node->CreateSpreadInfo(owner, list);
  node->SetTextColumn(textColumn, 0);
  node->BuildChildren(childImage, TRUE, childIndex, -1);
}

}  // namespace

CBjelkeDocument::CBjelkeDocument() : CBjelkeDocument(new CLodviVnRec) {}

// Takes over the record, which must not be null: it is used right after SetRunRecord.
CBjelkeDocument::CBjelkeDocument(CLodviVnRec* root) {
  SetRunRecord(root);
  root->AttachToList(nullptr);
  // The check of the views (when on) derives the self-weight afresh, and
  // reads the loads' places and what the grids and buttons name from the
  // records on their own.
  CVnViewAudit::AddDocumentCheck(&CSelfWeightAudit::Check);
  CVnViewAudit::AddDocumentCheck(&CLoadPlaceAudit::Check, CLoadPlaceAudit::kName);
  CVnViewAudit::AddWindowCheck(&CBeamWindowAudit::CheckReferenceCells, CBeamWindowAudit::kReferenceCells);
  CVnViewAudit::AddWindowCheck(&CBeamWindowAudit::CheckListButtons, CBeamWindowAudit::kListButtons);
}

// A later document may get the same address, so nothing kept under this one should outlast it.
CBjelkeDocument::~CBjelkeDocument() { CLoadPlaceAudit::Forget(this); }

// Looks the record up afresh on each call and gives null when the run record is missing or of
// another kind, so callers test it.
CLodviVnRec* CBjelkeDocument::GetBeamRoot() const { return AsLodviVnRec(GetRunRecord()); }

CVnChangeView* CBjelkeDocument::GetTreeRootLink() const {
  return dynamic_cast<CVnChangeView*>(GetTreeObject());
}

BOOL CBjelkeDocument::IsDesignModel() {
  CLodviVnRec* root = GetBeamRoot();
  return root && root->IsDesignModel();
}

// --- The framework's document ------------------------------------------------------------------

void CBjelkeDocument::Serialize(CArchive& ar) {
  // The base class goes first, because the record it loads is what the beam kind is read from.
  // Reading only a file's header leaves the application's model type alone.
  CZebDocument::Serialize(ar);
  CLodviVnRec* root = GetBeamRoot();
  if (ar.IsLoading() && root && !IsHeaderOnly()) {
    if (CBjelkeApp* app = GetBjelkeApp()) app->SetModelType(root->GetBeamKind());
  }
}

BOOL CBjelkeDocument::OnNewDocument() {
  if (!CZebDocument::OnNewDocument()) return FALSE;
  CLodviVnRec* root = GetBeamRoot();
  if (!root) return FALSE;
  CBjelkeApp* app = GetBjelkeApp();
  const int model = app ? app->GetModelType() : CLodviVnRec::kGeneralBeam;
  root->InitNewModel(model);
  // Starts from the application's title so that a model for which GetModelTitle has no text keeps
  // it. Model 0 replaces it with string 5073.
  std::string title = app ? app->GetModelTitleText() : std::string();
  if (app) {
    app->GetModelTitle(model, title);
    app->SetModelTitleText(title);
  } else if (model == CLodviVnRec::kGeneralBeam) {
    title = LoadString(CBjelkeApp::kStaticsTitleId);
  }
  m_strModelTitle = title;
  SetTitle(title);
  root->m_strTitle = title;
  // Comes after the model and title are filled in, so that an untouched new document does not
  // count as changed.
  SetModifiedFlag(FALSE);
  // A document without a template (made by hand) has no window to open.
  return !GetDocTemplate() || CreateFirstFrame();
}

BOOL CBjelkeDocument::OnOpenDocument(const char* path) {
  if (!CZebDocument::OnOpenDocument(path)) return FALSE;
  // A document whose record is not a beam's still opens, just without the alignment.
  if (!GetBeamRoot()) return TRUE;
  BOOL aligned = FALSE;
  // Each begin message needs its end message, also when the alignment throws; hence the catch that
  // sends it and throws on. The action object is gone before either end message is sent, since its
  // scope closes first.
  SendMessageToViews(VNM_BEGINCHANGE, 0, 0);
  try {
    // A file written while its derived inputs did not follow (a self-weight
    // of the sections before) is put right. Not an edit of the user's to
    // undo: the file's values were never right.
    CUserAction unrecorded(this, CUserAction::kUnrecorded);
    aligned = AlignDerivedInputs();
  } catch (...) {
    SendMessageToViews(VNM_ENDCHANGE, 0, 0);
    throw;
  }
  SendMessageToViews(VNM_ENDCHANGE, 0, 0);
  if (aligned) {
    // With the flags at 0 FillResultTree builds nothing, so results of the old weight do not
    // appear until a new calculation. The changed mark lets the corrected values be saved.
    KeepCalcFlags(0);
    SetModifiedFlag(TRUE);
  }
  return TRUE;
}

BOOL CBjelkeDocument::ShowCalculationDialog() {
  // Declared before the dialog so that it is destroyed after it: the suspension covers the
  // dialog's whole life.
  CUserAction hold(this, CUserAction::kUnrecorded);
  CLodvBerDial dialog;
  dialog.SetVnDocument(this);
  return dialog.DoModal() == IDOK;
}

DWORD CBjelkeDocument::RunCalculation() {
  // A failed input check returns 0, the same value that OnCalculated reports as a calculation that
  // could not be done.
  if (!CheckInput()) return 0;
  return RunBeamCalculation(this);
}

void CBjelkeDocument::OnCalculated(DWORD result) { ReportBeamCalculation(result); }

BOOL CBjelkeDocument::CheckInput() { return CheckBeamCalculationInput(this); }

std::string CBjelkeDocument::GetMissingInputText() {
  CLodviVnRec* root = GetBeamRoot();
  if (!root) return {};
  // The texts of the statics check.
  const std::pair<CVnRecordList*, UINT> needed[] = {{root->GetNodes(), BeamStrings::kNoSpansOrNodes},
                                                    {root->GetBars(), BeamStrings::kNoSpansOrNodes},
                                                    {root->GetGeometries(), BeamStrings::kNoGeometries},
                                                    {root->GetLoadCases(), BeamStrings::kNoLoadCases},
                                                    {root->GetCombinations(), BeamStrings::kNoCombinations}};
  // The order of the table decides which text is given, and a missing list counts as empty. With
  // supports present but neither spans nor load cases, the text about spans or nodes comes first.
  // An empty answer means that nothing is missing or that there is no beam record.
  for (const auto& [list, id] : needed)
    if (!list || list->GetRecordCount() == 0) return LoadString(id);
  return {};
}

// --- The data tree ------------------------------------------------------------------------------

void CBjelkeDocument::FillDataTree(CObject* treeView) {
  auto* view = dynamic_cast<CTreeViewEx*>(treeView);
  CLodviVnRec* root = GetBeamRoot();
  if (!view || !root) return;
  // The other items hang under this link, so without it the tree stays empty.
  CVnChangeView* rootLink = TakeTreeRootLink();
  if (!rootLink) return;
  CTreeItemRef model;
  // The text number is 5073 plus the beam kind, so the titles must lie in the string table in the
  // order of the kinds: kind 0 takes 5073, kind 1 would take 5074.
  view->InsertItem(model, LoadString(CBjelkeApp::kStaticsTitleId + static_cast<UINT>(root->GetBeamKind())), 1,
                   2, rootLink, CTreeItemRef());
  // The material item stands on the first record of its list, not on the list, and so has no
  // children.
  CVnRecordList* material = root->GetMaterialList();
  AddItem(view, model, BeamStrings::kMaterial, 10, 11, material ? material->GetRecordAt(0) : nullptr, 0);
  CTreeItemRef geometry = AddItem(view, model, BeamStrings::kGeometry, 4, 5, root->GetBars(), 0);
  AddItem(view, geometry, BeamStrings::kMainGeometry, 13, 14, root->GetNodes(), 0);
  CTreeItemRef geometries =
      AddItem(view, geometry, BeamStrings::kGeometries, 16, 17, root->GetGeometries(), 0);
  BuildList(geometries, root, root->GetGeometries(), 0, 20, 0);
  CTreeItemRef columns = AddItem(view, geometry, BeamStrings::kColumns, 22, 23, root->GetColumns(), 0);
  BuildList(columns, root, root->GetColumns(), 0, 26, 0);
  CTreeItemRef loads = AddItem(view, model, BeamStrings::kLoads, 4, 5, root, 1);
  CTreeItemRef cases = AddItem(view, loads, kIdsLoadCases, 28, 29, root->GetLoadCases(), 0);
  // The text column differs by list: load cases show column 2, combinations column 1,
  // cross-sections and columns column 0. A change to a record's column order has to be followed
  // here.
  BuildList(cases, root, root->GetLoadCases(), 2, 32, 0);
  CTreeItemRef combinations = AddItem(view, loads, kIdsCombinations, 34, 35, root->GetCombinations(), 0);
  BuildList(combinations, root, root->GetCombinations(), 1, 38, 0);
}

DWORD CBjelkeDocument::FillResultTree(CObject* treeView) {
  auto* view = dynamic_cast<CTreeViewEx*>(treeView);
  CLodviVnRec* root = GetBeamRoot();
  const DWORD flags = GetCalcFlags();
  if (!view || !root || flags == 0) return 0;
  // At least one combination of either limit state is needed besides finished statics. With only
  // ultimate combinations the branch shows section forces, ultimate support results and single
  // combinations; displacements also need the deflection flag and a serviceability combination.
  const BOOL uls = root->HasUlsCombination();
  const BOOL sls = root->HasSlsCombination();
  if (!(flags & BeamCalcFlags::kStaticsDone) || !(uls || sls)) return 0;
  // The model item must already be in this view, so FillDataTree has to run first; otherwise 0 is
  // returned and nothing is built.
  CVnChangeView* rootLink = GetTreeRootLink();
  CTreeItemRef model = rootLink ? view->FindItemByObject(rootLink) : CTreeItemRef();
  if (model.IsNull()) return 0;
  // A branch already shown is built anew: the flags may have changed what
  // it holds.
  if (m_pResultLink) {
    // The link may be held by another tree only, in which case this view has no old item to
    // delete.
    CTreeItemRef old = view->FindItemByObject(m_pResultLink);
    if (!old.IsNull()) old.Delete();
  }
  CTreeItemRef results = AddItem(view, model, kIdsResults, 4, 5, root, 2);
  CTreeItemRef extremes = AddItem(view, results, kIdsExtremes, 4, 5, root, 3);
  CTreeItemRef forces = AddItem(view, extremes, BeamStrings::kSectionForces, 40, 41, root->GetBars(), 1);
  BuildList(forces, root, root->GetBars(), 4, 41, 0);
  if ((flags & BeamCalcFlags::kDeflectionsDone) && sls)
    AddItem(view, extremes, BeamStrings::kDisplacements, 43, 44, root->GetBars(), 2);
  // Both support items use the node list; indexes 1 and 2 give them separate links, and 0 already
  // belongs to the main geometry.
  if (uls) AddItem(view, extremes, kIdsSupportUls, 46, 47, root->GetNodes(), 1);
  if (sls) AddItem(view, extremes, kIdsSupportSls, 46, 47, root->GetNodes(), 2);
  CTreeItemRef single =
      AddItem(view, results, BeamStrings::kSingleCombinations, 34, 35, root->GetCombinations(), 1);
  // The children take index 1 because the same combinations already stand in the input branch with
  // index 0.
  BuildList(single, root, root->GetCombinations(), 1, 38, 1);
  single.SetCheck(TRUE);
  // The 2 must match the index given to the results item above, or RemoveResultTree would look for
  // the wrong item. The pointer is only borrowed from the chain.
  m_pResultLink = root->GetChangeView(2, TRUE);
  return flags;
}

void CBjelkeDocument::RemoveResultTree(CObject* treeView) {
  auto* view = dynamic_cast<CTreeViewEx*>(treeView);
  if (!m_pResultLink) return;
  if (view) {
    CTreeItemRef item = view->FindItemByObject(m_pResultLink);
    if (!item.IsNull()) item.Delete();
  }
  // Counted after this view's item is gone. With two trees showing the branch, the first call
  // finds one node left and keeps the link; the second finds none and goes on to remove it.
  if (m_pResultLink->GetTreeNodeCount() > 0) return;
  // The member is cleared before the link is removed, because removal deletes the object and
  // GetResultLink must not hand out a dead pointer.
  CVnChangeView* link = m_pResultLink;
  m_pResultLink = nullptr;
  // The branch hangs in the tree root's chain, which owns its links: taking
  // it out of the chain deletes it.
  if (CVnChangeView* rootLink = GetTreeRootLink()) rootLink->RemoveLink(link);
}

// --- Commands ---------------------------------------------------------------------------------

void CBjelkeDocument::OnPrintContents() {
  if (!GetBeamRoot()) return;
  CLodvUtsDial dialog;
  dialog.SetVnDocument(this);
  dialog.DoModal();
}

// Uses the same condition as the command, which does nothing without a beam record.
void CBjelkeDocument::OnUpdatePrintContents(CCmdUI* pCmdUI) { pCmdUI->Enable(GetBeamRoot() != nullptr); }
