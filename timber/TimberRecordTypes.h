#pragma once
// The record types under which a program's run record adjusts the columns of
// the shared timber records (formats, defaults and limits per program), and
// the hook through which each timber record class offers its declarations to
// the run record at the end of its own.

class CVnDataExchange;
class CVnRecord;

// Record types of the declaration hook.
inline constexpr int kRecordTypeTimberMaterial = 742;  // CTreMaterVnRec, columns 3-18
inline constexpr int kRecordTypeSawnMaterial = 743;    // CTreMaterKonstrRec, columns 19-20
inline constexpr int kRecordTypeRectProfile = 721;     // C_Rekt_Tre_Profil
inline constexpr int kRecordTypeMember = 752;          // CTreStavVnElem, columns 8-13
inline constexpr int kRecordTypeSectionForces = 790;   // CTreKapTverrRec
inline constexpr int kRecordTypeMemberCapacity = 791;  // CTreKapStavRec
inline constexpr int kRecordTypeSectionResult = 792;   // CTreKapTverrResult
inline constexpr int kRecordTypeMemberResult = 793;    // CTreKapStavResult

// Lets the run record of the record's document (a technical run record:
// the beam program's or the cross-section program's root) re-declare the
// columns of the record type. A record without a document keeps the
// class's own declarations.
void DeclareProgramFields(CVnDataExchange& exchange, CVnRecord* record, int recordType);
