/*
 * Keeps the drawn profile in step with its data by making the view itself the destination of a
 * spread column. OnUpdateObject gives the link's source both to the spread info, which connects
 * the view to changes, and to SetProfil, which picks what is painted. Later changes come back as
 * messages, and a source that goes away clears the pointer before anything is painted from it.
 */
#include "timber/ui/views/ProLibBibGrafView.h"

#include <memory>

#include "framework/data/KjoringRecord.h"
#include "framework/data/VnDataSource.h"
#include "framework/data/VnMessages.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/binding/VnMessageData.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/binding/VnWndDestination.h"
#include "timber/library/ProLibProfil.h"

IMPLEMENT_DYNCREATE(CProLibBibGrafView, CProLibGrafView)

BEGIN_MESSAGE_MAP(CProLibBibGrafView, CProLibGrafView)
ON_MESSAGE(VNM_RECORDUPDATED, OnValueChanged)
ON_MESSAGE(VNM_DISCONNECTSOURCE, OnSourceGone)
END_MESSAGE_MAP()

namespace {

// The column id that stands for every column of the source.
constexpr int kAllColumns = 0x7FFFFFFF;

}  // namespace

CProLibBibGrafView::CProLibBibGrafView() = default;

CProLibBibGrafView::~CProLibBibGrafView() {
  // The spread info holds this window, so it must let go before the view is gone.
  if (CVnSpreadInfo* info = GetSpreadInfo()) info->SetBoundWindow(nullptr);
}

int CProLibBibGrafView::OnUpdateObject(CObject* pHintObject) {
  auto* link = dynamic_cast<CVnChangeView*>(pHintObject);
  if (!link) {
    m_pProfil = nullptr;
    return FALSE;
  }
  CVnDataSource* source = link->GetSource();
  CVnSpreadInfo* info = GetSpreadInfo();
  // An info lacking a source or columns is not reused but made anew; otherwise changing the source
  // keeps the column and its destination.
  if (info && info->GetSource() && info->GetColumnCount() > 0) {
    info->SetSource(source);
  } else {
    CreateSpreadInfo(GetViewRunRecord(this), source);
    DefineSpreadColumn(kAllColumns, 0);
    if (CVnSpreadInfo* made = GetSpreadInfo()) {
      made->SetBoundWindow(this);
      made->SetColumnDestination(0, std::make_unique<CVnWndDestination>(this, kAllColumns));
    }
  }
  return SetProfil(source);
}

// This map is searched before the base class's, so OnRecordUpdated with its test for column 9 does
// not run in this view.
LRESULT CProLibBibGrafView::OnValueChanged(WPARAM wParam, LPARAM lParam) {
  return OnDataChanged(wParam, lParam);
}

LRESULT CProLibBibGrafView::OnSourceGone(WPARAM, LPARAM lParam) {
  auto* data = reinterpret_cast<CVnDisconnectSourceData*>(lParam);
  // Other sources may go without touching the drawing. The pointer is cleared first because
  // Repaint paints at once.
  if (data && data->m_pSource == static_cast<CVnDataSource*>(m_pProfil)) {
    m_pProfil = nullptr;
    Repaint();
  }
  return 0;
}
