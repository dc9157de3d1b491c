#pragma once
// One column of a grid (SpreadControl.h): the help string shown as its tip,
// the grid column of the grid description it shows, its flags, its value
// settings and, for a list column, its own list of values and texts.
//
// The value settings (value type, format, limits) come from the record
// column the column shows, as a typed edit takes them from its bound cell:
// the type by the column type, the limits and format from the column's
// description; a pointer column is typed as a position from 1 up. With them
// the column filters typed characters, parses and checks a typed text
// (offering to change the column's limits when a value falls outside them)
// and formats values back.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/data/VnDataCell.h"
#include "platform/base/Object.h"

class CVnColInfo;

class CSpreadControlColData : public CObject {
  DECLARE_DYNAMIC(CSpreadControlColData)

 public:
  // Flag bits.
  static constexpr WORD kOwnValues = 0x01;   // the column has its own value list
  static constexpr WORD kListColumn = 0x02;  // the value is a list index, shown through the choice list
  static constexpr WORD kNoFilter = 0x04;    // typed characters are not filtered
  // Value types.
  enum : int { kNone = 0, kText = 1, kInt = 2, kLong = 3, kFloat = 4, kDouble = 5, kDate = 6, kTime = 7 };

  CSpreadControlColData() = default;

  int m_nHelpId = -1;
  int m_nInfoColumn = -1;
  WORD m_wFlags = 0;

  // --- Value settings ---------------------------------------------------------------
  int GetValueType() const { return m_nValueType; }
  void SetValueType(int type) { m_nValueType = type; }
  // Takes type, limits and format from the cell's record column.
  void SetFromCell(const CVnDataCell& cell);
  // Back to text with every character allowed.
  void ResetValueSettings();
  std::string GetFormat() const;
  // Whether a typed character fits: text is the active text without its
  // selected part, caret the caret's place in it (characters).
  BOOL IsCharAllowed(const std::string& text, int caret, UINT ch) const;
  // Value types 2-5: the text must parse, and its value fit the limits or
  // the user changes them (the cell's column limits); when reformat is set
  // the text is rewritten in the column's format. An invalid text shows its
  // message and answers FALSE. Other types pass.
  BOOL ValidateText(std::string& text, BOOL reformat, const CVnDataCell& cell);
  // Parsing by the country settings; a failure shows the conversion message.
  BOOL ParseInt(const std::string& text, int& value) const;
  BOOL ParseLong(const std::string& text, LONG& value) const;
  BOOL ParseFloat(const std::string& text, float& value) const;
  BOOL ParseDouble(const std::string& text, double& value) const;
  // The change-limits dialog on the cell: for a record column of type 2-5
  // when no such dialog is open; else message 27154. TRUE when it ended with
  // OK.
  static BOOL EditLimits(const CVnDataCell& cell);
  // Whether the change-limits dialog is open (for the whole program).
  static BOOL IsLimitsDialogOpen();
  // The change-limits dialog itself, installed by the forms; without it the
  // limits cannot be changed (EditLimits answers FALSE) and CanEditLimits
  // is FALSE.
  using LimitsDialog = std::function<BOOL(const CVnDataCell&)>;
  static void SetLimitsDialog(LimitsDialog dialog);
  static BOOL CanEditLimits();

  // --- Value list -------------------------------------------------------------------------
  void AddValue(int value, const std::string& text);
  void ClearValues() { m_values.clear(); }
  const std::vector<std::pair<int, std::string>>& GetValues() const { return m_values; }
  // The text of a value; FALSE when the list lacks it.
  BOOL FindText(int value, std::string& text) const;
  // The value of a text (without regard to case); FALSE when the list lacks it.
  BOOL FindValue(const std::string& text, int& value) const;

 private:
  // Asks whether the limits are to be changed for a value outside them; TRUE
  // when the value is acceptable afterwards.
  BOOL AcceptOutOfLimits(const std::string& low, const std::string& high, const CVnDataCell& cell,
                         const std::function<BOOL()>& validNow);

  int m_nValueType = kText;
  const CVnColInfo* m_pColInfo = nullptr;  // of the shown record column, not owned
  BOOL m_bPositionLimits = FALSE;          // own limits: 1 to INT_MAX
  std::string m_strOwnFormat;
  std::vector<std::pair<int, std::string>> m_values;
};
