#include "beam/statics/grids/EnkKombKBInfo.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/TekKjoringRec.h"
#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/combinations/KombVnRec.h"
#include "framework/data/ZebDocument.h"

IMPLEMENT_DYNCREATE(CEnkKombKBInfo, CVnSpreadInfo)

CEnkKombKBInfo::CEnkKombKBInfo() = default;
CEnkKombKBInfo::~CEnkKombKBInfo() = default;

BOOL CEnkKombKBInfo::IsCellLocked(int gridColumn, int row) {
  if (m_bReadOnly && gridColumn == 0) return TRUE;
  return CVnSpreadInfo::IsCellLocked(gridColumn, row);
}

void CEnkKombKBInfo::SetCombination(CVnDocument* document, CVnRecord* combination, BOOL readOnly) {
  m_bReadOnly = readOnly;
  CVnRecord* root = combination ? combination->GetRunRecord() : nullptr;
  if (!root) {
    auto* zeb = dynamic_cast<CZebDocument*>(document);
    root = zeb ? zeb->GetRunRecord() : nullptr;
  }
  if (root && !GetOwner()) CVnSpreadInfo::Init(root);
  auto* owner = dynamic_cast<CKombVnRec*>(combination);
  SetSource(owner ? owner->GetRows() : nullptr);
  CTekKjoringRec* run = AsBeamRunRecord(root);
  if (GetColumnCount() == 0 && run) {
    SetColumn(0, CEnkKombVnRec::kColLoadCase, -2, run->GetChildList(BeamListIds::kLoadCases));
    for (int column = 1; column <= 6; ++column) SetColumn(column, column, -1, nullptr);
  }
}
