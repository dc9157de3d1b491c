#include "platform/gui/HelpViewer.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

#include "platform/base/HelpFile.h"
#include "platform/base/MessageSink.h"
#include "platform/base/StringTable.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/Wnd.h"

namespace {

constexpr UINT kIdsHelpTitle = 62224;
constexpr UINT kIdsContents = 62225;
constexpr UINT kIdsSearch = 62226;
constexpr UINT kIdsClose = 62227;
constexpr UINT kIdsFileMissing = 62228;
constexpr UINT kIdsFileUnreadable = 62229;
constexpr UINT kIdsFileBadLine = 62230;
constexpr UINT kIdsNoTopic = 62231;
constexpr UINT kIdsNoKeyword = 62232;

QString Text(UINT id) { return QString::fromStdString(LoadString(id)); }

// A line set out as it stands: one that begins with a blank, or lines up
// columns with runs of blanks (a table of keys).
bool IsSetOut(const std::string& line) {
  if (!line.empty() && (line.front() == ' ' || line.front() == '\t')) return true;
  return line.find("  ") != std::string::npos || line.find('\t') != std::string::npos;
}

}  // namespace

std::string FlowHelpText(const std::string& text) {
  // The lines of a paragraph flow into one, which the viewer wraps at its
  // width; blank lines and lines set out keep their breaks.
  std::string shown;
  bool inParagraph = false;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = std::min(text.find('\n', start), text.size());
    const std::string line = text.substr(start, end - start);
    if (line.empty() || IsSetOut(line)) {
      if (start > 0) shown += '\n';
      shown += line;
      inParagraph = false;
    } else {
      if (start > 0) shown += inParagraph ? ' ' : '\n';
      shown += line;
      inParagraph = true;
    }
    if (end == text.size()) break;
    start = end + 1;
  }
  return shown;
}

namespace {

// The viewer's window.
class HelpWindow : public QWidget {
 public:
  explicit HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(Text(kIdsHelpTitle));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* searchLabel = new QLabel(Text(kIdsSearch), this);
    m_search = new QLineEdit(this);
    searchLabel->setBuddy(m_search);
    m_contents = new QPushButton(Text(kIdsContents), this);
    top->addWidget(searchLabel);
    top->addWidget(m_search, 1);
    top->addWidget(m_contents);
    layout->addLayout(top);
    auto* split = new QSplitter(this);
    m_list = new QListWidget(split);
    m_text = new QPlainTextEdit(split);
    m_text->setReadOnly(true);
    split->setStretchFactor(1, 3);
    layout->addWidget(split, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    auto* close = new QPushButton(Text(kIdsClose), this);
    bottom->addWidget(close);
    layout->addLayout(bottom);
    resize(640, 440);
    QObject::connect(close, &QPushButton::clicked, this, &QWidget::close);
    QObject::connect(m_contents, &QPushButton::clicked, this, [this] { ShowContents(); });
    QObject::connect(m_search, &QLineEdit::textEdited, this,
                     [this](const QString& key) { ShowSearch(key.toStdString()); });
    QObject::connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) { OnListRow(row); });
  }

  CHelpFile m_file;
  std::string m_path;
  int m_mode = 0;
  DWORD m_context = 0;
  std::vector<const CHelpTopic*> m_listTopics;
  QLineEdit* m_search;
  QPushButton* m_contents;
  QListWidget* m_list;
  QPlainTextEdit* m_text;

  void ShowTopic(const CHelpTopic* topic) {
    if (!topic) {
      m_text->clear();
      return;
    }
    m_context = topic->context;
    std::string title = m_file.GetTitle().empty() ? LoadString(kIdsHelpTitle) : m_file.GetTitle();
    setWindowTitle(QString::fromStdString(title + " - " + topic->title));
    m_text->setPlainText(QString::fromStdString(topic->title + "\n\n" + FlowHelpText(topic->text)));
  }

  // Fills the list; entries show topics.
  void FillList(const std::vector<std::pair<std::string, const CHelpTopic*>>& entries) {
    m_listTopics.clear();
    QSignalBlocker block(m_list);
    m_list->clear();
    for (const auto& [label, topic] : entries) {
      m_list->addItem(QString::fromStdString(label));
      m_listTopics.push_back(topic);
    }
  }

  void ShowContents() {
    m_mode = 1;
    std::vector<std::pair<std::string, const CHelpTopic*>> entries;
    for (const CHelpTopic& topic : m_file.GetTopics()) entries.emplace_back(topic.title, &topic);
    FillList(entries);
    const CHelpTopic* contents = m_file.FindTopic(0);
    if (!contents && !m_file.GetTopics().empty()) contents = &m_file.GetTopics().front();
    ShowTopic(contents);
    for (size_t i = 0; i < m_listTopics.size(); ++i) {
      if (m_listTopics[i] == contents) {
        QSignalBlocker block(m_list);
        m_list->setCurrentRow(static_cast<int>(i));
      }
    }
  }

  void ShowContext(const CHelpTopic* topic) {
    ShowContents();
    m_mode = 0;
    for (size_t i = 0; i < m_listTopics.size(); ++i) {
      if (m_listTopics[i] == topic) {
        QSignalBlocker block(m_list);
        m_list->setCurrentRow(static_cast<int>(i));
      }
    }
    ShowTopic(topic);
  }

  void ShowSearch(const std::string& key) {
    m_mode = 2;
    if (m_search->text().toStdString() != key) m_search->setText(QString::fromStdString(key));
    FillList(m_file.FindKeywords(key));
    if (m_listTopics.empty()) {
      m_text->setPlainText(QString::fromStdString(FormatMessageText(LoadString(kIdsNoKeyword), {key})));
      return;
    }
    QSignalBlocker block(m_list);
    m_list->setCurrentRow(0);
    ShowTopic(m_listTopics.front());
  }

  void OnListRow(int row) {
    if (row >= 0 && row < static_cast<int>(m_listTopics.size()))
      ShowTopic(m_listTopics[static_cast<size_t>(row)]);
  }
};

QPointer<HelpWindow>& Viewer() {
  static QPointer<HelpWindow> viewer;
  return viewer;
}

void Tell(UINT id, std::initializer_list<std::string_view> args) {
  MessageBox(FormatMessageText(LoadString(id), args), MB_OK | MB_ICONEXCLAMATION, 0);
}

// The help file as the messages name it: by its name, without the folder
// it lies in (the program's folder, which is no concern of the user's).
std::string HelpFileName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The context of a message's text (HID_BASE_PROMPT + its string id). Most
// messages have no topic of their own.
bool IsPromptContext(std::uintptr_t context) {
  return context >= HID_BASE_PROMPT && context < HID_BASE_PROMPT + 0x10000;
}

}  // namespace

BOOL WinHelp(const std::string& helpFile, UINT uCommand, std::uintptr_t dwData) {
  if (uCommand == HELP_QUIT) {
    CloseHelpViewer();
    return TRUE;
  }
  auto file = std::make_unique<CHelpFile>();
  switch (file->Load(helpFile)) {
    case CHelpFile::Status::ok:
      break;
    case CHelpFile::Status::missing:
      Tell(kIdsFileMissing, {HelpFileName(helpFile)});
      return FALSE;
    default:
      if (file->GetErrorLine() > 0)
        Tell(kIdsFileBadLine, {HelpFileName(helpFile), std::to_string(file->GetErrorLine())});
      else
        Tell(kIdsFileUnreadable, {HelpFileName(helpFile)});
      return FALSE;
  }
  if (!QApplication::instance()) return FALSE;
  HelpWindow* viewer = Viewer();
  if (!viewer) {
    CWnd* main = AfxGetMainWnd();
    viewer = new HelpWindow(main ? main->GetWidget() : nullptr);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    Viewer() = viewer;
  }
  viewer->m_file = std::move(*file);
  viewer->m_path = helpFile;
  BOOL shown = TRUE;
  switch (uCommand) {
    case HELP_CONTEXT: {
      const CHelpTopic* topic = viewer->m_file.FindTopic(static_cast<DWORD>(dwData));
      if (topic) {
        viewer->ShowContext(topic);
      } else {
        // The contents instead; a message without a topic is no fault of
        // the help file, a window without one is told.
        viewer->ShowContents();
        shown = IsPromptContext(dwData);
      }
      break;
    }
    case HELP_PARTIALKEY: {
      const char* key = reinterpret_cast<const char*>(dwData);
      viewer->ShowSearch(key ? key : "");
      break;
    }
    default:
      viewer->ShowContents();
      break;
  }
  viewer->show();
  viewer->raise();
  viewer->activateWindow();
  if (uCommand == HELP_FINDER || uCommand == HELP_PARTIALKEY) viewer->m_search->setFocus();
  if (!shown) Tell(kIdsNoTopic, {HelpFileName(helpFile), std::to_string(static_cast<DWORD>(dwData))});
  return shown;
}

CHelpViewerState GetHelpViewerState() {
  CHelpViewerState state;
  HelpWindow* viewer = Viewer();
  if (!viewer) return state;
  state.visible = viewer->isVisible();
  state.file = viewer->m_path;
  state.title = viewer->windowTitle().toStdString();
  state.mode = viewer->m_mode;
  state.context = viewer->m_context;
  if (const CHelpTopic* topic = viewer->m_file.FindTopic(viewer->m_context)) {
    state.topicTitle = topic->title;
    state.text = topic->text;
    state.shown = viewer->m_text->toPlainText().toStdString();
  }
  state.search = viewer->m_search->text().toStdString();
  for (int i = 0; i < viewer->m_list->count(); ++i)
    state.list.push_back(viewer->m_list->item(i)->text().toStdString());
  return state;
}

void CloseHelpViewer() {
  if (HelpWindow* viewer = Viewer()) {
    Viewer() = nullptr;
    viewer->hide();
    viewer->deleteLater();
  }
}
