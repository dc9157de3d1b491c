/*
 * Decodes embedded picture resources into Qt images, bitmaps from XPM and icons from PNG data.
 * Each loader decodes into a local first, so the caller's image or icon is unchanged when the
 * result is false.
 */
#include "platform/gui/impl/BitmapResource.h"

#include <QIcon>
#include <QPixmap>

#include "platform/base/Resources.h"

bool qv::LoadBitmapResource(UINT id, QImage& image) {
  std::string_view data;
  if (!FindBitmapResource(id, data)) return false;
  QImage loaded;
  if (!loaded.loadFromData(reinterpret_cast<const uchar*>(data.data()), static_cast<int>(data.size()), "XPM"))
    return false;
  image = loaded;
  return true;
}

bool qv::LoadNamedBitmapResource(std::string_view name, QImage& image) {
  std::string_view data;
  if (!FindNamedBitmapResource(name, data)) return false;
  QImage loaded;
  if (!loaded.loadFromData(reinterpret_cast<const uchar*>(data.data()), static_cast<int>(data.size()), "XPM"))
    return false;
  image = loaded;
  return true;
}

// An icon may have several pictures, which are gathered into one QIcon. One that does not decode
// is passed over; the load fails only when none is left.
bool qv::LoadIconResource(UINT id, QIcon& icon) {
  QIcon loaded;
  for (std::string_view data : FindIconResources(id)) {
    QPixmap image;
    if (image.loadFromData(reinterpret_cast<const uchar*>(data.data()), static_cast<uint>(data.size()),
                           "PNG"))
      loaded.addPixmap(image);
  }
  if (loaded.isNull()) return false;
  icon = loaded;
  return true;
}
