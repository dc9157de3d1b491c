#include "platform/gui/impl/ContextHelp.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>
#include <QWidget>

#include "platform/gui/HelpViewer.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/WinMessages.h"
#include "platform/gui/Wnd.h"

namespace qv {
namespace {

void ShowHelp(std::uintptr_t context, UINT command) {
  if (CWinApp* app = AfxGetApp()) app->WinHelp(context, command);
}

// The help of the window at the global point: the first window, from the
// one the point lies in up through its parents, that names a context for
// the point, else the first that shows its own help, else the contents.
void HelpForWindowAt(QWidget* widget, const QPoint& global) {
  CWnd* first = nullptr;
  for (QWidget* w = widget; w && !first; w = w->parentWidget()) first = CWnd::FromWidget(w);
  for (CWnd* wnd = first; wnd;) {
    HWND handle = wnd->m_hWnd;
    POINT at{global.x(), global.y()};
    wnd->ScreenToClient(&at);
    const LRESULT context = wnd->SendMessage(WM_HELPHITTEST, 0, MAKELPARAM(at.x, at.y));
    if (context != 0) {
      ShowHelp(static_cast<std::uintptr_t>(context), HELP_CONTEXT);
      return;
    }
    wnd = CWnd::FromHandle(handle) == wnd ? wnd->GetParent() : nullptr;
  }
  for (CWnd* wnd = first; wnd;) {
    HWND handle = wnd->m_hWnd;
    if (wnd->SendMessage(WM_COMMANDHELP, 0, 0)) return;
    wnd = CWnd::FromHandle(handle) == wnd ? wnd->GetParent() : nullptr;
  }
  ShowHelp(0, HELP_CONTENTS);
}

// The action of the menu item, menu-bar title or tool-bar button at the
// point; null for none.
QAction* ActionAt(QWidget* widget, const QPoint& global) {
  if (auto* menu = qobject_cast<QMenu*>(widget)) return menu->actionAt(menu->mapFromGlobal(global));
  if (auto* bar = qobject_cast<QMenuBar*>(widget)) return bar->actionAt(bar->mapFromGlobal(global));
  if (auto* button = qobject_cast<QToolButton*>(widget)) return button->defaultAction();
  return nullptr;
}

// The command of an action; 0 for none (a separator, a submenu).
UINT CommandOf(const QAction* action) {
  if (!action || action->menu() || action->isSeparator()) return 0;
  bool ok = false;
  const UINT id = action->data().toUInt(&ok);
  return ok ? id : 0;
}

// The one enabled item of the menu whose underlined letter the key types;
// null for none or several (the menu then moves among them).
QAction* MnemonicItem(QMenu* menu, const QKeyEvent* key) {
  if (key->text().size() != 1 || (key->modifiers() & ~(Qt::ShiftModifier | Qt::AltModifier))) return nullptr;
  const QChar typed = key->text().at(0).toUpper();
  QAction* found = nullptr;
  for (QAction* action : menu->actions()) {
    if (action->isSeparator() || !action->isVisible() || !action->isEnabled()) continue;
    const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
    if (mnemonic.isEmpty() || (mnemonic[0].key() & 0xffff) != typed.unicode()) continue;
    if (found) return nullptr;
    found = action;
  }
  return found;
}

class ContextHelpMode : public QObject {
 public:
  ContextHelpMode() {
    QApplication::setOverrideCursor(Qt::WhatsThisCursor);
    qApp->installEventFilter(this);
  }
  ~ContextHelpMode() override { QApplication::restoreOverrideCursor(); }

  bool eventFilter(QObject* object, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress: {
        auto* ke = static_cast<QKeyEvent*>(e);
        QWidget* popup = QApplication::activePopupWidget();
        if (ke->key() == Qt::Key_Escape) {
          // An open menu closes first; then the mode ends.
          if (popup) return false;
          End();
          return true;
        }
        if (auto* menu = qobject_cast<QMenu*>(popup)) {
          // Enter on a menu item, or the item's underlined letter, shows
          // its help; the other keys move in the menu.
          QAction* item = nullptr;
          if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
            item = menu->activeAction();
            if (!item) return true;
          } else {
            item = MnemonicItem(menu, ke);
          }
          if (!item || item->menu()) return false;
          ShowCommandHelp(CommandOf(item), menu, QCursor::pos());
          return true;
        }
        // Other keys wait for the click (the help key itself as well).
        return true;
      }
      case QEvent::ShortcutOverride:
        if (QApplication::activePopupWidget()) return false;
        e->accept();
        return true;
      case QEvent::KeyRelease:
        return !QApplication::activePopupWidget();
      case QEvent::ApplicationDeactivate:
        End();
        return false;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseButtonRelease: {
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget) return false;
        auto* me = static_cast<QMouseEvent*>(e);
        const QPoint global = me->globalPosition().toPoint();
        // A click outside an open menu closes it, as always.
        if (widget == QApplication::activePopupWidget() &&
            !widget->rect().contains(widget->mapFromGlobal(global)))
          return false;
        QAction* action = ActionAt(widget, global);
        // The menus open and their submenus unfold: their items are
        // asked for help too.
        if (action && action->menu() && (qobject_cast<QMenuBar*>(widget) || qobject_cast<QMenu*>(widget)))
          return false;
        if (e->type() == QEvent::MouseButtonRelease) {
          // A menu item chosen by releasing the button over it shows its
          // help instead of acting; other releases are let through.
          if (!qobject_cast<QMenu*>(widget) || CommandOf(action) == 0) return false;
          ShowCommandHelp(CommandOf(action), widget, global);
          return true;
        }
        if (me->button() != Qt::LeftButton) {
          End();
          return true;
        }
        ShowCommandHelp(CommandOf(action), widget, global);
        return true;
      }
      default:
        return false;
    }
  }

 private:
  void End();
  // Ends the mode, closes the open menus and shows the command's help, or
  // without a command the help of the window at the point.
  void ShowCommandHelp(UINT command, QWidget* widget, const QPoint& global) {
    End();
    QPointer<QWidget> target(widget);
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    if (command != 0) {
      ShowHelp(kHelpCommandBase + command, HELP_CONTEXT);
    } else if (target) {
      HelpForWindowAt(target, global);
    } else {
      ShowHelp(0, HELP_CONTENTS);
    }
  }
};

QPointer<ContextHelpMode>& Mode() {
  static QPointer<ContextHelpMode> mode;
  return mode;
}

void ContextHelpMode::End() {
  qApp->removeEventFilter(this);
  Mode() = nullptr;
  deleteLater();
}

}  // namespace

void StartContextHelp() {
  if (!QApplication::instance() || Mode()) return;
  Mode() = new ContextHelpMode;
}

bool InContextHelp() { return !Mode().isNull(); }

}  // namespace qv
