/*
 * Turns per-user options into section and key names and hands them to the inherited read and write
 * calls. A window placement is kept as one line of text: FormatWindowPlacement makes it, and
 * ParseWindowPlacement splits it with SplitNumbers and fills the structure only when enough
 * numbers came out. Numbered keys count from 1 while callers count from 0; section numbers are
 * used as given.
 */
#include "framework/data/settings/AppUserFile.h"

#include <charconv>

namespace {

constexpr std::string_view kSetup = "Oppsett";

// The decimal integers of a text separated by any of the separators; FALSE
// when a part is no integer.
bool SplitNumbers(std::string_view text, std::string_view separators, std::vector<long>& numbers) {
  // Runs of separators count as one, so an empty field vanishes instead of reading as 0: "1,,2"
  // gives {1, 2}. After a FALSE return the numbers before the bad part are still in the vector.
  numbers.clear();
  size_t pos = 0;
  while (pos < text.size()) {
    pos = text.find_first_not_of(separators, pos);
    if (pos == std::string_view::npos) break;
    size_t end = text.find_first_of(separators, pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view part = text.substr(pos, end - pos);
    // std::from_chars accepts a minus sign but no plus, so a plus is dropped first. A lone "+"
    // leaves an empty part, which is then refused.
    if (part.front() == '+') part.remove_prefix(1);
    long value = 0;
    auto [ptr, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (error != std::errc() || ptr != part.data() + part.size()) return false;
    numbers.push_back(value);
    pos = end;
  }
  return true;
}

}  // namespace

std::string MakeSetupSectionName(int n) { return std::string(kSetup) + std::to_string(n); }

std::string MakeWindowKeyName(int n) { return "Vindu" + std::to_string(n + 1); }

void FormatWindowPlacement(const WINDOWPLACEMENT& p, std::string& text) {
  char buffer[200];
  // Three unsigned fields of up to 10 characters, eight signed ones of up to 11 and ten commas
  // make 128 characters at most. The order must match the indexes in ParseWindowPlacement.
  std::snprintf(buffer, sizeof buffer, "%u,%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", p.length, p.flags, p.showCmd,
                p.ptMinPosition.x, p.ptMinPosition.y, p.ptMaxPosition.x, p.ptMaxPosition.y,
                p.rcNormalPosition.left, p.rcNormalPosition.top, p.rcNormalPosition.right,
                p.rcNormalPosition.bottom);
  text = buffer;
}

BOOL ParseWindowPlacement(std::string_view text, WINDOWPLACEMENT& placement) {
  std::vector<long> n;
  // Numbers after the eleventh are ignored.
  if (!SplitNumbers(text, ",; ", n) || n.size() < 11) return FALSE;
  placement.length = static_cast<UINT>(n[0]);
  placement.flags = static_cast<UINT>(n[1]);
  placement.showCmd = static_cast<UINT>(n[2]);
  placement.ptMinPosition = {static_cast<LONG>(n[3]), static_cast<LONG>(n[4])};
  placement.ptMaxPosition = {static_cast<LONG>(n[5]), static_cast<LONG>(n[6])};
  placement.rcNormalPosition = {static_cast<LONG>(n[7]), static_cast<LONG>(n[8]), static_cast<LONG>(n[9]),
                                static_cast<LONG>(n[10])};
  return TRUE;
}

BOOL CAppUserFile::ReadWindowPlacement(WINDOWPLACEMENT& placement) const {
  std::string text;
  if (ReadString(kSetup, "Vindu", "", text) == 0) return FALSE;
  return ParseWindowPlacement(text, placement);
}

BOOL CAppUserFile::WriteWindowPlacementText(std::string_view text) {
  return WriteString(kSetup, "Vindu", text);
}

BOOL CAppUserFile::ReadChildPlacement(int n, int m, WINDOWPLACEMENT& placement) const {
  std::string text;
  // For n = 2 and m = 0 this reads "Vindu1" in "Oppsett2". A number is always appended, so these
  // names never meet the main window's.
  if (ReadString(MakeSetupSectionName(n), MakeWindowKeyName(m), "", text) == 0) return FALSE;
  return ParseWindowPlacement(text, placement);
}

int CAppUserFile::ReadIntermediateFileMode(int& blockSize) const {
  blockSize = 0;
  std::string text;
  ReadString(kSetup, "Mellomfil", "", text);
  int mode = static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
  if (mode != 2) return mode;
  // "2,512" gives block size 512, "2,70000" gives 65535, and a bare "2" keeps the 0 set at the
  // top.
  size_t separator = text.find_first_of(",; ");
  if (separator == std::string::npos) return mode;
  long size = std::strtol(text.c_str() + separator + 1, nullptr, 10);
  blockSize = size < 0 ? 0 : size > 65535 ? 65535 : static_cast<int>(size);
  return mode;
}

int CAppUserFile::Read3DLook() const { return ReadInt(kSetup, "3Dlook", 2); }

int CAppUserFile::ReadOpenLastFile() const { return ReadInt(kSetup, "ÅpneSisteFil", 1); }

int CAppUserFile::ReadCancelCalculation() const { return ReadInt(kSetup, "AvbrytBeregning", 1); }

COLORREF CAppUserFile::ReadColour(int n, COLORREF defaultColour) const {
  // The colour passes through int both ways, so its bits survive even when the stored number is
  // negative.
  return static_cast<COLORREF>(
      ReadInt(kSetup, "Farge" + std::to_string(n + 1), static_cast<int>(defaultColour)));
}

BOOL CAppUserFile::WriteColour(int n, COLORREF colour) {
  return WriteInt(kSetup, "Farge" + std::to_string(n + 1), static_cast<int>(colour));
}

BOOL CAppUserFile::ReadRecentFile(int n, std::string& path) const {
  return ReadString("SisteFiler", "Fil" + std::to_string(n + 1), "", path) > 0;
}

BOOL CAppUserFile::WriteRecentFile(int n, std::string_view path) {
  return WriteString("SisteFiler", "Fil" + std::to_string(n + 1), path);
}
