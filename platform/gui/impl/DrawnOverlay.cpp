#include "platform/gui/impl/DrawnOverlay.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include "platform/gui/impl/GdiData.h"
#include "platform/gui/impl/WndImpl.h"

namespace qv {

namespace {

// A child widget over the whole control that shows the drawn image and
// lets the mouse through to the control.
class OverlayWidget : public QWidget {
 public:
  explicit OverlayWidget(QWidget* control) : QWidget(control) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    m_surface = std::make_shared<ImageSurface>(QImage());
    QPointer<QWidget> self(this);
    m_surface->m_onTouched = [self](const QRect& dirty) {
      if (self) self->update(dirty);
    };
    control->installEventFilter(this);
    Fit();
    show();
  }
  ~OverlayWidget() override { m_surface->m_onTouched = nullptr; }

  const std::shared_ptr<ImageSurface>& Surface() const { return m_surface; }

  void Clear(const QRect& area) {
    QImage* image = m_surface->Pixels();
    if (!image || image->isNull()) return;
    QPainter p(image);
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillRect(area, Qt::transparent);
    p.end();
    update(area);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == parentWidget() && e->type() == QEvent::Resize) Fit();
    return false;
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(0, 0, m_surface->Image());
  }

 private:
  // The overlay covers the control; a new size starts a clear image.
  void Fit() {
    const QSize size = parentWidget()->size();
    setGeometry(0, 0, size.width(), size.height());
    QImage image(std::max(size.width(), 1), std::max(size.height(), 1), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    m_surface->Replace(std::move(image));
    raise();
  }

  std::shared_ptr<ImageSurface> m_surface;
};

// The overlay class has no meta-object of its own, so the control's direct
// children are told apart by their C++ type (findChild would take any
// widget child for it).
OverlayWidget* FindOverlay(const WndImpl& impl) {
  if (!impl.m_widget) return nullptr;
  for (QObject* child : impl.m_widget->children()) {
    if (auto* overlay = dynamic_cast<OverlayWidget*>(child)) return overlay;
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<ImageSurface> DrawnOverlaySurface(WndImpl& impl) {
  if (!impl.m_widget) return nullptr;
  OverlayWidget* overlay = FindOverlay(impl);
  if (!overlay) overlay = new OverlayWidget(impl.m_widget);
  return overlay->Surface();
}

void ClearDrawnOverlay(WndImpl& impl, const QRect& area) {
  if (OverlayWidget* overlay = FindOverlay(impl)) overlay->Clear(area);
}

}  // namespace qv
