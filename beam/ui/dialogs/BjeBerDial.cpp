/*
 * Sets the calculation option bit on a beam dialog; all other behaviour comes from the base class.
 */
#include "beam/ui/dialogs/BjeBerDial.h"

IMPLEMENT_DYNAMIC(CBjeBerDial, CBjelkeDialog)

BEGIN_MESSAGE_MAP(CBjeBerDial, CBjelkeDialog)
END_MESSAGE_MAP()

CBjeBerDial::CBjeBerDial(UINT nIDTemplate, CWnd* pParentWnd) : CBjelkeDialog(nIDTemplate, FALSE, pParentWnd) {
  m_dwOptions |= kCalculationOption;
}

CBjeBerDial::~CBjeBerDial() = default;
