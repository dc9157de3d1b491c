#pragma once
// The company data of the printouts (dialog 920 "Firmaopplysninger"): name,
// address, postal place, telephone and telefax, read from the family's
// settings when the dialog opens and written back, after OK only, when the
// dialog object goes. Each edit takes no more than the settings can hold,
// and OK makes characters they cannot store "?" and says so.

#include <string>

#include "framework/ui/forms/VnDialog.h"

class CFirmaDataDialog : public CVnDialog {
  DECLARE_DYNAMIC(CFirmaDataDialog)

 public:
  static constexpr UINT IDD = 920;
  static constexpr int kNameId = 23138;
  static constexpr int kAddressId = 23139;
  static constexpr int kPostalPlaceId = 23140;
  static constexpr int kPhoneId = 23141;
  static constexpr int kFaxId = 23142;
  // The longest text the settings read back (CVnIniFile::kMaxTextLength).
  static constexpr int kMaxTextLength = 255;

  CFirmaDataDialog();
  // Writes the texts back when the dialog was confirmed.
  ~CFirmaDataDialog() override;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

  std::string m_strName;
  std::string m_strAddress;
  std::string m_strPostalPlace;
  std::string m_strPhone;
  std::string m_strFax;
  BOOL m_bConfirmed = FALSE;
};
