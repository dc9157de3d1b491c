#include "platform/gui/PrintDialog.h"

#include <QAbstractPrintDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/base/MessageSink.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/PrinterDC.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/impl/AppIdle.h"
#include "platform/gui/impl/DialogHelp.h"

namespace {

CPrintDialog::Responder& TestResponder() {
  static CPrintDialog::Responder responder;
  return responder;
}

// The printer chosen in the print set-up: printing and preview use it, for
// as long as the program runs, instead of the desktop's default printer.
struct SessionPrinter {
  bool chosen = false;
  QString name;
  QPageSize pageSize{QPageSize::A4};
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  // The file the print dialog last printed to, and whether the last print
  // went to it: the next print dialog offers a file again (a document's
  // own, else this one), chosen when the last print went to a file.
  QString outputFile;
  bool printedToFile = false;
};

SessionPrinter& Session() {
  static SessionPrinter session;
  return session;
}

QString Text(UINT id) { return QString::fromStdString(LoadString(id)); }

// String ids of the print set-up's texts (shared.gui.txt).
constexpr UINT kIdsSetupTitle = 62240;
constexpr UINT kIdsPrinterGroup = 62241;
constexpr UINT kIdsPrinterName = 62242;
constexpr UINT kIdsPaperGroup = 62243;
constexpr UINT kIdsPaperSize = 62244;
constexpr UINT kIdsOrientationGroup = 62245;
constexpr UINT kIdsPortrait = 62246;
constexpr UINT kIdsLandscape = 62247;
constexpr UINT kIdsNoPrinter = 62248;

// The print set-up: the printer, its paper size and the orientation. OK
// makes the choice the program's printer; with no printer installed the
// dialog says so and OK changes nothing.
int RunPrintSetup(QWidget* parent, UINT helpId) {
  SessionPrinter& session = Session();
  QDialog dialog(parent);
  qv::SetDialogHelpId(&dialog, helpId);
  dialog.setObjectName(QStringLiteral("PrintSetup"));
  dialog.setWindowTitle(Text(kIdsSetupTitle));
  auto* layout = new QVBoxLayout(&dialog);

  auto* printerGroup = new QGroupBox(Text(kIdsPrinterGroup), &dialog);
  auto* printerForm = new QFormLayout(printerGroup);
  auto* printers = new QComboBox(printerGroup);
  printers->setObjectName(QStringLiteral("Printer"));
  printerForm->addRow(Text(kIdsPrinterName), printers);
  layout->addWidget(printerGroup);

  auto* paperGroup = new QGroupBox(Text(kIdsPaperGroup), &dialog);
  auto* paperForm = new QFormLayout(paperGroup);
  auto* sizes = new QComboBox(paperGroup);
  sizes->setObjectName(QStringLiteral("PaperSize"));
  paperForm->addRow(Text(kIdsPaperSize), sizes);
  layout->addWidget(paperGroup);

  auto* orientationGroup = new QGroupBox(Text(kIdsOrientationGroup), &dialog);
  auto* orientationLayout = new QVBoxLayout(orientationGroup);
  auto* portrait = new QRadioButton(Text(kIdsPortrait), orientationGroup);
  portrait->setObjectName(QStringLiteral("Portrait"));
  auto* landscape = new QRadioButton(Text(kIdsLandscape), orientationGroup);
  landscape->setObjectName(QStringLiteral("Landscape"));
  orientationLayout->addWidget(portrait);
  orientationLayout->addWidget(landscape);
  (session.orientation == QPageLayout::Landscape ? landscape : portrait)->setChecked(true);
  layout->addWidget(orientationGroup);

  auto* buttons = new QDialogButtonBox(&dialog);
  QPushButton* ok = buttons->addButton(Text(kIdsButtonOk), QDialogButtonBox::AcceptRole);
  buttons->addButton(Text(kIdsButtonCancel), QDialogButtonBox::RejectRole);
  ok->setDefault(true);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);

  const QList<QPrinterInfo> installed = QPrinterInfo::availablePrinters();
  QString current = session.chosen ? session.name : QPrinterInfo::defaultPrinterName();
  for (const QPrinterInfo& info : installed) printers->addItem(info.printerName());
  if (installed.isEmpty()) {
    printers->addItem(Text(kIdsNoPrinter));
    printers->setEnabled(false);
    sizes->setEnabled(false);
  } else if (int at = printers->findText(current); at >= 0) {
    printers->setCurrentIndex(at);
  }
  // The paper sizes of the printer shown; the one chosen before stays
  // chosen where the printer has it.
  auto fillSizes = [&, sizes] {
    sizes->clear();
    QPrinterInfo info = QPrinterInfo::printerInfo(printers->currentText());
    QList<QPageSize> supported = info.isNull() ? QList<QPageSize>{} : info.supportedPageSizes();
    for (const QPageSize& size : supported) sizes->addItem(size.name(), QVariant::fromValue(size));
    QPageSize wanted = session.chosen ? session.pageSize : info.defaultPageSize();
    for (int i = 0; i < sizes->count(); ++i) {
      if (sizes->itemData(i).value<QPageSize>().isEquivalentTo(wanted)) sizes->setCurrentIndex(i);
    }
  };
  if (!installed.isEmpty()) {
    fillSizes();
    QObject::connect(printers, &QComboBox::currentIndexChanged, &dialog, [fillSizes] { fillSizes(); });
  }

  if (dialog.exec() != QDialog::Accepted) return IDCANCEL;
  session.orientation = landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;
  if (!installed.isEmpty()) {
    session.chosen = true;
    session.name = printers->currentText();
    if (sizes->currentIndex() >= 0) session.pageSize = sizes->currentData().value<QPageSize>();
  }
  return IDOK;
}

// The printer of the session's choice, or null when none was chosen or it
// is gone.
std::unique_ptr<QPrinter> SessionPrinterOrNull() {
  const SessionPrinter& session = Session();
  if (!session.chosen) return nullptr;
  QPrinterInfo info = QPrinterInfo::printerInfo(session.name);
  if (info.isNull()) return nullptr;
  auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  printer->setPageSize(session.pageSize);
  printer->setPageOrientation(session.orientation);
  return printer;
}

// The printer the print dialog starts from when none is chosen: the file
// printer at high resolution, in the session's orientation.
std::unique_ptr<QPrinter> FilePrinter() {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setPageOrientation(Session().orientation);
  return printer;
}

}  // namespace

std::unique_ptr<CPrinterDC> CPrintDialog::CreateFilePrinterDC() {
  std::unique_ptr<QPrinter> printer = FilePrinter();
  printer->setOutputFormat(QPrinter::PdfFormat);
  auto dc = std::make_unique<CPrinterDC>();
  if (!dc->CreateForPrinter(std::move(printer))) return nullptr;
  return dc;
}

void CPrintDialog::SetResponder(Responder responder) { TestResponder() = std::move(responder); }

struct CPrintDialog::Impl {
  std::unique_ptr<QPrinter> printer;
  CWnd* parent = nullptr;
  bool setupOnly = false;
  bool chosen = false;
  std::string documentPath;
  std::string documentTitle;

  // The file a print to a file is offered: the document's name with ".pdf"
  // beside the document; else the last file printed to.
  QString OfferedFile() const {
    const SessionPrinter& session = Session();
    if (!documentPath.empty()) {
      const QFileInfo document(QString::fromStdString(documentPath));
      return document.absoluteDir().filePath(document.completeBaseName() + QStringLiteral(".pdf"));
    }
    if (!documentTitle.empty()) {
      // A name, not a path: no folder of its own.
      QString name = QString::fromStdString(documentTitle);
      name.replace(QLatin1Char('/'), QLatin1Char('_'));
      const QString folder =
          session.outputFile.isEmpty() ? QDir::homePath() : QFileInfo(session.outputFile).absolutePath();
      return QDir(folder).filePath(name + QStringLiteral(".pdf"));
    }
    return session.outputFile;
  }

  // Puts the offered file into the printer: chosen again when the last
  // print went to a file, else ready in the file field.
  void OfferFile() {
    const QString offered = OfferedFile();
    if (offered.isEmpty() || !printer->outputFileName().isEmpty()) return;
    const QPrinter::OutputFormat format = printer->outputFormat();
    printer->setOutputFileName(offered);
    if (!Session().printedToFile && format == QPrinter::NativeFormat) printer->setOutputFormat(format);
  }

  // After OK: the session remembers whether the print goes to a file, and
  // which; a printer chosen does not print to the file offered.
  void TakeChoice() {
    SessionPrinter& session = Session();
    session.printedToFile =
        printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty();
    if (session.printedToFile) {
      session.outputFile = printer->outputFileName();
    } else if (printer->outputFormat() == QPrinter::NativeFormat) {
      printer->setOutputFileName(QString());
    }
  }
};

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, CWnd* pParentWnd)
    : m_nIDHelp(bPrintSetupOnly ? AFX_IDD_PRINTSETUP : AFX_IDD_PRINT), m_pImpl(std::make_unique<Impl>()) {
  m_pImpl->parent = pParentWnd;
  m_pImpl->setupOnly = bPrintSetupOnly != 0;
}

CPrintDialog::~CPrintDialog() = default;

QPrinter* CPrintDialog::GetPrinter() const { return m_pImpl->printer.get(); }

int CPrintDialog::DoModal() {
  if (!m_pImpl->printer) m_pImpl->printer = SessionPrinterOrNull();
  if (!m_pImpl->printer) m_pImpl->printer = FilePrinter();
  if (!m_pImpl->setupOnly) m_pImpl->OfferFile();
  if (TestResponder()) {
    int answer = TestResponder()(*this);
    if (answer == IDOK) {
      if (!m_pImpl->setupOnly) m_pImpl->TakeChoice();
      m_pImpl->chosen = true;
    }
    return answer;
  }
  if (m_pImpl->setupOnly) {
    qv::PrepareModalLoop();
    return RunPrintSetup(m_pImpl->parent ? m_pImpl->parent->GetWidget() : nullptr, m_nIDHelp);
  }
  QPrinter* printer = m_pImpl->printer.get();
  QPrintDialog dialog(printer, m_pImpl->parent ? m_pImpl->parent->GetWidget() : nullptr);
  qv::SetDialogHelpId(&dialog, m_nIDHelp);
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
  m_pImpl->TakeChoice();
  m_pImpl->chosen = true;
  return IDOK;
}

BOOL CPrintDialog::GetDefaults() {
  if (auto chosen = SessionPrinterOrNull()) {
    m_pImpl->printer = std::move(chosen);
    m_pImpl->chosen = true;
    return TRUE;
  }
  QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return FALSE;
  m_pImpl->printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  m_pImpl->printer->setPageOrientation(Session().orientation);
  m_pImpl->chosen = true;
  return TRUE;
}

BOOL CPrintDialog::IsSetupOnly() const { return m_pImpl->setupOnly; }

void CPrintDialog::SetPdfOutput(const std::string& path) {
  if (!m_pImpl->printer) m_pImpl->printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  m_pImpl->printer->setOutputFormat(QPrinter::PdfFormat);
  m_pImpl->printer->setOutputFileName(QString::fromStdString(path));
  m_pImpl->chosen = true;
}

void CPrintDialog::SetDocumentFile(const std::string& documentPath, const std::string& title) {
  m_pImpl->documentPath = documentPath;
  m_pImpl->documentTitle = title;
}

std::string CPrintDialog::GetOutputFileName() const {
  return m_pImpl->printer ? m_pImpl->printer->outputFileName().toStdString() : std::string();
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
