/*
 * Keeps a list of windows that are to hear no user input and swallows that input in an event
 * filter on the application. SetWindowDisabled edits the list, and the filter is installed while a
 * window is listed and removed when an edit leaves none. Each input event is traced from its
 * receiver to a window, which is looked up in the list.
 */
#include "platform/gui/impl/DisabledWindows.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QShortcut>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/gui/impl/UserInputEvents.h"

namespace {

class DisabledWindowFilter : public QObject {
 public:
  void Set(QWidget* window, bool disabled) {
    // Dead entries go first, or they would keep the list non-empty and the filter installed.
    Compact();
    auto found = std::find(m_windows.begin(), m_windows.end(), window);
    if (disabled && found == m_windows.end()) m_windows.emplace_back(window);
    if (!disabled && found != m_windows.end()) m_windows.erase(found);
    QCoreApplication* app = QCoreApplication::instance();
    // m_app turns null when its application is destroyed, so a later application gets the filter
    // anew.
    if (!m_windows.empty() && app && m_app != app) {
      app->installEventFilter(this);
      m_app = app;
    } else if (m_windows.empty() && m_app) {
      m_app->removeEventFilter(this);
      m_app = nullptr;
    }
  }

  bool Holds(const QWidget* window) const {
    // Entries of destroyed windows equal null, so a null window must not reach the search.
    return window && std::find(m_windows.begin(), m_windows.end(), window) != m_windows.end();
  }

  bool eventFilter(QObject* receiver, QEvent* e) override {
    if (!qv::IsUserInputEvent(e->type()) || !IsInDisabledWindow(receiver)) return false;
    e->ignore();
    return true;
  }

 private:
  // A control in a disabled window; a shortcut or an action (a menu
  // command's key) whose every window is disabled.
  bool IsInDisabledWindow(QObject* receiver) const {
    if (auto* widget = qobject_cast<QWidget*>(receiver)) return Holds(widget->window());
    if (auto* shortcut = qobject_cast<QShortcut*>(receiver)) {
      auto* owner = qobject_cast<QWidget*>(shortcut->parent());
      return owner && Holds(owner->window());
    }
    if (auto* action = qobject_cast<QAction*>(receiver)) {
      // An action shared by two windows, one disabled, still works; one associated with no widget
      // is let through.
      bool anyWindow = false;
      for (QObject* object : action->associatedObjects()) {
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget) continue;
        if (!Holds(widget->window())) return false;
        anyWindow = true;
      }
      return anyWindow;
    }
    return false;
  }

  // Windows destroyed while disabled.
  void Compact() {
    m_windows.erase(std::remove(m_windows.begin(), m_windows.end(), nullptr), m_windows.end());
  }

  std::vector<QPointer<QWidget>> m_windows;
  QPointer<QCoreApplication> m_app;  // the application it filters for
};

DisabledWindowFilter& Filter() {
  static DisabledWindowFilter* filter = new DisabledWindowFilter;  // lives with the program
  return *filter;
}

}  // namespace

namespace qv {

void SetWindowDisabled(QWidget* window, bool disabled) {
  if (window) Filter().Set(window, disabled);
}

bool IsWindowDisabled(const QWidget* window) { return Filter().Holds(window); }

}  // namespace qv
