#include "platform/gui/UserInput.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTimer>
#include <QTreeView>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <memory>

#include "platform/gui/FrameWnd.h"
#include "platform/gui/WinMessages.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/impl/DesktopInput.h"
#include "platform/gui/impl/DesktopWindows.h"
#include "platform/gui/impl/EventTranslation.h"
#include "platform/gui/impl/EventWait.h"
#include "platform/gui/impl/SpreadSheetWidget.h"
#include "platform/gui/impl/TitleRoom.h"

// The window system's key event, delivered at once (shortcuts first); the
// entry the Qt test library uses.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text = QString(), bool autorep = false, ushort count = 1);

namespace {

Qt::KeyboardModifiers ModifiersOf(UINT modifiers) {
  Qt::KeyboardModifiers mods;
  if (modifiers & KEY_SHIFT) mods |= Qt::ShiftModifier;
  if (modifiers & KEY_CONTROL) mods |= Qt::ControlModifier;
  if (modifiers & KEY_ALT) mods |= Qt::AltModifier;
  return mods;
}

// The Qt key of a virtual key, and the text it types.
int QtKeyOf(UINT vk, UINT modifiers, QString& text) {
  const bool shift = modifiers & KEY_SHIFT, ctrl = modifiers & KEY_CONTROL, alt = modifiers & KEY_ALT;
  if (vk >= 'A' && vk <= 'Z') {
    if (ctrl)
      text = QString(QChar(static_cast<char16_t>(vk - 'A' + 1)));
    else if (!alt)
      text = QString(QChar(static_cast<char16_t>(shift ? vk : vk - 'A' + 'a')));
  } else if (vk >= '0' && vk <= '9') {
    if (!ctrl && !alt) text = QString(QChar(static_cast<char16_t>(vk)));
  }
  switch (vk) {
    case VK_BACK:
      text = QStringLiteral("\b");
      break;
    case VK_TAB:
      if (!ctrl) text = QStringLiteral("\t");
      if (shift) return Qt::Key_Backtab;
      break;
    case VK_RETURN:
      text = QStringLiteral("\r");
      break;
    case VK_ESCAPE:
      text = QString(QChar(0x1B));
      break;
    case VK_SPACE:
      text = QStringLiteral(" ");
      break;
    default:
      break;
  }
  return qv::QtKeyOf(vk);
}

QWindow* ActiveWindowHandle() {
  // An open popup (a menu, a combo box's list) takes the keys.
  if (QWidget* popup = QApplication::activePopupWidget(); popup && popup->windowHandle())
    return popup->windowHandle();
  // A closed popup gives the activation back to the window it came from,
  // as the window manager does (the offscreen platform leaves it with the
  // hidden popup).
  QWidget* focus = QApplication::focusWidget();
  if (QApplication::activeWindow() && !QApplication::activeWindow()->isVisible() && focus &&
      focus->window()->isVisible())
    QApplication::setActiveWindow(focus->window());
  QWidget* active = QApplication::activeWindow();
  if (!active) active = QApplication::focusWidget() ? QApplication::focusWidget()->window() : nullptr;
  return active ? active->windowHandle() : nullptr;
}

BOOL SendKey(int key, Qt::KeyboardModifiers mods, const QString& text) {
  if (qv::desktop::On()) return qv::desktop::Key(key, mods, text) ? TRUE : FALSE;
  QWindow* window = ActiveWindowHandle();
  if (!window) return FALSE;
  qt_handleKeyEvent(window, QEvent::KeyPress, key, mods, text);
  if (ActiveWindowHandle()) qt_handleKeyEvent(ActiveWindowHandle(), QEvent::KeyRelease, key, mods, text);
  return TRUE;
}

}  // namespace

BOOL ActivateWindow(CWnd* pWnd) {
  QWidget* w = pWnd ? pWnd->GetWidget() : nullptr;
  if (!w) return FALSE;
  QWidget* top = w->window();
  top->show();
  top->raise();
  top->activateWindow();
  QApplication::setActiveWindow(top);
  ProcessEventsUntil([top] { return top->windowHandle() && top->isActiveWindow(); }, 500);
  return top->isActiveWindow();
}

BOOL PressKey(UINT vk, UINT modifiers) {
  QString text;
  int key = QtKeyOf(vk, modifiers, text);
  if (!key) return FALSE;
  return SendKey(key, ModifiersOf(modifiers), text);
}

BOOL TypeText(std::string_view text) {
  const QString q = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  for (QChar c : q) {
    const char16_t u = c.unicode();
    int key = Qt::Key_unknown;
    if (u >= 'a' && u <= 'z')
      key = Qt::Key_A + (u - 'a');
    else if (u < 0x100)
      key = static_cast<int>(QChar(u).toUpper().unicode());
    Qt::KeyboardModifiers mods = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
    if (!SendKey(key, mods, QString(c))) return FALSE;
  }
  return TRUE;
}

BOOL ClickWindow(CWnd* pWnd, const POINT* pAt, BOOL bDouble) {
  QWidget* w = pWnd ? pWnd->GetWidget() : nullptr;
  if (!w) return FALSE;
  const QPoint at = pAt ? QPoint(pAt->x, pAt->y) : w->rect().center();
  if (qv::desktop::On()) {
    qv::desktop::Click(w, at, Qt::LeftButton, bDouble ? 2 : 1);
    return TRUE;
  }
  const QPoint global = w->mapToGlobal(at);
  for (int i = 0; i < (bDouble ? 2 : 1); ++i) {
    QMouseEvent press(i == 1 ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, at, global,
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
  }
  return TRUE;
}

BOOL ChooseDroppedItem(CWnd* pCombo, int nIndex) {
  auto* combo = pCombo ? qobject_cast<QComboBox*>(pCombo->GetWidget()) : nullptr;
  QAbstractItemView* view = combo ? combo->view() : nullptr;
  if (!view || !view->isVisible() || nIndex < 0 || nIndex >= combo->count()) return FALSE;
  view->setCurrentIndex(combo->model()->index(nIndex, 0));
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(view, &press);
  return TRUE;
}

BOOL ProcessEventsUntil(const std::function<bool()>& condition, int ms) {
  QElapsedTimer timer;
  timer.start();
  while (!condition()) {
    const qint64 left = ms - timer.elapsed();
    if (left < 0) return FALSE;
    // A state that no event announces (a file, another process) is looked
    // at again every few milliseconds.
    qv::AwaitEvents(static_cast<int>(std::min<qint64>(left, 5)));
  }
  return TRUE;
}

void ProcessEvents(int ms) {
  QElapsedTimer timer;
  timer.start();
  do {
    qv::AwaitEvents(static_cast<int>(std::max<qint64>(0, ms - timer.elapsed())));
  } while (timer.elapsed() < ms);
}

CWnd* GetFocusWindow() { return CWnd::GetFocus(); }

namespace {

QWidget* ActiveTopWindow() {
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) return modal;
  return QApplication::activeWindow();
}

QString WithoutMnemonic(QString text) {
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  return text;
}

}  // namespace

namespace {

// The steps waiting for their window; a step that waits longer than this
// for a window that never comes is dropped.
constexpr int kModalWaitMs = 15000;

std::vector<QPointer<QTimer>>& WaitingSteps() {
  static std::vector<QPointer<QTimer>> waiting;
  return waiting;
}

}  // namespace

void OnNextModalWindow(std::function<void()> steps) {
  QPointer<QWidget> before = QApplication::activeModalWidget();
  // Without a modal window before it, the window active now (the main
  // window) shows it.
  QPointer<QWidget> owner = before ? before : QPointer<QWidget>(QApplication::activeWindow());
  auto* timer = new QTimer;
  timer->setInterval(10);
  WaitingSteps().emplace_back(timer);
  auto waited = std::make_shared<QElapsedTimer>();
  waited->start();
  QObject::connect(timer, &QTimer::timeout, timer,
                   [timer, steps, before, owner, waited, hadBefore = !before.isNull()] {
                     QWidget* modal = QApplication::activeModalWidget();
                     // Steps for a window that a closed window was to show, or that never
                     // came, go.
                     if ((hadBefore && !before) || waited->elapsed() > kModalWaitMs) {
                       timer->stop();
                       timer->deleteLater();
                       return;
                     }
                     if (!modal || modal == before || !modal->isVisible()) return;
                     // Shown by the window system first, as for a popup
                     // (OnNextPopup): a window closed before its activation
                     // came in would take the activation away once closed.
                     if (!modal->windowHandle() || !modal->windowHandle()->isExposed()) return;
                     if (!modal->isActiveWindow()) {
                       // The keys go to the focus of the active window.
                       modal->activateWindow();
                       QApplication::setActiveWindow(modal);
                       return;
                     }
                     // On a desktop the keys go where its window manager
                     // put the focus: the steps wait until it made the window
                     // the active one.
                     if (qv::desktop::On() && qv::xwindows::ActiveWindow() != modal->internalWinId()) {
                       modal->activateWindow();
                       return;
                     }
                     timer->stop();
                     timer->deleteLater();
                     QPointer<QWidget> shown = modal;
                     steps();
                     // Steps that stopped half-way (a failed check) leave no window waiting
                     // for a user who is not there.
                     if (shown && shown->isVisible() && QApplication::activeModalWidget() == shown)
                       shown->close();
                     // The window that showed it is active again, as the window manager
                     // makes it (the offscreen platform leaves the activation with the
                     // closed window).
                     if (owner && owner->isVisible() && (!shown || !shown->isVisible())) {
                       owner->activateWindow();
                       QApplication::setActiveWindow(owner);
                     }
                   });
  timer->start();
}

void OnNextPopup(std::function<void()> steps) {
  QPointer<QWidget> before = QApplication::activePopupWidget();
  auto* timer = new QTimer;
  timer->setInterval(10);
  WaitingSteps().emplace_back(timer);
  auto waited = std::make_shared<QElapsedTimer>();
  waited->start();
  QObject::connect(timer, &QTimer::timeout, timer, [timer, steps, before, waited] {
    QWidget* popup = QApplication::activePopupWidget();
    if (waited->elapsed() > kModalWaitMs) {
      timer->stop();
      timer->deleteLater();
      return;
    }
    if (!popup || popup == before || !popup->isVisible()) return;
    // A user clicks what the screen shows: the steps wait until the window
    // system has shown the popup. What its showing queued (on the offscreen
    // platform the popup's activation, then its exposure) comes in after the
    // timers of the round of the event loop; a popup closed before that
    // took the activation away from its window once closed, and no window
    // had the focus for the keys and clicks after it.
    if (!popup->windowHandle() || !popup->windowHandle()->isExposed()) return;
    timer->stop();
    timer->deleteLater();
    QPointer<QWidget> shown = popup;
    steps();
    if (shown && shown->isVisible() && QApplication::activePopupWidget() == shown) shown->close();
  });
  timer->start();
}

void CancelModalWindowSteps() {
  for (QPointer<QTimer>& timer : WaitingSteps()) {
    if (timer) {
      timer->stop();
      timer->deleteLater();
    }
  }
  WaitingSteps().clear();
}

std::vector<std::string> GetActiveWindowTexts() {
  std::vector<QString> texts;
  QWidget* window = ActiveTopWindow();
  if (!window) return {};
  texts.push_back(window->windowTitle());
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->toolTip().isEmpty()) texts.push_back(w->toolTip());
    if (!w->statusTip().isEmpty()) texts.push_back(w->statusTip());
    if (!w->whatsThis().isEmpty()) texts.push_back(w->whatsThis());
    if (auto* label = qobject_cast<QLabel*>(w)) texts.push_back(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(w)) texts.push_back(button->text());
    if (auto* group = qobject_cast<QGroupBox*>(w)) texts.push_back(group->title());
    if (auto* edit = qobject_cast<QLineEdit*>(w)) texts.push_back(edit->placeholderText());
    if (auto* tabs = qobject_cast<QTabBar*>(w)) {
      for (int i = 0; i < tabs->count(); ++i) texts.push_back(tabs->tabText(i));
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
      for (int i = 0; i < combo->count(); ++i) texts.push_back(combo->itemText(i));
    }
    if (auto* header = qobject_cast<QHeaderView*>(w); header && header->model()) {
      for (int i = 0; i < header->count(); ++i)
        texts.push_back(header->model()->headerData(i, header->orientation()).toString());
    }
  }
  for (QAction* action : window->findChildren<QAction*>()) {
    texts.push_back(action->text());
    texts.push_back(action->toolTip());
  }
  std::vector<std::string> result;
  for (const QString& text : texts) {
    if (!text.trimmed().isEmpty()) result.push_back(WithoutMnemonic(text).toStdString());
  }
  return result;
}

BOOL ClickActiveWindowButton(std::string_view text) {
  QWidget* window = ActiveTopWindow();
  if (!window) return FALSE;
  const QString wanted = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (!button->isVisible() || !button->isEnabled() || WithoutMnemonic(button->text()) != wanted) continue;
    const QPoint at = button->rect().center();
    if (qv::desktop::On()) {
      // A window just shown may still be moved by the window manager: a
      // click that missed the button (it did not hear it) is given again
      // where the button is now, as a user's hand follows it.
      QPointer<QAbstractButton> target = button;
      bool heard = false;
      const QMetaObject::Connection heardIt =
          QObject::connect(button, &QAbstractButton::clicked, button, [&heard] { heard = true; });
      for (int attempt = 0; attempt < 3 && target && !heard; ++attempt) {
        if (attempt > 0) {
          qv::desktop::Settle();
          if (!target || !target->isVisible()) break;
        }
        qv::desktop::Click(target, target->rect().center(), Qt::LeftButton, 1);
      }
      if (target) QObject::disconnect(heardIt);
      return TRUE;
    }
    QMouseEvent press(QEvent::MouseButtonPress, at, button->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(button, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, button->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(button, &release);
    return TRUE;
  }
  return FALSE;
}

namespace {

// A left click at a point of the widget, as the mouse gives it: moved
// there, pressed and released (twice more, with a double click between,
// for a triple click). The press gives the focus to a control that takes
// it by a click, as the window system's press does.
void ClickAt(QWidget* widget, QPoint at, bool triple = false) {
  if (qv::desktop::On()) {
    qv::desktop::Click(widget, at, Qt::LeftButton, triple ? 3 : 1);
    return;
  }
  const QPointF local(at), global(widget->mapToGlobal(at));
  QPointer<QWidget> alive(widget);
  QMouseEvent move(QEvent::MouseMove, local, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
  if ((widget->focusPolicy() & Qt::ClickFocus) && !widget->hasFocus()) widget->setFocus(Qt::MouseFocusReason);
  const QEvent::Type presses[] = {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick,
                                  QEvent::MouseButtonPress};
  for (int i = 0; i < (triple ? 3 : 1) && alive; ++i) {
    QMouseEvent press(presses[i], local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    if (!alive) return;
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
  }
}

// A menu item's text as a user reads it: without its "&" and shortcut.
QString ItemText(const QAction* action) {
  return WithoutMnemonic(action->text().section(QLatin1Char('\t'), 0, 0));
}

// The window whose menu bar opened the menu last.
QPointer<QWidget>& MenuBarWindow() {
  static QPointer<QWidget> window;
  return window;
}

// The window a popup was opened from is active again once the last popup
// has closed, as the window system keeps it (the offscreen platform leaves
// the activation with the closed popup).
void BackFromPopup(QWidget* window) {
  QCoreApplication::processEvents();
  if (!window || !window->isVisible() || QApplication::activePopupWidget() ||
      QApplication::activeWindow() == window)
    return;
  window->activateWindow();
  QApplication::setActiveWindow(window);
}

// A menu the user clicks an item of gives the activation back to the
// window it was opened from as it closes, before the item's command runs.
class BackOnHide : public QObject {
 public:
  BackOnHide(QMenu* menu, QWidget* back) : QObject(menu), m_menu(menu), m_back(back) {
    menu->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == m_menu && e->type() == QEvent::Hide) {
      m_menu->removeEventFilter(this);
      BackFromPopup(m_back);
      deleteLater();
    }
    return false;
  }

 private:
  QMenu* m_menu;
  QPointer<QWidget> m_back;
};

}  // namespace

BOOL ClickMenuBarItem(CWnd* pFrame, std::string_view text) {
  auto* frame = dynamic_cast<CFrameWnd*>(pFrame);
  QMainWindow* window = frame ? frame->GetMainWindowWidget() : nullptr;
  QMenuBar* bar = window ? window->menuBar() : nullptr;
  if (!bar) return FALSE;
  const QString wanted = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  for (QAction* action : bar->actions()) {
    if (!action->isVisible() || ItemText(action) != wanted) continue;
    MenuBarWindow() = bar->window();
    ClickAt(bar, bar->actionGeometry(action).center());
    return TRUE;
  }
  return FALSE;
}

BOOL ClickOpenPopupItem(std::string_view text) {
  QWidget* popup = QApplication::activePopupWidget();
  if (!popup) return FALSE;
  const QString wanted = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  if (auto* menu = qobject_cast<QMenu*>(popup)) {
    for (QAction* action : menu->actions()) {
      if (action->isSeparator() || !action->isVisible() || !action->isEnabled() || ItemText(action) != wanted)
        continue;
      QPointer<QWidget> back = menu->parentWidget() ? menu->parentWidget()->window() : MenuBarWindow().data();
      new BackOnHide(menu, back);
      ClickAt(menu, menu->actionGeometry(action).center());
      BackFromPopup(back);
      return TRUE;
    }
    return FALSE;
  }
  QAbstractItemView* view = popup->findChild<QAbstractItemView*>();
  if (!view || !view->model()) return FALSE;
  for (int row = 0; row < view->model()->rowCount(); ++row) {
    const QModelIndex index = view->model()->index(row, 0);
    if (index.data().toString() == wanted && (index.flags() & Qt::ItemIsEnabled))
      return ClickOpenPopupItemAt(row);
  }
  return FALSE;
}

BOOL ClickOpenPopupItemAt(int row) {
  QWidget* popup = QApplication::activePopupWidget();
  QAbstractItemView* view =
      popup && !qobject_cast<QMenu*>(popup) ? popup->findChild<QAbstractItemView*>() : nullptr;
  if (!view || !view->model() || row < 0 || row >= view->model()->rowCount()) return FALSE;
  const QModelIndex index = view->model()->index(row, 0);
  if (!(index.flags() & Qt::ItemIsEnabled)) return FALSE;
  view->scrollTo(index);
  // A dropped list does not take a release within a double click's time
  // of its opening (the click that opened it): the pointer rests on the
  // item a moment first, as a user's does.
  const QPoint at = view->visualRect(index).center();
  QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(view->viewport()->mapToGlobal(at)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &move);
  ProcessEvents(QApplication::doubleClickInterval() + 50);
  QPointer<QWidget> back = popup->parentWidget() ? popup->parentWidget()->window() : nullptr;
  ClickAt(view->viewport(), at);
  BackFromPopup(back);
  return TRUE;
}

BOOL ClickActiveWindowField(std::string_view label, BOOL selectAll) {
  QWidget* window = ActiveTopWindow();
  if (!window) return FALSE;
  const QString wanted = QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
  for (QLabel* named : window->findChildren<QLabel*>()) {
    QWidget* field = named->buddy();
    if (!named->isVisible() || WithoutMnemonic(named->text()) != wanted || !field || !field->isVisible() ||
        !field->isEnabled())
      continue;
    ClickAt(field, field->rect().center(), selectAll != FALSE);
    return TRUE;
  }
  return FALSE;
}

std::vector<std::string> GetOpenPopupItems() {
  std::vector<std::string> items;
  QWidget* popup = QApplication::activePopupWidget();
  if (!popup) return items;
  if (auto* menu = qobject_cast<QMenu*>(popup)) {
    for (QAction* action : menu->actions()) {
      if (!action->isSeparator() && action->isVisible())
        items.push_back(WithoutMnemonic(action->text()).toStdString());
    }
    return items;
  }
  if (auto* view = popup->findChild<QAbstractItemView*>(); view && view->model()) {
    for (int row = 0; row < view->model()->rowCount(); ++row)
      items.push_back(view->model()->index(row, 0).data().toString().toStdString());
  }
  return items;
}

std::string GetOpenPopupCheckedItem() {
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) return {};
  for (QAction* action : menu->actions()) {
    if (action->isChecked()) return WithoutMnemonic(action->text()).toStdString();
  }
  return {};
}

std::string GetFocusText() {
  QWidget* focus = QApplication::focusWidget();
  if (auto* edit = qobject_cast<QLineEdit*>(focus)) {
    // The edit field of a drop-down box stands for the box.
    if (auto* combo = qobject_cast<QComboBox*>(edit->parentWidget()))
      return combo->currentText().toStdString();
    return edit->text().toStdString();
  }
  if (auto* button = qobject_cast<QAbstractButton*>(focus))
    return WithoutMnemonic(button->text()).toStdString();
  if (auto* combo = qobject_cast<QComboBox*>(focus)) return combo->currentText().toStdString();
  return {};
}

std::string GetOpenPopupActiveItem() {
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QAction* active = menu ? menu->activeAction() : nullptr;
  return active ? WithoutMnemonic(active->text()).toStdString() : std::string();
}

namespace {

int WidestLine(const QFontMetrics& metrics, const QString& text) {
  int widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n')))
    widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

// The items of a tree or list in sight whose text runs past the pane's
// right edge (or starts left of it, scrolled away).
void ClippedItems(QAbstractItemView* view, QStringList& clipped) {
  QAbstractItemModel* model = view->model();
  if (!model) return;
  auto* tree = qobject_cast<QTreeView*>(view);
  const QRect pane = view->viewport()->rect();
  QModelIndex index = view->indexAt(QPoint(pane.left() + 1, pane.top() + 1));
  if (!index.isValid() && !tree) index = model->index(0, 0, view->rootIndex());
  for (int guard = 0; index.isValid() && guard < 2000; ++guard) {
    const QRect rect = view->visualRect(index);
    if (rect.top() > pane.bottom()) break;
    const QString text = index.data(Qt::DisplayRole).toString();
    // An item whose start another window covers is not looked at.
    const QPoint start(std::max(rect.left(), 0) + 1, rect.center().y());
    QWidget* top = view->window();
    QWidget* shown = top->childAt(view->viewport()->mapTo(top, start));
    const bool inSight = shown == view->viewport() || view->viewport()->isAncestorOf(shown);
    if (!text.isEmpty() && inSight) {
      const QFontMetrics metrics(view->font());
      const bool icon = !index.data(Qt::DecorationRole).isNull();
      const int iconRoom = icon ? view->iconSize().width() + 4 : 0;
      const int right = rect.left() + iconRoom + metrics.horizontalAdvance(text) + 4;
      if (right > pane.right() + 1 || rect.left() < pane.left()) clipped << text + " [element]";
    }
    index = tree ? tree->indexBelow(index) : index.siblingAtRow(index.row() + 1);
  }
}

void ClippedIn(QWidget* w, QStringList& clipped) {
  if (auto* sheet = dynamic_cast<qv::SpreadSheetWidget*>(w)) {
    clipped << sheet->ClippedTexts();
    return;
  }
  const QFontMetrics metrics(w->font());
  if (auto* label = qobject_cast<QLabel*>(w)) {
    const QString text = WithoutMnemonic(label->text());
    if (text.isEmpty() || label->textFormat() == Qt::RichText) return;
    const QRect room = label->contentsRect();
    const bool cut = label->wordWrap()
                         ? label->heightForWidth(room.width()) > room.height() + 1
                         : WidestLine(metrics, text) > room.width() ||
                               metrics.height() * (text.count(QLatin1Char('\n')) + 1) > room.height() + 2;
    if (cut) clipped << text + " [tekst]";
    return;
  }
  if (auto* group = qobject_cast<QGroupBox*>(w)) {
    const QString title = WithoutMnemonic(group->title());
    if (!title.isEmpty() && metrics.horizontalAdvance(title) + 12 > group->width())
      clipped << title + " [ramme]";
    return;
  }
  if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    const QString text = WithoutMnemonic(button->text());
    if (text.isEmpty() || qobject_cast<QAbstractItemView*>(button->parentWidget())) return;
    // A push button's hint holds the style's least width as well: only its
    // text and margins count. A check box or radio button needs its whole hint.
    const int needed = qobject_cast<QPushButton*>(button)
                           ? WidestLine(metrics, text) +
                                 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
                           : button->sizeHint().width();
    if (needed > button->width() + 1 || metrics.height() > button->height() + 2) clipped << text + " [knapp]";
    return;
  }
  if (auto* combo = qobject_cast<QComboBox*>(w)) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    const QString text = combo->currentText();
    if (!text.isEmpty() && metrics.horizontalAdvance(text) > field.width())
      clipped << text + " [nedtrekksliste]";
    if (QAbstractItemView* list = combo->view(); list && list->isVisible()) ClippedItems(list, clipped);
    return;
  }
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    if (qobject_cast<QComboBox*>(edit->parentWidget())) return;
    const QString text = edit->text().isEmpty() ? edit->placeholderText() : edit->text();
    const QMargins margins = edit->textMargins();
    // The frame and the edit's own margin on each side.
    const int room = edit->width() - margins.left() - margins.right() - (edit->hasFrame() ? 6 : 2);
    if (!text.isEmpty() && metrics.horizontalAdvance(text) > room) clipped << text + " [felt]";
    return;
  }
  if (auto* header = qobject_cast<QHeaderView*>(w); header && header->model()) {
    if (dynamic_cast<qv::SpreadSheetWidget*>(header->parentWidget())) return;
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int i = 0; i < header->count(); ++i) {
      if (header->isSectionHidden(i) || header->sectionSize(i) <= 0) continue;
      const QString title = header->model()->headerData(i, header->orientation()).toString();
      if (header->orientation() == Qt::Horizontal &&
          WidestLine(metrics, title) + 2 * margin > header->sectionSize(i))
        clipped << title + " [kolonnetittel]";
    }
    return;
  }
  if (auto* view = qobject_cast<QAbstractItemView*>(w)) ClippedItems(view, clipped);
}

}  // namespace

namespace {

std::vector<std::string> ClippedTextsOf(QWidget* top) {
  if (!top || !top->isVisible()) return {};
  QStringList clipped;
  // A window's title, in the desktop's title bar beside its icon and
  // buttons.
  if (top->isWindow() && qv::TitleBarWidth(top->windowTitle()) > top->width())
    clipped << top->windowTitle() + " [tittel]";
  std::vector<QWidget*> widgets{top};
  for (QWidget* w : top->findChildren<QWidget*>()) widgets.push_back(w);
  for (QWidget* w : widgets) {
    // What is scrolled out of sight or covered is not looked at. (A table's
    // cells show in its viewport, which covers the table itself.)
    auto* sheet = dynamic_cast<qv::SpreadSheetWidget*>(w);
    QWidget* seen = sheet ? sheet->viewport() : w;
    if (w->isVisible() && seen->width() > 0 && seen->height() > 0 && !seen->visibleRegion().isEmpty())
      ClippedIn(w, clipped);
  }
  std::vector<std::string> result;
  for (const QString& text : clipped) result.push_back(text.toStdString());
  return result;
}

}  // namespace

std::vector<std::string> GetClippedTexts(CWnd* pWnd) {
  return ClippedTextsOf(pWnd ? pWnd->GetWidget() : nullptr);
}

std::vector<std::string> GetActiveWindowClippedTexts() {
  QWidget* w = QApplication::activeModalWidget();
  if (!w || !w->isVisible()) w = QApplication::activeWindow();
  return ClippedTextsOf(w);
}
