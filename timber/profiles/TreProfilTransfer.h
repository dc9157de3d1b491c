#pragma once
// Copy and paste of timber tables and profiles. A copied table is its table
// path (an archive text), an int32 profile count and, per profile in table
// order, the clipboard record stream of one row (an int32 row count 1 and
// the twelve columns of the rectangular profile's grid description); a
// copied profile is its table path and its one row.
//
// Clipboard data is outside input. A paste reads the whole stream first:
// the count is bounded by the bytes present, every row must be one row of
// readable values with a height and width above zero, and the table must be
// one that holds rectangular profiles. Only then is it applied, as one undo
// action: the table found by its path (its group and table made when
// missing), a whole table replacing the table's rows, a single profile
// appended. Damaged or foreign data changes nothing and shows the paste
// failure message; rows are never deleted before the data is known good.

#include <vector>

#include "platform/base/Types.h"
#include "timber/profiles/TimberClipboard.h"

class CArchive;
class CProLibProfil;
class CProLibProfilKjoringRec;
class CProLibProfilTabell;

class CTreProfilTransfer {
 public:
  // The table path, the profile count and every profile's row.
  static void WriteTable(CArchive& ar, CProLibProfilTabell* table);
  // The profile's table path and its row.
  static void WriteProfil(CArchive& ar, CProLibProfil* profile);

  // Pastes a stream of the format into the table document of the run
  // record. TRUE when something was pasted; FALSE when nothing changed (a
  // damaged or foreign stream, after the paste failure message).
  static BOOL Paste(CProLibProfilKjoringRec* root, TimberClipFormat format, const std::vector<BYTE>& bytes);
};
