/*
 * Looks up the result records of one section point and binds their columns to the dialog's fields.
 * InitDialogData gets the records from GetValuesRecord and GetDisplacementRecord, which choose a
 * list and a row by the mode and leave the search to FindRecord. The bindings run through two grid
 * descriptions kept as members, since the form data is handed plain pointers to them. The span
 * number is written straight to its control in OnInitDialog.
 */
#include "beam/ui/dialogs/MinMaxDialog.h"

#include <string>

#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamModel.h"
#include "beam/statics/combinations/KombinasjonerKBList.h"
#include "beam/statics/model/VnTverrElem.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/VnSpreadInfo.h"

IMPLEMENT_DYNAMIC(CMinMaxDialog, CBjelkeDialog)

namespace {

// Columns of the section-force records (lists 134 and 141) and of the
// displacement records (144 and 147).
constexpr int kColMinMoment = 1;
// The order of the pairs differs: the moment has its minimum first (1, then 4), the shear force
// its maximum first (7, then 10).
constexpr int kColMaxMoment = 4;
constexpr int kColMaxShear = 7;
constexpr int kColMinShear = 10;
constexpr int kColMinDisplacement = 1;
constexpr int kColMaxDisplacement = 2;

}  // namespace

CMinMaxDialog::CMinMaxDialog(CVnTverrElem* pPoint, int spanIndex, int mode, CVnRecord* pCombination,
                             UINT nIDTemplate, CWnd* pParentWnd)
    : CBjelkeDialog(nIDTemplate, FALSE, pParentWnd),
      m_pPoint(pPoint),
      m_nSpanIndex(spanIndex),
      m_nMode(mode),
      m_pCombination(pCombination) {}

// The descriptions go while the base dialog still stands. The destructor is defined here because
// unique_ptr needs the complete CVnSpreadInfo to delete it.
CMinMaxDialog::~CMinMaxDialog() {
  m_pValues.reset();
  m_pDisplacements.reset();
}

// The statics object is asked only when the point has no such list at all; a row missing from the
// point's own list is not searched for there. A negative row gives null before a list is touched.
CVnRecord* CMinMaxDialog::FindRecord(int listId, int row) const {
  if (!m_pPoint || row < 0) return nullptr;
  CVnRecordList* list = m_pPoint->GetChildList(listId);
  if (!list) {
    if (CVnRecord* statics = m_pPoint->GetStatikkObject()) list = statics->GetChildList(listId);
  }
  return list ? list->GetRecordAt(row) : nullptr;
}

CVnRecord* CMinMaxDialog::GetValuesRecord() const {
  // The mode doubles as the row: 0 takes the first extremes record, 1 the second.
  if (m_nMode != -1) return FindRecord(CVnTverrElem::kExtremes, m_nMode);
  CBeamModel* model = GetBeamModel(m_pPoint);
  auto* list =
      model ? dynamic_cast<CKombinasjonerKBList*>(model->GetModelList(BeamListIds::kCombinations)) : nullptr;
  return list && m_pCombination
             ? FindRecord(CVnTverrElem::kCombinationResults, list->IndexOfCalculated(m_pCombination))
             : nullptr;
}

CVnRecord* CMinMaxDialog::GetDisplacementRecord() const {
  // Both extremes modes share row 0 here, unlike the section forces.
  if (m_nMode != -1) return FindRecord(CVnTverrElem::kDisplacementExtremes, 0);
  CBeamModel* model = GetBeamModel(m_pPoint);
  auto* list =
      model ? dynamic_cast<CKombinasjonerKBList*>(model->GetModelList(BeamListIds::kCombinations)) : nullptr;
  // The row comes from IndexOfServiceability, not IndexOfCalculated, so one combination need not
  // have the same row for forces and displacements.
  return list && m_pCombination
             ? FindRecord(CVnTverrElem::kDisplacements, list->IndexOfServiceability(m_pCombination))
             : nullptr;
}

void CMinMaxDialog::InitDialogData() {
  if (!m_pPoint) return;
  // The section forces with the point's place.
  m_pValues = std::make_unique<CVnSpreadInfo>();
  if (CVnRecord* values = GetValuesRecord()) {
    m_pValues->SetSource(values);
    m_pValues->SetColumn(0, kColMaxMoment, -1, nullptr);
    m_pValues->SetColumn(1, kColMinMoment, -1, nullptr);
    m_pValues->SetColumn(2, kColMaxShear, -1, nullptr);
    m_pValues->SetColumn(3, kColMinShear, -1, nullptr);
    m_formData.BindSpreadInfo(kMaxMoment, m_pValues.get(), 0);
    m_formData.BindSpreadInfo(kMinMoment, m_pValues.get(), 1);
    m_formData.BindSpreadInfo(kMaxShear, m_pValues.get(), 2);
    m_formData.BindSpreadInfo(kMinShear, m_pValues.get(), 3);
  } else {
    // Without a record the four force fields stay unbound, but the description still gets a
    // source, so that the position below can be bound.
    m_pValues->SetSource(m_pPoint);
  }
  // The position belongs to the point and not to the values record, hence a foreign column, placed
  // after columns 0 to 3.
  m_pValues->SetForeignColumn(4, CVnTverrElem::kColPosition, m_pPoint);
  m_formData.BindSpreadInfo(kPosition, m_pValues.get(), 4);
  m_pDisplacements = std::make_unique<CVnSpreadInfo>();
  if (CVnRecord* displacements = GetDisplacementRecord()) {
    m_pDisplacements->SetSource(displacements);
    m_pDisplacements->SetColumn(0, kColMaxDisplacement, -1, nullptr);
    m_pDisplacements->SetColumn(1, kColMinDisplacement, -1, nullptr);
    m_formData.BindSpreadInfo(kMaxDisplacement, m_pDisplacements.get(), 0);
    m_formData.BindSpreadInfo(kMinDisplacement, m_pDisplacements.get(), 1);
  }
}

BOOL CMinMaxDialog::OnInitDialog() {
  CBjelkeDialog::OnInitDialog();
  // The span's number is no record value.
  if (CWnd* number = GetDlgItem(kSpanNumber)) number->SetWindowText(std::to_string(m_nSpanIndex + 1));
  return TRUE;
}
