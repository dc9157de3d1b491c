#include "platform/gui/impl/BitmapResource.h"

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
