/*
 * Lets an administrator object take part in how a beam element makes its lists and records, checks
 * edits, loads and shows itself. The run record supplies the administrator in InitNew; while there
 * is none, the methods fall back on the element's own or the base class's behaviour. For new
 * records, lists and tree nodes the administrator is asked first and a null answer passes the
 * request on. For load flags and file contents the base class answers first and the administrator
 * can only add flags or leave things out.
 */
#include "beam/statics/model/AdministeredVnElem.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/TekKjoringRec.h"
#include "beam/statics/model/AppAdministrator.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/ZebTreeNode.h"

IMPLEMENT_DYNAMIC(CAdministeredVnElem, CVnElemData)

CAdministeredVnElem::CAdministeredVnElem(int administratorId) : m_nAdministratorId(administratorId) {}
CAdministeredVnElem::~CAdministeredVnElem() = default;

void CAdministeredVnElem::InitNew() {
  CVnElemData::InitNew();
  if (CTekKjoringRec* root = GetBeamRunRecord(this))
    m_pAdministrator = root->CreateAdministrator(m_nAdministratorId);
}

void CAdministeredVnElem::OnDelete(BOOL closingOrUndoing) {
  // The administrator is told before the base class does its own part of the deletion.
  if (m_pAdministrator) m_pAdministrator->OnRecordDeleted(this, closingOrUndoing);
  CVnElemData::OnDelete(closingOrUndoing);
}

std::unique_ptr<CVnRecord> CAdministeredVnElem::CreateListRecord(CVnRecordList* list, int type, int column) {
  const int dataId = GetChildListId(list);
  if (m_pAdministrator) {
    if (std::unique_ptr<CVnRecord> record = m_pAdministrator->CreateSubRecord(this, dataId)) return record;
  }
  if (std::unique_ptr<CVnRecord> record = CreateElementRecord(dataId)) return record;
  return CVnElemData::CreateListRecord(list, type, column);
}

// Null sends CreateListRecord on to the base class.
std::unique_ptr<CVnRecord> CAdministeredVnElem::CreateElementRecord(int) { return nullptr; }

CVnRecordList* CAdministeredVnElem::GetChildList(int dataId) {
  CVnRecordList** member = GetListMember(dataId);
  return member && *member ? *member : CVnElemData::GetChildList(dataId);
}

// With askAdministrator FALSE the list comes straight from the run record. Null means that neither
// made one, and no child list is added.
CVnRecordList* CAdministeredVnElem::MakeList(int dataId, BOOL askAdministrator) {
  std::unique_ptr<CVnRecordList> list;
  if (m_pAdministrator && askAdministrator) list = m_pAdministrator->CreateList(this, dataId);
  if (!list) {
    if (CTekKjoringRec* root = GetBeamRunRecord(this)) list = root->CreateList(dataId);
  }
  if (!list) return nullptr;
  list->SetOwned(TRUE);
  CVnRecordList* made = list.release();  // owned through the child lists
  AddChildList(made);
  return made;
}

// A null list matches no member, even an unset one. Pass only ids that GetListMember has a member
// for, since its result is dereferenced directly.
int CAdministeredVnElem::FindChildListId(CVnRecordList* list, std::initializer_list<int> dataIds) {
  for (int id : dataIds) {
    CVnRecordList** member = GetListMember(id);
    if (list && *member == list) return id;
  }
  return CVnElemData::GetChildListId(list);
}

// Returns whether the administrator decided; accepted is written only then, so the caller must set
// it beforehand.
BOOL CAdministeredVnElem::AdministratorDecidesEdit(void* value, DWORD flags, CObject* sender, int column,
                                                   BOOL& accepted) {
  if (!m_pAdministrator) return FALSE;
  const int answer = m_pAdministrator->ValidateEdit(this, value, flags, sender, column);
  if (answer == CAppAdministrator::kNoAnswer) return FALSE;
  // Any answer other than kAccept and kNoAnswer refuses the edit.
  accepted = answer == CAppAdministrator::kAccept;
  return TRUE;
}

BOOL CAdministeredVnElem::ValidateEdit(void* value, DWORD flags, CObject* sender, int column) {
  // An edit the administrator has no answer to is accepted.
  BOOL accepted = TRUE;
  AdministratorDecidesEdit(value, flags, sender, column, accepted);
  return accepted;
}

BOOL CAdministeredVnElem::GetLoadFlags(DWORD& flags) {
  if (!CVnElemData::GetLoadFlags(flags)) return FALSE;
  if (!m_pAdministrator) return TRUE;
  DWORD extra = 0;
  if (!m_pAdministrator->GetLoadFlags(this, extra)) return FALSE;
  // Merged by OR, so the administrator cannot clear a flag the base class set.
  flags |= extra;
  return TRUE;
}

BOOL CAdministeredVnElem::IsColumnInFile(int column) {
  return CVnElemData::IsColumnInFile(column) &&
         (!m_pAdministrator || m_pAdministrator->IsColumnInFile(this, column));
}

BOOL CAdministeredVnElem::IsListInFile(CVnRecordList* list) {
  return CVnElemData::IsListInFile(list) && (!m_pAdministrator || m_pAdministrator->IsListInFile(this, list));
}

CVnChangeView* CAdministeredVnElem::GetChangeView(int index, BOOL existingOnly) {
  CVnChangeView* link = CVnElemData::GetChangeView(index, existingOnly);
  // Runs on every call that yields a view, not just when one is first made.
  if (m_pAdministrator && link) m_pAdministrator->OnChangeView(this, link, index, existingOnly);
  return link;
}

std::unique_ptr<CZebTreeNode> CAdministeredVnElem::CreateTreeNode(CVnChangeView* link) {
  if (m_pAdministrator) {
    if (std::unique_ptr<CZebTreeNode> node = m_pAdministrator->CreateTreeNode(this, link)) return node;
  }
  return CVnElemData::CreateTreeNode(link);
}
