/*
 * Holds one print stream and its player from Attach to the end of printing and passes the print
 * loop's calls on to the player; with nothing attached, OnPrepareDC ends the loop and the other
 * callbacks pass nothing on.
 */
#include "framework/output/VnPrintJob.h"

#include "framework/output/VnPrintFile.h"
#include "framework/output/VnPrinter.h"
#include "platform/gui/PrintInfo.h"

CVnPrintJob::CVnPrintJob() = default;

CVnPrintJob::~CVnPrintJob() { Release(); }

BOOL CVnPrintJob::Attach(std::unique_ptr<CVnPrintFile> stream) {
  Release();
  if (!stream) return FALSE;
  auto printer = std::make_unique<CVnPrinter>();
  // The members are not yet set here, so a refused stream leaves the job empty. The local player
  // is destroyed before the stream it borrows.
  if (!printer->Attach(stream.get())) return FALSE;
  m_pStream = std::move(stream);
  m_pPrinter = std::move(printer);
  return TRUE;
}

void CVnPrintJob::Release() {
  // The player borrows the stream: it goes first.
  m_pPrinter.reset();
  m_pStream.reset();
}

void CVnPrintJob::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {
  if (m_pPrinter) m_pPrinter->BeginPrinting(pDC, pInfo);
}

void CVnPrintJob::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
  if (!pInfo) return;
  pInfo->m_bContinuePrinting = m_pPrinter && m_pPrinter->PreparePage(pDC, pInfo) ? TRUE : FALSE;
}

void CVnPrintJob::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
  if (m_pPrinter && pInfo) m_pPrinter->PlayPage(pDC, pInfo);
}

void CVnPrintJob::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) {
  if (m_pPrinter) m_pPrinter->EndPrinting(pDC, pInfo);
  Release();
}
