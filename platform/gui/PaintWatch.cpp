/*
 * Counts paints per widget, by two routes. Each live watch filters the application's events and
 * counts paint events, except on widgets that draw into an image of their own; paints of those
 * come in through NotePaintedWindow, which adds them to every live watch. The queries by window
 * use the widget tree as it is when asked, not as it was at the paint.
 */
#include "platform/gui/PaintWatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <map>
#include <vector>

#include "platform/gui/Wnd.h"
#include "platform/gui/impl/EventTranslation.h"
#include "platform/gui/impl/WndImpl.h"

namespace {

struct Counted {
  QPointer<QWidget> widget;
  std::string name;
  long paints = 0;
};

}  // namespace

// A window of the program's own (one that paints itself into its image)
// paints when its WM_PAINT runs, inside a toolkit paint or not; the
// toolkit's paint of it that only shows the image is no painting of its.
bool PaintsItsImage(const QObject* object) {
  // A WndWidget without a surface is not excepted: its paint events count like those of any other
  // widget.
  const auto* widget = dynamic_cast<const qv::WndWidget*>(object);
  return widget && widget->m_impl && widget->m_impl->m_surface;
}

struct CPaintWatch::Impl : QObject {
  std::map<const QObject*, Counted> counts;
  long total = 0;

  void Count(QWidget* widget) {
    Counted& c = counts[widget];
    // The map is keyed by address, and the guarded pointer is null both for a fresh entry and for
    // a deleted widget. A reused address thus starts from zero, while total keeps the earlier
    // paints.
    if (!c.widget) {
      // A new widget (also one made where a deleted one was).
      c = Counted();
      c.widget = widget;
      c.name = widget->metaObject()->className();
      if (!widget->objectName().isEmpty()) c.name += " (" + widget->objectName().toStdString() + ")";
    }
    ++c.paints;
    ++total;
  }

  bool eventFilter(QObject* receiver, QEvent* e) override {
    if (e->type() == QEvent::Paint && receiver->isWidgetType() && !PaintsItsImage(receiver))
      Count(static_cast<QWidget*>(receiver));
    // The event is only observed; returning true would stop the widget from painting.
    return false;
  }
};

namespace {

std::vector<CPaintWatch::Impl*>& LiveWatches() {
  static std::vector<CPaintWatch::Impl*> watches;
  return watches;
}

}  // namespace

namespace qv {

void NotePaintedWindow(QWidget* widget) {
  if (!widget) return;
  for (CPaintWatch::Impl* watch : LiveWatches()) watch->Count(widget);
}

}  // namespace qv

CPaintWatch::CPaintWatch() : m_pImpl(std::make_unique<Impl>()) {
  // Without an application object there is no event filter, but NotePaintedWindow still reaches
  // the watch through the list.
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(m_pImpl.get());
  LiveWatches().push_back(m_pImpl.get());
}

CPaintWatch::~CPaintWatch() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(m_pImpl.get());
  std::vector<Impl*>& watches = LiveWatches();
  // Must happen before the Impl is freed, or NotePaintedWindow would call into a deleted watch.
  watches.erase(std::remove(watches.begin(), watches.end(), m_pImpl.get()), watches.end());
}

long CPaintWatch::Paints() const { return m_pImpl->total; }

long CPaintWatch::PaintsOf(const CWnd* pWnd) const {
  QWidget* top = pWnd ? pWnd->GetWidget() : nullptr;
  if (!top) return 0;
  long n = 0;
  for (const auto& [object, counted] : m_pImpl->counts) {
    // Deleted widgets are skipped, so the sum can be lower than Paints() even for a top window.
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
  // Deleted widgets are listed too, under the name saved at their first paint.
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
  // repaint() paints before it returns, whereas update() would only queue a paint.
  widget->repaint();
  return TRUE;
}
