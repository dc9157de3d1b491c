/*
 * Takes its number conventions from the one shared country settings object, so the stream header
 * and the report cells follow the same settings.
 */
#include "framework/output/PrintStreamServices.h"

#include "framework/data/settings/VnCountrySettings.h"
#include "platform/base/Cp1252.h"

char PrintStreamDecimalChar() {
  std::string decimal = Utf8ToCp1252(CVnCountrySettings::Instance().GetDecimalChar());
  // Only the first byte is used, even if the setting holds several characters.
  return decimal.empty() ? '\0' : decimal[0];
}

std::string FormatPrintInt(int value, const char* format) {
  std::string text;
  CVnCountrySettings::Instance().FormatInt(value, text,
                                           format ? std::string_view(format) : std::string_view(), true, 0);
  return text;
}
