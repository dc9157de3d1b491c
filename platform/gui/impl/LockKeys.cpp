/*
 * Tells whether a lock key is on, from the X server where it can be asked and otherwise from a
 * tally of key presses. An event filter on the application flips one shared set of flags, which
 * the query reads only as its fallback. Presses made before the filter is installed are not
 * counted.
 */
#include "platform/gui/impl/LockKeys.h"

#include <QApplication>
#include <QKeyEvent>

#include "platform/gui/WinMessages.h"

namespace qv {
namespace {

struct LockState {
  bool caps = false;
  bool num = false;
  bool scroll = false;
};

LockState& Seen() {
  static LockState state;
  return state;
}

bool* SeenFor(UINT nVirtKey) {
  switch (nVirtKey) {
    case VK_CAPITAL:
      return &Seen().caps;
    case VK_NUMLOCK:
      return &Seen().num;
    case VK_SCROLL:
      return &Seen().scroll;
    default:
      return nullptr;
  }
}

// A key reaches the program's window first and its focused widget after:
// only the window's delivery counts, so that each press toggles once.
class LockKeyWatch : public QObject {
 public:
  bool eventFilter(QObject* receiver, QEvent* e) override {
    if (e->type() != QEvent::KeyPress || !receiver->isWindowType()) return false;
    auto* key = static_cast<QKeyEvent*>(e);
    // A key held down repeats its press, and counting the repeats would flip the state again and
    // again.
    if (key->isAutoRepeat()) return false;
    UINT vk = key->key() == Qt::Key_CapsLock     ? VK_CAPITAL
              : key->key() == Qt::Key_NumLock    ? VK_NUMLOCK
              : key->key() == Qt::Key_ScrollLock ? VK_SCROLL
                                                 : 0;
    // Other keys give 0, which has no flag, and change nothing.
    if (bool* seen = SeenFor(vk)) *seen = !*seen;
    return false;
  }
};

}  // namespace

bool IsLockKeyOn(UINT nVirtKey) {
  bool* seen = SeenFor(nVirtKey);
  if (!seen) return false;
  bool on = false;
  if (QueryX11LockKey(nVirtKey, on)) return on;
  return *seen;
}

void WatchLockKeys() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return;
  static LockKeyWatch* watch = nullptr;
  if (watch) return;
  watch = new LockKeyWatch;
  watch->setParent(app);
  app->installEventFilter(watch);
}

}  // namespace qv
