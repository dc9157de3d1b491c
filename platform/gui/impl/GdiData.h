#pragma once
// Platform-internal (Qt): what stands behind a drawing-object handle.

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <functional>
#include <memory>
#include <optional>

#include "platform/base/GdiConstants.h"
#include "platform/base/GdiTypes.h"
#include "platform/gui/GdiObject.h"

namespace qv {

// A device a device context draws on. The painter is opened lazily and kept
// open until the pixels are needed directly, so that any number of device
// contexts can draw on one surface.
class Surface {
 public:
  virtual ~Surface() = default;
  // The open painter, or null when nothing is drawn (recording, closed printer).
  virtual QPainter* Painter() = 0;
  // The pixels, with painting ended; null for devices without pixels.
  virtual QImage* Pixels() { return nullptr; }
  // Something was drawn inside this device rectangle.
  virtual void Touched(const QRect&) {}
  // Device pixels to the surface's own units (a preview page scales down).
  QTransform deviceTransform;
  // What the device contexts last set on the open painter (DCImpl::BeginDraw):
  // a run of drawing in one state sets it once. Forgotten whenever a
  // painter (or a printer's page) begins.
  struct PainterSetup {
    bool valid = false;
    QTransform transform;
    bool clipped = false;
    QRegion clip;
  };
  PainterSetup setup;
};

// A surface on an image: windows' retained images, bitmaps, preview pages.
class ImageSurface : public Surface {
 public:
  explicit ImageSurface(QImage image) : m_image(std::move(image)) {}
  ~ImageSurface() override { EndPainting(); }
  QPainter* Painter() override {
    if (!m_painter) {
      Materialise();
      if (m_image.isNull()) return nullptr;
      m_painter.emplace(&m_image);
      setup = {};
    }
    return &*m_painter;
  }
  QImage* Pixels() override {
    EndPainting();
    Materialise();
    return &m_image;
  }
  void EndPainting() { m_painter.reset(); }
  void Replace(QImage image) {
    EndPainting();
    m_pending = QSize();
    m_image = std::move(image);
  }
  // A white image of the size, made when it is first drawn on or shown: a
  // window resized several times before it paints fills one image, not
  // one for every size it passed through.
  void Resize(QSize size) {
    EndPainting();
    m_image = QImage();
    m_pending = size;
  }
  const QImage& Image() {
    EndPainting();
    Materialise();
    return m_image;
  }
  void Touched(const QRect& r) override {
    if (m_onTouched) m_onTouched(r);
  }
  std::function<void(const QRect&)> m_onTouched;

 private:
  void Materialise() {
    if (!m_pending.isValid()) return;
    m_image = QImage(m_pending, QImage::Format_RGB32);
    m_image.fill(Qt::white);
    m_pending = QSize();
  }

  QImage m_image;
  QSize m_pending;
  std::optional<QPainter> m_painter;
};

struct GdiData {
  int kind = 0;  // OBJ_PEN, OBJ_BRUSH, OBJ_FONT, OBJ_BITMAP, OBJ_REGION
  bool stock = false;
  LOGPEN pen{};
  LOGBRUSH brush{};
  LOGFONT font{};
  std::shared_ptr<ImageSurface> bitmap;
  QRegion region;
};

// The data of a handle, or null when the handle is null or deleted.
GdiData* LookupGdi(HGDIOBJ h);
// A new handle for the data.
HGDIOBJ NewGdiHandle(GdiData data);

}  // namespace qv
