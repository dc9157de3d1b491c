#pragma once
// The device context of a printer or of a PDF file: pages are started and
// ended with StartPage/EndPage between StartDoc and EndDoc. Device units are
// printer pixels from the top-left corner of the printable area; the device
// capabilities give the printable area (HORZRES, VERTRES, HORZSIZE,
// VERTSIZE), the resolution (LOGPIXELSX/Y), the paper (PHYSICALWIDTH/HEIGHT)
// and the unprintable strips (PHYSICALOFFSETX/Y).

#include <memory>
#include <string>

#include "platform/gui/DC.h"

class QPrinter;

// The paper and resolution of a print job.
struct CPrinterPage {
  int paperWidth = 2100;  // tenths of a millimetre (A4)
  int paperHeight = 2970;
  bool landscape = false;
  int dpi = 600;
  // Unprintable strips at the paper's edges, tenths of a millimetre.
  int marginLeft = 0;
  int marginTop = 0;
  int marginRight = 0;
  int marginBottom = 0;
};

class CPrinterDC : public CDC {
  DECLARE_DYNAMIC(CPrinterDC)

 public:
  CPrinterDC();
  ~CPrinterDC() override;

  // Output to a PDF file.
  BOOL CreatePdf(const std::string& path, const CPrinterPage& page = CPrinterPage());
  // Output to the printer chosen in a print dialog (platform code passes the
  // dialog's printer, which this context then owns).
  BOOL CreateForPrinter(std::unique_ptr<QPrinter> printer);

  int StartDoc(const DOCINFO* info) override;
  int StartPage() override;
  int EndPage() override;
  int EndDoc() override;
  int AbortDoc() override;

  // The number of pages ended so far in this document.
  int GetPageCount() const { return m_nPages; }
  QPrinter* GetPrinter() const;

 private:
  void ReadCaps();

  struct Impl;
  std::unique_ptr<Impl> m_pPrinter;
  int m_nPages = 0;
};
