/*
 * Links document updates to repainting. OnUpdate sends selected hints to the view's own window as
 * messages, and the message map here answers four data messages by invalidating the view. Of the
 * forwarded hints only VNM_DATAREPLACED is in that map; the others have an effect only where a
 * derived view handles them.
 */
#include "framework/output/VnOutputView.h"

#include "framework/data/KjoringRecord.h"
#include "framework/data/VnMessages.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnSpreadInfo.h"

IMPLEMENT_DYNAMIC(CVnOutputView, CView)

BEGIN_MESSAGE_MAP(CVnOutputView, CView)
ON_MESSAGE(VNM_RECORDUPDATED, OnDataChanged)
ON_MESSAGE(VNM_RECORDCHANGED, OnDataChanged)
ON_MESSAGE(VNM_ROWSCHANGED, OnDataChanged)
ON_MESSAGE(VNM_DATAREPLACED, OnDataChanged)
END_MESSAGE_MAP()

CVnOutputView::CVnOutputView() = default;

CVnOutputView::~CVnOutputView() = default;

void CVnOutputView::OnUpdate(CView*, LPARAM lHint, CObject* pHint) {
  switch (lHint) {
    case VNM_SETMODIFIED:  // 32785, data changed
    case VNM_DATAREPLACED:
    case VNM_HINT32810:
    case VNM_UNDONE:
    case VNM_TREECHANGED:
      // Sent, not posted, so the handler finishes before OnUpdate returns and the hint object need
      // not outlive the update.
      SendMessage(static_cast<UINT>(lHint), 1, reinterpret_cast<LPARAM>(pHint));
      break;
    default:
      break;  // the view stays as it is
  }
}

int CVnOutputView::OnUpdateObject(CObject*) { return 1; }

LRESULT CVnOutputView::OnDataChanged(WPARAM, LPARAM) {
  Invalidate(TRUE);
  return 0;
}

// Must come before DefineSpreadColumn, which does nothing without a description. A second call
// replaces the description and so drops the columns defined in it.
void CVnOutputView::CreateSpreadInfo(CVnDataSource* pOwner, CVnDataSource* pSource) {
  m_pSpreadInfo = std::make_unique<CVnSpreadInfo>();
  m_pSpreadInfo->Init(pOwner);
  m_pSpreadInfo->SetSource(pSource);
}

void CVnOutputView::DefineSpreadColumn(int recordColumn, int gridColumn) {
  // The argument order is reversed here: SetColumn takes the grid column first.
  if (m_pSpreadInfo) m_pSpreadInfo->SetColumn(gridColumn, recordColumn, -1, nullptr);
}

CKjoringRecord* GetViewRunRecord(const CView* pView) {
  // The cast gives null for a document of another type as well as for none.
  auto* document = pView ? dynamic_cast<CZebDocument*>(pView->GetDocument()) : nullptr;
  return document ? document->GetKjoringRecord() : nullptr;
}
