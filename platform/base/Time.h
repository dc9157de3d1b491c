/*
 * Holds a moment as one count of seconds and derives calendar parts from it on demand. Nothing is
 * cached: each part getter makes its own conversion in the time zone then in force, so code that
 * needs several parts does better to call GetLocalTm once.
 */
#pragma once
// Time stamps: seconds since 1970-01-01 00:00 UTC, broken down in local time.

#include <compare>
#include <cstdint>
#include <ctime>

class CTime {
 public:
  // A default time is 0, the same value that IsZero tests for.
  CTime() = default;
  explicit CTime(std::int64_t seconds) : m_time(seconds) {}
  // A local date and time (month 1-12, day 1-31).
  CTime(int year, int month, int day, int hour, int minute, int second);

  static CTime GetCurrentTime();

  std::int64_t GetTime() const { return m_time; }
  bool IsZero() const { return m_time == 0; }

  // Local-time parts.
  std::tm GetLocalTm() const;
  int GetYear() const { return GetLocalTm().tm_year + 1900; }
  int GetMonth() const { return GetLocalTm().tm_mon + 1; }
  int GetDay() const { return GetLocalTm().tm_mday; }
  int GetHour() const { return GetLocalTm().tm_hour; }
  int GetMinute() const { return GetLocalTm().tm_min; }
  int GetSecond() const { return GetLocalTm().tm_sec; }
  // 1 = Sunday ... 7 = Saturday.
  int GetDayOfWeek() const { return GetLocalTm().tm_wday + 1; }

  friend bool operator==(CTime a, CTime b) { return a.m_time == b.m_time; }
  friend auto operator<=>(CTime a, CTime b) { return a.m_time <=> b.m_time; }

 private:
  std::int64_t m_time = 0;
};
