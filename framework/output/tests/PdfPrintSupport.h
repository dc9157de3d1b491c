#pragma once
// A report printed on the real printer device into a PDF file, without a
// screen, for the print tests of the libraries that write reports: the pages
// the print player lays out on that device, and the pages a print job of the
// same report prints into the file.

#include <functional>
#include <memory>
#include <string>

#include "framework/output/VnPrintJob.h"
#include "framework/output/ZebPrintFile.h"
#include "framework/output/tests/PlayerTestSupport.h"
#include "platform/gui/PrintInfo.h"
#include "platform/gui/Printable.h"
#include "platform/gui/PrinterDC.h"
#include "platform/gui/tests/TestPlatform.h"

struct PdfPrintout {
  bool created = false;   // the PDF device was made
  int laidOut = 0;        // the pages the player lays out on the device
  bool attached = false;  // the print job took the report
  int printed = -1;       // the pages the print job printed
};

// Prints the report that `write` makes (once for the player, once for the
// print job) into a new PDF file at the path on an A4 page, once the test
// program has started its platform (EnsureTestPlatform). The file is
// complete on return.
inline PdfPrintout PrintReportToPdf(const std::string& path,
                                    const std::function<std::unique_ptr<CZebPrintFile>()>& write,
                                    const std::string& docName) {
  PdfPrintout out;
  CPrinterDC dc;
  CPrinterPage page;  // A4
  out.created = dc.CreatePdf(path, page) != FALSE;
  if (!out.created) return out;
  std::unique_ptr<CZebPrintFile> measured = write();
  PagePlayer expected(*measured, dc.GetCaps());
  out.laidOut = static_cast<int>(expected.PlayAll().size());
  CVnPrintJob job;
  out.attached = job.Attach(write()) != FALSE;
  if (!out.attached) return out;
  CPrintInfo info;
  out.printed = PrintPages(job, info, dc, docName);
  return out;
}
