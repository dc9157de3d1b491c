/*
 * Creates the main window's bars, keeps their layout between runs and produces a document's print
 * file. OnCreate restores the layout under the same string id that OnClose saves it with, so the
 * two must stay in step. BuildPrintFile goes from the document's run record to its printout list
 * and lets the first record there write the file.
 */
#include "programs/VNPELM/app/MainFrame.h"

#include "framework/data/VnRecordList.h"
#include "framework/data/VnUtilities.h"
#include "framework/data/ZebDocument.h"
#include "framework/output/ZebPrintFile.h"
#include "programs/VNPELM/app/VnPelmoApp.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/records/PelmoUtsRec.h"

IMPLEMENT_DYNCREATE(CMainFrame, CVnMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CVnMDIFrameWnd)
END_MESSAGE_MAP()

namespace {

constexpr UINT kToolBarId = 2;
constexpr UINT kToolBarTitleId = 1902;

}  // namespace

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame() = default;

CControlBar* CMainFrame::GetToolBar(int nBar) { return nBar == 0 ? &m_wndToolBar : nullptr; }

int CMainFrame::OnCreate(CREATESTRUCT* lpCreateStruct) {
  if (CVnMDIFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
  if (!CreateMainBars(kToolBarId, kToolBarTitleId, m_wndHelp)) return -1;
  // Follows CreateMainBars, because the layout is applied to bars that have to exist.
  RestoreMainLayout(CVnPelmoApp::kBarStateNameId);
  // Applying the stored placement shows the window; it stays hidden until
  // the end of the start, which shows it with the stored show command after
  // the recent table and document have opened.
  if (IsWindowVisible()) ShowWindow(SW_HIDE);
  return 0;
}

void CMainFrame::OnClose() {
  // Saved first, since the base class's close can destroy the window and its bars.
  SaveMainLayout(CVnPelmoApp::kBarStateNameId);
  CVnMDIFrameWnd::OnClose();
}

BOOL CMainFrame::BuildPrintFile(CDocument* pDocument, std::unique_ptr<CVnPrintFile>& printFile) {
  // The caller's earlier file is dropped at once, so each FALSE below leaves the pointer empty.
  printFile.reset();
  auto* document = dynamic_cast<CZebDocument*>(pDocument);
  CPelmoAnalVnRec* root = document ? AsPelmoAnalVnRec(document->GetRunRecord()) : nullptr;
  CVnRecordList* list = root ? root->GetPrintoutList() : nullptr;
  auto* contents = list ? dynamic_cast<CPelmoUtsRec*>(list->GetRecordAt(0)) : nullptr;
  if (!contents) return FALSE;
  try {
    printFile = contents->WritePrintout();
  } catch (const std::exception& exception) {
    printFile.reset();
    ReportException(exception);
  }
  if (!printFile) return FALSE;
  // Closed here, so the caller receives a finished file.
  printFile->Close();
  return TRUE;
}
