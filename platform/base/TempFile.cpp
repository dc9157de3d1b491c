/*
 * Creates an empty file under a fresh name and leaves only its path to the caller, who opens and
 * deletes it.
 */
#include "platform/base/TempFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include "platform/base/Places.h"

bool CreateTempFile(std::string_view prefix, std::string& path, std::string_view directory) {
  path.clear();
  std::string dir = directory.empty() ? GetTempPath() : ToNativePath(directory);
  if (!dir.empty() && dir.back() != '/') dir += '/';
  std::string name = dir + ToNativePath(prefix) + "XXXXXX";
  // mkostemp overwrites the six X in name itself, hence the writable data().
  int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  path = name;
  return true;
}
