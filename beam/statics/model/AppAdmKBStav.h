#pragma once
// The administrator of the continuous beam's spans: the continuous-beam
// records of the span's lists, a new span's segment, cross-section,
// material, statics object, section division and place in the node chain,
// the node positions after a length edit, and the section-result view of a
// span.

#include "beam/statics/model/AppAdministrator.h"

class CAppAdmKBStav : public CAppAdministrator {
  DECLARE_DYNAMIC(CAppAdmKBStav)

 public:
  CAppAdmKBStav();
  ~CAppAdmKBStav() override;

  void OnRecordAttached(CVnRecord* record, BOOL loading) override;
  void OnRecordDeleted(CVnRecord* record, BOOL closing) override;
  // Columns 2 and 3 again, as the span declares them.
  void DeclareColumns(CVnRecord* record, CVnDataExchange& exchange) override;
  std::unique_ptr<CVnRecord> CreateSubRecord(CVnRecord* record, int listId) override;
  std::unique_ptr<CVnRecordList> CreateList(CVnRecord* record, int listId) override;
  // A length typed by the user moves the nodes; accepted.
  int ValidateEdit(CVnRecord* record, void* value, DWORD flags, CObject* sender, int column) override;
  void OnChangeView(CVnRecord* record, CVnChangeView* link, int index, BOOL existingOnly) override;
  std::unique_ptr<CZebTreeNode> CreateTreeNode(CVnRecord* record, CVnChangeView* link) override;
  // The section-result view shows once the statics are computed.
  DWORD GetCalcFlags(CVnDataSource* source) override;
};
