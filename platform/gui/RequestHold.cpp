#include "platform/gui/RequestHold.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/gui/Wnd.h"

struct CRequestHold::Kept {
  struct Message {
    HWND hWnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
  };
  std::vector<Message> messages;
  std::optional<int> quit;
  bool closeAsked = false;
  std::function<void()> onCloseAsked;
};

namespace {

// The holds living now, the innermost last.
std::vector<CRequestHold*>& Holds() {
  static auto* holds = new std::vector<CRequestHold*>;
  return *holds;
}

// Whether the window is the held one or lies in it.
bool Covers(HWND held, HWND hWnd) {
  CWnd* holder = CWnd::FromHandle(held);
  CWnd* wnd = CWnd::FromHandle(hWnd);
  return holder && wnd && (wnd == holder || holder->IsChild(wnd));
}

// Takes the window system's close of the held window: the window stays, the
// holder is told once.
class CloseFilter : public QObject {
 public:
  CloseFilter(QWidget* window, CRequestHold::Kept* kept) : m_window(window), m_kept(kept) {}

  bool eventFilter(QObject* receiver, QEvent* e) override {
    if (e->type() != QEvent::Close || !m_window || receiver != m_window) return false;
    e->ignore();
    if (!m_kept->closeAsked) {
      m_kept->closeAsked = true;
      if (m_kept->onCloseAsked) m_kept->onCloseAsked();
    }
    return true;
  }

 private:
  QPointer<QWidget> m_window;
  CRequestHold::Kept* m_kept;
};

}  // namespace

CRequestHold::CRequestHold(CWnd* pHeld, std::function<void()> onCloseAsked)
    : m_pKept(std::make_unique<Kept>()) {
  m_pKept->onCloseAsked = std::move(onCloseAsked);
  if (!pHeld || !pHeld->m_hWnd) return;
  m_hHeld = pHeld->m_hWnd;
  Holds().push_back(this);
  QWidget* widget = pHeld->GetWidget();
  QWidget* window = widget ? widget->window() : nullptr;
  if (window && QCoreApplication::instance()) {
    m_pFilter = std::make_unique<CloseFilter>(window, m_pKept.get());
    QCoreApplication::instance()->installEventFilter(m_pFilter.get());
  }
}

CRequestHold::~CRequestHold() {
  if (!m_hHeld) return;
  auto& holds = Holds();
  holds.erase(std::remove(holds.begin(), holds.end(), this), holds.end());
  // Deleting the filter removes it from the application.
  m_pFilter.reset();
  // What was kept comes now, in its order; a hold still living around
  // this one keeps it in turn.
  for (const Kept::Message& m : m_pKept->messages) {
    if (CWnd* wnd = CWnd::FromHandle(m.hWnd)) wnd->PostMessage(m.message, m.wParam, m.lParam);
  }
  if (m_pKept->closeAsked) {
    if (CWnd* held = CWnd::FromHandle(m_hHeld)) held->PostMessage(WM_CLOSE);
  }
  if (m_pKept->quit) PostQuitMessage(*m_pKept->quit);
}

BOOL CRequestHold::IsHeld(HWND hWnd) {
  const auto& holds = Holds();
  return std::any_of(holds.begin(), holds.end(),
                     [hWnd](const CRequestHold* hold) { return Covers(hold->m_hHeld, hWnd); });
}

BOOL CRequestHold::KeepPostedMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto& holds = Holds();
  for (auto it = holds.rbegin(); it != holds.rend(); ++it) {
    if (!Covers((*it)->m_hHeld, hWnd)) continue;
    (*it)->m_pKept->messages.push_back({hWnd, message, wParam, lParam});
    return TRUE;
  }
  return FALSE;
}

BOOL CRequestHold::KeepQuit(int exitCode) {
  auto& holds = Holds();
  if (holds.empty()) return FALSE;
  holds.back()->m_pKept->quit = exitCode;
  return TRUE;
}
