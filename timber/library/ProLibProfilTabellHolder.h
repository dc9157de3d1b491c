#pragma once
// One table of a profile-table document: its index (set by the product
// layer; -1 unknown), its table path with the origin prefix, its
// description, and the list of its profiles. The holder answers the view
// links' clipboard questions and removals on behalf of its profile list.

#include <string>

#include "framework/data/VnRecord.h"

class CArchive;
class CProLibProfil;
class CProLibProfilGruppeHolder;
class CProLibProfilTabell;

class CProLibProfilTabellHolder : public CVnRecord {
  DECLARE_SERIAL(CProLibProfilTabellHolder)
  DECLARE_VN_RECORDINFO()

 public:
  // Column ids.
  static constexpr int kColIndex = 0;
  static constexpr int kColPath = 1;
  static constexpr int kColDescription = 2;

  // Data id of the profile list.
  static constexpr int kProfilList = 710;

  CProLibProfilTabellHolder();
  ~CProLibProfilTabellHolder() override;

  // --- Overrides of records and data sources ----------------------------------------
  void DefineColumns(CVnDataExchange& exchange) override;
  // Creates the profile list through the run record's list factory.
  void InitNew() override;
  // A new holder writes its index once more through the undoable setter.
  void OnAttached(BOOL loadingOrUndoing) override;
  CVnRecordList* GetChildList(int dataId) override;
  int GetChildListId(CVnRecordList* list) override;
  // The clipboard questions and data go to the profile list.
  BOOL CanCopyForLink(CVnChangeView* link) override;
  BOOL CanCutForLink(CVnChangeView* link) override;
  BOOL CanPasteForLink(CVnChangeView* link) override;
  CVnClipDataPtr CreateCopyData() override;
  void PasteData(COleDataObject* data) override;
  // The profile list's answer.
  DWORD GetViewCalcFlags(CVnChangeView* link) override;
  // The table's tree item lists its profiles (CProfilTabellNode).
  std::unique_ptr<CZebTreeNode> CreateTreeNode(CVnChangeView* link) override;
  // A profile goes through the list's removal; anything else the record's.
  void RemoveChild(CVnDataSource* child) override;

  // --- Operations of the table holders ------------------------------------------------------
  // Fills the columns from a table path; nothing (FALSE) here.
  virtual BOOL SetFromPath(const std::string& path);
  // Reads one profile into the profile list.
  virtual void ReadProfilFromArchive(CArchive& ar);
  // Writes the table's comment block, then its profile list, in the ASCII
  // form; the list's answer.
  virtual BOOL WriteAscii(CArchive& ar);
  // The data id of the profile list (710 here).
  virtual int GetProfilListId() const;

  // --- Lookup -------------------------------------------------------------------------------
  // The first profile of the table equal to the given one, candidates found
  // by name.
  CProLibProfil* FindProfil(CProLibProfil* profile);
  CProLibProfilTabell* GetProfilList() const { return m_pProfiles; }
  CProLibProfilGruppeHolder* GetGroup() const;
  int GetTableIndex() const { return m_nIndex; }
  const std::string& GetTablePath() const { return m_strPath; }
  const std::string& GetDescription() const { return m_strDescription; }

 protected:
  int m_nIndex = -1;
  std::string m_strPath;
  std::string m_strDescription;
  CProLibProfilTabell* m_pProfiles = nullptr;  // owned child list
};
