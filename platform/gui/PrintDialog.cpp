#include "platform/gui/PrintDialog.h"

#include <QAbstractPrintDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/base/MessageSink.h"
#include "platform/gui/PrinterDC.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/impl/AppIdle.h"

namespace {

CPrintDialog::Responder& TestResponder() {
  static CPrintDialog::Responder responder;
  return responder;
}

}  // namespace

void CPrintDialog::SetResponder(Responder responder) { TestResponder() = std::move(responder); }

struct CPrintDialog::Impl {
  std::unique_ptr<QPrinter> printer;
  CWnd* parent = nullptr;
  bool setupOnly = false;
  bool chosen = false;
};

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, CWnd* pParentWnd) : m_pImpl(std::make_unique<Impl>()) {
  m_pImpl->parent = pParentWnd;
  m_pImpl->setupOnly = bPrintSetupOnly != 0;
}

CPrintDialog::~CPrintDialog() = default;

QPrinter* CPrintDialog::GetPrinter() const { return m_pImpl->printer.get(); }

int CPrintDialog::DoModal() {
  if (!m_pImpl->printer) m_pImpl->printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (TestResponder()) {
    int answer = TestResponder()(*this);
    if (answer == IDOK) m_pImpl->chosen = true;
    return answer;
  }
  QPrinter* printer = m_pImpl->printer.get();
  QPrintDialog dialog(printer, m_pImpl->parent ? m_pImpl->parent->GetWidget() : nullptr);
  QAbstractPrintDialog::PrintDialogOptions options =
      QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize;
  if (!(m_pd.Flags & PD_NOPAGENUMS)) options |= QAbstractPrintDialog::PrintPageRange;
  dialog.setOptions(options);
  dialog.setMinMax(static_cast<int>(m_pd.nMinPage), static_cast<int>(std::max(m_pd.nMinPage, m_pd.nMaxPage)));
  if (m_pd.Flags & PD_PAGENUMS) {
    dialog.setPrintRange(QAbstractPrintDialog::PageRange);
    dialog.setFromTo(static_cast<int>(m_pd.nFromPage), static_cast<int>(m_pd.nToPage));
  }
  qv::PrepareModalLoop();
  if (dialog.exec() != QDialog::Accepted) return IDCANCEL;
  m_pd.Flags &= ~(PD_PAGENUMS | PD_SELECTION);
  if (dialog.printRange() == QAbstractPrintDialog::PageRange) {
    m_pd.Flags |= PD_PAGENUMS;
    m_pd.nFromPage = static_cast<UINT>(dialog.fromPage());
    m_pd.nToPage = static_cast<UINT>(dialog.toPage());
  }
  m_pd.nCopies = static_cast<UINT>(std::max(1, printer->copyCount()));
  m_pImpl->chosen = true;
  return IDOK;
}

BOOL CPrintDialog::GetDefaults() {
  QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return FALSE;
  m_pImpl->printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  m_pImpl->chosen = true;
  return TRUE;
}

void CPrintDialog::SetPdfOutput(const std::string& path) {
  if (!m_pImpl->printer) m_pImpl->printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  m_pImpl->printer->setOutputFormat(QPrinter::PdfFormat);
  m_pImpl->printer->setOutputFileName(QString::fromStdString(path));
  m_pImpl->chosen = true;
}

std::string CPrintDialog::GetDeviceName() const {
  if (!m_pImpl->printer) return {};
  if (m_pImpl->printer->outputFormat() == QPrinter::PdfFormat) return "PDF";
  return m_pImpl->printer->printerName().toStdString();
}

std::unique_ptr<CPrinterDC> CPrintDialog::CreatePrinterDC() {
  if (!m_pImpl->printer || !m_pImpl->chosen) return nullptr;
  // The device context takes the printer; the dialog keeps one like it.
  std::unique_ptr<QPrinter> taken = std::move(m_pImpl->printer);
  auto again = std::make_unique<QPrinter>(QPrinter::HighResolution);
  again->setOutputFormat(taken->outputFormat());
  if (taken->outputFormat() == QPrinter::PdfFormat) {
    again->setOutputFileName(taken->outputFileName());
  } else {
    again->setPrinterName(taken->printerName());
  }
  again->setPageLayout(taken->pageLayout());
  m_pImpl->printer = std::move(again);
  auto dc = std::make_unique<CPrinterDC>();
  if (!dc->CreateForPrinter(std::move(taken))) return nullptr;
  return dc;
}
