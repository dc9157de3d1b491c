/*
 * Gives the neutral answer to each hook, so that a derived administrator overrides only what its
 * program changes. Factories answer null, edit checks give no answer and the stored-form questions
 * say yes.
 */
#include "beam/statics/model/AppAdministrator.h"

#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/ZebTreeNode.h"

IMPLEMENT_DYNAMIC(CAppAdministrator, CObject)

CAppAdministrator::CAppAdministrator() = default;
CAppAdministrator::~CAppAdministrator() = default;

// An override has to call this one, or GetOwner and GetRunRecord have no record to work with.
void CAppAdministrator::OnRecordAttached(CVnRecord* record, BOOL) { m_pOwner = record; }
void CAppAdministrator::OnRecordDeleted(CVnRecord*, BOOL) {}
CObject* CAppAdministrator::QueryRecord(CVnRecord*, int) { return nullptr; }
void CAppAdministrator::DeclareColumns(CVnRecord*, CVnDataExchange&) {}
std::unique_ptr<CVnRecord> CAppAdministrator::CreateSubRecord(CVnRecord*, int) { return nullptr; }
std::unique_ptr<CVnRecordList> CAppAdministrator::CreateList(CVnRecord*, int) { return nullptr; }
int CAppAdministrator::ValidateEdit(CVnRecord*, void*, DWORD, CObject*, int) { return kNoAnswer; }

// Always answers, with no flags set, so whatever the caller had in flags is overwritten.
BOOL CAppAdministrator::GetLoadFlags(CVnRecord*, DWORD& flags) {
  flags = 0;
  return TRUE;
}

BOOL CAppAdministrator::IsColumnInFile(CVnRecord*, int) { return TRUE; }
BOOL CAppAdministrator::IsListInFile(CVnRecord*, CVnRecordList*) { return TRUE; }
void CAppAdministrator::OnChangeView(CVnRecord*, CVnChangeView*, int, BOOL) {}
std::unique_ptr<CZebTreeNode> CAppAdministrator::CreateTreeNode(CVnRecord*, CVnChangeView*) {
  return nullptr;
}
DWORD CAppAdministrator::GetCalcFlags(CVnDataSource* source) { return source ? source->GetCalcFlags() : 0; }
// The run record is reached through the owner, so it is null until a record has been attached.
CVnRecord* CAppAdministrator::GetRunRecord() { return m_pOwner ? m_pOwner->GetRunRecord() : nullptr; }
