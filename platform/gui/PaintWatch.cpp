#include "platform/gui/PaintWatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <map>
#include <vector>

#include "platform/gui/Wnd.h"

namespace {

struct Counted {
  QPointer<QWidget> widget;
  std::string name;
  long paints = 0;
};

}  // namespace

struct CPaintWatch::Impl : QObject {
  std::map<const QObject*, Counted> counts;
  long total = 0;

  bool eventFilter(QObject* receiver, QEvent* e) override {
    if (e->type() == QEvent::Paint && receiver->isWidgetType()) {
      Counted& c = counts[receiver];
      if (!c.widget) {
        // A new widget (also one made where a deleted one was).
        c = Counted();
        c.widget = static_cast<QWidget*>(receiver);
        c.name = receiver->metaObject()->className();
        if (!receiver->objectName().isEmpty()) c.name += " (" + receiver->objectName().toStdString() + ")";
      }
      ++c.paints;
      ++total;
    }
    return false;
  }
};

CPaintWatch::CPaintWatch() : m_pImpl(std::make_unique<Impl>()) {
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(m_pImpl.get());
}

CPaintWatch::~CPaintWatch() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(m_pImpl.get());
}

long CPaintWatch::Paints() const { return m_pImpl->total; }

long CPaintWatch::PaintsOf(const CWnd* pWnd) const {
  QWidget* top = pWnd ? pWnd->GetWidget() : nullptr;
  if (!top) return 0;
  long n = 0;
  for (const auto& [object, counted] : m_pImpl->counts) {
    if (counted.widget && (counted.widget == top || top->isAncestorOf(counted.widget))) n += counted.paints;
  }
  return n;
}

long CPaintWatch::OwnPaintsOf(const CWnd* pWnd) const {
  QWidget* widget = pWnd ? pWnd->GetWidget() : nullptr;
  auto found = widget ? m_pImpl->counts.find(widget) : m_pImpl->counts.end();
  return found != m_pImpl->counts.end() && found->second.widget ? found->second.paints : 0;
}

std::string CPaintWatch::Describe() const {
  std::vector<const Counted*> all;
  for (const auto& [object, counted] : m_pImpl->counts) all.push_back(&counted);
  std::stable_sort(all.begin(), all.end(),
                   [](const Counted* a, const Counted* b) { return a->paints > b->paints; });
  std::string text;
  for (const Counted* c : all) text += c->name + ": " + std::to_string(c->paints) + "\n";
  return text;
}

void CPaintWatch::Reset() {
  m_pImpl->counts.clear();
  m_pImpl->total = 0;
}

BOOL PaintNow(CWnd* pWnd) {
  QWidget* widget = pWnd ? pWnd->GetWidget() : nullptr;
  if (!widget || !widget->isVisible()) return FALSE;
  widget->repaint();
  return TRUE;
}
