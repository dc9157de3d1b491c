#pragma once
// A group of tables of a profile-table document: its index (set by the
// product layer; -1 unknown), its group path with the origin prefix, its
// description, and the list of its table holders (list 700). A group finds
// and creates its tables by table path; the product layer says which paths
// are known and which are retired.

#include <string>

#include "framework/data/VnRecord.h"

class CArchive;
class CProLibProfil;
class CProLibProfilTabell;
class CProLibProfilTabellHolder;

class CProLibProfilGruppeHolder : public CVnRecord {
  DECLARE_SERIAL(CProLibProfilGruppeHolder)
  DECLARE_VN_RECORDINFO()

 public:
  // Column ids.
  static constexpr int kColIndex = 0;
  static constexpr int kColPath = 1;
  static constexpr int kColDescription = 2;

  // Data id of the table-holder list.
  static constexpr int kTableList = 700;

  CProLibProfilGruppeHolder();
  ~CProLibProfilGruppeHolder() override;

  // --- Overrides of records and data sources ----------------------------------------
  void DefineColumns(CVnDataExchange& exchange) override;
  // Creates the table-holder list through the run record's list factory.
  void InitNew() override;
  CVnRecordList* GetChildList(int dataId) override;
  int GetChildListId(CVnRecordList* list) override;
  // A plain table holder; the product layer gives its own by record type.
  std::unique_ptr<CVnRecord> CreateListRecord(CVnRecordList* list, int type, int column) override;
  // TRUE when the group has tables and every one answers TRUE.
  DWORD GetViewCalcFlags(CVnChangeView* link) override;
  // The group's tree item lists its tables (CProfilGruppeNode).
  std::unique_ptr<CZebTreeNode> CreateTreeNode(CVnChangeView* link) override;
  // After an undone change of the index the root link is set up again.
  void OnUndo(CVnUndoItem* item, int kind) override;

  // --- Operations of the groups ------------------------------------------------------------
  // Fills the columns from a group path; nothing (FALSE) here.
  virtual BOOL SetFromPath(const std::string& path);
  // Whether a table path is retired (never created); FALSE here.
  virtual BOOL IsRetiredTablePath(const std::string& path);
  // Sets up a view link of the group; 0 here.
  virtual BOOL SetupLink(int index, CVnChangeView* link);
  // Writes the group's comment block, then each table, in the ASCII form;
  // the AND of the tables' answers.
  virtual BOOL WriteAscii(CArchive& ar);

  // --- Lookup and creation ------------------------------------------------------------------
  // The holder whose path is the table path, else a new one from the group's
  // factory (record type: the group's index) with its columns from the path
  // and its view link, when the views hold one, set up. None for a retired
  // table path. created tells whether a table was made.
  CProLibProfilTabellHolder* FindOrCreateTable(const std::string& path, BOOL& created);
  // The profile list of the first holder with the index; for index -1 with
  // no such holder, the first table's.
  CProLibProfilTabell* FindTableList(int tableIndex);
  // The profile list of the holder with the path; for an empty path with no
  // such holder, the first table's; else none.
  CProLibProfilTabell* FindTableListByPath(const std::string& path);
  // The first profile of the group's tables equal to the given one.
  CProLibProfil* FindProfil(CProLibProfil* profile);
  // The first profile of the first table that has one.
  CProLibProfil* GetFirstProfil();
  // Sets up the group's view link when the views hold one.
  void SetupRootLink(int index);

  CVnRecordList* GetTables() const { return m_pTables; }
  int GetGroupIndex() const { return m_nIndex; }
  const std::string& GetGroupPath() const { return m_strPath; }
  const std::string& GetDescription() const { return m_strDescription; }

 protected:
  int m_nIndex = -1;
  std::string m_strPath;
  std::string m_strDescription;
  CVnRecordList* m_pTables = nullptr;  // owned child list
};

// The comment block of a group or table in an ASCII table file: "!", "!"
// with five blanks and the description, "!".
void WriteAsciiBlock(CArchive& ar, const std::string& description);
