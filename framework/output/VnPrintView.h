#pragma once
// The one view through which every document is printed and previewed. The
// main frame makes it once, hidden, as its child (pane id 59903), points it
// at the document to print and sends it the print command (57607), the
// direct print command (57608) or the preview command (57609). The view has
// nothing to show on the screen: it fits the reports' print streams into the
// platform's print loop and print preview.
//
// Preparing a printout: the main frame's print options (FALSE stops), the
// print dialog (print) or the default printer (direct print and preview;
// direct print asks with the dialog when there is no default printer, the
// preview measures an A4 page), the status text 27387 "Lager utskrift..." and
// the wait cursor while the main frame builds the document's print stream,
// then a print player attached to the stream and the status text 27388
// "Sender utskrift til skriver...". Each page is then played from the stream
// by the player (CVnPrintJob), one per printed page or as the preview asks
// for pages, in any order; at the end player and stream are deleted, so every
// print or preview builds its stream anew.
//
// The preview is a window of its own over the main window; its "Skriv ut..."
// closes it and prints. A print or a new preview closes an open preview
// first, and the preview closes with its document. A document that was
// closed in the meantime is not printed.

#include <memory>

#include "framework/output/VnPrintJob.h"
#include "platform/gui/View.h"

class CPreviewWnd;
class CPrintInfo;
class CVnPrintHost;

class CVnPrintView : public CView, public CPrintable {
  DECLARE_DYNCREATE(CVnPrintView)
  DECLARE_MESSAGE_MAP()

 public:
  // The pane id the main frame gives the view.
  static constexpr UINT kPaneId = 59903;

  CVnPrintView();
  ~CVnPrintView() override;

  // The document the next printout is of (none: nothing is printed).
  void SetPrintDocument(CDocument* pDocument) { m_pPrintDocument = pDocument; }
  CDocument* GetPrintDocument() const { return m_pPrintDocument; }

  // The commands (also called directly by the main frame).
  void OnFilePrint();
  void OnFilePrintDirect();
  void OnFilePrintPreview();

  // The preview window of the last preview (closed or open), or none.
  CPreviewWnd* GetPreview() const { return m_pPreview.get(); }
  const CVnPrintJob& GetPrintJob() const { return m_job; }
  // Closes an open preview (its printout ends).
  void ClosePreview();

  // --- The view's part of the printing -----------------------------------------
  void OnDraw(CDC* pDC) override;
  // With a player: printing goes on while the player's page exists.
  void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
  // The print options, the print dialog or defaults, the print stream and its
  // player; FALSE (nothing kept) when any of them fails.
  virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
  // The print dialog (FALSE when cancelled), or the default printer without
  // asking for direct printing and preview.
  BOOL DoPreparePrinting(CPrintInfo* pInfo);
  void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
  void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
  // The player's end; stream and player are deleted.
  void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
  void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo) override;

 private:
  void RunPrint(BOOL direct);
  // The main frame, when it can build print streams.
  static CVnPrintHost* GetHost();
  // Shows a status text on the main frame at once.
  static void ShowStatus(UINT nID);
  // TRUE while the document is one of the application's open documents.
  static BOOL IsOpenDocument(CDocument* pDocument);

  CDocument* m_pPrintDocument = nullptr;
  CVnPrintJob m_job;
  std::unique_ptr<CPreviewWnd> m_pPreview;
  std::unique_ptr<CPrintInfo> m_pPreviewInfo;
};
