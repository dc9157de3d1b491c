#pragma once
// One element of a date picture ("dd.MM.yyyy"): a literal text or a field of
// the date (day, weekday, month or year in one of its forms).

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Object.h"

class CVnDateFmtElement : public CObject {
  DECLARE_DYNAMIC(CVnDateFmtElement)

 public:
  // Element types: the picture run each stands for and the text it gives.
  enum Type {
    literal = 0,       // the literal text
    day = 1,           // d: day of the month
    day2 = 2,          // dd: day of the month, "0" in front below 10
    weekdayShort = 3,  // ddd: weekday name cut to 2 characters, then a blank
    weekdayLong = 4,   // dddd: weekday name, then a blank
    month = 5,         // M: month number
    month2 = 6,        // MM: month number, "0" in front below 10
    monthShort = 7,    // MMM: month name cut to 3 characters, then a blank
    monthLong = 8,     // MMMM: month name, then a blank
    year2 = 9,         // yy: year modulo 100 in two digits
    year4 = 10,        // yyyy: full year
  };

  // The literal text is kept for a literal element only.
  explicit CVnDateFmtElement(int type, std::string literalText = {});

  int GetType() const { return m_nType; }
  // The literal text; empty for a field.
  const std::string& GetLiteral() const { return m_strLiteral; }

 private:
  int m_nType;
  std::string m_strLiteral;
};

// The elements of one date picture, in order; the list owns them.
using CVnDateFmtList = std::vector<std::unique_ptr<CVnDateFmtElement>>;
