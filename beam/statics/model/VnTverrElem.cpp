#include "beam/statics/model/VnTverrElem.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/model/AppAdministrator.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/VnEndKreftRec.h"
#include "beam/statics/results/GenForskyRec.h"
#include "beam/statics/results/TExtrBDSnittRec.h"
#include "beam/statics/results/TKapSnittRec.h"
#include "beam/statics/results/TKombSnittRec.h"
#include "beam/statics/results/TLastSnittRec.h"
#include "beam/statics/results/TRisSnittRec.h"
#include "beam/statics/results/TverrForskyExtKBRec.h"
#include "framework/data/VnDataExchange.h"
#include "framework/data/VnRecordList.h"

IMPLEMENT_SERIAL(CVnTverrElem, CAdministeredVnElem, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CVnTverrElem)

// --- Helpers of the reference lists ----------------------------------------------------------

CVnRecord* FindRecordByReference(CVnRecordList* list, const CVnRecord* target, int hint) {
  if (!list || !target) return nullptr;
  if (hint >= 0 && hint < list->GetRecordCount()) {
    CVnRecord* record = list->GetRecordAt(hint);
    if (record && record->GetPointer(0) == target) return record;
  }
  POSITION position = list->GetHeadPosition();
  while (position) {
    CVnRecord* record = list->GetNext(position);
    if (record->GetPointer(0) == target) return record;
  }
  return nullptr;
}

CVnRecord* InsertReferenceRecord(CVnRecordList* list, CVnRecord* target, int index) {
  if (!list) return nullptr;
  POSITION position = index >= 0 && index < list->GetRecordCount()
                          ? list->InsertBeforeIndex(index, nullptr, 0, nullptr)
                          : list->AddTail(nullptr, 0, nullptr);
  CVnRecord* record = list->GetAt(position);
  if (record) record->SetPointer(target, 0);
  return record;
}

void RemoveReferenceRecord(CVnRecordList* list, const CVnRecord* target, int index) {
  if (!list) return;
  if (index < 0) {
    CVnRecord* record = FindRecordByReference(list, target, -1);
    if (record) list->RemoveRecordAt(list->IndexOf(record), 0, nullptr);
  } else if (index < list->GetRecordCount()) {
    list->RemoveRecordAt(index, 0, nullptr);
  }
}

void FillList(CVnRecordList* list, int count) {
  if (!list) return;
  while (list->GetRecordCount() < count) {
    if (!list->AddTail(nullptr, 0, nullptr)) break;
  }
}

namespace {

int IndexHint(const CVnRecord* record) { return record ? record->GetIndex() : -1; }

BOOL IsServiceability(int type) { return type == 1 || type == 8; }

}  // namespace

// --- CVnTverrElem -------------------------------------------------------------------------------

CVnTverrElem::CVnTverrElem() : CAdministeredVnElem(BeamListIds::kSections) {}
CVnTverrElem::~CVnTverrElem() = default;

void CVnTverrElem::DefineColumns(CVnDataExchange& ex) {
  CAdministeredVnElem::DefineColumns(ex);
  SetClassChangeFlags(ex, 0);
  DeclareFloatColumn(ex, &m_fPosition, kColPosition, 0, 0, "%.0f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  DeclareBoolColumn(ex, &m_bShown, kColShown, 0, 0, FALSE);
  DeclareIntColumn(ex, &m_nKind, kColKind, 0x100, 0, nullptr, 0, 0, 0, 0, 0);
  DeclarePointerColumn(ex, &m_geometry, kColGeometry, 0);
  if (m_pAdministrator) m_pAdministrator->DeclareColumns(this, ex);
}

void CVnTverrElem::InitNew() {
  CAdministeredVnElem::InitNew();
  m_pCapacity = MakeList(kCapacity, FALSE);
  m_pFurther = MakeList(kFurtherResults, FALSE);
  m_pLoadCases = MakeList(kLoadCaseResults);
  m_pCombinations = MakeList(kCombinationResults);
  m_pExtremes = MakeList(kExtremes);
  m_pDisplacements = MakeList(kDisplacements);
  m_pDisplacementExtremes = MakeList(kDisplacementExtremes);
  m_pStatics = MakeList(kStatics);
}

void CVnTverrElem::OnAttached(BOOL loadingOrUndoing) {
  if (!loadingOrUndoing && m_nKind != m_nDefaultKind) m_nKind = m_nDefaultKind;
  if (m_pAdministrator) m_pAdministrator->OnRecordAttached(this, loadingOrUndoing);
  CVnRecordList* loadCases = GetBeamList(this, BeamListIds::kLoadCases);
  if (!loadingOrUndoing && loadCases) {
    for (POSITION p = loadCases->GetHeadPosition(); p;) AddLoadCase(loadCases->GetNext(p), -1);
    if (CVnRecordList* combinations = GetBeamList(this, BeamListIds::kCombinations)) {
      for (POSITION p = combinations->GetHeadPosition(); p;) AddCombination(combinations->GetNext(p), -1);
    }
    FillList(m_pExtremes, 2);
    FillList(m_pDisplacementExtremes, 1);
  }
  CAdministeredVnElem::OnAttached(loadingOrUndoing);
}

std::unique_ptr<CVnRecord> CVnTverrElem::CreateElementRecord(int dataId) {
  switch (dataId) {
    case kCapacity:
      return std::make_unique<CTKapSnittRec>();
    case kFurtherResults:
      return std::make_unique<CTRisSnittRec>();
    case kLoadCaseResults:
      return std::make_unique<CTLastSnittRec>();
    case kCombinationResults:
      return std::make_unique<CTKombSnittRec>();
    case kExtremes:
      return std::make_unique<CTExtrBDSnittRec>();
    case kDisplacements:
    case kDisplacementExtremes:
      return std::make_unique<CGenForskyRec>();
    default:
      return nullptr;
  }
}

CVnRecordList** CVnTverrElem::GetListMember(int dataId) {
  switch (dataId) {
    case kCapacity:
      return &m_pCapacity;
    case kFurtherResults:
      return &m_pFurther;
    case kLoadCaseResults:
      return &m_pLoadCases;
    case kCombinationResults:
      return &m_pCombinations;
    case kExtremes:
      return &m_pExtremes;
    case kDisplacements:
      return &m_pDisplacements;
    case kDisplacementExtremes:
      return &m_pDisplacementExtremes;
    case kStatics:
      return &m_pStatics;
    default:
      return nullptr;
  }
}

int CVnTverrElem::GetChildListId(CVnRecordList* list) {
  return FindChildListId(list, {kCapacity, kFurtherResults, kLoadCaseResults, kCombinationResults, kExtremes,
                                kDisplacements, kDisplacementExtremes, kStatics});
}

void CVnTverrElem::CopyFrom(CVnRecord* other) {
  CAdministeredVnElem::CopyFrom(other);
  CopyValues(other, -1, FALSE);
  CopySubList(other, m_pLoadCases);
  CopySubList(other, m_pCombinations);
  CopySubList(other, m_pExtremes);
  CopySubList(other, m_pDisplacements);
  CopySubList(other, m_pDisplacementExtremes);
  CopySubList(other, m_pStatics);
}

CVnRecord* CVnTverrElem::ResolvePointer(int column, int storedIndex) {
  if (column == kColGeometry)
    return ResolveRootListIndex(this, BeamListIds::kGeometries, storedIndex < 0 ? 0 : storedIndex);
  return CAdministeredVnElem::ResolvePointer(column, storedIndex);
}

DWORD CVnTverrElem::GetViewCalcFlags(CVnChangeView* link) {
  return m_pAdministrator ? m_pAdministrator->GetCalcFlags(this)
                          : CAdministeredVnElem::GetViewCalcFlags(link);
}

// --- Operations of section points ------------------------------------------------------------

CStavVnElem* CVnTverrElem::GetSpan() { return dynamic_cast<CStavVnElem*>(GetParentRecord()); }

double CVnTverrElem::GetLocalValue() { return 0.0; }

void CVnTverrElem::AddLoadCase(CVnRecord* loadCase, int index) {
  InsertReferenceRecord(m_pLoadCases, loadCase, index);
}

void CVnTverrElem::RemoveLoadCase(CVnRecord* loadCase, int index) {
  RemoveReferenceRecord(m_pLoadCases, loadCase, index);
}

void CVnTverrElem::RemoveAllLoadCases() {
  if (m_pLoadCases && m_pLoadCases->GetRecordCount()) m_pLoadCases->RemoveAll(0, nullptr);
}

void CVnTverrElem::AddCombination(CVnRecord* combination, int index) {
  if (!combination) return;
  const int type = combination->GetInt(CKombVnRec::kColType);
  if (type == -2) return;
  InsertReferenceRecord(m_pCombinations, combination, index);
  if (IsServiceability(type) && !FindRecordByReference(m_pDisplacements, combination))
    InsertReferenceRecord(m_pDisplacements, combination, -1);
}

void CVnTverrElem::CombinationTypeChanged(CVnRecord* combination, int type, int index) {
  if (!combination && m_pCombinations) {
    CVnRecord* record = m_pCombinations->GetRecordAt(index);
    combination = record ? record->GetPointer(CTKombSnittRec::kColReference) : nullptr;
  }
  if (!combination) return;
  if (IsServiceability(type)) {
    if (!FindRecordByReference(m_pDisplacements, combination))
      InsertReferenceRecord(m_pDisplacements, combination, -1);
  } else {
    RemoveReferenceRecord(m_pDisplacements, combination, -1);
  }
}

void CVnTverrElem::RemoveCombination(CVnRecord* combination, int index) {
  if (!combination && m_pCombinations && index >= 0) {
    CVnRecord* record = m_pCombinations->GetRecordAt(index);
    combination = record ? record->GetPointer(CTKombSnittRec::kColReference) : nullptr;
  }
  RemoveReferenceRecord(m_pCombinations, combination, combination ? -1 : index);
  // The displacement record goes whatever the combination's type now is.
  if (combination) RemoveReferenceRecord(m_pDisplacements, combination, -1);
}

void CVnTverrElem::RemoveAllCombinations() {
  if (m_pCombinations && m_pCombinations->GetRecordCount()) m_pCombinations->RemoveAll(0, nullptr);
  if (m_pDisplacements && m_pDisplacements->GetRecordCount()) m_pDisplacements->RemoveAll(0, nullptr);
}

CVnRecord* CVnTverrElem::FindCombinationRecord(CVnRecord* combination) {
  return FindRecordByReference(m_pCombinations, combination, IndexHint(combination));
}

CVnRecord* CVnTverrElem::FindLoadCaseRecord(CVnRecord* loadCase) {
  return FindRecordByReference(m_pLoadCases, loadCase, IndexHint(loadCase));
}

CVnRecord* CVnTverrElem::GetExtremesRecord(int index) {
  return m_pExtremes && index >= 0 ? m_pExtremes->GetRecordAt(index) : nullptr;
}

CVnRecord* CVnTverrElem::GetDisplacementExtremes() {
  return m_pDisplacementExtremes ? m_pDisplacementExtremes->GetRecordAt(0) : nullptr;
}

BOOL CVnTverrElem::AddCombinationResults(CVnRecord* target, CVnRecord* source, double factor) {
  auto* mine = dynamic_cast<CTKombSnittRec*>(FindCombinationRecord(target));
  auto* theirs = dynamic_cast<CTKombSnittRec*>(FindCombinationRecord(source));
  return mine && theirs ? mine->AddCombinationResults(theirs, factor) : 0;
}

BOOL CVnTverrElem::AddLoadCaseResults(CVnRecord* combination, CVnRecord* loadCase, int mode, double factor) {
  auto* mine = dynamic_cast<CTKombSnittRec*>(FindCombinationRecord(combination));
  auto* load = dynamic_cast<CTLastSnittRec*>(FindLoadCaseRecord(loadCase));
  return mine && load ? mine->AddLoadCaseResults(load, mode, factor) : 0;
}

BOOL CVnTverrElem::CombineWorkingCombination(CVnRecord* combination, CVnRecord* working, CVnRecord* row,
                                             int) {
  auto* mine = dynamic_cast<CTKombSnittRec*>(FindCombinationRecord(combination));
  auto* theirs = dynamic_cast<CTKombSnittRec*>(FindCombinationRecord(working));
  return mine && theirs ? mine->CombineWorkingCombination(theirs, row) : 0;
}

BOOL CVnTverrElem::CombineLoadCase(CVnRecord* combination, CVnRecord* loadCase, CVnRecord* row, int) {
  auto* mine = dynamic_cast<CTKombSnittRec*>(FindCombinationRecord(combination));
  auto* load = dynamic_cast<CTLastSnittRec*>(FindLoadCaseRecord(loadCase));
  return mine && load ? mine->CombineLoadCase(load, row) : 0;
}

BOOL CVnTverrElem::UpdateExtremes(int index, CVnRecord* combination) {
  auto* extremes = dynamic_cast<CTExtrBDSnittRec*>(GetExtremesRecord(index));
  auto* mine = dynamic_cast<CTKombSnittRec*>(FindCombinationRecord(combination));
  return extremes && mine ? extremes->TakeExtremes(mine) : 0;
}

BOOL CVnTverrElem::PrepareCombination(CVnRecord* combination, int reset) {
  auto* mine = dynamic_cast<CTKombSnittRec*>(FindCombinationRecord(combination));
  return mine ? mine->PrepareResults(reset) : 0;
}

BOOL CVnTverrElem::FinishCombination(CVnRecord* combination, int argument) {
  auto* mine = dynamic_cast<CTKombSnittRec*>(FindCombinationRecord(combination));
  return mine ? mine->FinishResults(argument) : 0;
}

BOOL CVnTverrElem::QueryCombination(CVnRecord* combination, int) {
  return FindCombinationRecord(combination) ? TRUE : 0;
}

BOOL CVnTverrElem::PrepareStresses(CVnRecord*, CVnRecord*) { return TRUE; }
BOOL CVnTverrElem::CheckSection(CVnRecord*, CVnRecord*) { return TRUE; }
BOOL CVnTverrElem::CapacityQuery(int) { return TRUE; }

// --- Other operations ----------------------------------------------------------------------------

CVnRecord* CVnTverrElem::GetStatikkObject() { return m_pStatics ? m_pStatics->GetRecordAt(0) : nullptr; }

CVnRecord* CVnTverrElem::GetResult(double& x, CVnRecord* combination, int index) {
  x = m_fPosition;
  return index < 0 ? FindCombinationRecord(combination) : GetExtremesRecord(index);
}

CVnRecord* CVnTverrElem::GetLoadCaseResult(double& x, CVnRecord* loadCase) {
  x = m_fPosition;
  return FindLoadCaseRecord(loadCase);
}

void CVnTverrElem::ApplyEndForces(CVnEndKreftRec* endForces, CVnRecord* loadCase) {
  if (auto* record = dynamic_cast<CTLastSnittRec*>(FindLoadCaseRecord(loadCase)))
    record->AddEndForceEffect(endForces, m_fPosition);
}

void CVnTverrElem::PrepareLoadCase(CVnRecord* loadCase) {
  if (auto* record = dynamic_cast<CTLastSnittRec*>(FindLoadCaseRecord(loadCase))) record->Reset();
}

void CVnTverrElem::ResetCombination(CVnRecord* combination, int index) {
  CVnRecord* record = combination ? FindCombinationRecord(combination) : GetExtremesRecord(index);
  if (auto* result = dynamic_cast<CTKombSnittRec*>(record)) result->Reset();
}

BOOL CVnTverrElem::GetNextPosition(double& x, double& next) {
  x = m_fPosition;
  CVnRecordList* list = GetOwnerList();
  const int index = list ? list->IndexOf(this) : -1;
  CVnRecord* following = list && index >= 0 ? list->GetRecordAt(index + 1) : nullptr;
  if (!following) return FALSE;
  next = following->GetFloat(kColPosition);
  return TRUE;
}

CVnRecord* CVnTverrElem::GetDisplacementRecord(CVnRecord* combination) {
  return m_pDisplacements ? FindRecordByReference(m_pDisplacements, combination) : nullptr;
}
