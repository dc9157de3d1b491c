#pragma once
// A span's own settings, as one set: every column that is neither a result
// (a column that needs calculation flags to be valid, or one flagged as a
// result) nor a reference to another record nor the record's type, nor the
// span's place in the beam (its nodes and its length), of every record that
// holds what was set for the span (CStavVnElem::CollectSettingRecords: the
// span, its statics object, its section division, the timber member's
// capacity row of each combination and the printout's rows of the span).
// A column declared later on one of these records belongs to the set
// without more.
//
// Every edit that makes a span from another gives the new span this set
// (Copy): the span beyond a support set inside a span, the pasted span of a
// number that stands for the old span of that number (which goes, so its
// set is kept by value first). The inputs derived from the span's length
// then follow the length the new span has (CStavVnElem::FollowSpanLength),
// and stay as they were at the same length.

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Time.h"
#include "platform/base/Types.h"

class CStavVnElem;
class CVnRecord;

class CSpanSettings {
 public:
  // A cell the edit writes itself: the set leaves it to the edit.
  using Except = std::function<bool(CVnRecord* record, int column)>;

  // The set of the span, by value (empty without a span).
  explicit CSpanSettings(CStavVnElem* span);
  ~CSpanSettings();

  // Gives the set to the span: each value the span's record of the same
  // role does not hold is given to it as an edit with undo that its
  // displays are told of and that is not validated; then, at another length
  // than the span the set was taken from, the derived inputs follow the
  // span's length.
  void GiveTo(CStavVnElem* span, const Except& except = {}) const;

  // The set of one span given to another.
  static void Copy(CStavVnElem* from, CStavVnElem* to);

  // Whether the column of a record that holds a span's settings is one of
  // them.
  static bool IsSetting(CVnRecord* record, int column);

 private:
  struct Value {
    int column = 0;
    int type = 0;
    long long integer = 0;  // byte, bool, int and long columns
    float single = 0.0f;
    double number = 0.0;
    std::string text;
    CTime time;
  };
  struct Kept {
    int role = 0;
    const CVnRecord* key = nullptr;
    std::vector<Value> values;
  };

  static Value Read(CVnRecord* record, int column, int type);
  // Stores the value when the record holds another one; TRUE when it did.
  static bool Give(CVnRecord* record, const Value& value);

  std::vector<Kept> m_records;
  float m_fLength = 0.0f;
  bool m_bSpan = false;
};
