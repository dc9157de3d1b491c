#pragma once
// Small operations shared by the whole framework: file existence, rounding,
// points to screen pixels, paths, message boxes, exception reports,
// temporary files and the default font. The exceptions' causes are told in
// their own texts (CException::GetErrorMessage, platform/base/Exceptions.h).

#include <exception>
#include <string>
#include <string_view>

#include "platform/base/Exceptions.h"
#include "platform/base/GdiTypes.h"
#include "platform/base/Types.h"

// TRUE when the file's status can be read; FALSE for none (an empty path).
// "\" separates folders like "/".
BOOL FileExists(std::string_view path);

// The nearest integer, halves upwards (2.5 gives 3, -2.5 gives -2).
int RoundHalfUp(double value);

// Points as screen pixels: points x the screen's pixels per logical inch
// (vertical) / 72, rounded as MulDiv rounds.
int PointsToPixels(int points);

// The user's initials are cut to this many characters.
constexpr int MaxUserInitialsLength() { return 3; }

// Appends "\" unless the path ends in "\" or "/" (an empty path becomes "\").
void AddTrailingBackslash(std::string& path);

// A message box of the text and, when not empty, a line break and the second
// line; an error icon (error flag set) or an information icon.
void ShowMessage(BOOL error, std::string_view text, std::string_view secondLine = {});
// The same with the second line loaded by string id (0: none).
void ShowMessageWithId(BOOL error, std::string_view text, UINT secondLineId);
// The same with the text loaded by string id as well.
void ShowMessageIds(BOOL error, UINT textId, UINT secondLineId);
// Loads the printf format by id, formats the arguments into at most 255
// characters and shows the result as an error with the second line (id, 0
// for none). The arguments are those of printf (texts as const char*).
void ShowFormattedError(UINT formatId, UINT secondLineId, ...);

// The temporary folder (at most 99 characters, ending in "/").
void GetTempDirectory(std::string& directory);
// Creates a new, empty, owner-only file with a unique name starting "~vn" in
// the temporary folder, and gives its path; FALSE (and an empty path) when
// none could be created. The caller removes the file when done.
BOOL MakeTempFileName(std::string& path);

// The face name of the programs' default font: "Arial".
void GetDefaultFontFace(std::string& face);
// The default font description: all sizes 0, weight 400, no italic,
// underline or strike-out, character set 0, default precisions, proof
// quality, variable pitch Swiss family, face "Arial".
void InitDefaultLogFont(LOGFONT& font);

// Shows the error box of a caught exception: memory 27344, not supported
// 27345, archive 27346 and the cause's text, file 27347 and the cause's text,
// resource 27349; a user exception shows nothing (it was reported already);
// any other exception shows an empty error box.
void ReportException(const std::exception& exception);
