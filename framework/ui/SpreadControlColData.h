#pragma once
// One column of a grid (SpreadControl.h): the help string shown as its tip,
// the grid column of the grid description it shows, its flags, its value
// settings and, for a list column, its own list of values and texts.
//
// The value settings are a typed edit's (CVnEditData), taken from the record
// column the column shows as an edit takes them from its bound cell: the
// type by the column type, the limits and format from the column's
// description; a pointer column is typed as a position from 1 up. With them
// the column filters typed characters, parses and checks a typed text
// (offering to change the column's limits when a value falls outside them)
// and formats values back.

#include <string>
#include <utility>
#include <vector>

#include "framework/data/VnDataCell.h"
#include "framework/ui/controls/VnEditData.h"
#include "platform/base/Object.h"

class CSpreadControlColData : public CObject {
  DECLARE_DYNAMIC(CSpreadControlColData)

 public:
  // Flag bits.
  static constexpr WORD kOwnValues = 0x01;   // the column has its own value list
  static constexpr WORD kListColumn = 0x02;  // the value is a list index, shown through the choice list
  static constexpr WORD kNoFilter = 0x04;    // typed characters are not filtered
  // Value types (those of the edit data).
  enum : int {
    kNone = CVnEditData::kNoFilter,
    kText = CVnEditData::kText,
    kInt = CVnEditData::kInt,
    kLong = CVnEditData::kLong,
    kFloat = CVnEditData::kFloat,
    kDouble = CVnEditData::kDouble,
    kDate = CVnEditData::kDate,
    kTime = CVnEditData::kTime
  };

  CSpreadControlColData() = default;

  int m_nHelpId = -1;
  int m_nInfoColumn = -1;
  WORD m_wFlags = 0;

  // --- Value settings ---------------------------------------------------------------
  // Those of a typed edit: value type, character mask, format and limits.
  CVnEditData& GetEditData() { return m_editData; }
  const CVnEditData& GetEditData() const { return m_editData; }
  int GetValueType() const { return m_editData.GetValueType(); }
  void SetValueType(int type) { m_editData.SetValueType(type); }
  // Takes type, limits and format from the cell's record column.
  void SetFromCell(const CVnDataCell& cell) { m_editData.SetFromCell(cell); }
  // Back to text with every character allowed.
  void ResetValueSettings() { m_editData.Reset(); }
  std::string GetFormat() const { return m_editData.GetFormat(); }
  // Whether a typed character fits into the active text whose part
  // [selStart, selEnd) (characters) it replaces.
  BOOL IsCharAllowed(const std::string& text, int selStart, int selEnd, UINT ch) const;
  // Value types 2-5: the text must parse, and its value fit the limits or
  // the user changes them (the cell's column limits); when reformat is set
  // the text is rewritten in the column's format, a real only where that
  // reads as the same value (more decimals than the format shows stay as
  // typed). An invalid text shows its message, whose first line is the
  // field given (the cell that refused it), and answers FALSE. Other types
  // pass.
  BOOL ValidateText(std::string& text, BOOL reformat, const CVnDataCell& cell, const std::string& field = {});
  // Whether two texts of the column stand for the same value: the same
  // text; for a number column two texts that read as the same number ("0,9"
  // typed, "0,90" as the column shows it); for a list column the same item
  // (without regard to case).
  BOOL IsSameValue(const std::string& a, const std::string& b) const;
  // The change-limits dialog on the cell: for a record column of type 2-5
  // when no such dialog is open; else message 27154. TRUE when it ended with
  // OK.
  static BOOL EditLimits(const CVnDataCell& cell) { return CVnEditData::EditLimits(cell); }
  // Whether a change-limits dialog is open (for the whole program).
  static BOOL IsLimitsDialogOpen() { return CVnEditData::IsLimitsDialogOpen(); }

  // --- Value list -------------------------------------------------------------------------
  void AddValue(int value, const std::string& text);
  void ClearValues() { m_values.clear(); }
  const std::vector<std::pair<int, std::string>>& GetValues() const { return m_values; }
  // The text of a value; FALSE when the list lacks it.
  BOOL FindText(int value, std::string& text) const;
  // The value of a text (without regard to case); FALSE when the list lacks it.
  BOOL FindValue(const std::string& text, int& value) const;

 private:
  CVnEditData m_editData;
  std::vector<std::pair<int, std::string>> m_values;
};
