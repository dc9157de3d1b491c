#pragma once
// Page 905 "Bunntekst" of the page-setup sheet: the footer's options (footer text, lines before and after,
// document identification) and its text, enabled while its box is checked.

#include <string>

#include "framework/ui/pagesetup/UtskriftPropPage.h"

class CBunnTekstPage : public CUtskriftPropPage {
  DECLARE_DYNAMIC(CBunnTekstPage)

 public:
  static constexpr UINT IDD = 905;

  CBunnTekstPage();
  ~CBunnTekstPage() override;

  void LoadFromInfo() override;
  void StoreToInfo() override;
  void DoDataExchange(CDataExchange* pDX) override;

  std::string m_strText;
};
