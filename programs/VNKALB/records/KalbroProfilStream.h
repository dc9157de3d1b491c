#pragma once
// The profile inside a timber section's or column's clipboard stream: the
// values of a rectangular timber profile as one row of the profile's grid
// description (an int32 row count 1, then the values in the grid's column
// order), the same row a copied table profile carries. A pasted profile is
// read into a profile of its own first; only a good one is registered as a
// profile the document uses.

#include <memory>

class CArchive;
class CProLibProfil;
class CVnRecord;
class C_Rekt_Tre_Profil;

// The table indexes of the rectangular timber tables; -1 in a stream says
// that no profile follows.
inline constexpr int kNoProfilIndex = -1;
inline constexpr int kLastRectangularTable = 8;

// The index a stream gives the profile: its table's index in the open
// tables, the first rectangular table's for a profile no open table holds,
// -1 without a profile.
int ProfilStreamIndex(CProLibProfil* profile, int tableIndex);
// Writes the profile's row.
void WriteProfilRow(CArchive& ar, CProLibProfil* profile);
// Reads what follows the index: nothing for -1, a profile row for a
// rectangular table (CTreProfilRowReader); any other index is foreign data
// (CArchiveException).
std::unique_ptr<C_Rekt_Tre_Profil> ReadIndexedProfil(CArchive& ar, int index);
// The document's used entry of the pasted profile (list 710 of the record's
// run record; an equal entry or a new copy). The open tables are asked to
// check the document's profiles (the user may be asked for a table). None
// without a run record.
CProLibProfil* RegisterPastedProfil(CVnRecord* record, CProLibProfil* profile);
// Writes the profile after a record's row: its stream index (see
// ProfilStreamIndex), then its row when there is one.
void WriteClipProfil(CArchive& ar, CProLibProfil* profile, int tableIndex);
// Reads what WriteClipProfil wrote and points the record's column at the
// document's entry of the pasted profile. A trial read (a record of no
// list) only checks the stream; a profile the document cannot take raises
// CArchiveException.
void ReadClipProfil(CArchive& ar, CVnRecord* record, int column);
