/*
 * Binds a single profile to an item view and holds back new and delete while its table is locked.
 * A link and a choice in the tree both end in the virtual BindSource, which a derived view must
 * override to show anything. Whether the table may be changed is not stored but asked of the
 * document at each use, so the answer cannot go stale.
 */
#include "timber/ui/views/ProLibProfilView.h"

#include "framework/data/VnMessages.h"
#include "framework/data/VnRecord.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/ui/VnPaneFrame.h"
#include "platform/gui/CmdUI.h"
#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/library/ProLibProfilTabellHolder.h"
#include "timber/ui/VnProLibProfilDoc.h"

IMPLEMENT_DYNAMIC(CProLibProfilView, CObjectItemView)

BEGIN_MESSAGE_MAP(CProLibProfilView, CObjectItemView)
ON_MESSAGE(VNM_SHOWRECORD, OnShowRecord)
END_MESSAGE_MAP()

CProLibProfilView::CProLibProfilView(UINT nIDTemplate) : CObjectItemView(nIDTemplate, TRUE) {}

CProLibProfilView::~CProLibProfilView() = default;

void CProLibProfilView::UpdateReadOnly() {}

BOOL CProLibProfilView::BindSource(CVnDataSource*) { return FALSE; }

BOOL CProLibProfilView::AttachSource(CVnChangeView* pLink) {
  // BindSource is never called with null from here.
  return pLink && pLink->GetSource() ? BindSource(pLink->GetSource()) : FALSE;
}

LRESULT CProLibProfilView::OnShowRecord(WPARAM, LPARAM lParam) {
  auto* record = reinterpret_cast<CVnRecord*>(lParam);
  // The message may carry other records than profiles; those are turned down and the present
  // binding stays.
  return record && record->IsKindOf(RUNTIME_CLASS(CProLibProfil)) ? BindSource(record) : FALSE;
}

CProLibProfilKjoringRec* CProLibProfilView::GetTableRoot() const {
  auto* document = dynamic_cast<CVnProLibProfilDoc*>(GetDocument());
  // A missing document or one of another type gives null, which IsTableModifiable takes as not
  // changeable.
  return document ? document->GetTableRoot() : nullptr;
}

BOOL CProLibProfilView::IsTableModifiable() const {
  CProLibProfilKjoringRec* root = GetTableRoot();
  return root && root->IsModifiable();
}

void CProLibProfilView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
  CObjectItemView::OnUpdate(pSender, lHint, pHint);
  // Hint 32807 names the control that has just stored its value: the
  // control stays (the user goes on using it).
  if (lHint == CVnProLibProfilDoc::kHintEditingSwitched) UpdateReadOnly();
}

void CProLibProfilView::OnUpdateNavigate(CCmdUI* pCmdUI) {
  // Only these two are decided here, and only to switch them off. With a changeable table the base
  // class still has its say.
  if ((pCmdUI->m_nID == kNavNew || pCmdUI->m_nID == kNavDelete) && !IsTableModifiable()) {
    pCmdUI->Enable(FALSE);
    return;
  }
  CObjectItemView::OnUpdateNavigate(pCmdUI);
}

void CProLibProfilView::OnNavNew() {
  // Tested again when the command runs, since a button's state is only as fresh as its last
  // update.
  if (IsTableModifiable()) CObjectItemView::OnNavNew();
}

void CProLibProfilView::OnNavDelete() {
  if (IsTableModifiable()) CObjectItemView::OnNavDelete();
}

void CProLibProfilView::OnNavOverview() {
  CVnSpreadInfo* info = GetSpreadInfo();
  auto* profile = info ? dynamic_cast<CProLibProfil*>(info->GetSource()) : nullptr;
  CProLibProfilTabell* table = profile ? profile->GetTable() : nullptr;
  CProLibProfilTabellHolder* holder = table ? table->GetHolder() : nullptr;
  // Any missing link in the chain from spread info through profile and table to holder ends here.
  // The holder is shown, not the table, as it is what the list view accepts as its source.
  if (!holder) return;
  if (CVnPaneFrame* frame = CVnPaneFrame::FindFor(this)) frame->ShowSource(holder, 0);
}
