#include "framework/output/PrintStreamServices.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/base/Cp1252.h"
#include "platform/base/WinProfile.h"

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
  std::string decimal = Utf8ToCp1252(Utf8Left(GetProfileString("Intl", "sDecimal", ""), 1));
  return decimal.empty() ? '\0' : decimal[0];
}

namespace {

// A format with one integer conversion (d or i, flags, width up to 2 digits)
// and literal text.
bool IsIntFormat(const char* format) {
  int conversions = 0;
  for (const char* p = format; *p; ++p) {
    if (*p != '%') continue;
    if (*++p == '%') continue;
    while (*p && std::strchr("-+ #0", *p)) ++p;
    for (int digits = 0; *p >= '0' && *p <= '9'; ++p)
      if (++digits > 2) return false;
    if (*p != 'd' && *p != 'i') return false;
    ++conversions;
  }
  return conversions == 1;
}

}  // namespace

std::string FormatPrintInt(int value, const char* format) {
  if (format != nullptr && IsIntFormat(format)) {
    char buffer[100];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::snprintf(buffer, sizeof buffer, format, value);
#pragma GCC diagnostic pop
    return buffer;
  }
  std::string digits = std::to_string(value);
  std::string thousands = Utf8Left(GetProfileString("Intl", "sThousand", ""), 1);
  if (thousands.empty()) return digits;
  size_t start = (digits[0] == '-') ? 1 : 0;
  std::string out = digits.substr(0, start);
  size_t n = digits.size() - start;
  for (size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += thousands;
    out += digits[start + i];
  }
  return out;
}
