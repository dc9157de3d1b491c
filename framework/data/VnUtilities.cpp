/*
 * Small helpers for paths, rounding, message boxes and the default font. The message functions
 * build on each other: string ids are loaded, formatted text is made, and all of it ends in
 * ShowMessage, which joins the two lines and picks the icon. ReportException uses the same way
 * out.
 */
#include "framework/data/VnUtilities.h"

#include <sys/stat.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "platform/base/Cp1252.h"
#include "platform/base/MessageSink.h"
#include "platform/base/Places.h"
#include "platform/base/ScreenMetrics.h"
#include "platform/base/StringTable.h"
#include "platform/base/TempFile.h"

BOOL FileExists(std::string_view path) {
  if (path.empty()) return FALSE;
  struct stat st {};
  // Succeeds for a directory as well as for a file.
  return ::stat(ToNativePath(path).c_str(), &st) == 0;
}

// Halves go towards the larger number: 2.5 gives 3 and -2.5 gives -2. Not-a-number gives 0.
int RoundHalfUp(double value) {
  if (std::isnan(value)) return 0;
  double floor = std::floor(value);
  double rounded = value - floor >= 0.5 ? std::ceil(value) : floor;
  // Values beyond the integers end at the nearest one.
  if (rounded >= 2147483647.0) return 2147483647;
  // Written as a difference because 2147483648 does not fit an int before the minus is applied.
  if (rounded <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(rounded);
}

// A point is 1/72 inch: at 96 pixels per inch, 12 points give 16 pixels.
int PointsToPixels(int points) { return MulDiv(points, GetScreenLogPixelsY(), 72); }

// Either kind of slash counts as an ending; an empty path becomes a lone backslash.
void AddTrailingBackslash(std::string& path) {
  if (path.empty() || (path.back() != '\\' && path.back() != '/')) path += '\\';
}

void ShowMessage(BOOL error, std::string_view text, std::string_view secondLine) {
  std::string message(text);
  if (!secondLine.empty()) {
    message += '\n';
    message += secondLine;
  }
  MessageBox(message, MB_OK | (error ? MB_ICONERROR : MB_ICONINFORMATION));
}

// Id 0 means no second line.
void ShowMessageWithId(BOOL error, std::string_view text, UINT secondLineId) {
  ShowMessage(error, text, secondLineId ? LoadString(secondLineId) : std::string());
}

void ShowMessageIds(BOOL error, UINT textId, UINT secondLineId) {
  ShowMessageWithId(error, LoadString(textId), secondLineId);
}

// The arguments must match the conversions in the loaded format, which the compiler cannot check.
// Long results are cut to the buffer first and then by Utf8Left; a formatting failure gives an
// empty first line.
void ShowFormattedError(UINT formatId, UINT secondLineId, ...) {
  std::string format = LoadString(formatId);
  char buffer[1024];
  va_list args;
  va_start(args, secondLineId);
  int written = std::vsnprintf(buffer, sizeof buffer, format.c_str(), args);
  va_end(args);
  std::string text = written < 0 ? std::string() : Utf8Left(buffer, 255);
  ShowMessageWithId(TRUE, text, secondLineId);
}

void GetTempDirectory(std::string& directory) { directory = GetTempPath(); }

BOOL MakeTempFileName(std::string& path) { return CreateTempFile("~vn", path); }

void GetDefaultFontFace(std::string& face) { face = "Arial"; }

void InitDefaultLogFont(LOGFONT& font) {
  font = LOGFONT();
  font.lfWeight = FW_NORMAL;
  font.lfCharSet = ANSI_CHARSET;
  font.lfOutPrecision = OUT_DEFAULT_PRECIS;
  font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  font.lfQuality = PROOF_QUALITY;
  font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
  std::string face;
  GetDefaultFontFace(face);
  font.SetFaceName(face);
}

// A CUserException ends without a message. Archive and file errors add their own description as
// the second line.
void ReportException(const std::exception& exception) {
  if (dynamic_cast<const CUserException*>(&exception)) return;
  UINT id = 0;
  std::string cause;
  if (dynamic_cast<const CMemoryException*>(&exception)) {
    id = 27344;
  } else if (dynamic_cast<const CNotSupportedException*>(&exception)) {
    id = 27345;
  } else if (const auto* archive = dynamic_cast<const CArchiveException*>(&exception)) {
    id = 27346;
    archive->GetErrorMessage(cause);
  } else if (const auto* file = dynamic_cast<const CFileException*>(&exception)) {
    id = 27347;
    file->GetErrorMessage(cause);
  } else if (dynamic_cast<const CResourceException*>(&exception)) {
    id = 27349;
  }
  ShowMessage(TRUE, id ? LoadString(id) : std::string(), cause);
}
