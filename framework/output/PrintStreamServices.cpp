#include "framework/output/PrintStreamServices.h"

#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "framework/data/VnCountrySettings.h"
#include "platform/base/Cp1252.h"

int ReadIntermediateFileSetting(int& blockSize) {
  blockSize = 0;
  return 0;
}

std::string MakePrintTempFile() {
  const char* dir = std::getenv("TMPDIR");
  std::string pattern = (dir && *dir) ? dir : "/tmp";
  if (pattern.back() != '/') pattern += '/';
  pattern += "~vnXXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = ::mkstemp(name.data());  // O_EXCL, mode 0600
  if (fd < 0) return {};
  ::close(fd);
  return std::string(name.data());
}

char PrintStreamDecimalChar() {
  std::string decimal = Utf8ToCp1252(CVnCountrySettings::Instance().GetDecimalChar());
  return decimal.empty() ? '\0' : decimal[0];
}

std::string FormatPrintInt(int value, const char* format) {
  std::string text;
  CVnCountrySettings::Instance().FormatInt(value, text,
                                           format ? std::string_view(format) : std::string_view(), true, 0);
  return text;
}
