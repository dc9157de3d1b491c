#include "beam/ui/app/BjelkeMainFrame.h"

#include <exception>

#include "beam/statics/LodviVnRec.h"
#include "beam/statics/report/LodvUtsRec.h"
#include "framework/data/VnUtilities.h"
#include "framework/data/ZebDocument.h"
#include "framework/output/ZebPrintFile.h"

IMPLEMENT_DYNCREATE(CBjelkeMainFrame, CVnMDIFrameWnd)

BEGIN_MESSAGE_MAP(CBjelkeMainFrame, CVnMDIFrameWnd)
END_MESSAGE_MAP()

CBjelkeMainFrame::CBjelkeMainFrame() = default;
CBjelkeMainFrame::~CBjelkeMainFrame() = default;

CControlBar* CBjelkeMainFrame::GetToolBar(int nBar) { return nBar == 0 ? &m_wndToolBar : nullptr; }

BOOL CBjelkeMainFrame::BuildPrintFile(CDocument* pDocument, std::unique_ptr<CVnPrintFile>& printFile) {
  printFile.reset();
  auto* document = dynamic_cast<CZebDocument*>(pDocument);
  CLodviVnRec* root = document ? AsLodviVnRec(document->GetRunRecord()) : nullptr;
  auto* contents = root ? dynamic_cast<CLodvUtsRec*>(root->GetPrintoutRecord()) : nullptr;
  if (!contents) return FALSE;
  try {
    printFile = contents->WritePrintout(0);
  } catch (const std::exception& exception) {
    printFile.reset();
    ReportException(exception);
  }
  if (!printFile) return FALSE;
  printFile->Close();
  return TRUE;
}

void CBjelkeMainFrame::OnClose() {
  SaveMainLayout(kBarStateNameId);
  CVnMDIFrameWnd::OnClose();
}
