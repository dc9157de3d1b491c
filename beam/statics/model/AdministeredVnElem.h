#pragma once
// The base of the element records whose behaviour a program adapts through
// the administrator the run record gives for their data id (the span, the
// node and the section point). The administrator is asked first wherever it
// may answer: the records of the sub-lists, the sub-lists themselves, edit
// checks, the stored form, view links and tree nodes; where it gives no
// answer the element's own answer stands.

#include <initializer_list>
#include <memory>

#include "beam/statics/model/VnElemData.h"

class CAppAdministrator;

class CAdministeredVnElem : public CVnElemData {
  DECLARE_DYNAMIC(CAdministeredVnElem)

 public:
  ~CAdministeredVnElem() override;

  // --- Overrides of records -----------------------------------------------------------
  // Takes the administrator of the run record's list.
  void InitNew() override;
  void OnDelete(BOOL closingOrUndoing) override;
  // The administrator's record, else CreateElementRecord, else the base's.
  std::unique_ptr<CVnRecord> CreateListRecord(CVnRecordList* list, int type, int column) override;
  // The list of the member GetListMember names, else the base's.
  CVnRecordList* GetChildList(int dataId) override;
  // The administrator's decision; accepted when it gives none.
  BOOL ValidateEdit(void* value, DWORD flags, CObject* sender, int column) override;
  BOOL GetLoadFlags(DWORD& flags) override;
  BOOL IsColumnInFile(int column) override;
  BOOL IsListInFile(CVnRecordList* list) override;
  // The administrator may fill in every link it is given.
  CVnChangeView* GetChangeView(int index, BOOL existingOnly) override;
  std::unique_ptr<CZebTreeNode> CreateTreeNode(CVnChangeView* link) override;

  CAppAdministrator* GetAdministrator() const { return m_pAdministrator.get(); }

 protected:
  // The element's administrator comes from the run record for this data id.
  explicit CAdministeredVnElem(int administratorId);

  // The element's own record for a sub-list; none here.
  virtual std::unique_ptr<CVnRecord> CreateElementRecord(int dataId);

  // A new owned child list from the administrator (when asked) or the run
  // record; null when neither gives one.
  CVnRecordList* MakeList(int dataId, BOOL askAdministrator = TRUE);
  // The first of the data ids whose member holds the list, else the base's id.
  int FindChildListId(CVnRecordList* list, std::initializer_list<int> dataIds);
  // TRUE when the administrator decided the edit; accepted then holds its
  // decision.
  BOOL AdministratorDecidesEdit(void* value, DWORD flags, CObject* sender, int column, BOOL& accepted);

  std::unique_ptr<CAppAdministrator> m_pAdministrator;

 private:
  int m_nAdministratorId = 0;
};
