#pragma once
// Clipboard data that a data source makes of itself (a copy of a data group)
// and hands to whoever puts it on the clipboard or starts a drag. The data
// object is the platform's; the records fill it through the clipboard
// interfaces and never look into it, so they own it through this pointer
// without needing its declaration.

#include <memory>

class COleDataSource;

struct CVnClipDataDeleter {
  void operator()(COleDataSource* data) const noexcept;
};

using CVnClipDataPtr = std::unique_ptr<COleDataSource, CVnClipDataDeleter>;
