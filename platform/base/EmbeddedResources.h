#pragma once
// Resources compiled into the programs (see resources/CMakeLists.txt).

namespace qv {

struct EmbeddedText {
  const char* name;  // null ends a list
  const unsigned char* data;
  unsigned long size;
  const char* source = nullptr;  // the file it was made from
};

// The string tables, ended by an entry whose name is null.
extern const EmbeddedText kEmbeddedStringTables[];
// The other resources (dialog templates, menus, tool bars, bitmaps), named
// "<kind>/<file name>", ended by an entry whose name is null.
extern const EmbeddedText kEmbeddedResources[];

}  // namespace qv
