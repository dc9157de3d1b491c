/*
 * Paints one profile from a borrowed pointer, fitted to the client area. SetProfil decides what is
 * kept, whether the object comes from a link or from an update message, and the message handlers
 * end in Repaint, which leads to OnDraw.
 */
#include "timber/ui/views/ProLibGrafView.h"

#include "framework/data/VnMessages.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/binding/VnMessageData.h"
#include "framework/output/ClientDCDrawing.h"
#include "platform/base/SysColors.h"
#include "platform/gui/DC.h"
#include "timber/library/ProLibProfil.h"

IMPLEMENT_DYNCREATE(CProLibGrafView, CVnOutputView)

BEGIN_MESSAGE_MAP(CProLibGrafView, CVnOutputView)
ON_MESSAGE(VNM_SETMODIFIED, OnSetModified)
ON_MESSAGE(VNM_COLORSCHANGED, OnColorsChanged)
ON_MESSAGE(VNM_RECORDUPDATED, OnRecordUpdated)
END_MESSAGE_MAP()

CProLibGrafView::CProLibGrafView() = default;

CProLibGrafView::~CProLibGrafView() = default;

BOOL CProLibGrafView::SetProfil(CObject* object) {
  // The class check is what makes the static cast valid. Any other object, or null, also drops the
  // profile held before.
  m_pProfil = object && object->IsKindOf(RUNTIME_CLASS(CProLibProfil)) ? static_cast<CProLibProfil*>(object)
                                                                       : nullptr;
  return m_pProfil != nullptr;
}

int CProLibGrafView::OnUpdateObject(CObject* pHintObject) {
  auto* link = dynamic_cast<CVnChangeView*>(pHintObject);
  if (!link) {
    m_pProfil = nullptr;
    return FALSE;
  }
  return SetProfil(link->GetSource());
}

void CProLibGrafView::OnDraw(CDC* pDC) {
  if (!pDC) return;
  CRect client;
  GetClientRect(&client);
  // Filled before the test for a profile, so a view without one is blank and keeps no old drawing.
  // The colour is fetched at each paint and so follows a colour change.
  pDC->FillSolidRect(&client, GetSysColor(COLOR_WINDOW));
  if (!m_pProfil) return;
  CClientDCDrawing drawing;
  drawing.AttachDC(pDC, FALSE);
  // Taken from the client area at every paint, so the section follows a resized window.
  drawing.SetPageSize(client.Width(), client.Height(), FALSE);
  drawing.SetPageOrigin(0, 0, FALSE);
  m_pProfil->Draw(&drawing);
}

void CProLibGrafView::Repaint() {
  // A profile can be set before the window exists; there is nothing to paint then.
  if (!m_hWnd) return;
  Invalidate(TRUE);
  UpdateWindow();
}

LRESULT CProLibGrafView::OnSetModified(WPARAM, LPARAM) {
  Repaint();
  return 0;
}

LRESULT CProLibGrafView::OnColorsChanged(WPARAM, LPARAM) {
  Repaint();
  return 1;
}

LRESULT CProLibGrafView::OnRecordUpdated(WPARAM, LPARAM lParam) {
  auto* data = reinterpret_cast<CVnUpdateData*>(lParam);
  // The answer stays 1 for other columns and for null data, which only repaint. For column 9 it is
  // SetProfil's answer: a reference to no profile gives 0 and a blank view.
  LRESULT result = 1;
  if (data && data->m_cell.GetColumn() == kGeometryProfilColumn)
    result = SetProfil(data->m_cell.GetPointer());
  Repaint();
  return result;
}
