#pragma once
// The resources compiled into the programs besides the string tables: dialog
// templates, menus, tool bars and bitmaps (resources/CMakeLists.txt). Like the
// string tables, a program's own resources (the table SetProgramStringTable
// named) come before the shared ones, so a program can replace a shared
// resource of the same id.

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Types.h"

struct CResourceFile {
  std::string_view name;  // the file name, "<table>.<topic>.<ext>"
  std::string_view data;
};

// The files of a kind ("dialogs", "menus", "toolbars", "bitmaps", "icons"): those of the
// program's own table first, then the shared ones.
std::vector<CResourceFile> GetResourceFiles(std::string_view kind);

// The bytes of bitmap resource `id` (an XPM image); FALSE when there is none.
bool FindBitmapResource(UINT id, std::string_view& data);
// The bytes of a bitmap resource with a name ("<table>.<name>.xpm", the name
// compared without regard to letter case); FALSE when there is none.
bool FindNamedBitmapResource(std::string_view name, std::string_view& data);

// The images of icon resource `id`, one PNG image per size: those of the
// program's own table, else the shared ones; empty when there are none.
std::vector<std::string_view> FindIconResources(UINT id);
