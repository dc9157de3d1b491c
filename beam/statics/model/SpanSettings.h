#pragma once
// What the engineer set for a span, kept by value while the span record
// goes (a paste of the main geometry puts new spans in the place of the
// old ones): columns of the span and of records of its lists that hold
// input, no results. The span's class takes them (CStavVnElem::KeepSettings)
// and gives them to the span that takes its place
// (CStavVnElem::TakeKeptSettings).

#include <initializer_list>
#include <utility>
#include <vector>

class CVnRecord;

// Values of int, bool and float columns of one record.
class CKeptColumns {
 public:
  // The columns' values as the record has them (none without a record).
  void Take(CVnRecord* record, std::initializer_list<int> columns);
  // Whether the column's value was taken, and the value.
  bool FindFloat(int column, float& value) const;
  // Each value taken that the record's column does not hold is given to
  // it, as an edit with undo that its displays are told of and that is
  // not validated. Only the columns named, when any are.
  void GiveTo(CVnRecord* record, std::initializer_list<int> only = {}) const;

 private:
  struct Value {
    int column;
    int type;
    int integer;
    float single;
  };
  std::vector<Value> m_values;
};

struct CSpanSettings {
  CKeptColumns span;
  // The span's section division.
  CKeptColumns division;
  // Records of the span's lists kept by the combination they belong to.
  std::vector<std::pair<CVnRecord*, CKeptColumns>> combinations;
};
