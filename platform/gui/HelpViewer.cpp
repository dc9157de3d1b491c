#include "platform/gui/HelpViewer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMargins>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSplitter>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/base/HelpFile.h"
#include "platform/base/MessageSink.h"
#include "platform/base/StringTable.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/impl/DesktopInput.h"
#include "platform/gui/impl/DesktopWindows.h"
#include "platform/gui/impl/FrameButtons.h"
#include "platform/gui/impl/WindowOwner.h"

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

// Where a shown window lies on the screen: its frame and its inside. On X,
// where the server has it: the toolkit learns that from the window
// manager's notices a moment later, and until then takes the frame of a
// window just shown for its inside.
struct OnScreen {
  QRect frame;
  QRect inside;
};
bool OnX() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

OnScreen WhereOnScreen(const QWidget* window) {
  qv::xwindows::ScreenRect frame, inside;
  if (window->internalWinId() && OnX() &&
      qv::xwindows::WindowOnScreen(window->internalWinId(), frame, inside))
    return {QRect(frame.left, frame.top, frame.width, frame.height),
            QRect(inside.left, inside.top, inside.width, inside.height)};
  return {window->frameGeometry(), window->geometry()};
}

// The frame's widths around the inside of a shown window; null while it
// has no frame.
QMargins FrameMargins(const QWidget* window) {
  const OnScreen at = WhereOnScreen(window);
  return QMargins(at.inside.left() - at.frame.left(), at.inside.top() - at.frame.top(),
                  at.frame.right() - at.inside.right(), at.frame.bottom() - at.inside.bottom());
}

// The buttons of a window that the user presses (OK, Avbryt, a page's
// buttons, a tool button), not the check boxes and radio buttons among its
// fields, where they lie on the screen.
std::vector<QRect> ButtonsOnScreen(const QWidget* window) {
  std::vector<QRect> buttons;
  const QPoint inside = WhereOnScreen(window).inside.topLeft();
  for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (!button->isVisible() || qobject_cast<const QCheckBox*>(button) ||
        qobject_cast<const QRadioButton*>(button))
      continue;
    buttons.emplace_back(inside + button->mapTo(window, QPoint(0, 0)), button->size());
  }
  return buttons;
}

// Where the viewer's frame goes beside a window that waits (its frame
// "beside", its buttons), on the screen's area, at the viewer's own size
// or no smaller than the least:
// - beside it, over none of it: at its right or its left, below or above
//   it, at the own size; else narrowed to the wider room at its right or
//   left, else shortened to the larger room below or above it;
// - where the screen has no such room (a small screen, a large window):
//   at the screen's edge over the window's own edge, as narrow or as low as
//   the viewer may be, clear of the window's buttons (shortened to the room
//   above or below the buttons in its column, narrowed to the room at the
//   left or right of those in its row): at the side with more room, else at
//   the other side, else below or above it;
// - else at the screen's top right corner at the least size.
QRect PlaceBeside(const QRect& area, const QRect& beside, const std::vector<QRect>& buttons, QSize own,
                  QSize least) {
  constexpr int kGap = 24;
  // A button is kept clear by a little more than its own place.
  constexpr int kButtonGap = 8;
  own = own.boundedTo(area.size());
  least = least.boundedTo(own);
  const int right = area.right() - beside.right() - kGap;
  const int left = beside.left() - area.left() - kGap;
  const int below = area.bottom() - beside.bottom() - kGap;
  const int above = beside.top() - area.top() - kGap;
  // Level with the window, or across it, inside the room from "from".
  const auto level = [](int at, int length, int from, int room) {
    return std::max(from, std::min(at, from + room - length));
  };
  const auto atRight = [&](QSize size) {
    return QRect(
        QPoint(beside.right() + 1 + kGap, level(beside.top(), size.height(), area.top(), area.height())),
        size);
  };
  const auto atLeft = [&](QSize size) {
    return QRect(QPoint(beside.left() - kGap - size.width(),
                        level(beside.top(), size.height(), area.top(), area.height())),
                 size);
  };
  const auto atBelow = [&](QSize size) {
    return QRect(
        QPoint(level(beside.left(), size.width(), area.left(), area.width()), beside.bottom() + 1 + kGap),
        size);
  };
  const auto atAbove = [&](QSize size) {
    return QRect(QPoint(level(beside.left(), size.width(), area.left(), area.width()),
                        beside.top() - kGap - size.height()),
                 size);
  };
  if (right >= own.width()) return atRight(own);
  if (left >= own.width()) return atLeft(own);
  if (below >= own.height()) return atBelow(own);
  if (above >= own.height()) return atAbove(own);
  if (std::max(right, left) >= least.width()) {
    const QSize narrowed(std::max(right, left), own.height());
    return right >= left ? atRight(narrowed) : atLeft(narrowed);
  }
  if (std::max(below, above) >= least.height()) {
    const QSize shortened(own.width(), std::max(below, above));
    return below >= above ? atBelow(shortened) : atAbove(shortened);
  }
  // Over the window's edge: a column at the screen's edge on the side with
  // more room, else on the other side, else a row at the screen's bottom or
  // top edge, the one with more room first; each clear of the buttons. A
  // row is found as a column of the screen turned over its diagonal.
  const auto turned = [](const QRect& r) { return QRect(r.y(), r.x(), r.height(), r.width()); };
  const auto clear = [&](int x, bool row) -> std::optional<QRect> {
    const auto seen = [&](const QRect& r) { return row ? turned(r) : r; };
    const QRect screen = seen(area), window = seen(beside);
    const QSize size = row ? own.transposed() : own, small = row ? least.transposed() : least;
    // The buttons in the column, from the highest top to the lowest bottom.
    int top = screen.bottom() + 1, bottom = screen.top() - 1;
    for (const QRect& button : buttons) {
      const QRect b = seen(button);
      if (b.right() + kButtonGap < x || b.left() - kButtonGap >= x + small.width()) continue;
      top = std::min(top, b.top() - kButtonGap);
      bottom = std::max(bottom, b.bottom() + kButtonGap);
    }
    const int roomAbove = top > bottom ? screen.height() : top - screen.top();
    const int roomBelow = top > bottom ? 0 : screen.bottom() - bottom;
    if (std::max(roomAbove, roomBelow) < small.height()) return std::nullopt;
    const int height = std::min(size.height(), std::max(roomAbove, roomBelow));
    const int y = roomAbove >= roomBelow ? level(window.top(), height, screen.top(), roomAbove)
                                         : level(window.top(), height, bottom + 1, roomBelow);
    return seen(QRect(x, y, small.width(), height));
  };
  const int rightColumn = area.right() + 1 - least.width();
  const int bottomRow = area.bottom() + 1 - least.height();
  for (const std::optional<QRect>& place : {clear(right >= left ? rightColumn : area.left(), false),
                                            clear(right >= left ? area.left() : rightColumn, false),
                                            clear(below >= above ? bottomRow : area.top(), true),
                                            clear(below >= above ? area.top() : bottomRow, true)})
    if (place) return *place;
  return QRect(QPoint(rightColumn, area.top()), least);
}

// The viewer's window: a window of its own that belongs to another window
// of the program and is kept in front of it. While a modal window waits, it
// belongs to that window as its transient: the modal window lets its own
// windows take clicks and keys. Otherwise it is a tool window of the
// program as a whole, which the desktop keeps in front of the program's
// main window (and below the modal windows of that), and, before the main
// window shows, of the program. When the window it belongs to closes, it
// goes to the next one waiting, or to the main window, and stays where it
// is. It is never shown anew for that: a window shown anew is framed and
// placed anew by the window manager.
class HelpWindow : public QWidget {
  // The viewer's size where the screen has room for it, and the least it
  // is narrowed or shortened to: its text's pane then still shows a line
  // of some thirty letters.
  static constexpr QSize kWholeSize{640, 440};
  static constexpr QSize kLeastSize{320, 240};
  // The part of the width that the list takes.
  static constexpr int kListEighths = 3;

 public:
  HelpWindow()
      : QWidget(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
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
    m_split = new QSplitter(this);
    m_list = new QListWidget(m_split);
    m_text = new QPlainTextEdit(m_split);
    m_text->setReadOnly(true);
    m_split->setStretchFactor(0, kListEighths);
    m_split->setStretchFactor(1, 8 - kListEighths);
    layout->addWidget(m_split, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    auto* close = new QPushButton(Text(kIdsClose), this);
    bottom->addWidget(close);
    layout->addLayout(bottom);
    Resize(kWholeSize);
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
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    BelongTo(OwnerNow(), true);
  }

  // Whether the pane of the topic's text is wide enough for each word of
  // the text shown: no word is broken across two lines.
  bool WordsWhole() const {
    const QFontMetrics metrics(m_text->font());
    const int room = m_text->viewport()->width() - 2 * static_cast<int>(m_text->document()->documentMargin());
    for (const QString& word :
         m_text->toPlainText().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
      if (metrics.horizontalAdvance(word) > room) return false;
    return true;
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
    m_own = kWholeSize;
    Resize(kWholeSize);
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
    } else if (!m_over && (e->type() == QEvent::WindowActivate || e->type() == QEvent::Paint)) {
      WatchMainWindow();
      if (watched == m_main && OwnerNow()) BelongTo(OwnerNow(), false);
    }
    return false;
  }

 private:
  // The viewer goes to the window (none: the program as a whole) and
  // stays where it is; shown for the first time, or asked for while it lies
  // over the modal window it now comes in front of, or while it is
  // narrower or lower than its own size, it is placed anew: beside a modal
  // window, else at its own size where it is.
  void BelongTo(QWidget* over, bool activate) {
    const bool modal = over && over != m_main;
    // A size the viewer has other than the one it was given is the user's.
    const bool sized = isVisible() && !isMaximized() && !isMinimized();
    if (sized && size() != m_given) m_own = size();
    const bool squeezed = sized && (width() < m_own.width() || height() < m_own.height());
    if (m_over != over) {
      if (m_over) m_over->removeEventFilter(this);
      m_over = over;
      if (over) {
        over->installEventFilter(this);
        qApp->removeEventFilter(this);
      } else {
        // Waits for the main window.
        qApp->installEventFilter(this);
      }
    }
    winId();
    // While a modal window waits, the viewer is its transient: a modal
    // window lets its own windows take clicks and keys.
    QWindow* window = windowHandle();
    QWindow* owner = modal ? over->windowHandle() : nullptr;
    const bool ownerChanged = window && window->transientParent() != owner;
    if (ownerChanged) window->setTransientParent(owner);
    if (!m_placed || (activate && modal && (squeezed || Covers(over)))) {
      Place(modal ? over : nullptr);
    } else if (activate && squeezed) {
      // Its own size again, where it is, on the screen.
      TakeOwnSize();
    }
    m_placed = true;
    const bool showing = !isVisible();
    if (showing) {
      setAttribute(Qt::WA_ShowWithoutActivating, !activate);
      show();
      setAttribute(Qt::WA_ShowWithoutActivating, false);
    }
    // The desktop learns the owner, which the toolkit tells it only as the
    // viewer shows (and then, without a transient parent, not the program).
    if (showing || ownerChanged) qv::TellWindowOwner(window, owner);
    // In front of the window it belongs to, also when not made active.
    raise();
    if (activate) activateWindow();
  }

  // Whether the shown viewer lies over a part of the window.
  bool Covers(const QWidget* window) const {
    return window && isVisible() && window->isVisible() &&
           WhereOnScreen(this).frame.intersects(WhereOnScreen(window).frame);
  }

  // The frame the desktop puts around the viewer, as its window manager
  // tells it, also before the viewer is first shown (it answers at once;
  // one that does not within a moment, as a desktop held on a loaded
  // machine, is not waited for); else as it is once shown, or as around
  // the window it goes beside, or around the main window.
  QMargins Frame(const QWidget* over) const {
    constexpr int kFrameWaitMs = 300;
    qv::xwindows::FrameWidths widths;
    if (OnX() && internalWinId() && qv::xwindows::FrameExtents(internalWinId(), kFrameWaitMs, widths))
      return QMargins(widths.left, widths.top, widths.right, widths.bottom);
    for (const QWidget* window :
         {static_cast<const QWidget*>(this), over, static_cast<const QWidget*>(m_main)}) {
      if (!window || !window->isVisible()) continue;
      const QMargins margins = FrameMargins(window);
      if (!margins.isNull()) return margins;
    }
    return QMargins();
  }

  // Beside the modal window, covering none of it where the screen has room
  // (PlaceBeside); without one, at the right of the screen or beside the
  // main window where that leaves room, at the viewer's own size. The
  // viewer is put there by its inside, which the toolkit and the desktop
  // both take as it is given.
  void Place(QWidget* over) {
    const QWidget* beside = over ? over : m_main.data();
    QScreen* screen = beside ? beside->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = Frame(over);
    const QSize grow(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize own = m_own + grow;
    const QSize least = kLeastSize.expandedTo(minimumSizeHint()) + grow;
    QRect place;
    if (over) {
      place = PlaceBeside(area, WhereOnScreen(over).frame, ButtonsOnScreen(over), own, least);
    } else {
      constexpr int kGap = 24;
      const QSize size = own.boundedTo(area.size());
      place = QRect(QPoint(std::max(area.left(), area.right() + 1 - size.width() - kGap), area.top() + kGap),
                    size);
      if (beside && beside->isVisible()) {
        // Beside the main window where it leaves the viewer room.
        const QRect at = PlaceBeside(area, WhereOnScreen(beside).frame, {}, own, own);
        if (!at.intersects(WhereOnScreen(beside).frame)) place = at;
      }
    }
    SetPlace(place.marginsRemoved(frame));
  }

  // The viewer's own size again, where it lies, moved onto the screen.
  void TakeOwnSize() {
    const QMargins frame = Frame(nullptr);
    QRect place = WhereOnScreen(this).frame;
    place.setSize(m_own + QSize(frame.left() + frame.right(), frame.top() + frame.bottom()));
    if (const QScreen* screen = this->screen()) {
      const QRect area = screen->availableGeometry();
      place.setSize(place.size().boundedTo(area.size()));
      place.moveLeft(std::max(area.left(), std::min(place.left(), area.right() + 1 - place.width())));
      place.moveTop(std::max(area.top(), std::min(place.top(), area.bottom() + 1 - place.height())));
    }
    SetPlace(place.marginsRemoved(frame));
  }

  // The viewer's inside put where it is given, and its list and text
  // sharing the width as they do at its own size.
  void SetPlace(const QRect& inside) {
    setGeometry(inside);
    m_given = size();
    m_split->setSizes({kListEighths * 1000, (8 - kListEighths) * 1000});
  }

  void Resize(QSize size) {
    resize(size);
    m_given = this->size();
    m_split->setSizes({kListEighths * 1000, (8 - kListEighths) * 1000});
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
  // The viewer's own size (its inside), which the user may change, and the
  // size it was last given.
  QSize m_own = kWholeSize;
  QSize m_given;
  QSplitter* m_split;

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
  const QRect frame = WhereOnScreen(viewer).frame;
  state.left = frame.left();
  state.top = frame.top();
  state.width = frame.width();
  state.height = frame.height();
  state.minimized = viewer->isMinimized();
  state.wordsWhole = viewer->WordsWhole();
  if (const QScreen* screen = viewer->screen()) state.onScreen = screen->availableGeometry().contains(frame);
  if (const QWidget* waiting = WaitingModal(viewer)) {
    state.coversWaiting = frame.intersects(WhereOnScreen(waiting->window()).frame);
    for (const QRect& button : ButtonsOnScreen(waiting->window()))
      if (frame.intersects(button)) state.coversButtons = TRUE;
  }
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
  HelpWindow* viewer = Viewer();
  QPoint at;
  if (!viewer || !viewer->isVisible() || !qv::desktop::On() ||
      !qv::desktop::FrameButtonPoint(viewer, qv::desktop::FrameButton::minimise, &at))
    return FALSE;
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
