#pragma once
// The profiles of one table, in table order: the order in which the rows
// were read or inserted. Tables list their sections from small to large;
// automatic sizing relies on it. The list belongs to a table holder
// (CProLibProfilTabellHolder), whose columns give the table's index and path.

#include <string>

#include "framework/data/VnRecordList.h"

class CArchive;
class CProLibProfil;
class CProLibProfilTabellHolder;

class CProLibProfilTabell : public CVnRecordList {
  DECLARE_SERIAL(CProLibProfilTabell)

 public:
  CProLibProfilTabell();
  ~CProLibProfilTabell() override;

  // --- Answers to the view links -------------------------------------------------------
  BOOL CanCopyForLink(CVnChangeView* link) override;   // TRUE
  BOOL CanCutForLink(CVnChangeView* link) override;    // FALSE
  BOOL CanPasteForLink(CVnChangeView* link) override;  // while the table may be changed
  // TRUE when the list has profiles and every one answers TRUE.
  DWORD GetViewCalcFlags(CVnChangeView* link) override;

  // A profile that comes or goes is told to the lists of the open tables'
  // profiles.
  void OnRecordChanged(CVnRecord* record, POSITION position, int kind, DWORD flags, CObject* sender) override;
  void OnRecordsRemoved(int first, int count, DWORD flags, CObject* sender) override;

  // --- Operations of the profile lists -----------------------------------------------------
  // Sets up the view link of the table; 0 here.
  virtual BOOL SetupTableLink(CVnChangeView* link, int groupIndex);
  // Reads one profile from a clipboard record stream. Here the list has no
  // kind of profile to read: the failure message.
  virtual void ReadProfilFromArchive(CArchive& ar);
  // Writes one ASCII line per profile in table order; the AND of the
  // lines' answers.
  virtual BOOL WriteAscii(CArchive& ar);

  // --- Lookup ----------------------------------------------------------------------------------
  // The next profile after the position (none: from the head) whose name is
  // the text; the position moves to it.
  CProLibProfil* FindProfilByName(const std::string& name, POSITION& position);
  // The next larger section of the table: the row after the last row equal
  // to the profile (IsEqualProfil), or none.
  CProLibProfil* GetNextLargerProfil(CProLibProfil* profile);
  CProLibProfilTabellHolder* GetHolder() const;
  // Column 0 and column 1 of the holder, column 0 of the holder's group; -1,
  // empty and -1 without them.
  int GetTableIndex() const;
  std::string GetTablePath() const;
  int GetGroupIndex() const;
  // Whether the run record of the list's document lets the table change.
  BOOL IsTableModifiable() const;

  // Updates the profile of the name, or appends a new one from the list's
  // factory, from an ASCII table line. FALSE when no record could be made or
  // the values were refused (a profile appended for the line is removed
  // again).
  BOOL SetProfilFromAscii(const std::string& name, const std::string& secondName,
                          const std::string& valueText, int number);

  // A number that tells this table from every other table made in the
  // program's run (never 0; not stored): a design document remembers by it
  // the table a section was chosen from, without holding on to the table.
  DWORD GetSessionId() const { return m_nSessionId; }

 private:
  DWORD m_nSessionId;
};
