#pragma once
// Platform-internal (Qt): bitmap resources as images.

#include <QImage>
#include <string_view>

#include "platform/base/Types.h"

namespace qv {

// The image of bitmap resource `id`; FALSE when there is none or it cannot be read.
bool LoadBitmapResource(UINT id, QImage& image);
// The image of the bitmap resource with the name.
bool LoadNamedBitmapResource(std::string_view name, QImage& image);

}  // namespace qv
