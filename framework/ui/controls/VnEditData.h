#pragma once
// The value settings of a typed edit: the value type (0 no filtering, 1 text,
// 2 int, 3 long, 4 float, 5 double, 6 date, 7 time), the character mask of a
// text (bit 0 digits, bit 1 letters, bit 2 other characters), and the limits
// and format: those of the bound column (its column information), or the
// edit's own (a CVnMinMaxData of the value type). It formats and parses the
// values through the country settings, checks them against the limits, and
// offers to change the limits of a column when a value falls outside them
// (the change-limits dialog, CEndreGrenserDialog).
//
// A new or reset edit data has type 1, mask 7, no column and no own limits.

#include <memory>
#include <string>
#include <string_view>

#include "framework/data/VnDataCell.h"
#include "framework/ui/controls/VnMinMaxData.h"

class CVnNumColInfo;

class CVnEditData {
 public:
  // Value types.
  static constexpr int kNoFilter = 0;
  static constexpr int kText = 1;
  static constexpr int kInt = 2;
  static constexpr int kLong = 3;
  static constexpr int kFloat = 4;
  static constexpr int kDouble = 5;
  static constexpr int kDate = 6;
  static constexpr int kTime = 7;
  // Character mask of texts.
  static constexpr int kDigits = 0x01;
  static constexpr int kLetters = 0x02;
  static constexpr int kOthers = 0x04;
  static constexpr int kAllCharacters = 0x07;

  // Messages.
  static constexpr UINT kConvertMessageId = 27137;   // "Kan ikke konvertere "%s" til %s."
  static constexpr UINT kIntegerWordId = 27138;      // "heltall"
  static constexpr UINT kRealWordId = 27139;         // "flyttall"
  static constexpr UINT kParseCodeBaseId = 27072;    // + the parse code: its reason
  static constexpr UINT kAskChangeLimitsId = 27153;  // "Ønsker du å endre grensene?"
  static constexpr UINT kCannotChangeLimitsId = 27154;
  static constexpr UINT kUseDecimalSignId = 27469;  // "Bruk «%1» som desimaltegn."

  CVnEditData();
  ~CVnEditData();
  CVnEditData(const CVnEditData&) = delete;
  CVnEditData& operator=(const CVnEditData&) = delete;

  // Back to type 1, mask 7, no column, no own limits.
  void Reset();

  // The value type a printf format gives: the first conversion after a "%"
  // that is not "%%": d or i give int (short with h: none, long with l),
  // e E f g G give float (double with l, none with L), c n o p s u x X none.
  static int ValueTypeOfFormat(std::string_view format);
  // The value type of the format, own limits of that type when there are
  // none, and the format kept in them.
  void SetFormat(const std::string& format);
  // Own limits of the type when there are none (none for a type without
  // numbers); the value type becomes the type. The own limits, or none.
  CVnMinMaxData* EnsureMinMaxData(int type);
  void SetIntMin(int value);
  void SetIntMax(int value);
  void SetFloatMin(float value);
  void SetFloatMax(float value);
  // The settings of a bound cell by its column type: byte keeps the value
  // type, bool and int give int, long, float and double their own type,
  // string text, time time, all with the column's limits; a pointer gives
  // int with own limits 1 to INT_MAX (the column's are not taken).
  void SetFromCell(const CVnDataCell& cell);

  int GetValueType() const { return m_nValueType; }
  void SetValueType(int type) { m_nValueType = static_cast<BYTE>(type); }
  int GetCharMask() const { return m_nCharMask; }
  void SetCharMask(int mask) { m_nCharMask = static_cast<BYTE>(mask); }
  CVnNumColInfo* GetColInfo() const { return m_pColInfo; }
  CVnMinMaxData* GetMinMaxData() const { return m_pMinMax.get(); }
  // The column's format, else the own limits' format, else none.
  std::string GetFormat() const;

  BOOL HasMinLimit() const;
  BOOL HasMaxLimit() const;
  // The limits and the value test of each type: the column's when bound to
  // a column, else the own limits'; with neither every value is valid.
  int GetIntMin() const;
  int GetIntMax() const;
  LONG GetLongMin() const;
  LONG GetLongMax() const;
  float GetFloatMin() const;
  float GetFloatMax() const;
  double GetDoubleMin() const;
  double GetDoubleMax() const;
  BOOL IsIntValid(int value) const;
  BOOL IsLongValid(LONG value) const;
  BOOL IsFloatValid(float value) const;
  BOOL IsDoubleValid(double value) const;

  // The value as text with the format, without thousands separators; reals
  // without a format get 2 decimals.
  std::string FormatInt(int value) const;
  std::string FormatLong(LONG value) const;
  std::string FormatFloat(float value) const;
  std::string FormatDouble(double value) const;
  // A typed value; a text that does not parse shows the conversion message
  // (27137 with the reason: for a real written with the other decimal sign,
  // the sign to write) and answers FALSE. The field, when given, is the
  // message's first line: the field that refused the text.
  BOOL ParseInt(const std::string& text, int& value, const std::string& field = {}) const;
  BOOL ParseLong(const std::string& text, LONG& value, const std::string& field = {}) const;
  BOOL ParseFloat(const std::string& text, float& value, const std::string& field = {}) const;
  BOOL ParseDouble(const std::string& text, double& value, const std::string& field = {}) const;

  // A value outside the limits: shows the limits; for a column, asks whether
  // to change them (No the default) and runs the change-limits dialog on Yes.
  // 0 when the limits were changed and the value is valid now, else 1.
  int AskChangeLimits(int value, const CVnDataCell& cell);
  int AskChangeLimitsLong(LONG value, const CVnDataCell& cell);
  int AskChangeLimits(float value, const CVnDataCell& cell);
  int AskChangeLimits(double value, const CVnDataCell& cell);

  // A text checked as a typed text is, without a word to the user: TRUE when
  // it is a value of the type within the limits (other types pass); else
  // FALSE with the message a typed text gets (the conversion message, or
  // the limits).
  BOOL CheckText(const std::string& text, std::string& refusal) const;
  // A value for a real (float or double) edit checked as CheckText checks a
  // typed one, the value as it is: TRUE when it lies within the limits (or
  // the edit is of another type); else FALSE with the limits' message.
  BOOL CheckRealValue(double value, std::string& refusal) const;

  // Runs the change-limits dialog of the cell's column (int, long, float or
  // double, with a record, no other such dialog open); TRUE after OK.
  // Otherwise shows 27154 and answers FALSE.
  static BOOL EditLimits(const CVnDataCell& cell);
  // Whether a change-limits dialog is open (one for the whole program: the
  // edits' or the grids').
  static BOOL IsLimitsDialogOpen();
  // Runs the dialog on the cell, noted as open while it runs; TRUE after
  // OK. The grids open it through this (CSpreadControlColData).
  static BOOL RunLimitsDialog(const CVnDataCell& cell);

  // The character filter of a typed edit: whether the character may be
  // typed into the text (UTF-8) with the selection [selStart, selEnd)
  // (characters; the caret is selStart when nothing is selected), for the
  // value type, the character mask of texts and the decimal character.
  // Control characters (below 32) always pass; the read-only test is the
  // edit's. In a number the point, the comma and the thousands character
  // always pass, but for the decimal character of a real, which follows
  // its own rule: a number holding one where it may not is refused whole
  // when it is checked, so that no mark is dropped from between digits.
  static BOOL FilterChar(int valueType, int charMask, std::string_view decimal, std::string_view text,
                         int selStart, int selEnd, char32_t ch, std::string_view thousands = {});

 private:
  template <typename Kind>
  int AskChangeLimitsOf(typename Kind::Value value, const CVnDataCell& cell);
  void ShowConvertError(const std::string& text, BOOL integer, int code, const std::string& field) const;
  std::string ConvertErrorText(const std::string& text, BOOL integer, int code) const;
  template <typename Kind>
  std::string LimitsText() const;

  BYTE m_nValueType = kText;
  BYTE m_nCharMask = kAllCharacters;
  CVnNumColInfo* m_pColInfo = nullptr;
  std::unique_ptr<CVnMinMaxData> m_pMinMax;
};
