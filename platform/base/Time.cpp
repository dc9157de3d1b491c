/*
 * Converts between a count of seconds and local calendar parts through the C library.
 */
#include "platform/base/Time.h"

CTime::CTime(int year, int month, int day, int hour, int minute, int second) {
  std::tm parts{};
  parts.tm_year = year - 1900;
  parts.tm_mon = month - 1;
  parts.tm_mday = day;
  parts.tm_hour = hour;
  parts.tm_min = minute;
  parts.tm_sec = second;
  // A negative value lets mktime find out whether summer time applies at that date.
  parts.tm_isdst = -1;
  m_time = static_cast<std::int64_t>(std::mktime(&parts));
}

CTime CTime::GetCurrentTime() { return CTime(static_cast<std::int64_t>(std::time(nullptr))); }

std::tm CTime::GetLocalTm() const {
  std::tm parts{};
  std::time_t t = static_cast<std::time_t>(m_time);
  localtime_r(&t, &parts);
  return parts;
}
