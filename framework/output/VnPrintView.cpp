#include "framework/output/VnPrintView.h"

#include "framework/output/VnPrintFile.h"
#include "framework/output/VnPrintHost.h"
#include "platform/base/MessageSink.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/ControlBar.h"
#include "platform/gui/DocManager.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/Document.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/PreviewWnd.h"
#include "platform/gui/PrintDialog.h"
#include "platform/gui/PrintInfo.h"
#include "platform/gui/Printable.h"
#include "platform/gui/PrinterDC.h"
#include "platform/gui/WinApp.h"

IMPLEMENT_DYNCREATE(CVnPrintView, CView)

BEGIN_MESSAGE_MAP(CVnPrintView, CView)
ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_DIRECT, OnFilePrintDirect)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
END_MESSAGE_MAP()

namespace {

constexpr UINT kIdsBuilding = 27387;     // "Lager utskrift..."
constexpr UINT kIdsSending = 27388;      // "Sender utskrift til skriver..."
constexpr UINT kIdsCannotStart = 61704;  // the printer (or file) cannot begin the printout

// The page the preview shows when no device can be measured at all: A4 at
// 600 pixels per inch, 5 mm it cannot print at every edge.
CDeviceCaps DefaultPageCaps() { return CDeviceCaps::Printer(2100, 2970, 600, 50, 50, 50, 50); }

}  // namespace

CVnPrintView::CVnPrintView() = default;

CVnPrintView::~CVnPrintView() {
  // An open preview ends its printout while the view still is one.
  m_pPreview.reset();
  m_pPreviewInfo.reset();
}

void CVnPrintView::OnDraw(CDC*) {}

CVnPrintHost* CVnPrintView::GetHost() { return dynamic_cast<CVnPrintHost*>(AfxGetMainWnd()); }

void CVnPrintView::ShowStatus(UINT nID) {
  auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
  if (!frame || !frame->m_hWnd) return;
  frame->SendMessage(WM_SETMESSAGESTRING, nID, 0);
  if (auto* bar = dynamic_cast<CControlBar*>(frame->GetMessageBar())) bar->RepaintNow();
}

BOOL CVnPrintView::IsOpenDocument(CDocument* pDocument) {
  if (!pDocument) return FALSE;
  CWinApp* app = AfxGetApp();
  // Without an application nothing closes documents behind the view's back.
  if (!app || !app->m_pDocManager) return TRUE;
  for (CDocTemplate* docTemplate : app->m_pDocManager->GetTemplates()) {
    for (CDocument* document : docTemplate->GetDocuments()) {
      if (document == pDocument) return TRUE;
    }
  }
  return FALSE;
}

void CVnPrintView::ClosePreview() {
  if (m_pPreview && m_pPreview->IsOpen())
    m_pPreview->SendMessage(WM_COMMAND, MAKEWPARAM(ID_PREVIEW_CLOSE, 0), 0);
}

// --- Commands ----------------------------------------------------------------------------

void CVnPrintView::OnFilePrint() { RunPrint(FALSE); }

void CVnPrintView::OnFilePrintDirect() { RunPrint(TRUE); }

void CVnPrintView::RunPrint(BOOL direct) {
  ClosePreview();
  CPrintInfo info;
  info.m_bDirect = direct;
  if (!OnPreparePrinting(&info)) {
    m_job.Release();
    return;
  }
  std::unique_ptr<CPrinterDC> dc = info.m_pPD->CreatePrinterDC();
  std::string title = m_pPrintDocument ? m_pPrintDocument->GetTitle() : std::string();
  if (!dc || PrintPages(*this, info, *dc, title) < 0) {
    // The loop never began: the job is ended here, and the user told.
    m_job.Release();
    ShowStatus(AFX_IDS_IDLEMESSAGE);
    MessageBox(kIdsCannotStart, MB_OK | MB_ICONEXCLAMATION);
  }
}

void CVnPrintView::OnFilePrintPreview() {
  ClosePreview();
  // The window and print information of a preview that ended go now.
  m_pPreview.reset();
  m_pPreviewInfo.reset();
  auto info = std::make_unique<CPrintInfo>();
  info->m_bPreview = TRUE;
  if (!OnPreparePrinting(info.get())) {
    m_job.Release();
    return;
  }
  // The chosen printer's page; without one, the page of the file printer
  // that printing then offers.
  CDeviceCaps caps = DefaultPageCaps();
  if (std::unique_ptr<CPrinterDC> printer = info->m_pPD->CreatePrinterDC()) {
    caps = printer->GetCaps();
  } else if (std::unique_ptr<CPrinterDC> file = CPrintDialog::CreateFilePrinterDC()) {
    caps = file->GetCaps();
  }
  CRect rect(0, 0, 800, 1000);
  CWnd* main = AfxGetMainWnd();
  if (main && main->m_hWnd) main->GetWindowRect(&rect);
  m_pPreviewInfo = std::move(info);
  m_pPreview = std::make_unique<CPreviewWnd>();
  if (!m_pPreview->Create(this, m_pPreviewInfo.get(), caps, main, this, rect, m_pPrintDocument)) {
    m_pPreview.reset();
    m_pPreviewInfo.reset();
    m_job.Release();
    ShowStatus(AFX_IDS_IDLEMESSAGE);
  }
}

// --- Printing ------------------------------------------------------------------------------

void CVnPrintView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
  if (!pInfo) return;
  if (!m_job.IsAttached()) {
    CView::OnPrepareDC(pDC, pInfo);
    return;
  }
  m_job.OnPrepareDC(pDC, pInfo);
}

BOOL CVnPrintView::OnPreparePrinting(CPrintInfo* pInfo) {
  m_job.Release();
  CVnPrintHost* host = GetHost();
  if (!host || !IsOpenDocument(m_pPrintDocument)) return FALSE;
  int options = 0;
  if (!host->GetPrintOptions(options)) return FALSE;
  pInfo->m_nNumPreviewPages = 2;
  if (!DoPreparePrinting(pInfo)) return FALSE;

  ShowStatus(kIdsBuilding);
  std::unique_ptr<CVnPrintFile> stream;
  {
    CWaitCursor wait;
    if (!host->BuildPrintFile(m_pPrintDocument, stream) || !stream) {
      ShowStatus(AFX_IDS_IDLEMESSAGE);
      return FALSE;
    }
  }
  // The player checks the stream's header: a stream that is none fails here.
  if (!m_job.Attach(std::move(stream))) {
    ShowStatus(AFX_IDS_IDLEMESSAGE);
    return FALSE;
  }
  ShowStatus(kIdsSending);
  return TRUE;
}

BOOL CVnPrintView::DoPreparePrinting(CPrintInfo* pInfo) {
  CPrintDialog& dialog = *pInfo->m_pPD;
  if (pInfo->m_bPreview) {
    // The default printer's page when there is one; else the preview
    // measures a page of its own.
    dialog.GetDefaults();
    return TRUE;
  }
  if (pInfo->m_bDirect && dialog.GetDefaults()) return TRUE;
  // Without a printer to print to directly, the user chooses one; a print
  // to a file is offered the document's own name.
  if (m_pPrintDocument) dialog.SetDocumentFile(m_pPrintDocument->GetPathName(), m_pPrintDocument->GetTitle());
  return dialog.DoModal() == IDOK;
}

void CVnPrintView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) { m_job.OnBeginPrinting(pDC, pInfo); }

void CVnPrintView::OnPrint(CDC* pDC, CPrintInfo* pInfo) { m_job.OnPrint(pDC, pInfo); }

void CVnPrintView::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) {
  m_job.OnEndPrinting(pDC, pInfo);
  // The printout has gone to the printer (or the preview has closed): the
  // status bar no longer says that it is being sent.
  ShowStatus(AFX_IDS_IDLEMESSAGE);
}

void CVnPrintView::OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo) { OnEndPrinting(pDC, pInfo); }
