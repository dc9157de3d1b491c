/*
 * Turns a document into a closed print stream, hands out the tool bar and saves the bar layout on
 * closing. BuildPrintFile walks from the document through its run record and model to the first
 * record of the printout list; a missing link ends in FALSE with the caller's pointer already
 * emptied.
 */
#include "beam/ui/app/BjelkeMainFrame.h"

#include <exception>

#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamModel.h"
#include "beam/statics/BeamStrings.h"
#include "beam/statics/report/LodvUtsRec.h"
#include "framework/data/VnRecordList.h"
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
  CBeamModel* model = document ? AsBeamModel(document->GetRunRecord()) : nullptr;
  CVnRecordList* printout = model ? model->GetModelList(BeamListIds::kPrintout) : nullptr;
  auto* contents = printout ? dynamic_cast<CLodvUtsRec*>(printout->GetRecordAt(0)) : nullptr;
  if (!contents) return FALSE;
  try {
    printFile = contents->WritePrintout(0);
  } catch (const std::exception& exception) {
    printFile.reset();
    ReportException(exception);
  }
  // Reached after an exception as well as when the record returned no stream, so Close runs only
  // on a stream that exists.
  if (!printFile) return FALSE;
  printFile->Close();
  return TRUE;
}

void CBjelkeMainFrame::OnClose() {
  // Saved before the base class handles the close, while the window and its bars still exist.
  SaveMainLayout(BeamStrings::kBarStateName);
  CVnMDIFrameWnd::OnClose();
}
