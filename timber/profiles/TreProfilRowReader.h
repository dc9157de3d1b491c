#pragma once
// The reader of one timber profile row of the clipboard record stream: an
// int32 row count that must be 1, then one value per column of the row's
// layout (the rectangular profile's grid description, CTreProfilInfo_REKT,
// in its stream order) with no type information in the stream. A copied
// table profile, a pasted table and the profile inside a section's or
// column's clipboard data all carry this row.
//
// Clipboard bytes are outside input: every column kind of the record stream
// is read (byte; bool, int and long as int32; float; double; text; time as
// int32 seconds; pointer as an int32 list index), every float and double
// must be finite and the height and width above zero. A row that breaks any
// of this raises CArchiveException.

#include <cstdint>
#include <memory>
#include <vector>

class CArchive;
class CVnRecord;
class C_Rekt_Tre_Profil;

class CTreProfilRowReader {
 public:
  // One value of the row: the record column it goes to, its column type
  // (CVnColInfo), and whether it must be above zero (a float or double).
  struct CColumn {
    int column = 0;
    int type = 0;
    bool positive = false;
  };

  // The row of a rectangular timber profile.
  CTreProfilRowReader();
  explicit CTreProfilRowReader(std::vector<CColumn> layout);

  const std::vector<CColumn>& GetLayout() const { return m_layout; }
  // The fewest bytes a row takes: its count and one value per column (a
  // text at least its length byte).
  std::uint64_t MinRowBytes() const;
  // Reads and checks one row. With a record the values are stored in its
  // columns; a pointer's list index is only read (a profile read on its own
  // has no list to point into). Without a record the row is only checked.
  void ReadRow(CArchive& ar, CVnRecord* into = nullptr) const;
  // Reads one row into a new rectangular timber profile.
  std::unique_ptr<C_Rekt_Tre_Profil> ReadProfil(CArchive& ar) const;

 private:
  std::vector<CColumn> m_layout;
};
