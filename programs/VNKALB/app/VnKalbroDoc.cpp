#include "programs/VNKALB/app/VnKalbroDoc.h"

#include "beam/statics/BeamStrings.h"
#include "beam/statics/LodvBerRec.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/binding/ZebListNode.h"
#include "framework/data/undo/UserAction.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/TreeViewEx.h"
#include "platform/base/StringTable.h"
#include "programs/VNKALB/KalbroStrings.h"
#include "programs/VNKALB/dialogs/KalbrBerDial.h"
#include "programs/VNKALB/dialogs/KalbrUtsDial.h"
#include "programs/VNKALB/records/KalbrBerRec.h"
#include "programs/VNKALB/records/KalbroCalcFlags.h"
#include "programs/VNKALB/records/KalbroVnRec.h"
#include "programs/VNKALB/records/KombKalbrList.h"
#include "programs/VNKALB/records/KombKalbrRec.h"
#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibUsedProfiles.h"

IMPLEMENT_SERIAL(CVnKalbroDoc, CBjelkeDocument, 510)

BEGIN_MESSAGE_MAP(CVnKalbroDoc, CVnKalbroDoc::Base)
ON_COMMAND(CBjelkeDocument::kPrintContentsCommand, OnOutputContents)
END_MESSAGE_MAP()

namespace {

constexpr int kUtilisationLink = 5;

}  // namespace

CVnKalbroDoc::CVnKalbroDoc() : Base(new CKalbroVnRec) {
  // A beam document open in two instances would lose the changes of one:
  // its file is locked while it is open.
  m_bLockFile = TRUE;
}

CVnKalbroDoc::~CVnKalbroDoc() = default;

CKalbroVnRec* CVnKalbroDoc::GetKalbroRoot() const { return AsKalbroVnRec(GetRunRecord()); }

BOOL CVnKalbroDoc::OnSaveDocument(const char* path) {
  {
    // Nothing of this changes an input of the results.
    CHousekeepingScope housekeeping(this);
    if (CVnUndoList* undo = GetUndoList()) undo->Clear();
    // The copies of profiles no section uses any more (those sizing passed
    // by, those chosen and left) are not written; the results stay valid.
    RemoveUnusedProfiles(GetRunRecord());
  }
  return Base::OnSaveDocument(path);
}

BOOL CVnKalbroDoc::ShowCalculationDialog() {
  CKalbroVnRec* root = GetKalbroRoot();
  if (!root || !root->IsDesignModel()) return Base::ShowCalculationDialog();
  CUserAction hold(this, CUserAction::kUnrecorded);
  CKalbrBerDial dialog;
  dialog.SetVnDocument(this);
  return dialog.DoModal() == IDOK;
}

DWORD CVnKalbroDoc::RunCalculation() {
  const DWORD result = Base::RunCalculation();
  // The beam's calculation replaced flags 2 and 4; the design flag follows
  // the run too, so that no "design valid" stands over cleared records.
  if (result)
    SetCalcFlags((GetCalcFlags() & ~KalbroCalcFlags::kDesignDone) | (result & KalbroCalcFlags::kDesignDone));
  return result;
}

BOOL CVnKalbroDoc::HasValidResults() {
  CKalbroVnRec* root = GetKalbroRoot();
  const DWORD needed = root && root->IsDesignModel()
                           ? BeamCalcFlags::kStaticsDone | KalbroCalcFlags::kDesignDone
                           : BeamCalcFlags::kStaticsDone;
  return (GetCalcFlags() & needed) == needed;
}

UINT CVnKalbroDoc::GetStatusTextId() {
  if (GetCalcState() == CalcState::notCalculated) return BeamStrings::kResultsNotComputed;
  return Base::GetStatusTextId();
}

DWORD CVnKalbroDoc::FillResultTree(CObject* treeView) {
  ReleaseDesignLinks(treeView);
  const DWORD flags = Base::FillResultTree(treeView);
  auto* view = dynamic_cast<CTreeViewEx*>(treeView);
  CKalbroVnRec* root = GetKalbroRoot();
  if (!flags || !(flags & KalbroCalcFlags::kDesignDone) || !view || !root || !m_pResultLink) return flags;
  CTreeItemRef parent = view->FindItemByObject(m_pResultLink);
  if (parent.IsNull()) return flags;

  // "Utnyttelser": the design summary of the run record.
  m_pUtilisationLink = root->GetChangeView(kUtilisationLink, FALSE);
  if (m_pUtilisationLink) {
    if (!m_pUtilisationLink->GetParent())
      CVnChangeView::InsertLink(m_pResultLink, m_pUtilisationLink, nullptr);
    CTreeItemRef item;
    view->InsertItem(item, LoadString(KalbroStrings::kUtilisations), 58, 59, m_pUtilisationLink, parent);
  }

  // "Enkeltkombinasjoner": one child per ultimate combination with its
  // design pages.
  auto* combinations = dynamic_cast<CKombKalbrList*>(root->GetCombinations());
  m_pDesignCombinationsLink =
      combinations ? combinations->GetChangeView(CKombKalbrList::kDesignLink, FALSE) : nullptr;
  if (m_pDesignCombinationsLink) {
    if (!m_pDesignCombinationsLink->GetParent())
      CVnChangeView::InsertLink(m_pResultLink, m_pDesignCombinationsLink, m_pUtilisationLink);
    CTreeItemRef item;
    view->InsertItem(item, LoadString(BeamStrings::kSingleCombinations), 34, 35, m_pDesignCombinationsLink,
                     parent);
    if (auto* node = dynamic_cast<CZebListNode*>(item.GetNode())) {
      node->CreateSpreadInfo(root, combinations);
      node->SetTextColumn(CKombVnRec::kColName, 0);
      node->BuildChildren(59, TRUE, CKombKalbrRec::kUtilisationPage, 2);
    }
    item.SetCheck(TRUE);
  }
  return flags;
}

void CVnKalbroDoc::RemoveResultTree(CObject* treeView) {
  ReleaseDesignLinks(treeView);
  Base::RemoveResultTree(treeView);
}

void CVnKalbroDoc::ReleaseDesignLinks(CObject* treeView) {
  auto* view = dynamic_cast<CTreeViewEx*>(treeView);
  for (CVnChangeView** member : {&m_pDesignCombinationsLink, &m_pUtilisationLink}) {
    CVnChangeView* link = *member;
    if (!link) continue;
    if (view) {
      CTreeItemRef item = view->FindItemByObject(link);
      if (!item.IsNull()) item.Delete();
      // Deleting the selected item moves the selection, and the tree may
      // release the design links itself on that: take the member anew.
      link = *member;
      if (!link) continue;
    }
    if (link->GetTreeNodeCount() > 0) continue;
    *member = nullptr;
    // The links hang under the result branch in the tree root's chain,
    // which owns them: taking them out of the chain deletes them.
    if (CVnChangeView* rootLink = GetTreeRootLink()) rootLink->RemoveLink(link);
  }
}

BOOL CVnKalbroDoc::CheckUsedProfiles() {
  CKalbroVnRec* root = GetKalbroRoot();
  if (!root || !root->IsDesignModel()) return TRUE;
  CVnRecordList* used = root->GetUsedProfiles();
  BOOL all = TRUE;
  for (POSITION p = used ? used->GetHeadPosition() : nullptr; p;) {
    auto* profile = dynamic_cast<CProLibProfil*>(used->GetNext(p));
    if (profile && !FindTableProfil(profile)) all = FALSE;
  }
  return all;
}

void CVnKalbroDoc::OnOutputContents() {
  if (!GetKalbroRoot()) return;
  CKalbrUtsDial dialog;
  dialog.SetVnDocument(this);
  dialog.DoModal();
}
