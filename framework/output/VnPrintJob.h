#pragma once
// One print or preview of a print stream: the stream and the print player
// that plays it, as the platform's print loop and print preview ask for
// them. The print view owns one job per print or preview: it hands the
// closed stream over, the player is attached to it, the pages are played one
// at a time (the preview asks in any order), and stream and player are
// deleted when printing ends.

#include <memory>

#include "platform/gui/Printable.h"

class CVnPrintFile;
class CVnPrinter;

class CVnPrintJob : public CPrintable {
 public:
  CVnPrintJob();
  ~CVnPrintJob() override;

  // Takes the closed stream and attaches a new player to it; FALSE (and the
  // stream deleted) when it is not a print stream.
  BOOL Attach(std::unique_ptr<CVnPrintFile> stream);
  BOOL IsAttached() const { return m_pPrinter != nullptr; }
  CVnPrintFile* GetPrintFile() const { return m_pStream.get(); }
  CVnPrinter* GetPrinter() const { return m_pPrinter.get(); }
  // Deletes player and stream.
  void Release();

  // The player reads the device's metrics.
  void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
  // Printing goes on while the player's continue flag is set and the page
  // exists; the player goes to the page's start (so the last page is known
  // before a page after it would be begun).
  void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) override;
  // The player plays the page m_nCurPage.
  void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
  // The player's end; stream and player are deleted.
  void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

 private:
  std::unique_ptr<CVnPrintFile> m_pStream;
  std::unique_ptr<CVnPrinter> m_pPrinter;
};
