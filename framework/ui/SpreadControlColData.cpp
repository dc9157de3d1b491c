#include "framework/ui/SpreadControlColData.h"

#include <cctype>
#include <cfloat>
#include <climits>

#include "framework/data/VnColInfo.h"
#include "framework/data/VnNumColInfo.h"
#include "framework/data/VnRecord.h"
#include "framework/data/settings/VnCountrySettings.h"
#include "platform/base/MessageSink.h"
#include "platform/base/StringTable.h"

IMPLEMENT_DYNAMIC(CSpreadControlColData, CObject)

namespace {

constexpr UINT kCannotConvert = 27137;  // "Kan ikke konvertere "%s" til %s."
constexpr UINT kIntegerName = 27138;
constexpr UINT kRealName = 27139;
constexpr UINT kParseCodeBase = 27072;
constexpr UINT kLimitsAre = 27152;     // "Grensene for gyldige verdier er %s og %s."
constexpr UINT kChangeLimits = 27153;  // "Ønsker du å endre grensene?"
constexpr UINT kCannotChange = 27154;  // "Kan ikke endre grensene for dette feltet."

bool g_limitsOpen = false;

CSpreadControlColData::LimitsDialog& Dialog() {
  static CSpreadControlColData::LimitsDialog dialog;
  return dialog;
}

std::u32string Wide(const std::string& text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t v = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < n && i + static_cast<size_t>(k) < text.size(); ++k)
      v = (v << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
    out += v;
    i += static_cast<size_t>(n);
  }
  return out;
}

bool IsSign(char32_t c) { return c == '-' || c == '+'; }
bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }

// The rule of integers: a digit anywhere but before a leading sign; a sign
// only in front of a text without one.
bool IntegerCharFits(const std::u32string& t, size_t p, char32_t ch) {
  bool signed_ = !t.empty() && IsSign(t[0]);
  if (IsDigit(ch)) return p > 0 || !signed_;
  if (IsSign(ch)) return p == 0 && !signed_;
  return false;
}

void ShowConversionError(const std::string& text, bool real, int code) {
  // The string holds printf marks: %s twice.
  std::string format = LoadString(kCannotConvert);
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, format.c_str(), text.c_str(),
                LoadString(real ? kRealName : kIntegerName).c_str());
  std::string message = buffer;
  std::string cause = LoadString(kParseCodeBase + static_cast<UINT>(code));
  if (!cause.empty()) message += "\n" + cause;
  MessageBox(message, MB_OK | MB_ICONERROR);
}

}  // namespace

void CSpreadControlColData::SetLimitsDialog(LimitsDialog dialog) { Dialog() = std::move(dialog); }
BOOL CSpreadControlColData::CanEditLimits() { return Dialog() ? TRUE : FALSE; }
BOOL CSpreadControlColData::IsLimitsDialogOpen() { return g_limitsOpen; }

void CSpreadControlColData::ResetValueSettings() {
  m_nValueType = kText;
  m_pColInfo = nullptr;
  m_bPositionLimits = FALSE;
  m_strOwnFormat.clear();
}

void CSpreadControlColData::SetFromCell(const CVnDataCell& cell) {
  CVnRecord* record = cell.GetRecord();
  if (!record) return;
  int type = record->GetColumnType(cell.GetColumn());
  const CVnColInfo* info = record->GetColInfo(cell.GetColumn());
  m_bPositionLimits = FALSE;
  m_strOwnFormat.clear();
  m_pColInfo = info;
  switch (type) {
    case CVnColInfo::kByte:
      break;
    case CVnColInfo::kBool:
    case CVnColInfo::kInt:
      m_nValueType = kInt;
      break;
    case CVnColInfo::kLong:
      m_nValueType = kLong;
      break;
    case CVnColInfo::kFloat:
      m_nValueType = kFloat;
      break;
    case CVnColInfo::kDouble:
      m_nValueType = kDouble;
      break;
    case CVnColInfo::kString:
      m_nValueType = kText;
      break;
    case CVnColInfo::kTime:
      m_nValueType = kTime;
      break;
    case CVnColInfo::kPointer:
      // A position in a list: from 1 up, the column's own limits not taken.
      m_nValueType = kInt;
      m_pColInfo = nullptr;
      m_bPositionLimits = TRUE;
      m_strOwnFormat = "%i";
      break;
    default:
      break;
  }
}

std::string CSpreadControlColData::GetFormat() const {
  if (m_pColInfo) return m_pColInfo->GetFormat();
  return m_bPositionLimits ? m_strOwnFormat : std::string();
}

BOOL CSpreadControlColData::IsCharAllowed(const std::string& text, int caret, UINT ch) const {
  if (ch < 32) return TRUE;
  char32_t c = static_cast<char32_t>(ch);
  std::u32string t = Wide(text);
  size_t p = static_cast<size_t>(std::max(caret, 0));
  if (p > t.size()) p = t.size();
  switch (m_nValueType) {
    case kText:
      return TRUE;
    case kInt:
    case kLong:
      return IntegerCharFits(t, p, c);
    case kFloat:
    case kDouble: {
      std::u32string d = Wide(CVnCountrySettings::Instance().GetDecimalChar());
      char32_t dec = d.empty() ? U'.' : d[0];
      size_t q = t.find(U'e');
      if (q == std::u32string::npos) q = t.find(U'E');
      if (q != std::u32string::npos) {
        if (q < p) return IntegerCharFits(t.substr(q + 1), p - q - 1, c);
        if (c == U'e' || c == U'E') return FALSE;
      }
      if (IsDigit(c)) return IntegerCharFits(t, p, c);
      if (c == dec) {
        if (t.find(dec) != std::u32string::npos) return FALSE;
        return p > 0 || t.empty() || !IsSign(t[0]);
      }
      if (c == U'e' || c == U'E') return t.find(dec, p) == std::u32string::npos;
      if (IsSign(c)) return p == 0 && (t.empty() || !IsSign(t[0]));
      return FALSE;
    }
    default:
      return TRUE;
  }
}

BOOL CSpreadControlColData::ParseInt(const std::string& text, int& value) const {
  int code = CVnCountrySettings::Instance().ParseInt(text, value);
  if (code == CVnCountrySettings::parseOk) return TRUE;
  ShowConversionError(text, false, code);
  return FALSE;
}

BOOL CSpreadControlColData::ParseLong(const std::string& text, LONG& value) const {
  int code = CVnCountrySettings::Instance().ParseLong(text, value);
  if (code == CVnCountrySettings::parseOk) return TRUE;
  ShowConversionError(text, false, code);
  return FALSE;
}

BOOL CSpreadControlColData::ParseFloat(const std::string& text, float& value) const {
  int code = CVnCountrySettings::Instance().ParseFloat(text, value);
  if (code == CVnCountrySettings::parseOk) return TRUE;
  ShowConversionError(text, true, code);
  return FALSE;
}

BOOL CSpreadControlColData::ParseDouble(const std::string& text, double& value) const {
  int code = CVnCountrySettings::Instance().ParseDouble(text, value);
  if (code == CVnCountrySettings::parseOk) return TRUE;
  ShowConversionError(text, true, code);
  return FALSE;
}

BOOL CSpreadControlColData::AcceptOutOfLimits(const std::string& low, const std::string& high,
                                              const CVnDataCell& cell,
                                              const std::function<BOOL()>& validNow) {
  std::string format = LoadString(kLimitsAre);
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, format.c_str(), low.c_str(), high.c_str());
  std::string message = buffer;
  if (!m_pColInfo) {
    MessageBox(message, MB_OK | MB_ICONERROR);
    return FALSE;
  }
  message += "\n" + LoadString(kChangeLimits);
  if (MessageBox(message, MB_YESNO | MB_ICONERROR | MB_DEFBUTTON2) != IDYES) return FALSE;
  return EditLimits(cell) && validNow();
}

BOOL CSpreadControlColData::ValidateText(std::string& text, BOOL reformat, const CVnDataCell& cell) {
  CVnCountrySettings& country = CVnCountrySettings::Instance();
  const std::string format = GetFormat();
  const CVnColInfo* info = m_pColInfo;
  switch (m_nValueType) {
    case kInt: {
      int value = 0;
      if (!ParseInt(text, value)) return FALSE;
      int low = m_bPositionLimits ? 1 : info ? info->GetIntMin() : INT_MIN;
      int high = m_bPositionLimits ? INT_MAX : info ? info->GetIntMax() : INT_MAX;
      auto valid = [&] {
        if (m_bPositionLimits) return value >= 1 ? TRUE : FALSE;
        return !info || info->IsIntValid(value) ? TRUE : FALSE;
      };
      if (!valid()) {
        std::string a, b;
        country.FormatInt(low, a, format);
        country.FormatInt(high, b, format);
        if (!AcceptOutOfLimits(a, b, cell, [&] { return info && info->IsIntValid(value) ? TRUE : FALSE; }))
          return FALSE;
      }
      if (reformat) country.FormatInt(value, text, format);
      return TRUE;
    }
    case kLong: {
      LONG value = 0;
      if (!ParseLong(text, value)) return FALSE;
      if (info && !info->IsLongValid(value)) {
        std::string a, b;
        country.FormatLong(info->GetLongMin(), a, format);
        country.FormatLong(info->GetLongMax(), b, format);
        if (!AcceptOutOfLimits(a, b, cell, [&] { return info->IsLongValid(value); })) return FALSE;
      }
      if (reformat) country.FormatLong(value, text, format);
      return TRUE;
    }
    case kFloat: {
      float value = 0;
      if (!ParseFloat(text, value)) return FALSE;
      if (info && !info->IsFloatValid(value)) {
        std::string a, b;
        country.FormatFloat(info->GetFloatMin(), a, format);
        country.FormatFloat(info->GetFloatMax(), b, format);
        if (!AcceptOutOfLimits(a, b, cell, [&] { return info->IsFloatValid(value); })) return FALSE;
      }
      if (reformat) country.FormatFloat(value, text, format);
      return TRUE;
    }
    case kDouble: {
      double value = 0;
      if (!ParseDouble(text, value)) return FALSE;
      // Double columns have no limits of their own.
      if (reformat) country.FormatDouble(value, text, format);
      return TRUE;
    }
    default:
      return TRUE;
  }
}

BOOL CSpreadControlColData::EditLimits(const CVnDataCell& cell) {
  int type = cell.GetRecord() ? cell.GetType() : -1;
  bool numeric = type == CVnColInfo::kInt || type == CVnColInfo::kLong || type == CVnColInfo::kFloat ||
                 type == CVnColInfo::kDouble;
  if (!numeric || g_limitsOpen || !Dialog()) {
    MessageBox(LoadString(kCannotChange), MB_OK | MB_ICONERROR);
    return FALSE;
  }
  g_limitsOpen = true;
  BOOL ok = Dialog()(cell);
  g_limitsOpen = false;
  return ok;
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

BOOL CSpreadControlColData::FindValue(const std::string& text, int& value) const {
  for (const auto& [v, t] : m_values) {
    if (t.size() == text.size() && std::equal(t.begin(), t.end(), text.begin(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        })) {
      value = v;
      return TRUE;
    }
  }
  return FALSE;
}
