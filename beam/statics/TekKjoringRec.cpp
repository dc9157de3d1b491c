/*
 * Supplies the default bodies of the run record's operations: factories and lookups return null,
 * broadcasts and preparation steps do nothing, and the passes and queries return 0. MakeOwnedList
 * has a flow of its own: it calls the virtual CreateList, so a derived class decides which list a
 * data id gets, and then enters that list among the child lists. The message functions hand their
 * arguments straight to MessageBox.
 */
#include "beam/statics/TekKjoringRec.h"

#include "beam/statics/model/AppAdministrator.h"
#include "framework/data/VnRecordList.h"
#include "platform/base/MessageSink.h"

IMPLEMENT_SERIAL(CTekKjoringRec, CKjoringRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CTekKjoringRec)

CTekKjoringRec::CTekKjoringRec() = default;
CTekKjoringRec::~CTekKjoringRec() = default;

void CTekKjoringRec::DeclareSubRecordFields(CVnDataExchange&, CVnRecord*, int) {}
std::unique_ptr<CVnRecordList> CTekKjoringRec::CreateList(int) { return nullptr; }

// When CreateList has nothing for the id, no child list is added and the caller gets null.
CVnRecordList* CTekKjoringRec::MakeOwnedList(int dataId) {
  std::unique_ptr<CVnRecordList> list = CreateList(dataId);
  if (!list) return nullptr;
  list->SetOwned(TRUE);
  // The returned pointer is only a reference for the caller, who must not delete it.
  CVnRecordList* made = list.release();  // owned through the child lists from here
  AddChildList(made);
  return made;
}
std::unique_ptr<CAppAdministrator> CTekKjoringRec::CreateAdministrator(int) { return nullptr; }
CStavVnElem* CTekKjoringRec::GetNextBar(CStavVnElem*) { return nullptr; }
void CTekKjoringRec::BroadcastLoadCaseAdded(CVnRecord*, int) {}
void CTekKjoringRec::BroadcastLoadCaseRemoved(CVnRecord*, int) {}
void CTekKjoringRec::BroadcastAllLoadCasesRemoved() {}
void CTekKjoringRec::BroadcastCombinationAdded(CVnRecord*, int) {}
void CTekKjoringRec::BroadcastCombinationTypeChanged(CVnRecord*, int, int) {}
void CTekKjoringRec::BroadcastCombinationRemoved(CVnRecord*, int) {}
void CTekKjoringRec::BroadcastAllCombinationsRemoved() {}
void CTekKjoringRec::ApplyEndForcesToSections(CVnRecord*) {}
void CTekKjoringRec::ResetEndForces(CVnRecord*) {}
void CTekKjoringRec::PrepareSectionLoadCase(CVnRecord*) {}
void CTekKjoringRec::ResetCombinationResults(CVnRecord*, int) {}
// This pass and the three below leave their records untouched, so a root that needs combined
// results must override them.
BOOL CTekKjoringRec::AddCombinationResults(CVnRecord*, CVnRecord*, double) { return 0; }
BOOL CTekKjoringRec::AddLoadCaseResults(CVnRecord*, CVnRecord*, int, double) { return 0; }
BOOL CTekKjoringRec::CombineWorkingCombination(CVnRecord*, CVnRecord*, CVnRecord*, int) { return 0; }
BOOL CTekKjoringRec::CombineLoadCase(CVnRecord*, CVnRecord*, CVnRecord*, int) { return 0; }
int CTekKjoringRec::TechnicalQuery1(int) { return 0; }
int CTekKjoringRec::TechnicalQuery2(int) { return 0; }
int CTekKjoringRec::TechnicalQuery3(int) { return 0; }
int CTekKjoringRec::TechnicalQuery4(int) { return 0; }
int CTekKjoringRec::ShowMessage(UINT stringId, UINT style) { return MessageBox(stringId, style); }
int CTekKjoringRec::ShowMessageText(const std::string& text, UINT style) { return MessageBox(text, style); }
int CTekKjoringRec::TechnicalQuery5(int) { return 0; }
