#pragma once
// Puts records back to the default values of their columns, as
// CVnRecord::ApplyDefaults does (pointer columns keep their targets), for
// many records of a few classes, each record as one value write
// (CVnValueWrite: kept for undo, the record told): the first record of a
// class gets every column's default and lends its values to the others of
// the class, whose columns are then copied as they stand. A class with a
// column that is not a plain value (a text) always gets every column's
// default.

#include <vector>

#include "platform/base/Types.h"

class CVnRecord;
class CVnRecordInfo;

class CDefaultValues {
 public:
  void Apply(CVnRecord* record);

 private:
  // The plain columns of one class: offset and size in the record and the
  // column's id, and the default bytes one after the other.
  struct Image {
    struct Column {
      int offset;
      int size;
      int id;
    };
    const CVnRecordInfo* info = nullptr;
    bool plain = true;
    std::vector<Column> columns;
    std::vector<BYTE> bytes;
  };
  std::vector<Image> m_images;
};
