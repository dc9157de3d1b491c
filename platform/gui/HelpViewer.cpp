#include "platform/gui/HelpViewer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <optional>

#include "platform/base/HelpFile.h"
#include "platform/base/MessageSink.h"
#include "platform/base/StringTable.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/impl/DesktopInput.h"
#include "platform/gui/impl/DesktopWindows.h"

namespace {

constexpr UINT kIdsHelpTitle = 62224;
constexpr UINT kIdsContents = 62225;
constexpr UINT kIdsSearch = 62226;
constexpr UINT kIdsClose = 62227;
constexpr UINT kIdsFileMissing = 62228;
constexpr UINT kIdsFileUnreadable = 62229;
constexpr UINT kIdsFileBadLine = 62230;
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

// The modal window (a dialog or a message box) that waits for the user,
// other than the one given; null when none does.
QWidget* WaitingModal(const QWidget* except) {
  QWidget* modal = QApplication::activeModalWidget();
  return modal && modal != except && modal->isVisible() ? modal : nullptr;
}

// The viewer's window: a window of its own that belongs to another window
// of the program and is kept in front of it. While a modal window waits, it
// belongs to that window as its transient: the modal window lets its own
// windows take clicks and keys. Otherwise it belongs to the main window,
// in front of which it is raised whenever that becomes active, and before
// the main window shows, to the program as a whole. When the window it
// belongs to closes, it goes to the next one waiting, or to the main
// window, and stays where it is.
class HelpWindow : public QWidget {
  // The viewer's size where the screen has room for it.
  static constexpr QSize kWholeSize{640, 440};

 public:
  HelpWindow()
      : QWidget(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                             Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint) {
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
    resize(kWholeSize);
    QObject::connect(close, &QPushButton::clicked, this, &QWidget::close);
    QObject::connect(m_contents, &QPushButton::clicked, this, [this] { ShowContents(); });
    QObject::connect(m_search, &QLineEdit::textEdited, this,
                     [this](const QString& key) { ShowSearch(key.toStdString()); });
    QObject::connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) { OnListRow(row); });
  }

  // Shows the viewer in front of every window of the program and makes it
  // the active window, over the modal window that waits, if one does; a
  // viewer the user minimised comes back.
  void ShowInFront() {
    WatchMainWindow();
    QWidget* over = OwnerNow();
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    if (isVisible() && over == m_over) {
      raise();
      activateWindow();
      return;
    }
    BelongTo(over, true);
  }

 protected:
  // Closed by the user, the viewer only hides and opens again as a new one
  // would. It is not freed until the program ends: the user can close it
  // while the focus is on its way into it (a field that refuses its text as
  // the focus leaves it tells so in a box that waits inside that move), and
  // the toolkit goes on with the widget of the viewer that was to take the
  // focus once the box is answered.
  void closeEvent(QCloseEvent* e) override {
    e->accept();
    if (m_over) m_over->removeEventFilter(this);
    m_over = nullptr;
    qApp->removeEventFilter(this);
    m_placed = false;
    resize(kWholeSize);
    QSignalBlocker block(m_search);
    m_search->clear();
  }

  bool eventFilter(QObject* watched, QEvent* e) override {
    // The window it belonged to closed (the next one waiting, or the main
    // window, takes it), or, while it belongs to the program as a whole,
    // the main window came and is painted or active (the desktop has it
    // then): without taking the activation from the window the desktop
    // gave it to.
    if (!isVisible()) return false;
    if (watched == m_over && e->type() == QEvent::Hide) {
      BelongTo(OwnerNow(), false);
    } else if (watched == m_over && m_over == m_main && e->type() == QEvent::WindowActivate) {
      // A window of its own, kept in front of the main window as the
      // desktop keeps a modal window's transient in front of it.
      raise();
    } else if (!m_over && (e->type() == QEvent::WindowActivate || e->type() == QEvent::Paint)) {
      WatchMainWindow();
      if (watched == m_main && OwnerNow()) BelongTo(OwnerNow(), false);
    }
    return false;
  }

 private:
  // The desktop learns the window the viewer belongs to when the viewer is
  // shown: a shown viewer is shown anew, in its place, unless it would
  // cover the modal window that it now comes in front of.
  void BelongTo(QWidget* over, bool activate) {
    const bool modal = over && over != m_main;
    const bool place = !m_placed || (activate && modal && Covers(over));
    if (m_over) m_over->removeEventFilter(this);
    m_over = over;
    if (over) {
      over->installEventFilter(this);
      qApp->removeEventFilter(this);
    } else {
      // Waits for the main window.
      qApp->installEventFilter(this);
    }
    const bool shown = isVisible();
    const QPoint at = pos();
    if (shown) hide();
    if (place)
      Place(over);
    else if (shown)
      move(at);
    m_placed = true;
    winId();
    // While a modal window waits, the viewer is its transient: a modal
    // window lets its own windows take clicks and keys. Otherwise it is a
    // window of its own, which its minimise button minimises alone (the
    // desktop minimises a transient with the windows it belongs to), kept
    // in front of the main window (eventFilter).
    if (QWindow* window = windowHandle()) window->setTransientParent(modal ? over->windowHandle() : nullptr);
    setAttribute(Qt::WA_ShowWithoutActivating, !activate);
    show();
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    // In front of the window it belongs to, also when not made active.
    raise();
    if (activate) activateWindow();
  }

  // Whether the shown viewer lies over a part of the window.
  bool Covers(const QWidget* window) const {
    return window && isVisible() && window->isVisible() &&
           frameGeometry().intersects(window->frameGeometry());
  }

  // Beside the window it belongs to, on its screen, covering nothing of it:
  // at its right or its left, else below or above it, at the viewer's size;
  // where there is no room for that, narrowed to the wider room at its right
  // or left, else shortened to the room below or above it. Without the
  // window, or without room beside it, at the right of the screen.
  void Place(QWidget* over) {
    QScreen* screen = over ? over->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    constexpr int kGap = 24;
    // The frame the desktop puts around the viewer, known once it was
    // shown; before that, as around the window it belongs to.
    QSize frame = frameGeometry().size() - size();
    if (frame.isEmpty() && over) frame = over->frameGeometry().size() - over->size();
    const QSize least = minimumSizeHint().expandedTo(QSize(360, 240)) + frame;
    QSize whole = size() + frame;
    int x = std::max(area.left(), area.left() + area.width() - whole.width() - kGap);
    int y = area.top() + kGap;
    if (over) {
      const QRect beside = over->frameGeometry();
      const int right = area.left() + area.width() - (beside.left() + beside.width()) - kGap;
      const int left = beside.left() - area.left() - kGap;
      const int below = area.top() + area.height() - (beside.top() + beside.height()) - kGap;
      const int above = beside.top() - area.top() - kGap;
      // Level with the window, or across it, inside the screen.
      const auto level = [&](int at, int length, int from, int room) {
        return std::max(from, std::min(at, from + room - length));
      };
      const auto atRight = [&] {
        return QPoint(beside.left() + beside.width() + kGap,
                      level(beside.top(), whole.height(), area.top(), area.height()));
      };
      const auto atLeft = [&] {
        return QPoint(beside.left() - kGap - whole.width(),
                      level(beside.top(), whole.height(), area.top(), area.height()));
      };
      const auto atBelow = [&] {
        return QPoint(level(beside.left(), whole.width(), area.left(), area.width()),
                      beside.top() + beside.height() + kGap);
      };
      const auto atAbove = [&] {
        return QPoint(level(beside.left(), whole.width(), area.left(), area.width()),
                      beside.top() - kGap - whole.height());
      };
      std::optional<QPoint> at;
      if (right >= whole.width()) {
        at = atRight();
      } else if (left >= whole.width()) {
        at = atLeft();
      } else if (below >= whole.height()) {
        at = atBelow();
      } else if (above >= whole.height()) {
        at = atAbove();
      } else if (std::max(right, left) >= least.width()) {
        whole.setWidth(std::max(right, left));
        at = right >= left ? atRight() : atLeft();
      } else if (std::max(below, above) >= least.height()) {
        whole.setHeight(std::max(below, above));
        at = below >= above ? atBelow() : atAbove();
      }
      if (at) {
        resize(whole - frame);
        x = at->x();
        y = at->y();
      }
    }
    move(x, y);
  }

  // The window the viewer belongs to: the modal window that waits, else
  // the program's main window once it shows, else none (then it belongs to
  // the program as a whole).
  QWidget* OwnerNow() {
    if (QWidget* modal = WaitingModal(this)) return modal;
    return m_main && m_main->isVisible() ? m_main.data() : nullptr;
  }

  // The program's main window: the viewer closes with it (the end of the
  // program).
  void WatchMainWindow() {
    CWnd* main = AfxGetMainWnd();
    QWidget* widget = main && main->GetWidget() ? main->GetWidget()->window() : nullptr;
    if (!widget || widget == m_main) return;
    m_main = widget;
    QObject::connect(widget, &QObject::destroyed, this, [] { CloseHelpViewer(); });
  }

  QPointer<QWidget> m_over;
  QPointer<QWidget> m_main;
  bool m_placed = false;

 public:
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

// A click on a point of a widget of the viewer, as the user's hand gives it.
void ClickIn(QWidget* widget, QPoint at) {
  if (qv::desktop::On()) {
    qv::desktop::Click(widget, at, Qt::LeftButton, 1);
    return;
  }
  for (QWidget* w = widget; w; w = w->parentWidget()) {
    if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus)) {
      w->setFocus(Qt::MouseFocusReason);
      break;
    }
    if (w->isWindow()) break;
  }
  const QPointF global = widget->mapToGlobal(QPointF(at));
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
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
    viewer = new HelpWindow;
    Viewer() = viewer;
  }
  viewer->m_file = std::move(*file);
  viewer->m_path = helpFile;
  switch (uCommand) {
    case HELP_CONTEXT: {
      // Without a topic of its own (a message's text, mostly), the
      // contents, from where the user finds the topic by its title.
      if (const CHelpTopic* topic = viewer->m_file.FindTopic(static_cast<DWORD>(dwData)))
        viewer->ShowContext(topic);
      else
        viewer->ShowContents();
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
  viewer->ShowInFront();
  if (uCommand == HELP_FINDER || uCommand == HELP_PARTIALKEY) viewer->m_search->setFocus();
  return TRUE;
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
  if (!state.visible) return state;
  const QRect frame = viewer->frameGeometry();
  state.left = frame.left();
  state.top = frame.top();
  state.width = frame.width();
  state.height = frame.height();
  state.minimized = viewer->isMinimized();
  if (const QScreen* screen = viewer->screen()) state.onScreen = screen->availableGeometry().contains(frame);
  if (const QWidget* waiting = WaitingModal(viewer))
    state.coversWaiting = frame.intersects(waiting->window()->frameGeometry());
  // A modal window that waits takes the input from every window but its
  // own (its transients among them).
  state.takesInput = TRUE;
  if (QWidget* modal = WaitingModal(viewer)) {
    state.takesInput = FALSE;
    const QWindow* own = modal->windowHandle();
    for (const QWindow* w = viewer->windowHandle(); w && own; w = w->transientParent())
      if (w == own) state.takesInput = TRUE;
  }
  if (!qv::desktop::On()) {
    state.active = QApplication::activeWindow() == viewer;
    state.onTop = state.active;
    return state;
  }
  // On a desktop, what its window manager says.
  const std::uintptr_t id = viewer->internalWinId();
  state.active = id != 0 && qv::xwindows::ActiveWindow() == id;
  const std::vector<std::uintptr_t> stack = qv::xwindows::StackingOrder();
  const auto place = [&stack](std::uintptr_t window) {
    return static_cast<int>(std::find(stack.begin(), stack.end(), window) - stack.begin());
  };
  const int at = place(id);
  state.onTop = id != 0 && at < static_cast<int>(stack.size());
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window == viewer || !window->isVisible() || !window->internalWinId()) continue;
    // Windows that close on their own (a splash, a tip, a menu) do not count.
    const Qt::WindowType kind = window->windowType();
    if (kind == Qt::SplashScreen || kind == Qt::ToolTip || kind == Qt::Popup) continue;
    const int other = place(window->internalWinId());
    if (other < static_cast<int>(stack.size()) && other > at) state.onTop = FALSE;
  }
  return state;
}

BOOL ClickHelpViewerEntry(int index) {
  HelpWindow* viewer = Viewer();
  if (!viewer || !viewer->isVisible() || index < 0 || index >= viewer->m_list->count()) return FALSE;
  QListWidgetItem* item = viewer->m_list->item(index);
  viewer->m_list->scrollToItem(item);
  ClickIn(viewer->m_list->viewport(), viewer->m_list->visualItemRect(item).center());
  return TRUE;
}

BOOL ClickHelpViewerSearch() {
  HelpWindow* viewer = Viewer();
  if (!viewer || !viewer->isVisible()) return FALSE;
  ClickIn(viewer->m_search, viewer->m_search->rect().center());
  return TRUE;
}

BOOL ClickHelpViewerMinimizeButton() {
  const QPointer<HelpWindow> viewer = Viewer();
  if (!viewer || !viewer->isVisible() || !qv::desktop::On()) return FALSE;
  // The title bar is known once the desktop has framed the window, which
  // may come a moment after the window shows.
  const auto titleHeight = [viewer] {
    return viewer->geometry().top() - viewer->frameGeometry().top() -
           (viewer->geometry().left() - viewer->frameGeometry().left());
  };
  QElapsedTimer waited;
  waited.start();
  while (viewer && titleHeight() <= 6 && waited.elapsed() < 3000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  if (!viewer) return FALSE;
  const int title = titleHeight();
  if (title <= 6) return FALSE;
  const QRect frame = viewer->frameGeometry();
  const int border = viewer->geometry().left() - frame.left();
  // openbox's buttons: as high as the title less 6 pixels, square, 4 pixels
  // apart and from the frame's right edge: close, maximise, minimise.
  const int button = title - 6;
  const int pitch = button + 4;
  const QPoint at(frame.left() + frame.width() - border - 4 - 2 * pitch - (button + 1) / 2,
                  frame.top() + border + title / 2);
  qv::desktop::Click(at, Qt::LeftButton, 1);
  return TRUE;
}

void CloseHelpViewer() {
  if (HelpWindow* viewer = Viewer()) {
    Viewer() = nullptr;
    viewer->hide();
    viewer->deleteLater();
  }
}
