/*
 * Forwards the node, the page index and the commit to one shared info, and does without it when
 * none is set.
 */
#include "framework/ui/sheets/VnPropertySheet.h"

#include "framework/ui/sheets/VnPropertyPage.h"

IMPLEMENT_DYNAMIC(CVnPropertySheet, CPropertySheet)

BEGIN_MESSAGE_MAP(CVnPropertySheet, CPropertySheet)
END_MESSAGE_MAP()

CVnPropertySheet::CVnPropertySheet() = default;

CVnPropertySheet::CVnPropertySheet(UINT nIDCaption) : CPropertySheet(nIDCaption, nullptr, 0) {}

CVnPropertySheet::~CVnPropertySheet() = default;

void CVnPropertySheet::SetPageIndex(int nIndex) {
  m_nPageIndex = nIndex;
  if (m_pInfo) m_pInfo->SetPage(this, nIndex != 0);
}

int CVnPropertySheet::ApplyInfo() { return m_pInfo ? m_pInfo->Commit() : 0; }

void CVnPropertySheet::AddPage(CVnPropertyPage* pPage) {
  if (!pPage) return;
  CPropertySheet::AddPage(pPage);
  // The page keeps a plain pointer taken now, so SetInfo must come first: a later info does not
  // reach pages already added.
  pPage->SetInfo(m_pInfo.get());
}

void CVnPropertySheet::SetInfoNode(CObject* pNode) {
  if (m_pInfo) m_pInfo->SetNode(pNode);
}

int CVnPropertySheet::OnCreate(CREATESTRUCT* lpCreateStruct) {
  // Must precede the base call, which creates the tabs.
  EnableStackedTabs(FALSE);
  return CPropertySheet::OnCreate(lpCreateStruct);
}
