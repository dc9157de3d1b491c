#pragma once
// Platform-internal (Qt): bitmap resources as images, icon resources as icons.

#include <QImage>
#include <string_view>

#include "platform/base/Types.h"

class QIcon;

namespace qv {

// The image of bitmap resource `id`; FALSE when there is none or it cannot be read.
bool LoadBitmapResource(UINT id, QImage& image);
// The image of the bitmap resource with the name.
bool LoadNamedBitmapResource(std::string_view name, QImage& image);
// The icon resource of the id with all its sizes (FindIconResources); FALSE
// when there is none.
bool LoadIconResource(UINT id, QIcon& icon);

}  // namespace qv
