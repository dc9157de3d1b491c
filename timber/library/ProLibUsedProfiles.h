#pragma once
// The profiles a design document uses: its own copies of the table profiles
// its cross-section geometries chose, kept in list 710 of its run record, so
// that the document stays complete when the tables are closed or changed.
// A table profile is found again by equality (same class, equal values).
//
// Seam: these are the operations of the used-profile run record
// (CProLibKjorVnRec) on any run record that has list 710. The design
// programs' run records sit on different bases (the beam run record in the
// beam program, the technical run record in the cross-section program); each
// creates list 710 in its InitNew and serves it here.

#include "platform/base/Types.h"

class CProLibProfil;
class CVnRecord;
class CVnRecordList;

inline constexpr int kUsedProfilList = 710;

// List 710 of the run record, or none when it has none.
CVnRecordList* GetUsedProfilList(CVnRecord* runRecord);
// The entry of list 710 equal to the table profile, else a new record of
// the profile's own class appended to the list (undoable) with the
// profile's values. None without list 710 or profile. A profile of a table
// makes the entry remember that table as the one it was chosen from.
CProLibProfil* AddUsedProfil(CVnRecord* runRecord, CProLibProfil* tableProfil);
// The profile of the open tables equal to a used profile, or none. Where
// the profile was chosen from is searched first: the table of the session
// id given, then the table the used profile itself was last chosen from,
// as long as those tables are open; then the open tables in their order
// (the first equal profile). Two open tables may hold the same section
// (the user's own table and the standard table): the chosen one counts.
CProLibProfil* FindTableProfil(CProLibProfil* usedProfil, DWORD chosenTable = 0);
// Removes every entry that no record refers to, keeping the document's
// calculation flags (the step before a design document is stored).
void RemoveUnusedProfiles(CVnRecord* runRecord);
