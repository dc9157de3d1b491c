/*
 * Prints through Qt: a QPrinter, set up here for a PDF file or handed in ready, is painted on by a
 * QPainter that stays open for the whole document. CreatePdf ends in CreateForPrinter, which takes
 * over the printer, measures it with ReadCaps and gives the base context the surface to draw on.
 * Then come StartDoc, a StartPage and EndPage for each page, and EndDoc or AbortDoc, all sharing
 * the started and page-open flags.
 */
#include "platform/gui/PrinterDC.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <cmath>
#include <optional>

#include "platform/gui/impl/DCImpl.h"

IMPLEMENT_DYNAMIC(CPrinterDC, CDC)

namespace {

// The pages of a printer: the painter is open from StartDoc to EndDoc and is
// handed out while a page is started.
class PrinterSurface : public qv::Surface {
 public:
  // Null between pages, so that drawing outside StartPage and EndPage finds no painter.
  QPainter* Painter() override { return m_pageOpen && m_painter.isActive() ? &m_painter : nullptr; }
  QPainter m_painter;
  bool m_pageOpen = false;
};

}  // namespace

struct CPrinterDC::Impl {
  std::unique_ptr<QPrinter> printer;
  // Shared, because the base context holds the same surface once CreateForPrinter has run.
  std::shared_ptr<PrinterSurface> surface = std::make_shared<PrinterSurface>();
  bool started = false;
  int pagesStarted = 0;
};

CPrinterDC::CPrinterDC() : m_pPrinter(std::make_unique<Impl>()) {
  m_pImpl->printing = true;
  m_pImpl->caps.technology = DT_RASPRINTER;
}

CPrinterDC::~CPrinterDC() {
  // A document left open is given up here, while the printer and its painter still exist.
  if (m_pPrinter->started) AbortDoc();
}

QPrinter* CPrinterDC::GetPrinter() const { return m_pPrinter->printer.get(); }

BOOL CPrinterDC::CreatePdf(const std::string& path, const CPrinterPage& page) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(QString::fromStdString(path));
  printer->setResolution(page.dpi);
  printer->setFullPage(false);
  // Tenths of a millimetre become millimetres: 2100 by 2970 gives 210 by 297.
  QPageSize size(QSizeF(page.paperWidth / 10.0, page.paperHeight / 10.0), QPageSize::Millimeter, QString(),
                 QPageSize::FuzzyMatch);
  QPageLayout layout(size, page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(page.marginLeft / 10.0, page.marginTop / 10.0, page.marginRight / 10.0,
                               page.marginBottom / 10.0),
                     QPageLayout::Millimeter);
  layout.setMode(QPageLayout::FullPageMode);
  printer->setPageLayout(layout);
  printer->setPageMargins(QMarginsF(page.marginLeft / 10.0, page.marginTop / 10.0, page.marginRight / 10.0,
                                    page.marginBottom / 10.0),
                          QPageLayout::Millimeter);
  return CreateForPrinter(std::move(printer));
}

BOOL CPrinterDC::CreateForPrinter(std::unique_ptr<QPrinter> printer) {
  if (!printer) return FALSE;
  m_pPrinter->printer = std::move(printer);
  m_pPrinter->printer->setFullPage(false);
  ReadCaps();
  m_pImpl->surface = m_pPrinter->surface;
  return TRUE;
}

void CPrinterDC::ReadCaps() {
  QPrinter* p = m_pPrinter->printer.get();
  CDeviceCaps& c = m_pImpl->caps;
  c.technology = DT_RASPRINTER;
  int dpi = p->resolution();
  c.logPixelsX = c.logPixelsY = dpi;
  QRectF paper = p->paperRect(QPrinter::DevicePixel);
  QRectF pageArea = p->pageRect(QPrinter::DevicePixel);
  c.physicalWidth = static_cast<int>(std::lround(paper.width()));
  c.physicalHeight = static_cast<int>(std::lround(paper.height()));
  // The offset is the distance from the paper's edge to the printable area, rounded to whole
  // pixels.
  c.physicalOffsetX = static_cast<int>(std::lround(pageArea.left() - paper.left()));
  c.physicalOffsetY = static_cast<int>(std::lround(pageArea.top() - paper.top()));
  c.horzRes = static_cast<int>(std::lround(pageArea.width()));
  c.vertRes = static_cast<int>(std::lround(pageArea.height()));
  // Pixels to millimetres, 25.4 to the inch: 4960 pixels at 600 dpi give 209.97, rounded to 210.
  c.horzSize = static_cast<int>(std::lround(c.horzRes * 25.4 / dpi));
  c.vertSize = static_cast<int>(std::lround(c.vertRes * 25.4 / dpi));
}

int CPrinterDC::StartDoc(const DOCINFO* info) {
  CDC::StartDoc(info);
  auto& pr = *m_pPrinter;
  // One document at a time: a second StartDoc before EndDoc or AbortDoc is refused.
  if (!pr.printer || pr.started) return -1;
  if (info && !info->lpszDocName.empty()) pr.printer->setDocName(QString::fromStdString(info->lpszDocName));
  if (info && !info->lpszOutput.empty()) {
    pr.printer->setOutputFormat(QPrinter::PdfFormat);
    pr.printer->setOutputFileName(QString::fromStdString(info->lpszOutput));
  }
  if (!pr.surface->m_painter.begin(pr.printer.get())) return -1;
  pr.started = true;
  pr.pagesStarted = 0;
  m_nPages = 0;
  // The output may just have been turned into a PDF file, so the capabilities are measured again.
  ReadCaps();
  return 1;
}

int CPrinterDC::StartPage() {
  if (m_pImpl->recording) m_pImpl->Record("StartPage");
  auto& pr = *m_pPrinter;
  if (!pr.started) return -1;
  // The first page comes with the document; every further one is a new page.
  if (pr.pagesStarted > 0 && !pr.printer->newPage()) return -1;
  ++pr.pagesStarted;
  pr.surface->m_pageOpen = true;
  // Each page begins with a fresh setup instead of the one the page before left.
  pr.surface->setup = {};
  return 1;
}

int CPrinterDC::EndPage() {
  if (m_pImpl->recording) m_pImpl->Record("EndPage");
  auto& pr = *m_pPrinter;
  // Without an open page nothing is counted, so a page ended twice counts once.
  if (!pr.started || !pr.surface->m_pageOpen) return -1;
  pr.surface->m_pageOpen = false;
  ++m_nPages;
  return 1;
}

int CPrinterDC::EndDoc() {
  if (m_pImpl->recording) m_pImpl->Record("EndDoc");
  auto& pr = *m_pPrinter;
  if (!pr.started) return -1;
  pr.surface->m_pageOpen = false;
  pr.surface->m_painter.end();
  pr.started = false;
  return 1;
}

int CPrinterDC::AbortDoc() {
  auto& pr = *m_pPrinter;
  if (!pr.started) return -1;
  pr.surface->m_pageOpen = false;
  // The abort comes before the painter ends, because ending the painter is how EndDoc completes a
  // document.
  pr.printer->abort();
  if (pr.surface->m_painter.isActive()) pr.surface->m_painter.end();
  pr.started = false;
  return 1;
}
