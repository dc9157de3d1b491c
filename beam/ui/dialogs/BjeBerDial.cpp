#include "beam/ui/dialogs/BjeBerDial.h"

#include <algorithm>

#include "platform/gui/ClientDC.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/Pen.h"

IMPLEMENT_DYNAMIC(CBjeBerDial, CBjelkeDialog)

BEGIN_MESSAGE_MAP(CBjeBerDial, CBjelkeDialog)
END_MESSAGE_MAP()

CBjeBerDial::CBjeBerDial(UINT nIDTemplate, CWnd* pParentWnd) : CBjelkeDialog(nIDTemplate, FALSE, pParentWnd) {
  m_dwOptions |= kCalculationOption;
}

CBjeBerDial::~CBjeBerDial() = default;

void CBjeBerDial::OnPaint() { CPaintDC dc(this); }

void CBjeBerDial::DrawCheckMark(int nControlId, BOOL bShow) {
  m_shownMarks.erase(std::remove(m_shownMarks.begin(), m_shownMarks.end(), nControlId), m_shownMarks.end());
  CWnd* control = GetDlgItem(nControlId);
  if (!control) return;
  control->Invalidate(TRUE);
  control->UpdateWindow();
  if (!bShow) return;
  // The check mark of the system's check bitmap: 13 x 13 pixels, a tick in
  // black from the left middle down to the bottom and up to the top right.
  CClientDC dc(control);
  CPen pen(PS_SOLID, 2, RGB(0, 0, 0));
  CPen* old = dc.SelectObject(&pen);
  dc.MoveTo(2, 6);
  dc.LineTo(5, 10);
  dc.LineTo(11, 2);
  dc.SelectObject(old);
  m_shownMarks.push_back(nControlId);
}

BOOL CBjeBerDial::IsCheckMarkShown(int nControlId) const {
  return std::find(m_shownMarks.begin(), m_shownMarks.end(), nControlId) != m_shownMarks.end();
}
