#include "platform/gui/FileDialog.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QScreen>
#include <QStandardPaths>
#include <QStringList>
#include <QTreeView>
#include <algorithm>

#include "platform/base/MessageSink.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/impl/AppIdle.h"
#include "platform/gui/impl/DialogHelp.h"

namespace {

// "%1 finnes allerede. Vil du erstatte den?"
constexpr UINT kIdsOverwrite = 62342;

CFileDialog::Responder& TheResponder() {
  static CFileDialog::Responder responder;
  return responder;
}

// "Name|patterns|Name|patterns||" as Qt's "Name (patterns)" filters.
QStringList QtFilters(const std::string& filter) {
  QStringList parts = QString::fromStdString(filter).split('|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].isEmpty()) break;
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    // "*.*" is every file, as "*" is; the toolkit's save dialog would put
    // its extension, "*", on the name when the filter is chosen.
    QStringList each = patterns.split(' ', Qt::SkipEmptyParts);
    for (QString& pattern : each)
      if (pattern == QLatin1String("*.*")) pattern = QStringLiteral("*");
    patterns = each.join(' ');
    QString name = parts[i];
    // The name usually shows the patterns already; Qt reads them from the
    // parentheses, so they must be the real ones.
    qsizetype open = name.lastIndexOf('(');
    if (open >= 0) name = name.left(open).trimmed();
    filters << QString("%1 (%2)").arg(name, patterns);
  }
  return filters;
}

// The detail view's sizes and dates in the programs' language (the
// toolkit's file list writes them in the desktop's).
class FileColumns : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  static constexpr int kSizeColumn = 1;
  static constexpr int kTypeColumn = 2;
  static constexpr int kDateColumn = 3;

  QVariant data(const QModelIndex& index, int role) const override {
    auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || (index.column() != kSizeColumn && index.column() != kDateColumn))
      return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    if (index.column() == kSizeColumn) {
      if (files->isDir(source)) return QIdentityProxyModel::data(index, role);
      return QLocale().formattedDataSize(files->size(source), 1, QLocale::DataSizeTraditionalFormat);
    }
    return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
  }
};

// The columns of the detail view are at least as wide as their titles, and
// the date column as wide as a date, so that no title or date is cut
// ("Endret dato"); the dialog is wide enough to show them all.
void FitDetailColumns(QFileDialog& dialog) {
  auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  QHeaderView* header = tree ? tree->header() : nullptr;
  if (!header) return;
  const QFontMetrics metrics(tree->font());
  const QString sampleDate =
      QLocale().toString(QDateTime(QDate(2000, 12, 28), QTime(23, 58)), QLocale::ShortFormat);
  for (int section = 0; section < header->count(); ++section) {
    int wanted = header->sectionSizeHint(section);
    if (section == FileColumns::kDateColumn)
      wanted = std::max(wanted, metrics.horizontalAdvance(sampleDate) + 2 * metrics.averageCharWidth());
    // Names of file types ("vanlig tekstdokument").
    if (section == FileColumns::kTypeColumn) wanted = std::max(wanted, 26 * metrics.averageCharWidth());
    if (header->sectionSize(section) < wanted) header->resizeSection(section, wanted);
  }
  // The places beside the list, the list's frame and scroll bar.
  int wanted = header->length() + 30 * metrics.averageCharWidth();
  if (QScreen* screen = dialog.screen()) wanted = std::min(wanted, screen->availableGeometry().width());
  if (dialog.width() < wanted) dialog.resize(wanted, dialog.height());
}

}  // namespace

CFileDialog::CFileDialog(BOOL bOpenFileDialog, const char* lpszDefExt, const char* lpszFileName,
                         DWORD dwFlags, const char* lpszFilter, CWnd* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog),
      m_dwFlags(dwFlags),
      m_strDefExt(lpszDefExt ? lpszDefExt : ""),
      m_strFilter(lpszFilter ? lpszFilter : ""),
      m_strFileName(lpszFileName ? lpszFileName : ""),
      m_pParentWnd(pParentWnd),
      m_nIDHelp(bOpenFileDialog ? AFX_IDD_FILEOPEN : AFX_IDD_FILESAVE) {}

void CFileDialog::SetResponder(Responder responder) { TheResponder() = std::move(responder); }

int CFileDialog::DoModal() {
  // Saving over a file asks first (Norwegian, whoever chose the file); No
  // lets the user choose again.
  const bool askOverwrite = !m_bOpenFileDialog && (m_dwFlags & OFN_OVERWRITEPROMPT);
  std::string refused;
  for (;;) {
    const int answer = TheResponder() ? TheResponder()(*this) : RunDialog();
    if (answer != IDOK) return IDCANCEL;
    if (!askOverwrite || !QFileInfo::exists(QString::fromStdString(m_strPathName))) return IDOK;
    // A responder that gives the refused file again has nothing else to offer.
    if (TheResponder() && m_strPathName == refused) return IDCANCEL;
    const std::string question = FormatString(kIdsOverwrite, {m_strPathName});
    if (MessageBox(question, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES) return IDOK;
    refused = m_strPathName;
  }
}

int CFileDialog::RunDialog() {
  QWidget* parent = m_pParentWnd && m_pParentWnd->GetWidget() ? m_pParentWnd->GetWidget()->window() : nullptr;
  QFileDialog dialog(parent, QString::fromStdString(m_strTitle));
  qv::SetDialogHelpId(&dialog, m_nIDHelp);
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setProxyModel(new FileColumns(&dialog));
  dialog.setAcceptMode(m_bOpenFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(m_bOpenFileDialog ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  // The question before replacing a file is the platform's own.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  QStringList filters = QtFilters(m_strFilter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    if (m_nFilterIndex >= 1 && m_nFilterIndex <= filters.size())
      dialog.selectNameFilter(filters[m_nFilterIndex - 1]);
  }
  if (!m_strDefExt.empty() && m_strDefExt.find_first_of("*?") == std::string::npos)
    dialog.setDefaultSuffix(QString::fromStdString(m_strDefExt));
  if (!m_strInitialDir.empty()) dialog.setDirectory(QString::fromStdString(m_strInitialDir));
  if (!m_strPathName.empty()) {
    dialog.selectFile(QString::fromStdString(m_strPathName));
  } else if (!m_strFileName.empty()) {
    dialog.selectFile(QString::fromStdString(m_strFileName));
  }
  FitDetailColumns(dialog);
  qv::PrepareModalLoop();
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return IDCANCEL;
  m_strPathName = dialog.selectedFiles().front().toStdString();
  m_nFilterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
  return IDOK;
}

std::string CFileDialog::GetFileName() const {
  size_t slash = m_strPathName.find_last_of('/');
  return slash == std::string::npos ? m_strPathName : m_strPathName.substr(slash + 1);
}

std::string CFileDialog::GetFileExt() const {
  std::string name = GetFileName();
  size_t dot = name.find_last_of('.');
  return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string GetDocumentsDirectory() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents.toStdString();
  return QDir::homePath().toStdString();
}
