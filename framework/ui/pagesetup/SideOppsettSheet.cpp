/*
 * Runs the modal page-setup dialog on a document. The sheet owns its pages and sets up one
 * CVnSideOppsettInfo, and the pages are edited against that info, not against the document.
 * EditPageSetup shows the order the sheet needs: the document goes in as the info node first,
 * because AddPages ends by loading the run record through that node, and ApplyInfo runs only after
 * the dialog answers OK.
 */
#include "framework/ui/pagesetup/SideOppsettSheet.h"

#include "framework/data/ZebDocument.h"
#include "framework/ui/pagesetup/BlankeLinjerPage.h"
#include "framework/ui/pagesetup/BunnTekstPage.h"
#include "framework/ui/pagesetup/ForsteSidePage.h"
#include "framework/ui/pagesetup/SideOppsettPage.h"
#include "framework/ui/pagesetup/SisteSidePage.h"
#include "framework/ui/pagesetup/SkriftPage.h"
#include "framework/ui/pagesetup/ToppTekstPage.h"
#include "framework/ui/pagesetup/VnSideOppsettInfo.h"

IMPLEMENT_DYNAMIC(CSideOppsettSheet, CVnPropertySheet)

CSideOppsettSheet::CSideOppsettSheet() : CVnPropertySheet(kIdsCaption) {
  SetInfo(std::make_unique<CVnSideOppsettInfo>());
}

CSideOppsettSheet::~CSideOppsettSheet() = default;

void CSideOppsettSheet::AddPages() {
  m_pages.push_back(std::make_unique<CSideOppsettPage>());
  m_pages.push_back(std::make_unique<CForsteSidePage>());
  m_pages.push_back(std::make_unique<CSisteSidePage>());
  m_pages.push_back(std::make_unique<CToppTekstPage>());
  m_pages.push_back(std::make_unique<CBunnTekstPage>());
  m_pages.push_back(std::make_unique<CSkriftPage>());
  m_pages.push_back(std::make_unique<CBlankeLinjerPage>());
  // The sheet is handed plain pointers; m_pages keeps the ownership, so the pages live as long as
  // this object.
  for (auto& page : m_pages) AddPage(page.get());
  if (CVnSideOppsettInfo* info = GetSideOppsettInfo()) info->LoadFromRunRecord();
}

CVnSideOppsettInfo* CSideOppsettSheet::GetSideOppsettInfo() const {
  return dynamic_cast<CVnSideOppsettInfo*>(GetInfo());
}

CUtskriftPropPage* CSideOppsettSheet::GetSetupPage(int index) const {
  // With seven pages added, 0 to 6 give a page; -1, 7 or a call before AddPages gives null.
  return index >= 0 && index < static_cast<int>(m_pages.size()) ? m_pages[static_cast<size_t>(index)].get()
                                                                : nullptr;
}

int CSideOppsettSheet::EditPageSetup(CZebDocument* pDocument) {
  // To the caller a null document looks like a cancelled dialog.
  if (!pDocument) return IDCANCEL;
  CSideOppsettSheet sheet;
  sheet.SetInfoNode(pDocument);
  sheet.AddPages();
  const int answer = sheet.DoModal();
  if (answer == IDOK) sheet.ApplyInfo();
  return answer;
}
