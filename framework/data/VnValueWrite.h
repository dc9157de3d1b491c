#pragma once
// One write of a record's value members by code that stores them itself
// instead of through the setters (a result record's block of values, the
// defaults copied into a record): the only way such a write is made. Before
// the first member changes it keeps the record's number, yes/no and time
// values for the undo action or the calculation's journal that records the
// record (once per action), and when it ends it tells the record of the
// change as a setter does: the document is modified, the calculation flags
// the column does not keep go, and a running calculation's progress window
// gets its turn (and with it the user's cancel). A run that fails then puts
// back every value written so, with the calculation flags that said the
// results were valid; a write that forgot the keep or the notice cannot be
// made, since the record offers both to this class alone (CVnRecord).
//
// Texts and pointers are not kept by the copy: they go through their setters.
//
// Made on the stack only, for one record: its end may throw the user's
// cancel of the running calculation (not while another exception unwinds
// the stack: the cancel then comes with the next value stored).
//
//   CVnValueWrite write(this);
//   write.Store(m_fValue, value, kColValue);

#include <cassert>
#include <cstring>
#include <type_traits>

#include "framework/data/VnRecord.h"

class CVnValueWrite {
 public:
  explicit CVnValueWrite(CVnRecord* record) : m_pRecord(record) {}
  ~CVnValueWrite() noexcept(false) {
    if (m_nFirstChanged >= 0 || m_nFirstStored >= 0) Tell();
  }
  CVnValueWrite(const CVnValueWrite&) = delete;
  CVnValueWrite& operator=(const CVnValueWrite&) = delete;

  // Before the member of the column takes another value: the values are
  // kept (at the first change), and the end tells of the first column that
  // changed, or of the first one that needs no calculation flags where the
  // record has both kinds (so that the flags go when an input changed).
  void Changing(int column) {
    if (m_nFirstChanged < 0)
      First(column);
    else if (m_nKind == kMixed && m_nFirstInput < 0)
      Note(column);
  }
  // Stores the value in the record's member of the column: a change when it
  // differs to the bit; else, when no column changes, the end tells of the
  // first column stored as of a value stored again.
  template <typename T>
  void Store(T& member, T value, int column) {
    static_assert(std::is_trivially_copyable_v<T>, "texts and pointers go through their setters");
    assert(m_pRecord->GetColumnAddress(column) == &member && "the member of another column");
    if (std::memcmp(&member, &value, sizeof(T)) != 0) {
      Changing(column);
      member = value;
    } else if (m_nFirstStored < 0) {
      m_nFirstStored = column;
    }
  }

  // Whether a member changed.
  bool HasChanged() const { return m_nFirstChanged >= 0; }

 private:
  // What the record's values are, as the calculation flags see them: all
  // results (or of a class that keeps the flags), all inputs, or both.
  enum Kind : unsigned char { kResults, kInputs, kMixed };

  void First(int column);
  void Note(int column);
  void Tell();

  CVnRecord* m_pRecord;
  int m_nFirstChanged = -1;
  int m_nFirstInput = -1;  // changed, with no calculation flags
  int m_nFirstStored = -1;
  Kind m_nKind = kResults;
};
