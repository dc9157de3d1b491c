#pragma once
// One cross-section of a profile table: its name (the key of the profile
// within its table), a second designation and a number carried through the
// ASCII table file; the subclasses add the dimensions and section constants
// (rectangular timber: C_Rekt_Tre_Profil). A profile belongs to the profile
// list of a table (CProLibProfilTabell), or, as a design document's own copy
// of a chosen section, to the document's used-profile list 710.
//
// Two profiles are the same section when they are of the same class and all
// their values are equal; that is how a design document finds its sections
// in the open tables again.

#include <memory>
#include <string>

#include "beam/statics/model/VnElemData.h"

class CArchive;
class CProLibProfilInfo;
class CProLibProfilTabell;
class CVnDrawing;
class CZebPrintFile;

class CProLibProfil : public CVnElemData {
  DECLARE_SERIAL(CProLibProfil)
  DECLARE_VN_RECORDINFO()

 public:
  // Column ids.
  static constexpr int kColName = 0;
  static constexpr int kColSecondName = 1;
  static constexpr int kColNumber = 2;

  CProLibProfil();
  ~CProLibProfil() override;

  // --- Overrides of records and data sources -----------------------------------------
  void DefineColumns(CVnDataExchange& exchange) override;
  // Copy always; cut and paste while the profile's table may be changed.
  BOOL CanCopyForLink(CVnChangeView* link) override;
  BOOL CanCutForLink(CVnChangeView* link) override;
  BOOL CanPasteForLink(CVnChangeView* link) override;
  // The document's calculation flags.
  DWORD GetViewCalcFlags(CVnChangeView* link) override;
  // A profile's tree item shows its name.
  std::unique_ptr<CZebTreeNode> CreateTreeNode(CVnChangeView* link) override;
  // A new name of a table's profile is told to the lists of the open
  // tables' profiles.
  LRESULT OnChangeNotified(CVnRecord* record, DWORD flags, CObject* sender, int column, int row) override;

  // --- Operations of the profiles -------------------------------------------------------
  // Copies every column value of another profile of the same class; what
  // shows the profile is told.
  virtual void CopyValuesFrom(CProLibProfil* other);
  // Unless the record's state flags are set: the section, then its outline
  // without a name.
  virtual void Draw(CVnDrawing* drawing);
  // Sets the drawing's world window for the section; nothing here.
  virtual void DrawSection(CVnDrawing* drawing, int flag);
  // Draws the section with its dimensions and, when given, its name;
  // nothing here.
  virtual void DrawSectionNamed(CVnDrawing* drawing, const char* name);
  // Writes the section constants into a report; nothing here.
  virtual void PrintConstants(CZebPrintFile* file, BOOL withName);
  // The profile's line in the ASCII table file (without its line end);
  // empty here.
  virtual std::string FormatAsciiLine();
  // Takes the values of an ASCII table line; FALSE here.
  virtual BOOL ParseAsciiValues(const std::string& valueText);
  // The number of value columns; here every column of the class.
  virtual int GetValueColumnCount();
  // The grid description of the profile's columns, or none.
  virtual std::unique_ptr<CProLibProfilInfo> CreateSpreadInfo();

  // --- Identity and table --------------------------------------------------------------------
  // The profile's ASCII line and a line end; TRUE.
  BOOL WriteAsciiLine(CArchive& ar);

  // Same run-time class and all column values equal.
  BOOL IsEqualProfil(CProLibProfil* other);
  // The profile list that holds the profile, or none (a used copy).
  CProLibProfilTabell* GetTable() const;
  // Column 0 (index) and column 1 (path) of the table's holder; -1 and
  // empty outside a table.
  int GetTableIndex() const;
  // The timber section kind the profile's table stands for: 30 glulam
  // (tables 3, 6, 7, 8), 31 veneer beam (4), 29 any other rectangular
  // section, also outside a table.
  int GetSectionKind() const;
  std::string GetTablePath() const;
  // Whether the profile's table may be changed; FALSE outside a table.
  BOOL IsTableModifiable() const;

  // Fills the profile from an ASCII table line: the name as a user edit
  // (validated), the second text and the number, then the values. The
  // answer of ParseAsciiValues.
  BOOL SetFromAscii(const std::string& name, const std::string& secondName, const std::string& valueText,
                    int number);

  const std::string& GetName() const { return m_strName; }

  // Of a design document's used copy: the session id of the table it was
  // last chosen from in this run (CProLibProfilTabell::GetSessionId), 0
  // when not known (a document read from a file). Not stored.
  DWORD GetChosenTable() const { return m_nChosenTable; }
  void SetChosenTable(DWORD sessionId) { m_nChosenTable = sessionId; }

 protected:
  std::string m_strName;
  std::string m_strSecondName;
  int m_nNumber = 0;
  DWORD m_nChosenTable = 0;
};
