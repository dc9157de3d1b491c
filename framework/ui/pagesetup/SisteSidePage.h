#pragma once
// Page 903 "Siste side" of the page-setup sheet: the text of the last page (several lines), enabled while its
// box is checked.

#include <string>

#include "framework/ui/pagesetup/UtskriftPropPage.h"

class CSisteSidePage : public CUtskriftPropPage {
  DECLARE_DYNAMIC(CSisteSidePage)

 public:
  static constexpr UINT IDD = 903;

  CSisteSidePage();
  ~CSisteSidePage() override;

  void LoadFromInfo() override;
  void StoreToInfo() override;
  void DoDataExchange(CDataExchange* pDX) override;

  std::string m_strText;
};
