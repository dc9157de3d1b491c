/*
 * Binds a single load case as the source of a one-row grid, found by index or handed over
 * directly. All ways of binding meet in BindLoadCase, which sets the source and defines the
 * columns the first time.
 */
#include "beam/statics/grids/LastKBInfo.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/loads/LastKBRec.h"
#include "framework/data/VnRecordList.h"

IMPLEMENT_DYNCREATE(CLastKBInfo, CVnSpreadInfo)

CLastKBInfo::CLastKBInfo() = default;
CLastKBInfo::~CLastKBInfo() = default;

void CLastKBInfo::Init(CVnDataSource* owner) { BindLoadCaseAt(owner, 0); }

void CLastKBInfo::BindLoadCase(CVnRecord* loadCase) {
  // Takes the owner from the load case's own run record when no earlier call has set one.
  if (loadCase && !GetOwner()) CVnSpreadInfo::Init(loadCase->GetRunRecord());
  SetSource(loadCase);
  if (GetColumnCount() == 0) {
    SetColumn(0, CLastKBRec::kColName, -1, nullptr);
    SetColumn(1, CLastKBRec::kColDurationClass, -1, nullptr);
  }
}

void CLastKBInfo::BindLoadCaseAt(CVnDataSource* root, int index) {
  if (root && !GetOwner()) CVnSpreadInfo::Init(root);
  CVnRecordList* loadCases = GetRunRecordList(root, BeamListIds::kLoadCases);
  BindLoadCase(loadCases ? loadCases->GetRecordAt(index) : nullptr);
}

BOOL CLastKBInfo::IsNameUnchanged() {
  auto* loadCase = dynamic_cast<CVnRecord*>(GetSource());
  if (!loadCase) return FALSE;
  // Compares texts only, so a default name typed by hand also counts as unchanged.
  return loadCase->GetString(CLastKBRec::kColName) == loadCase->GetColumnDefaultText(CLastKBRec::kColName);
}
