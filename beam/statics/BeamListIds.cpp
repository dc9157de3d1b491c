/*
 * Reaches a beam's lists through its run record, handing null on from any missing step.
 */
#include "beam/statics/BeamListIds.h"

#include "beam/statics/TekKjoringRec.h"
#include "framework/data/VnRecordList.h"

CVnRecordList* GetBeamList(CVnDataSource* source, int dataId) {
  CTekKjoringRec* root = GetBeamRunRecord(source);
  return root ? root->GetChildList(dataId) : nullptr;
}

CVnRecordList* GetRunRecordList(CObject* root, int dataId) {
  CTekKjoringRec* beam = AsBeamRunRecord(root);
  return beam ? beam->GetChildList(dataId) : nullptr;
}

// Takes whatever run record the source has, not only a beam's, unlike GetBeamList. A negative
// index returns before any list is looked up.
CVnRecord* ResolveRootListIndex(CVnDataSource* source, int dataId, int storedIndex) {
  CVnRecord* root = source ? source->GetRunRecord() : nullptr;
  if (!root || storedIndex < 0) return nullptr;
  CVnRecordList* list = root->GetChildList(dataId);
  return list ? list->GetRecordAt(storedIndex) : nullptr;
}
