#include "programs/VNKALB/results/KalbrResultGrafFrame.h"

#include "platform/gui/CreateContext.h"
#include "programs/VNKALB/results/KalbrResultGrafView.h"

IMPLEMENT_DYNCREATE(CKalbrResultGrafFrame, CTKombKBSnittGrafFrame)

CKalbrResultGrafFrame::CKalbrResultGrafFrame() = default;
CKalbrResultGrafFrame::~CKalbrResultGrafFrame() = default;

BOOL CKalbrResultGrafFrame::OnCreateClient(CREATESTRUCT* lpcs, CCreateContext* pContext) {
  // The frame's one view is the utilisation graphic, whatever the template
  // names.
  if (pContext) pContext->m_pNewViewClass = RUNTIME_CLASS(CKalbrResultGrafView);
  return CTKombKBSnittGrafFrame::OnCreateClient(lpcs, pContext);
}
