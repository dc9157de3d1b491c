#pragma once
// The run record of a profile-table document: the root of its record tree
// (groups in list 701, their table holders in list 700, each holder's
// profile list), the table kind (column 14), the editing permission, the
// list factory of the whole tree, and the lookups and creation of groups and
// tables by table path.
//
// Every group and table path of one document carries the origin prefix of
// its kind. Looking a path up creates its group and table when they are
// missing, and applies the kind rules of the prefixes: the first prefixed
// path read into an empty table fixes its kind, a path with a higher prefix
// raises the kind of the whole document, and a path with a lower one is
// brought up to the document's kind.
//
// The product layer (CTreProfilKjoringRec) knows the table paths of its
// tables and supplies the holders and profile lists of its kinds.

#include <memory>
#include <string>

#include "beam/statics/TekKjoringRec.h"

class CArchive;
class CProLibProfil;
class CProLibProfilGruppeHolder;
class CProLibProfilTabell;
class CVnRecordList;

// The run record of a table document is a technical run record: the page
// settings of its printout, the list factory and the document events.
using CProLibProfilKjoringRecBase = CTekKjoringRec;

class CProLibProfilKjoringRec : public CProLibProfilKjoringRecBase {
  DECLARE_SERIAL(CProLibProfilKjoringRec)
  DECLARE_VN_RECORDINFO()

 public:
  // Column id of the table kind (after those of the run-record base).
  static constexpr int kColTableKind = 14;
  // Data ids of the record tree.
  static constexpr int kGroupList = 701;
  static constexpr int kTableList = 700;
  static constexpr int kProfilList = 710;

  CProLibProfilKjoringRec();
  ~CProLibProfilKjoringRec() override;

  // --- Overrides of records and data sources ------------------------------------------
  void DefineColumns(CVnDataExchange& exchange) override;
  // Creates the group list.
  void InitNew() override;
  // A new run record's kind is not yet known (-1).
  void OnAttached(BOOL loadingOrUndoing) override;
  CVnRecordList* GetChildList(int dataId) override;
  int GetChildListId(CVnRecordList* list) override;
  // List 701 gives group holders; other lists none.
  std::unique_ptr<CVnRecord> CreateListRecord(CVnRecordList* list, int type, int column) override;
  // Pasting needs the editing permission.
  BOOL CanPasteForLink(CVnChangeView* link) override;
  // TRUE when the document has groups and every one answers TRUE.
  DWORD GetViewCalcFlags(CVnChangeView* link) override;
  // The table's root item lists the groups (the document fills it).
  std::unique_ptr<CZebTreeNode> CreateTreeNode(CVnChangeView* link) override;

  // --- Operations of the technical run record ---------------------------------------
  // 700 and 701 a plain list, 710 a profile list, other ids none.
  std::unique_ptr<CVnRecordList> CreateList(int dataId) override;
  // A new table is a user table (kind 1).
  void OnNewDocument() override;

  // --- Operations of the profile-table run record -------------------------------------
  // Writes every group in the ASCII form; the AND of the groups' answers.
  virtual BOOL WriteAscii(CArchive& ar);
  // A new table of a group, or none (here always none).
  virtual CProLibProfilTabell* CreateTable(int groupIndex, int tableIndex, BOOL numbered);
  // Whether a group path is retired (never created); FALSE here.
  virtual BOOL IsRetiredGroupPath(const std::string& path);
  // Switches the editing permission; nothing here.
  virtual void SetEditingAllowed(BOOL allowed);

  // --- Permissions -----------------------------------------------------------------------
  // Kind 2 and the permission switched on.
  BOOL IsEditingAllowed() const;
  BOOL IsUserTable() const;
  // A user or edited table, or editing allowed.
  BOOL IsModifiable() const;
  int GetTableKind() const { return m_nTableKind; }

  // --- Lookup ------------------------------------------------------------------------------
  // The first profile of any group equal to the given one.
  CProLibProfil* FindProfil(CProLibProfil* profile);
  // The first group with the index; for -1 with no such group the first
  // group; none without groups.
  CProLibProfilGruppeHolder* FindGroup(int groupIndex);
  // The profile list of the first group that has a table with the index.
  CProLibProfilTabell* FindTableList(int tableIndex);
  CProLibProfilTabell* GetFirstTableList(int groupIndex);
  CProLibProfil* GetFirstProfil(int groupIndex);
  // The table of the path, created with its group when missing; none for a
  // retired path.
  CProLibProfilTabell* FindTableListByPath(const std::string& path);

  // --- Creation -------------------------------------------------------------------------
  // The group of the path's group path, created when missing, with the
  // table of the path found or created in it (created: whether a table was
  // made). The kind rules of the prefixes apply first; resolvedPath, when
  // given, receives the path as filed (its prefix possibly raised to the
  // document's kind). None for a retired group path.
  CProLibProfilGruppeHolder* FindOrCreateGroup(const std::string& path, BOOL& created,
                                               std::string* resolvedPath = nullptr);

  // --- ASCII form --------------------------------------------------------------------------
  // Files one profile line: its group and table found or created by the
  // path (the kind rules of the prefixes apply), then the profile of its
  // name updated or appended. FALSE when the line was dropped (a retired
  // path, no table, no profile made).
  BOOL ParseAsciiLine(const std::string& line);

  CVnRecordList* GetGroups() const { return m_pGroups; }

  // The object as a profile-table run record, or none.
  static CProLibProfilKjoringRec* FromObject(CObject* object);

 protected:
  int m_nTableKind = -1;
  BOOL m_bEditingAllowed = FALSE;      // not stored
  CVnRecordList* m_pGroups = nullptr;  // owned child list
};

// A new list of a data id of a table document's tree for the record: the
// list factory of the record's run record when that is a profile-table run
// record, else the base's lists.
std::unique_ptr<CVnRecordList> CreateProLibList(CVnRecord* record, int dataId);
