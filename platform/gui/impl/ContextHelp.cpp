#include "platform/gui/impl/ContextHelp.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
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

// The command of the menu item or tool-bar button at the point; 0 for none.
UINT CommandAt(QWidget* widget, const QPoint& global) {
  QAction* action = nullptr;
  if (auto* menu = qobject_cast<QMenu*>(widget)) {
    action = menu->actionAt(menu->mapFromGlobal(global));
  } else if (auto* button = qobject_cast<QToolButton*>(widget)) {
    action = button->defaultAction();
  }
  if (!action || action->menu() || action->isSeparator()) return 0;
  bool ok = false;
  const UINT id = action->data().toUInt(&ok);
  return ok ? id : 0;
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
        if (ke->key() == Qt::Key_Escape) End();
        // Other keys wait for the click (the help key itself as well).
        return true;
      }
      case QEvent::ShortcutOverride:
        e->accept();
        return true;
      case QEvent::KeyRelease:
        return true;
      case QEvent::ApplicationDeactivate:
        End();
        return false;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick: {
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget) return false;
        auto* me = static_cast<QMouseEvent*>(e);
        const QPoint global = me->globalPosition().toPoint();
        End();
        if (me->button() != Qt::LeftButton) return true;
        // A menu that was open closes before the help shows.
        const UINT command = CommandAt(widget, global);
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        if (command != 0) {
          ShowHelp(kHelpCommandBase + command, HELP_CONTEXT);
        } else {
          HelpForWindowAt(widget, global);
        }
        return true;
      }
      default:
        return false;
    }
  }

 private:
  void End();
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
