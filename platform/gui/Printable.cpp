/*
 * Runs a print job by calling the printable's steps between the device context's document and page
 * calls; every way out of the page loop still reaches OnEndPrinting and EndDoc.
 */
#include "platform/gui/Printable.h"

#include "platform/gui/DC.h"
#include "platform/gui/PrintInfo.h"

int PrintPages(CPrintable& printable, CPrintInfo& info, CDC& dc, const std::string& docName) {
  DOCINFO doc;
  doc.lpszDocName = docName;
  if (dc.StartDoc(&doc) <= 0) return -1;
  printable.OnBeginPrinting(&dc, &info);
  int printed = 0;
  // Read after OnBeginPrinting, so page limits set there count; the maximum is read again after
  // each page.
  UINT from = info.GetFromPage(), to = info.GetToPage();
  info.m_bContinuePrinting = TRUE;
  for (info.m_nCurPage = from; info.m_nCurPage <= to; ++info.m_nCurPage) {
    printable.OnPrepareDC(&dc, &info);
    if (!info.m_bContinuePrinting) break;
    info.m_rectDraw.SetRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
    dc.DPtoLP(&info.m_rectDraw);
    if (dc.StartPage() <= 0) break;
    printable.OnPrint(&dc, &info);
    if (dc.EndPage() <= 0) break;
    ++printed;
    // Printing stops after the last page the job reports.
    if (info.m_nCurPage >= info.GetMaxPage()) break;
  }
  printable.OnEndPrinting(&dc, &info);
  dc.EndDoc();
  return printed;
}
