#pragma once
// The page-setup sheet "Utskriftsformat" of a document's printed report: the
// seven pages (Sideoppsett, Første side, Siste side, Topptekst, Bunntekst,
// Skrift, Blanke linjer) on one copy of the layout (CVnSideOppsettInfo), made
// from the document's run record when the pages are added and written back
// by ApplyInfo after OK.

#include <memory>
#include <vector>

#include "framework/ui/sheets/VnPropertySheet.h"

class CUtskriftPropPage;
class CVnSideOppsettInfo;
class CZebDocument;

class CSideOppsettSheet : public CVnPropertySheet {
  DECLARE_DYNAMIC(CSideOppsettSheet)

 public:
  static constexpr UINT kIdsCaption = 23148;
  static constexpr int kPageCount = 7;

  CSideOppsettSheet();
  ~CSideOppsettSheet() override;

  // Makes and adds the seven pages, then reads the run record of the info's
  // document into the info.
  void AddPages();
  CVnSideOppsettInfo* GetSideOppsettInfo() const;
  CUtskriftPropPage* GetSetupPage(int index) const;

  // The sheet on the document: OK writes the layout into its run record
  // (and marks it modified); Cancel leaves it as it was. The sheet's answer.
  static int EditPageSetup(CZebDocument* pDocument);

 private:
  std::vector<std::unique_ptr<CUtskriftPropPage>> m_pages;
};
