#include "framework/ui/FirmaDataDialog.h"

#include "framework/data/settings/QvintIniFile.h"
#include "platform/gui/DataExchange.h"

IMPLEMENT_DYNAMIC(CFirmaDataDialog, CVnDialog)

CFirmaDataDialog::CFirmaDataDialog() : CVnDialog(IDD) {}

CFirmaDataDialog::~CFirmaDataDialog() {
  if (!m_bConfirmed) return;
  CQvintIniFile settings;
  settings.WriteName(m_strName);
  settings.WriteAddress1(m_strAddress);
  settings.WritePostalPlace(m_strPostalPlace);
  settings.WritePhone(m_strPhone);
  settings.WriteFax(m_strFax);
}

BOOL CFirmaDataDialog::OnInitDialog() {
  CQvintIniFile settings;
  settings.ReadName(m_strName);
  settings.ReadAddress1(m_strAddress);
  settings.ReadPostalPlace(m_strPostalPlace);
  settings.ReadPhone(m_strPhone);
  settings.ReadFax(m_strFax);
  return CVnDialog::OnInitDialog();
}

void CFirmaDataDialog::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, kNameId, m_strName);
  DDX_Text(pDX, kAddressId, m_strAddress);
  DDX_Text(pDX, kPostalPlaceId, m_strPostalPlace);
  DDX_Text(pDX, kPhoneId, m_strPhone);
  DDX_Text(pDX, kFaxId, m_strFax);
}

void CFirmaDataDialog::OnOK() {
  m_bConfirmed = TRUE;
  CVnDialog::OnOK();
}
