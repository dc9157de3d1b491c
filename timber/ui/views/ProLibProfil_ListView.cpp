/*
 * Does for a grid of profiles what the item view does for one: passes links and tree choices to
 * the virtual BindSource, and lets new and delete through only while the document's run record
 * says it may be changed. BindSource and UpdateReadOnly are empty here, so derived views supply
 * the binding and the choice of editable fields.
 */
#include "timber/ui/views/ProLibProfil_ListView.h"

#include "framework/data/VnMessages.h"
#include "framework/data/binding/VnChangeView.h"
#include "platform/gui/CmdUI.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/library/ProLibProfilTabellHolder.h"
#include "timber/ui/VnProLibProfilDoc.h"

IMPLEMENT_DYNAMIC(CProLibProfil_ListView, CObjectListView)

BEGIN_MESSAGE_MAP(CProLibProfil_ListView, CObjectListView)
ON_MESSAGE(VNM_SHOWRECORD, OnShowRecord)
END_MESSAGE_MAP()

CProLibProfil_ListView::CProLibProfil_ListView(UINT nIDTemplate) : CObjectListView(nIDTemplate, TRUE) {}

CProLibProfil_ListView::~CProLibProfil_ListView() = default;

void CProLibProfil_ListView::UpdateReadOnly() {}

BOOL CProLibProfil_ListView::BindSource(CVnDataSource*) { return FALSE; }

BOOL CProLibProfil_ListView::AttachSource(CVnChangeView* pLink) {
  // A null link or a link without a source gives FALSE and leaves the binding alone.
  return pLink && pLink->GetSource() ? BindSource(pLink->GetSource()) : FALSE;
}

LRESULT CProLibProfil_ListView::OnShowRecord(WPARAM, LPARAM lParam) {
  auto* record = reinterpret_cast<CVnRecord*>(lParam);
  // The record must be the table's holder; a single profile is refused here, while the item view
  // takes just that.
  return record && record->IsKindOf(RUNTIME_CLASS(CProLibProfilTabellHolder)) ? BindSource(record) : FALSE;
}

CProLibProfilKjoringRec* CProLibProfil_ListView::GetTableRoot() const {
  auto* document = dynamic_cast<CVnProLibProfilDoc*>(GetDocument());
  return document ? document->GetTableRoot() : nullptr;
}

BOOL CProLibProfil_ListView::IsTableModifiable() const {
  CProLibProfilKjoringRec* root = GetTableRoot();
  // Without a table document there is no run record, and the table counts as locked.
  return root && root->IsModifiable();
}

void CProLibProfil_ListView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
  // The base class handles the hint first, so the editable fields are decided on an updated view.
  CObjectListView::OnUpdate(pSender, lHint, pHint);
  // Hint 32807 names the control that has just stored its value: the
  // control stays (the user goes on using it).
  if (lHint == CVnProLibProfilDoc::kHintEditingSwitched) UpdateReadOnly();
}

void CProLibProfil_ListView::OnUpdateNavigate(CCmdUI* pCmdUI) {
  // A locked table ends the matter here, so the base class cannot enable the two buttons again.
  // Other commands go on to it untouched.
  if ((pCmdUI->m_nID == kNavNew || pCmdUI->m_nID == kNavDelete) && !IsTableModifiable()) {
    pCmdUI->Enable(FALSE);
    return;
  }
  CObjectListView::OnUpdateNavigate(pCmdUI);
}

void CProLibProfil_ListView::OnNavNew() {
  // On a locked table the command does nothing and gives no message.
  if (IsTableModifiable()) CObjectListView::OnNavNew();
}

void CProLibProfil_ListView::OnNavDelete() {
  if (IsTableModifiable()) CObjectListView::OnNavDelete();
}
