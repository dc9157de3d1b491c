#pragma once
// What prints pages: a view implements these steps, and the print loop and
// the print preview call them. Pages are asked for one at a time, in any
// order in the preview.

#include <string>

#include "platform/base/Types.h"

class CDC;
class CPrintInfo;

class CPrintable {
 public:
  virtual ~CPrintable() = default;
  // Once before the first page, with the printer's device context.
  virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) = 0;
  // Before each page: sets pInfo->m_bContinuePrinting to FALSE when the page
  // m_nCurPage does not exist.
  virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) = 0;
  // Draws the page m_nCurPage.
  virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo) = 0;
  // Once at the end.
  virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) = 0;
  // When the print preview closes; ends the printing.
  virtual void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo) { OnEndPrinting(pDC, pInfo); }
};

// The print loop: starts the document, prints the pages from the print
// information's first to last page while printing is to go on, and ends the
// document. Returns the number of pages printed, or -1 when the document
// could not be started.
int PrintPages(CPrintable& printable, CPrintInfo& info, CDC& dc, const std::string& docName);
