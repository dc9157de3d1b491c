/*
 * Registers the load-case list and gives neutral answers: the self-weight operations report 0, for
 * no self-weight case.
 */
#include "beam/statics/LasterKBList.h"

IMPLEMENT_SERIAL(CLasterKBList, CVnRecordList, VERSIONABLE_SCHEMA | 510)

CLasterKBList::CLasterKBList() = default;
CLasterKBList::~CLasterKBList() = default;

int CLasterKBList::RecomputeSelfWeight() { return 0; }
int CLasterKBList::UpdateSelfWeight(CTGeomVnRec*) { return 0; }
int CLasterKBList::UpdateSelfWeightForBar(CStavVnElem*) { return 0; }
int CLasterKBList::SetSelfWeightBar(CStavVnElem*, BOOL) { return 0; }
// 1 lets the deletion of the span go on, as 0 would cancel it.
int CLasterKBList::ConfirmSpanDeletion(CStavVnElem*) { return 1; }
