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

// Lets the run record of the record's document re-declare the columns of the
// record type. Seam: the design programs' run records are beam run records
// (CLodviVnRec) or, in the cross-section program, a run record on the
// technical run-record base; until that base exists only beam run records
// are asked. A record without a document keeps the class's own declarations.
void DeclareProgramFields(CVnDataExchange& exchange, CVnRecord* record, int recordType);
