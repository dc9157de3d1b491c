// Records: the display text of a value.
#include <cfloat>
#include <climits>

#include "framework/data/FrameworkStrings.h"
#include "framework/data/VnColumnKind.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/settings/VnCountrySettings.h"
#include "platform/base/StringTable.h"

namespace {

// Shown instead of digits when a number sits at the extreme of its type.
const char kOverflowText[] = "****";

}  // namespace

// The column's type picks the path. Numbers that are not looked up as strings go through the
// Get...Text methods, which apply the sign flag and the overflow test, and from there to the
// Format...Value methods.
void CVnRecord::GetColumnText(std::string& text, int column, DWORD textFlags, UINT baseId) {
  text.clear();
  // A result the document's calculation flags no longer stand for has no
  // text: it shows as a result never computed does, never as a number (a 0
  // read as a utilisation that holds) until the results are computed again.
  if (!IsColumnValid(column)) return;
  const BOOL thousands = (textFlags & VNTF_THOUSANDS) != 0;
  // The visitor passes a tag whose type carries kType as a compile-time constant. The lambda is
  // compiled for each tag and if constexpr drops the other branches, so a Read result has to fit
  // just its own formatter. A kind without a branch lands in the last one, which expects a record
  // pointer.
  VisitColumnType(GetColumnType(column), [&](auto kind) {
    using Kind = decltype(kind);
    constexpr WORD type = Kind::kType;
    if constexpr (type == CVnColInfo::kByte || type == CVnColInfo::kInt) {
      // String lookups use this value as read, without the sign change. With VNTF_STRING_TABLE it
      // counts from baseId (base 500 and value 3 load string 503), and this wins over kStringId,
      // where the value itself is the string id.
      const int value = Kind::Read(this, column);
      if (textFlags & VNTF_STRING_TABLE)
        text = LoadString(baseId + static_cast<UINT>(value));
      else if (GetColumnFlags(column) & CVnColInfo::kStringId)
        text = LoadString(static_cast<UINT>(value));
      else if constexpr (type == CVnColInfo::kByte)
        GetByteText(static_cast<BYTE>(value), text, column, thousands);
      else
        GetIntText(value, text, column, thousands);
    } else if constexpr (type == CVnColInfo::kBool) {
      text = LoadString(Kind::Read(this, column) ? FrameworkStrings::kYes : FrameworkStrings::kNo);
    } else if constexpr (type == CVnColInfo::kLong) {
      GetLongText(Kind::Read(this, column), text, column, thousands);
    } else if constexpr (type == CVnColInfo::kFloat) {
      GetFloatText(Kind::Read(this, column), text, column, thousands);
    } else if constexpr (type == CVnColInfo::kDouble) {
      GetDoubleText(Kind::Read(this, column), text, column, thousands);
    } else if constexpr (type == CVnColInfo::kString) {
      text = Kind::Read(this, column);
    } else if constexpr (type == CVnColInfo::kTime) {
      FormatTimeValue(Kind::Read(this, column), text, column, textFlags);
    } else {
      FormatPointerValue(Kind::Read(this, column), text, column, textFlags);
    }
  });
}

// A direct call for an invalid column formats 0, while GetColumnText stops earlier and leaves the
// text empty. The int, long, float and double methods below keep the same rule.
void CVnRecord::GetByteText(BYTE value, std::string& text, int column, BOOL thousands) {
  if (!IsColumnValid(column))
    value = 0;
  else if (GetColumnFlags(column) & CVnColInfo::kNegated)
    value = static_cast<BYTE>(-value);
  FormatByteValue(value, text, column, GetColumnFormat(column), thousands);
}

void CVnRecord::GetIntText(int value, std::string& text, int column, BOOL thousands) {
  // INT_MIN keeps its sign, because its negation does not fit an int.
  if (!IsColumnValid(column))
    value = 0;
  else if ((GetColumnFlags(column) & CVnColInfo::kNegated) && value != INT_MIN)
    value = -value;
  // Tested after the sign change: a stored INT_MAX in a negated column arrives as -INT_MAX and
  // still shows the overflow text.
  if (value == INT_MAX || value == -INT_MAX) {
    text = kOverflowText;
    return;
  }
  FormatIntValue(value, text, column, GetColumnFormat(column), thousands);
}

void CVnRecord::GetLongText(LONG value, std::string& text, int column, BOOL thousands) {
  if (!IsColumnValid(column))
    value = 0;
  else if ((GetColumnFlags(column) & CVnColInfo::kNegated) && value != INT_MIN)
    value = -value;
  if (value == INT_MAX) {
    text = kOverflowText;
    return;
  }
  FormatLongValue(value, text, column, GetColumnFormat(column), thousands);
}

void CVnRecord::GetFloatText(float value, std::string& text, int column, BOOL thousands) {
  if (!IsColumnValid(column))
    value = 0.0f;
  else if (GetColumnFlags(column) & CVnColInfo::kNegated)
    value = -value;
  // Just the exact extremes count as overflow; infinity and not-a-number equal neither and go on
  // to the formatter.
  if (value == FLT_MAX || value == -FLT_MAX) {
    text = kOverflowText;
    return;
  }
  FormatFloatValue(value, text, column, GetColumnFormat(column), thousands);
}

void CVnRecord::GetDoubleText(double value, std::string& text, int column, BOOL thousands) {
  if (!IsColumnValid(column))
    value = 0.0;
  else if (GetColumnFlags(column) & CVnColInfo::kNegated)
    value = -value;
  if (value == DBL_MAX || value == -DBL_MAX) {
    text = kOverflowText;
    return;
  }
  FormatDoubleValue(value, text, column, GetColumnFormat(column), thousands);
}

void CVnRecord::FormatByteValue(BYTE value, std::string& text, int, const std::string& format,
                                BOOL thousands) {
  CVnCountrySettings::Instance().FormatInt(value, text, format, thousands != 0, 0);
}

void CVnRecord::FormatIntValue(int value, std::string& text, int, const std::string& format, BOOL thousands) {
  CVnCountrySettings::Instance().FormatInt(value, text, format, thousands != 0, 0);
}

void CVnRecord::FormatLongValue(LONG value, std::string& text, int, const std::string& format,
                                BOOL thousands) {
  CVnCountrySettings::Instance().FormatLong(value, text, format, thousands != 0, 0);
}

void CVnRecord::FormatFloatValue(float value, std::string& text, int, const std::string& format,
                                 BOOL thousands) {
  CVnCountrySettings::Instance().FormatFloat(value, text, format, thousands != 0, 2);
}

void CVnRecord::FormatDoubleValue(double value, std::string& text, int, const std::string& format,
                                  BOOL thousands) {
  CVnCountrySettings::Instance().FormatDouble(value, text, format, thousands != 0, 2);
}

// The short date wins when both date flags are set. With no date or time flag the text stays
// empty.
void CVnRecord::FormatTimeValue(CTime value, std::string& text, int column, DWORD textFlags) {
  text.clear();
  if (!IsColumnValid(column)) value = CTime();
  const CVnCountrySettings& settings = CVnCountrySettings::Instance();
  if (textFlags & VNTF_SHORT_DATE)
    settings.FormatDate(value, text, settings.GetShortDateElements());
  else if (textFlags & VNTF_LONG_DATE)
    settings.FormatDate(value, text, settings.GetLongDateElements());
  if (textFlags & VNTF_TIME) {
    // Formatted into its own string so that the date already in the text is kept; the blank is
    // added only when there is a date before it.
    std::string time;
    settings.FormatTime(value, time);
    if (!text.empty()) text += ' ';
    text += time;
  }
}

// A reference shows as the target's index counted from one, so index 0 gives 1. No target gives an
// empty text.
void CVnRecord::FormatPointerValue(CVnRecord* target, std::string& text, int, DWORD textFlags) {
  text.clear();
  if (!target) return;
  CVnCountrySettings::Instance().FormatInt(target->GetIndex() + 1, text, {},
                                           (textFlags & VNTF_THOUSANDS) != 0, 0);
}
