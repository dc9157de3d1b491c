/*
 * Presents the rows of one load combination as a grid in which the load case is shown and typed by
 * name. SetCombination comes first: it points the source at the combination's rows and keeps the
 * combination, whose kind the locking consults later. Text in column 0 goes through the overrides
 * here, while the other columns take the base class path.
 */
#include "beam/statics/grids/EnkKombKBInfo.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/TekKjoringRec.h"
#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/loads/LastVnRec.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "platform/base/MessageSink.h"
#include "platform/base/StringTable.h"

IMPLEMENT_DYNCREATE(CEnkKombKBInfo, CVnSpreadInfo)

namespace {

// "Lasttilfellet %1 finnes ikke."
constexpr UINT kUnknownLoadCase = 1199;

}  // namespace

CEnkKombKBInfo::CEnkKombKBInfo() = default;
CEnkKombKBInfo::~CEnkKombKBInfo() = default;

BOOL CEnkKombKBInfo::IsCellLocked(int gridColumn, int row) {
  // Column 0 is decided before the row is looked up, so a position past the last row stays open
  // for a load case name unless the description is read-only.
  if (gridColumn == 0) return m_bReadOnly;
  CVnDataSource* source = GetSource();
  CVnRecord* line = source && row >= 0 ? source->GetRecordAt(row) : nullptr;
  if (!line) return TRUE;
  const BOOL permanent = line->GetInt(CEnkKombVnRec::kColCriterion) == CEnkKombVnRec::kPermanent;
  switch (gridColumn) {
    case 4:
      return permanent;
    case 5:
    case 6: {
      auto* combination = dynamic_cast<CKombVnRec*>(m_pCombination);
      // Without a combination of the expected class the kind falls back to ultimate, which keeps
      // columns 5 and 6 locked.
      const CombinationKind kind = combination ? combination->GetKind() : CombinationKind::kUltimate;
      return permanent || !IsServiceability(kind);
    }
    default:
      return CVnSpreadInfo::IsCellLocked(gridColumn, row);
  }
}

BOOL CEnkKombKBInfo::GetCellString(std::string& value, int gridColumn, int row) {
  if (gridColumn != 0) return CVnSpreadInfo::GetCellString(value, gridColumn, row);
  CVnDataSource* source = GetSource();
  CVnRecord* line = source && row >= 0 ? source->GetRecordAt(row) : nullptr;
  if (!line) return FALSE;
  CVnRecord* loadCase = line->GetPointer(CEnkKombVnRec::kColLoadCase);
  // A row without a load case reads as empty text and still succeeds; only a missing row gives
  // FALSE.
  value = loadCase ? loadCase->GetString(CLastVnRec::kColName) : std::string();
  return TRUE;
}

BOOL CEnkKombKBInfo::SetCellString(const std::string& value, DWORD flags, CObject* sender, int gridColumn,
                                   int row) {
  if (gridColumn != 0) return CVnSpreadInfo::SetCellString(value, flags, sender, gridColumn, row);
  CVnDataSource* source = GetSource();
  CVnRecord* line = source && row >= 0 ? source->GetRecordAt(row) : nullptr;
  CVnRecordList* cases = GetColumnList(0);
  if (!line || !cases) return FALSE;
  // Empty text skips the search and meets the same refusal as an unknown name, so blanking the
  // cell does not clear the load case.
  POSITION found = value.empty() ? nullptr : cases->FindPositionByText(CLastVnRec::kColName, value);
  CVnRecord* loadCase = found ? cases->GetAt(found) : nullptr;
  if (!loadCase) {
    MessageBox(FormatString(kUnknownLoadCase, {value}), MB_OK | MB_ICONERROR);
    return FALSE;
  }
  return line->EditPointer(loadCase, flags, sender, CEnkKombVnRec::kColLoadCase);
}

void CEnkKombKBInfo::SetCombination(CVnDocument* document, CVnRecord* combination, BOOL readOnly) {
  m_bReadOnly = readOnly;
  m_pCombination = combination;
  CVnRecord* root = combination ? combination->GetRunRecord() : nullptr;
  if (!root) {
    // With no combination the run record comes from the document, so the columns can be set up
    // even though the source is null.
    auto* zeb = dynamic_cast<CZebDocument*>(document);
    root = zeb ? zeb->GetRunRecord() : nullptr;
  }
  if (root && !GetOwner()) CVnSpreadInfo::Init(root);
  auto* owner = dynamic_cast<CKombVnRec*>(combination);
  SetSource(owner ? owner->GetRows() : nullptr);
  CTekKjoringRec* run = AsBeamRunRecord(root);
  // The load-case column needs the run record's list, so a call without a beam run record leaves
  // the columns for a later call.
  if (GetColumnCount() == 0 && run) {
    SetColumn(0, CEnkKombVnRec::kColLoadCase, -2, run->GetChildList(BeamListIds::kLoadCases));
    for (int column = 1; column <= 6; ++column) SetColumn(column, column, -1, nullptr);
  }
}
