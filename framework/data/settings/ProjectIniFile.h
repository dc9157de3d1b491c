#pragma once
// The page layout of printed reports outside a document: the default in the
// registry key "Software\KVL\QVINT\Duvaru", and templates in "*.vqx" ini
// files. Sections "Project" (the title), "PageLayout" (options, margins in
// mm, line width, page numbering, header, footer, signature),
// "FirstPageText" and "LastPageText" (multi-line texts), "BlankLines" and
// "Fonts" (one entry per text type). Missing keys read as the defaults.

#include <string>
#include <string_view>

#include "framework/data/settings/VnIniFile.h"
#include "platform/base/GdiTypes.h"

// Number of rows of the default tables.
inline constexpr int kDefaultFontCount = 12;
inline constexpr int kDefaultBlankLineCount = 7;
// The layout option bits of a new page layout.
inline constexpr int kDefaultLayoutFlags = 125796318;

// The blank lines before or after text type i (0 for rows past the table).
int GetDefaultBlankLines(int i);
// The font of text type i: InitDefaultLogFont with the row's height, weight
// and underline, the row's size in tenths of a point, colour 0. Rows past the
// table get the row of "Data".
void GetDefaultFont(int i, LOGFONT& font, int& size, COLORREF& colour);

// A font entry: "colour,size,height,width,escapement,orientation,weight,
// italic,underline,strike-out,charset,out precision,clip precision,quality,
// pitch and family,face".
std::string FormatFontEntry(const LOGFONT& font, int size, COLORREF colour);
// Reads a font entry field by field into the outputs, which keep their values
// for the fields the text lacks; the face is the rest after the fifteenth
// comma, cut to 31 characters. The number of fields read (16 for a whole
// entry).
int ParseFontEntry(std::string_view text, LOGFONT& font, int& size, COLORREF& colour);

class CProjectIniFile : public CVnIniFile {
 public:
  // The registry default ("Software\KVL\QVINT\Duvaru").
  CProjectIniFile();
  // A template file, exactly at the path.
  explicit CProjectIniFile(std::string_view path);

  BOOL WriteTitle(std::string_view title);

  int ReadLayoutFlags() const;
  BOOL WriteLayoutFlags(int flags);
  double ReadTopMargin() const;
  double ReadBottomMargin() const;
  double ReadLeftMargin() const;
  double ReadRightMargin() const;
  double ReadPenWidth() const;
  BOOL WriteTopMargin(float millimetres);
  BOOL WriteBottomMargin(float millimetres);
  BOOL WriteLeftMargin(float millimetres);
  BOOL WriteRightMargin(float millimetres);
  BOOL WritePenWidth(float millimetres);
  int ReadPageNoStart() const;
  BOOL WritePageNoStart(int number);
  // The text in front of the page number, kept between quotes so that its
  // blanks survive; default string 27019 "Side:  ".
  void ReadPageNoPrefix(std::string& text) const;
  BOOL WritePageNoPrefix(std::string_view text);
  void ReadHeaderText(std::string& text) const;
  BOOL WriteHeaderText(std::string_view text);
  void ReadFooterText(std::string& text) const;
  BOOL WriteFooterText(std::string_view text);
  void ReadInitials(std::string& text) const;
  BOOL WriteInitials(std::string_view text);

  void ReadFirstPageText(std::string& text) const;
  void WriteFirstPageText(std::string_view text);
  void ReadLastPageText(std::string& text) const;
  void WriteLastPageText(std::string_view text);

  int ReadBlankLineCount() const;
  BOOL WriteBlankLineCount(int count);
  int ReadBlankLines(int i) const;
  BOOL WriteBlankLines(int i, int count);

  int ReadFontCount() const;
  BOOL WriteFontCount(int count);
  // The font entry of text type i; the default row's entry when missing.
  void ReadFontText(int i, std::string& text) const;
  BOOL WriteFontText(int i, std::string_view text);
  // Font i read and parsed; the length of the entry read.
  int ReadFont(int i, LOGFONT& font, int& size, COLORREF& colour) const;
  BOOL WriteFont(int i, const LOGFONT& font, int size, COLORREF colour);

  // Writes every default, in the order of the sections.
  void WriteDefaults();
  void ResetAll();
  // "Count" 7 and the default rows from i on.
  void WriteDefaultBlankLines(int i);
  // "Count" 12 and the default rows from i on.
  void WriteDefaultFonts(int i);
};
