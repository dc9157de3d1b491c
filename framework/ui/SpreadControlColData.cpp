/*
 * Checks and compares the texts typed into a grid column by the column's value type, and maps list
 * values to their texts and back. Work on numbers goes to the held edit data, while the country
 * settings supply the separators and the parsing used for comparisons. Both switches handle the
 * four number types. A type outside them passes ValidateText unchanged, but IsSameValue then needs
 * identical texts unless the column is a list column. The value list is searched from the front,
 * so the first of two duplicates wins.
 */
#include "framework/ui/SpreadControlColData.h"

#include <algorithm>
#include <cctype>

#include "framework/data/settings/VnCountrySettings.h"

IMPLEMENT_DYNAMIC(CSpreadControlColData, CObject)

BOOL CSpreadControlColData::IsCharAllowed(const std::string& text, int selStart, int selEnd, UINT ch) const {
  // Control characters such as backspace (8) and Enter (13) are below 32 and pass, because they
  // edit the text rather than add to it.
  if (ch < 32) return TRUE;
  const CVnCountrySettings& country = CVnCountrySettings::Instance();
  return CVnEditData::FilterChar(m_editData.GetValueType(), m_editData.GetCharMask(),
                                 country.GetDecimalChar(), text, selStart, selEnd, static_cast<char32_t>(ch),
                                 country.GetThousandsChar());
}

BOOL CSpreadControlColData::ValidateText(std::string& text, BOOL reformat, const CVnDataCell& cell,
                                         const std::string& field) {
  CVnEditData& edit = m_editData;
  switch (edit.GetValueType()) {
    case kInt: {
      int value = 0;
      if (!edit.ParseInt(text, value, field)) return FALSE;
      // A result of 0 from AskChangeLimits lets the out-of-range value stand; any other result
      // refuses the text, which is still as typed at this point.
      if (!edit.IsIntValid(value) && edit.AskChangeLimits(value, cell) != 0) return FALSE;
      if (reformat) text = edit.FormatInt(value);
      return TRUE;
    }
    case kLong: {
      LONG value = 0;
      if (!edit.ParseLong(text, value, field)) return FALSE;
      if (!edit.IsLongValid(value) && edit.AskChangeLimitsLong(value, cell) != 0) return FALSE;
      if (reformat) text = edit.FormatLong(value);
      return TRUE;
    }
    case kFloat: {
      float value = 0;
      if (!edit.ParseFloat(text, value, field)) return FALSE;
      if (!edit.IsFloatValid(value) && edit.AskChangeLimits(value, cell) != 0) return FALSE;
      // The canonical text only where it keeps the value typed.
      if (reformat) {
        const std::string canonical = edit.FormatFloat(value);
        float read = 0;
        // The canonical text is read back by the country settings and compared exactly. With two
        // decimals, "0,125" would come back as a different number, so the typed text stays, while
        // "0,9" turned into "0,90" reads the same and is replaced.
        if (CVnCountrySettings::Instance().ParseFloat(canonical, read) == CVnCountrySettings::parseOk &&
            read == value)
          text = canonical;
      }
      return TRUE;
    }
    case kDouble: {
      double value = 0;
      if (!edit.ParseDouble(text, value, field)) return FALSE;
      if (!edit.IsDoubleValid(value) && edit.AskChangeLimits(value, cell) != 0) return FALSE;
      if (reformat) {
        const std::string canonical = edit.FormatDouble(value);
        double read = 0;
        if (CVnCountrySettings::Instance().ParseDouble(canonical, read) == CVnCountrySettings::parseOk &&
            read == value)
          text = canonical;
      }
      return TRUE;
    }
    default:
      return TRUE;
  }
}

void CSpreadControlColData::AddValue(int value, const std::string& text) {
  m_values.emplace_back(value, text);
}

BOOL CSpreadControlColData::FindText(int value, std::string& text) const {
  for (const auto& [v, t] : m_values) {
    if (v == value) {
      text = t;
      return TRUE;
    }
  }
  return FALSE;
}

BOOL CSpreadControlColData::IsSameValue(const std::string& a, const std::string& b) const {
  if (a == b) return TRUE;
  if (m_wFlags & kListColumn) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
             return std::tolower(static_cast<unsigned char>(x)) ==
                    std::tolower(static_cast<unsigned char>(y));
           });
  }
  CVnCountrySettings& country = CVnCountrySettings::Instance();
  // Both read, and to the same value.
  auto same = [&](auto parse, auto zero) {
    decltype(zero) x = zero, y = zero;
    return (country.*parse)(a, x) == CVnCountrySettings::parseOk &&
           (country.*parse)(b, y) == CVnCountrySettings::parseOk && x == y;
  };
  switch (m_editData.GetValueType()) {
    case kInt:
      return same(&CVnCountrySettings::ParseInt, 0);
    case kLong:
      return same(&CVnCountrySettings::ParseLong, LONG{0});
    case kFloat:
      return same(&CVnCountrySettings::ParseFloat, 0.0f);
    case kDouble:
      return same(&CVnCountrySettings::ParseDouble, 0.0);
    default:
      return FALSE;
  }
}

BOOL CSpreadControlColData::FindValue(const std::string& text, int& value) const {
  for (const auto& [v, t] : m_values) {
    // The sizes must be compared first: std::equal takes its length from the list text alone and
    // would read past the end of a shorter argument. On a miss, value keeps what the caller put
    // there.
    if (t.size() == text.size() && std::equal(t.begin(), t.end(), text.begin(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        })) {
      value = v;
      return TRUE;
    }
  }
  return FALSE;
}
