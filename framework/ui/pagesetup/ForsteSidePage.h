#pragma once
// Page 902 "Første side" of the page-setup sheet: the first page's options (company name, address, headings,
// date, time, signature, program and document identification), its project and document headings (several
// lines) and the signature, each text enabled while its box is checked.

#include <string>

#include "framework/ui/pagesetup/UtskriftPropPage.h"

class CForsteSidePage : public CUtskriftPropPage {
  DECLARE_DYNAMIC(CForsteSidePage)

 public:
  static constexpr UINT IDD = 902;

  CForsteSidePage();
  ~CForsteSidePage() override;

  void LoadFromInfo() override;
  void StoreToInfo() override;
  void DoDataExchange(CDataExchange* pDX) override;

  std::string m_strProjectHeading;
  std::string m_strDocHeading;
  std::string m_strSignature;
};
