#pragma once
// What a print or preview job knows: the page range, the page being printed,
// whether printing goes on, and how many pages the preview shows.

#include <memory>
#include <string>

#include "platform/base/Rect.h"

class CPrintDialog;

class CPrintInfo {
 public:
  CPrintInfo();
  ~CPrintInfo();
  CPrintInfo(const CPrintInfo&) = delete;
  CPrintInfo& operator=(const CPrintInfo&) = delete;

  std::unique_ptr<CPrintDialog> m_pPD;  // the page range and printer choice
  BOOL m_bDirect = FALSE;               // print without asking
  BOOL m_bPreview = FALSE;
  BOOL m_bContinuePrinting = TRUE;  // cleared to stop the page loop
  UINT m_nCurPage = 1;
  UINT m_nNumPreviewPages = 0;  // 1 or 2; 0 = the preview's choice
  std::string m_strPageDesc;
  void* m_lpUserData = nullptr;
  CRect m_rectDraw;  // the page's drawing area, logical units

  void SetMinPage(UINT nMinPage);
  void SetMaxPage(UINT nMaxPage);
  UINT GetMinPage() const;
  UINT GetMaxPage() const;
  UINT GetFromPage() const;
  UINT GetToPage() const;
};
