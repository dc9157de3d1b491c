/*
 * Exchanges one radio group with m_nChoice and turns that choice into a table index: 1 gives the
 * glulam table, any other value the sawn one.
 */
#include "timber/ui/TreTabellDlg.h"

#include "platform/gui/DataExchange.h"
#include "timber/profiles/TreProfilKjoringRec.h"

IMPLEMENT_DYNAMIC(CTreTabellDlg, CVnDialog)

CTreTabellDlg::CTreTabellDlg(CWnd* pParent) : CVnDialog(IDD, FALSE, pParent) {}

CTreTabellDlg::~CTreTabellDlg() = default;

int CTreTabellDlg::GetTableIndex() const {
  return m_nChoice == 1 ? CTreProfilKjoringRec::kUserGlulamTable : CTreProfilKjoringRec::kUserSawnTable;
}

void CTreTabellDlg::DoDataExchange(CDataExchange* pDX) {
  CVnDialog::DoDataExchange(pDX);
  DDX_Radio(pDX, kSawnRadio, m_nChoice);
}
