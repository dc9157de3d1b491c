/*
 * Looks up embedded files by their names. GetResourceFiles gathers the files of one kind through
 * Collect, the program's table before the shared one, and the three Find functions walk that list,
 * so the first match is the program's own where it has one. The returned views point into the
 * embedded data, not into the list, so they outlast it.
 */
#include "platform/base/Resources.h"

#include <cctype>

#include "platform/base/EmbeddedResources.h"
#include "platform/base/StringTable.h"

namespace {

// The table a resource file belongs to: its name up to the first dot.
std::string_view TableOf(std::string_view fileName) { return fileName.substr(0, fileName.find('.')); }

void Collect(std::string_view kind, std::string_view table, std::vector<CResourceFile>& files) {
  if (table.empty()) return;
  // Entry names have the form kind/file, and a null name ends the list. From bitmaps/shared.5.xpm
  // the file is shared.5.xpm and its table shared.
  for (const qv::EmbeddedText* e = qv::kEmbeddedResources; e->name; ++e) {
    std::string_view name(e->name);
    if (name.size() <= kind.size() + 1 || name.substr(0, kind.size()) != kind || name[kind.size()] != '/')
      continue;
    std::string_view file = name.substr(kind.size() + 1);
    if (TableOf(file) != table) continue;
    files.push_back({file, std::string_view(reinterpret_cast<const char*>(e->data), e->size)});
  }
}

}  // namespace

std::vector<CResourceFile> GetResourceFiles(std::string_view kind) {
  std::vector<CResourceFile> files;
  std::string program = GetProgramStringTable();
  // A program whose table is the shared one would otherwise get each file twice.
  if (program != "shared") Collect(kind, program, files);
  Collect(kind, "shared", files);
  return files;
}

bool FindBitmapResource(UINT id, std::string_view& data) {
  // "<table>.<id>.xpm"
  std::string suffix = "." + std::to_string(id) + ".xpm";
  for (const CResourceFile& file : GetResourceFiles("bitmaps")) {
    if (file.name.size() == TableOf(file.name).size() + suffix.size() &&
        file.name.substr(TableOf(file.name).size()) == suffix) {
      data = file.data;
      return true;
    }
  }
  data = {};
  return false;
}

bool FindNamedBitmapResource(std::string_view name, std::string_view& data) {
  data = {};
  if (name.empty()) return false;
  for (const CResourceFile& file : GetResourceFiles("bitmaps")) {
    std::string_view rest = file.name.substr(TableOf(file.name).size());
    // ".<name>.xpm"
    if (rest.size() != name.size() + 5 || rest.front() != '.' || rest.substr(rest.size() - 4) != ".xpm") continue;
    std::string_view candidate = rest.substr(1, name.size());
    bool same = true;
    for (size_t i = 0; i < name.size() && same; ++i)
      same = std::tolower(static_cast<unsigned char>(candidate[i])) == std::tolower(static_cast<unsigned char>(name[i]));
    if (same) {
      data = file.data;
      return true;
    }
  }
  return false;
}

std::vector<std::string_view> FindIconResources(UINT id) {
  // "<table>.<id>.<size>.png", the program's table first.
  const std::string middle = "." + std::to_string(id) + ".";
  std::vector<std::string_view> images;
  std::string_view table;
  for (const CResourceFile& file : GetResourceFiles("icons")) {
    const std::string_view own = TableOf(file.name);
    // Once an image is found, a change of table ends the search, so sizes of the program's and the
    // shared icon are not mixed.
    if (!table.empty() && own != table) break;
    const std::string_view rest = file.name.substr(own.size());
    if (rest.substr(0, middle.size()) != middle || rest.size() < 4 || rest.substr(rest.size() - 4) != ".png")
      continue;
    table = own;
    images.push_back(file.data);
  }
  return images;
}
