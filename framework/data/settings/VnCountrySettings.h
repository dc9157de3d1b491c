#pragma once
// The country settings of the Windows profile ([Intl]): decimal and thousands
// characters, clock, time separator and date pictures. The one object of the
// process through which every number, date and time becomes text and every
// typed number becomes a value. The process runs with the C numeric locale;
// the "." that the run-time library prints is replaced here.
//
// Texts are UTF-8; a "character" below is one UTF-8 character, so a
// separator such as the no-break space counts as one. A formatted text holds
// at most kWorkBufferSize - 1 characters: a longer one (a printf format that
// produces more, a huge real with many decimals) is cut after its first 99
// characters. The "size" of the supporting operations is that of a buffer:
// the characters of the text plus one for the terminator.

#include <string>
#include <string_view>

#include "framework/data/settings/VnDateFmtElement.h"
#include "platform/base/Object.h"
#include "platform/base/Time.h"
#include "platform/base/Types.h"

class CVnCountrySettings : public CObject {
  DECLARE_DYNAMIC(CVnCountrySettings)

 public:
  // Parse codes of the parsers, also kept as the last parse code.
  enum ParseCode {
    parseOk = 0,         // accepted: the value
    parseEmpty = 1,      // empty or only blanks: 0
    parseSignOnly = 2,   // only a sign (also an exponent mark followed only by a sign): 0
    parseBadChar = 3,    // a character that does not belong: integers the digits read so far, reals 0
    parseTooLarge = 9,   // the largest value of the type with the number's sign
    parseTooSmall = 10,  // reals: the smallest positive normal value with the number's sign
  };

  static constexpr std::size_t kWorkBufferSize = 100;

  // The process-wide settings, read from the profile when first used.
  static CVnCountrySettings& Instance();

  // Rereads every setting when the section is null or "Intl" in any letter
  // case and answers TRUE; any other section answers FALSE and changes nothing.
  bool LoadIntlSettings(const char* section = nullptr);

  // Numbers as text. A printf format (empty for none) holds at most one
  // conversion of the value's kind (d i o u x X with h, hh, l or ll for
  // integers; f F e E g G a A with l or L for reals) and no "*"; any other
  // format is ignored, as if none were given. An integer printed by a format
  // keeps its text; otherwise the last "." becomes the decimal character.
  // With the thousands flag the integer part is grouped.
  void FormatInt(int value, std::string& out, std::string_view format = {}, bool thousands = false,
                 int decimals = 0) const;
  void FormatLong(LONG value, std::string& out, std::string_view format = {}, bool thousands = false,
                  int decimals = 0) const;
  void FormatFloat(float value, std::string& out, std::string_view format = {}, bool thousands = false,
                   int decimals = 2) const;
  void FormatDouble(double value, std::string& out, std::string_view format = {}, bool thousands = false,
                    int decimals = 2) const;
  // The date by the elements of a date picture (the short-date or long-date
  // list), in local time.
  void FormatDate(const CTime& time, std::string& out, const CVnDateFmtList& elements) const;
  // The time of day in local time by the clock settings.
  void FormatTime(const CTime& time, std::string& out) const;

  // Typed numbers: blanks (spaces) at both ends are ignored. Each returns a
  // ParseCode and keeps it as the last parse code; the value is set in every
  // case (see ParseCode).
  int ParseInt(std::string_view text, int& value);
  int ParseLong(std::string_view text, LONG& value);
  int ParseFloat(std::string_view text, float& value);
  int ParseDouble(std::string_view text, double& value);
  // Typed dates and times are not supported: always throws
  // CNotSupportedException.
  [[noreturn]] int ParseDateTime(std::string_view text, CTime& value);

  // Puts the thousands character between the groups of three digits of the
  // integer part (the digits after an optional sign at the start). Nothing
  // when the thousands character is none, the text starts with neither a
  // digit nor a sign, there is only one group, or the result would not fit.
  void InsertThousandsSeparators(std::string& text, std::size_t size) const;
  // Appends "." and count zeros, fewer when they would not fit the size.
  void AppendZeroDecimals(std::string& text, std::size_t size, int count) const;
  // The last "." becomes the decimal character (nothing when there is none).
  void LocalizeDecimalPoint(std::string& text) const;
  // Fills the list (emptied first) with the elements of a date picture.
  void ParseDatePicture(CVnDateFmtList& elements, std::string_view picture) const;

  int GetLastParseCode() const { return m_nLastParseCode; }
  bool Is24HourClock() const { return m_b24Hour; }
  bool HasLeadingZero() const { return m_bLeadingZero; }
  // The separators: one character, or empty for none.
  const std::string& GetTimeSeparator() const { return m_strTimeSep; }
  const std::string& GetThousandsChar() const { return m_strThousands; }
  const std::string& GetDecimalChar() const { return m_strDecimal; }
  const std::string& GetMorningDesignator() const { return m_strMorning; }
  const std::string& GetAfternoonDesignator() const { return m_strAfternoon; }
  const CVnDateFmtList& GetShortDateElements() const { return m_shortDate; }
  const CVnDateFmtList& GetLongDateElements() const { return m_longDate; }

 private:
  CVnCountrySettings();

  int m_nLastParseCode = parseOk;
  bool m_b24Hour = true;
  bool m_bLeadingZero = true;
  std::string m_strTimeSep;
  std::string m_strThousands;
  std::string m_strDecimal;
  std::string m_strMorning;
  std::string m_strAfternoon;
  CVnDateFmtList m_shortDate;
  CVnDateFmtList m_longDate;
};
