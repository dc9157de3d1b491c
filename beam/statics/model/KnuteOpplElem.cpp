/*
 * Extends a node's result handling to the forces of a support. Its three lists, per load case, per
 * combination and for the extremes, are made in InitNew and follow the load cases and combinations
 * as these are added and removed. The arithmetic methods let the node base work first, then look
 * up the matching force records, check their class and hand the sum or comparison on to them; a
 * missing record gives FALSE. The lookups start from remembered places, so a search also updates
 * state for the next one.
 */
#include "beam/statics/model/KnuteOpplElem.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/model/RecordOfKind.h"
#include "beam/statics/model/VnTverrElem.h"
#include "beam/statics/results/OpplExtKreftRec.h"
#include "beam/statics/results/OpplKKreftRec.h"
#include "beam/statics/results/OpplLKreftRec.h"
#include "framework/data/VnRecordList.h"

IMPLEMENT_SERIAL(CKnuteOpplElem, CKnuteVnElem, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CKnuteOpplElem)

CKnuteOpplElem::CKnuteOpplElem() = default;
CKnuteOpplElem::~CKnuteOpplElem() = default;

void CKnuteOpplElem::OnAttached(BOOL loadingOrUndoing) {
  // A support that comes back through loading or undoing gets no new extremes records here. For a
  // new one the list is filled before the base does its own attach work, and only when a load-case
  // list can be reached.
  if (!loadingOrUndoing && GetBeamList(this, BeamListIds::kLoadCases)) FillList(m_pReactionExtremes, 2);
  CKnuteVnElem::OnAttached(loadingOrUndoing);
}

void CKnuteOpplElem::InitNew() {
  CKnuteVnElem::InitNew();
  m_pReactions = MakeList(kReactionsPerLoadCase);
  m_pCombinationReactions = MakeList(kReactionsPerCombination);
  m_pReactionExtremes = MakeList(kReactionExtremes);
}

std::unique_ptr<CVnRecord> CKnuteOpplElem::CreateListRecord(CVnRecordList* list, int type, int column) {
  // The list that asks decides the class of the record, so that the casts in the arithmetic
  // methods below find the class they expect.
  switch (GetChildListId(list)) {
    case kReactionsPerLoadCase:
      return std::make_unique<COpplLKreftRec>();
    case kReactionsPerCombination:
      return std::make_unique<COpplKKreftRec>();
    case kReactionExtremes:
      return std::make_unique<COpplExtKreftRec>();
    default:
      return CKnuteVnElem::CreateListRecord(list, type, column);
  }
}

CVnRecordList** CKnuteOpplElem::GetListMember(int dataId) {
  switch (dataId) {
    case kReactionsPerLoadCase:
      return &m_pReactions;
    case kReactionsPerCombination:
      return &m_pCombinationReactions;
    case kReactionExtremes:
      return &m_pReactionExtremes;
    default:
      return CKnuteVnElem::GetListMember(dataId);
  }
}

CVnRecordList* CKnuteOpplElem::GetChildList(int dataId) {
  CVnRecordList** member = GetListMember(dataId);
  // A list that has not been made yet falls through to the base lookup instead of being returned
  // as null from here.
  return member && *member ? *member : CKnuteVnElem::GetChildList(dataId);
}

int CKnuteOpplElem::GetChildListId(CVnRecordList* list) {
  for (int id : {kReactionsPerLoadCase, kReactionsPerCombination, kReactionExtremes}) {
    // The three ids have a member address in GetListMember, so the result can be dereferenced. The
    // null test on the list comes first, or a null argument would match a member that is still
    // null.
    if (list && *GetListMember(id) == list) return id;
  }
  return CKnuteVnElem::GetChildListId(list);
}

void CKnuteOpplElem::AddLoadCase(CVnRecord* loadCase, int index) {
  CKnuteVnElem::AddLoadCase(loadCase, index);
  InsertReferenceRecord(m_pReactions, loadCase, index);
}

void CKnuteOpplElem::RemoveLoadCase(CVnRecord* loadCase, int index) {
  CKnuteVnElem::RemoveLoadCase(loadCase, index);
  RemoveReferenceRecord(m_pReactions, loadCase, index);
}

void CKnuteOpplElem::RemoveAllLoadCases() {
  CKnuteVnElem::RemoveAllLoadCases();
  if (m_pReactions && m_pReactions->GetRecordCount()) m_pReactions->RemoveAll(0, nullptr);
}

void CKnuteOpplElem::AddCombination(CVnRecord* combination, int index) {
  CKnuteVnElem::AddCombination(combination, index);
  InsertReferenceRecord(m_pCombinationReactions, combination, index);
}

void CKnuteOpplElem::RemoveCombination(CVnRecord* combination, int index) {
  CKnuteVnElem::RemoveCombination(combination, index);
  // The index is passed on only when no combination is given; otherwise -1 goes in its place.
  // RemoveLoadCase differs here and passes both.
  RemoveReferenceRecord(m_pCombinationReactions, combination, combination ? -1 : index);
}

void CKnuteOpplElem::RemoveAllCombinations() {
  CKnuteVnElem::RemoveAllCombinations();
  if (m_pCombinationReactions && m_pCombinationReactions->GetRecordCount())
    m_pCombinationReactions->RemoveAll(0, nullptr);
}

CVnRecord* CKnuteOpplElem::FindLoadCaseReaction(CVnRecord* loadCase) {
  return FindRecordNearPlace(m_pReactions, loadCase, m_nReactionPlace);
}

CVnRecord* CKnuteOpplElem::FindCombinationReaction(CVnRecord* combination) {
  return FindRecordNearPlace(m_pCombinationReactions, combination, m_nCombinationReactionPlace);
}

CVnRecord* CKnuteOpplElem::GetReactionExtremes(int index) {
  // A negative index gives no record here; the upper end is left to GetRecordAt.
  return m_pReactionExtremes && index >= 0 ? m_pReactionExtremes->GetRecordAt(index) : nullptr;
}

BOOL CKnuteOpplElem::ResetCombination(CVnRecord* combination, int index) {
  // The base's result is not used: the support forces are reset even if the node's own reset
  // reports a failure.
  CKnuteVnElem::ResetCombination(combination, index);
  // A negative index means the combination's own record, 0 or more one of the extremes records.
  // Both meet the same class check, so an extremes record has to pass as a COpplKKreftRec to be
  // reset.
  CVnRecord* record = index < 0 ? FindCombinationReaction(combination) : GetReactionExtremes(index);
  auto* reaction = RecordOfKind<COpplKKreftRec>(record);
  if (!reaction) return FALSE;
  reaction->Reset();
  return TRUE;
}

BOOL CKnuteOpplElem::AddCombinationResults(CVnRecord* target, CVnRecord* source, double factor) {
  // A FALSE from the base ends the call before the support forces are touched. A FALSE from
  // further down comes after the base has done its part, so it does not mean that nothing changed.
  if (!CKnuteVnElem::AddCombinationResults(target, source, factor)) return FALSE;
  auto* mine = RecordOfKind<COpplKKreftRec>(FindCombinationReaction(target));
  auto* theirs = RecordOfKind<COpplKKreftRec>(
      FindRecordNearPlace(m_pCombinationReactions, source, m_nOtherReactionPlace));
  return mine && theirs ? mine->AddCombinationResults(theirs, factor) : FALSE;
}

BOOL CKnuteOpplElem::AddLoadCaseResults(CVnRecord* combination, CVnRecord* loadCase, int mode,
                                        double factor) {
  if (!CKnuteVnElem::AddLoadCaseResults(combination, loadCase, mode, factor)) return FALSE;
  auto* mine = RecordOfKind<COpplKKreftRec>(FindCombinationReaction(combination));
  auto* load = RecordOfKind<COpplLKreftRec>(FindLoadCaseReaction(loadCase));
  return mine && load ? mine->AddLoadCaseResults(load, mode, factor) : FALSE;
}

BOOL CKnuteOpplElem::CombineWorkingCombination(CVnRecord* combination, CVnRecord* working, CVnRecord* row,
                                               int mode) {
  if (!CKnuteVnElem::CombineWorkingCombination(combination, working, row, mode)) return FALSE;
  auto* mine = RecordOfKind<COpplKKreftRec>(FindCombinationReaction(combination));
  auto* theirs = RecordOfKind<COpplKKreftRec>(
      FindRecordNearPlace(m_pCombinationReactions, working, m_nOtherReactionPlace));
  // The mode goes to the base only; the support forces are combined by the row alone, and
  // CombineLoadCase does the same.
  return mine && theirs ? mine->CombineWorkingCombination(theirs, row) : FALSE;
}

BOOL CKnuteOpplElem::CombineLoadCase(CVnRecord* combination, CVnRecord* loadCase, CVnRecord* row, int mode) {
  if (!CKnuteVnElem::CombineLoadCase(combination, loadCase, row, mode)) return FALSE;
  auto* mine = RecordOfKind<COpplKKreftRec>(FindCombinationReaction(combination));
  auto* load = RecordOfKind<COpplLKreftRec>(FindLoadCaseReaction(loadCase));
  return mine && load ? mine->CombineLoadCase(load, row) : FALSE;
}

BOOL CKnuteOpplElem::UpdateExtremes(int index, CVnRecord* combination) {
  if (!CKnuteVnElem::UpdateExtremes(index, combination)) return FALSE;
  // The index is the one ResetCombination takes for the same record, so a pass can clear the
  // extremes with it and then feed in the combinations one by one.
  auto* extremes = RecordOfKind<COpplExtKreftRec>(GetReactionExtremes(index));
  auto* mine = RecordOfKind<COpplKKreftRec>(FindCombinationReaction(combination));
  return extremes && mine ? extremes->TakeExtremes(mine) : FALSE;
}

void CKnuteOpplElem::PrepareReactions(CVnRecord* loadCase) {
  // A load case without a support-force record is passed over silently.
  if (auto* record = RecordOfKind<COpplLKreftRec>(FindLoadCaseReaction(loadCase))) record->Reset();
}
