#pragma once
// A cross-section geometry of a design document that takes its section from
// the profile library. It refers (column 9) not to a table profile but to
// the document's own copy of it in the used-profile list 710, so that the
// document stays complete when the tables are closed or changed; the table
// profile is found again by equality whenever it is needed. Its name
// (column 0) carries the chosen profile's name.
//
// Automatic sizing moves the geometry to the next larger section of the
// same table: the next row of the table that is not the same section (a
// table lists its sections from small to large). The table is the one the
// section was chosen from in this run while that table is open; otherwise
// (a document read from a file, the table closed) the first open table
// that holds the section.

#include <memory>
#include <string>

#include "beam/statics/model/TGeomVnRec.h"

class CProLibProfil;

class CProLibGeomVnRec : public CTGeomVnRec {
  DECLARE_SERIAL(CProLibGeomVnRec)
  DECLARE_VN_RECORDINFO()

 public:
  // Column ids (after the geometry base's).
  static constexpr int kColProfil = 9;
  static constexpr int kColSectionNumber = 10;

  // Problem flag of the document's once-only messages: no open table holds
  // the chosen section.
  static constexpr DWORD kProblemNoTable = 8;
  // Update hints to the document's views.
  static constexpr LPARAM kHintProfilChanged = 32871;
  static constexpr LPARAM kHintSectionIncreased = 32809;

  CProLibGeomVnRec();
  ~CProLibGeomVnRec() override;

  // --- Overrides of records -------------------------------------------------------------
  void DefineColumns(CVnDataExchange& exchange) override;
  // A stored user change of column 9 takes the profile's name and tells the
  // views (hint 32871 with the profile); one of column 10 asks
  // TakeProfilName without a profile; everything else goes to the geometry
  // base.
  BOOL ValidateEdit(void* value, DWORD flags, CObject* sender, int column) override;
  // Column 9 is resolved in list 710 of the run record.
  CVnRecord* ResolvePointer(int column, int storedIndex) override;

  // --- Operations of the profile geometries -----------------------------------------------
  // A new profile object of the geometry's profile class; none here.
  virtual std::unique_ptr<CProLibProfil> CreateProfilObject();
  // Copies the profile's name into column 0 as a stored user change; TRUE.
  // Without a profile nothing is done here (TRUE).
  virtual BOOL TakeProfilName(CProLibProfil* profile, DWORD flags, CObject* sender);
  // The name the geometry takes from a profile of that name: the name
  // itself, or, when another geometry of its list has it, the name with
  // ":" and the smallest number from 2 that none of the others has.
  std::string NameFromProfil(const std::string& profileName);

  // --- Choice of the section ---------------------------------------------------------------
  // Points column 9 at the document's copy of the table profile (an existing
  // equal entry of list 710, or a new copy) as a user change, and remembers
  // the profile's table as the one the section was chosen from. FALSE when
  // no copy could be made.
  BOOL SelectProfil(CProLibProfil* tableProfil);
  // The user's choice of the section from a table, as one undo action
  // "Skrive data" inside the views' begin/end-change bracket: a profile of
  // another section kind (CProLibProfil::GetSectionKind) first turns the
  // geometry into one of that kind (a user edit of the kind column with the
  // sender; the run record puts a record of that kind in the geometry's
  // place), then the geometry in that place selects the profile
  // (SelectProfil). The geometry that holds the choice afterwards (this one
  // or its replacement: this record must not be used after the call), with
  // chosen FALSE when the profile could not be taken; none without a
  // profile, a document or a list holding this geometry.
  CProLibGeomVnRec* ChooseProfil(CProLibProfil* tableProfil, CObject* sender, BOOL& chosen);
  BOOL HasProfil();
  CProLibProfil* GetProfil();
  // The open tables' profile equal to the chosen one: in the table it was
  // chosen from when that is open and still holds it, else the first equal
  // profile of the open tables (FindTableProfil); none without a section.
  CProLibProfil* FindTableProfil();
  // The table index of that profile; -1 without a section or an open table
  // holding it.
  int GetProfilTableIndex();
  // The profile's values were edited (the document's copy, through its own
  // editor): every geometry whose column 9 is it takes its section values
  // from it again (TakeProfilName without a profile), so that the sections
  // and their self-weight are those of the profile.
  static void FollowEditedProfil(CProLibProfil* profile);
  // The step of automatic sizing: the row of the chosen section's table
  // after the last row that is the same section (the table's first equal to
  // the chosen one is found in the open tables). No open table
  // holding the chosen section: problem 8 once per document, FALSE. No
  // larger section: FALSE. On success the views are told (hint 32809).
  BOOL SelectNextProfil();

 protected:
  explicit CProLibGeomVnRec(int classKind);

  CVnRecordPtr m_profil;
  int m_nSectionNumber = 0;

 private:
  // The last choice of this geometry in this run (not stored): the used
  // copy it chose (compared only, never followed) and the session id of the
  // table it came from. Two geometries may share one copy chosen from
  // different tables; each keeps its own table.
  const void* m_pChosenEntry = nullptr;
  DWORD m_nChosenTable = 0;
};
