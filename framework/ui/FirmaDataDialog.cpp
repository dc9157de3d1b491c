/*
 * Loads five company texts from the settings into members, which the data exchange moves to and
 * from the edits. OK only raises a flag; the destructor does the saving, so the settings keep
 * their old values until the dialog object is destroyed.
 */
#include "framework/ui/FirmaDataDialog.h"

#include "framework/data/settings/QvintIniFile.h"
#include "framework/ui/VnAppFunctions.h"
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
  // The members are filled before the base call, whose data exchange copies them into the edits.
  settings.ReadName(m_strName);
  settings.ReadAddress1(m_strAddress);
  settings.ReadPostalPlace(m_strPostalPlace);
  settings.ReadPhone(m_strPhone);
  settings.ReadFax(m_strFax);
  return CVnDialog::OnInitDialog();
}

void CFirmaDataDialog::DoDataExchange(CDataExchange* pDX) {
  // Each text at most as long as the settings read back.
  DDX_Text(pDX, kNameId, m_strName);
  // Each length check follows its own exchange, as it applies to the edit just exchanged; 255
  // characters pass, 256 do not.
  DDV_MaxChars(pDX, m_strName, kMaxTextLength);
  DDX_Text(pDX, kAddressId, m_strAddress);
  DDV_MaxChars(pDX, m_strAddress, kMaxTextLength);
  DDX_Text(pDX, kPostalPlaceId, m_strPostalPlace);
  DDV_MaxChars(pDX, m_strPostalPlace, kMaxTextLength);
  DDX_Text(pDX, kPhoneId, m_strPhone);
  DDV_MaxChars(pDX, m_strPhone, kMaxTextLength);
  DDX_Text(pDX, kFaxId, m_strFax);
  DDV_MaxChars(pDX, m_strFax, kMaxTextLength);
}

void CFirmaDataDialog::OnOK() {
  // Must precede the base call, which reads the edits into the members.
  MakeEditTextsStorable(this, {kNameId, kAddressId, kPostalPlaceId, kPhoneId, kFaxId});
  m_bConfirmed = TRUE;
  CVnDialog::OnOK();
}
