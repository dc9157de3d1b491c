#pragma once
// Page 904 "Topptekst" of the page-setup sheet: the header's options (page number, date and time, company
// name, headings, module name and version, chapter heading, lines before and after) and its project and
// document headings, each enabled while its box is checked.

#include <string>

#include "framework/ui/pagesetup/UtskriftPropPage.h"

class CToppTekstPage : public CUtskriftPropPage {
  DECLARE_DYNAMIC(CToppTekstPage)

 public:
  static constexpr UINT IDD = 904;

  CToppTekstPage();
  ~CToppTekstPage() override;

  void LoadFromInfo() override;
  void StoreToInfo() override;
  void DoDataExchange(CDataExchange* pDX) override;

  std::string m_strProjectHeading;
  std::string m_strDocHeading;
};
