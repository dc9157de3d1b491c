#include "beam/ui/views/TBasKBListAlfaView.h"

#include "framework/data/VnDataSource.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "platform/gui/CmdUI.h"

IMPLEMENT_DYNAMIC(CTBasKBListAlfaView, CObjectListView)

CTBasKBListAlfaView::CTBasKBListAlfaView(UINT nIDTemplate) : CObjectListView(nIDTemplate, TRUE) {}
CTBasKBListAlfaView::~CTBasKBListAlfaView() = default;

int CTBasKBListAlfaView::GetRowCount() {
  CVnSpreadInfo* info = GetSpreadInfo();
  CVnDataSource* source = info ? info->GetSource() : nullptr;
  return source ? source->GetRecordCount() : 0;
}

void CTBasKBListAlfaView::OnUpdateNavigate(CCmdUI* pCmdUI) {
  const int n = GetRowCount();
  const int r = GetActiveRow();
  BOOL enable = FALSE;
  if (n > 0) {
    switch (pCmdUI->m_nID) {
      case kNavPrevious:
        enable = r > 0;
        break;
      case kNavEdit:
        enable = r >= 0 && r < n;
        break;
      case kNavNext:
        enable = r >= 0 && r < n - 1;
        break;
      default:
        break;
    }
  }
  pCmdUI->Enable(enable);
}
