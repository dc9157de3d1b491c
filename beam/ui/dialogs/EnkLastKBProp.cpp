/*
 * Edits one load record, or several at once, through fields bound to m_info, with the span handled
 * apart from that binding. OnInitDialog shows the span as a number, BeforeCommit turns the typed
 * number into the index m_nSpan, and AfterCommit writes the matching pointer. Between the last two
 * the bound fields are committed with the type last. That commit can replace the load's record,
 * and OnReplaceSource then moves m_pRecord and m_info on to the new one. The type also decides
 * which fields are enabled and which are stored as zero.
 */
#include "beam/ui/dialogs/EnkLastKBProp.h"

#include <algorithm>
#include <string>

#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamModel.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/ui/sketches/HovedLastTegneInfo.h"
#include "framework/data/VnMessages.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnMessageData.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/controls/ListComboBox.h"
#include "framework/ui/controls/VnEdit.h"

IMPLEMENT_DYNAMIC(CEnkLastKBProp, CBjelkePropDialog)

BEGIN_MESSAGE_MAP(CEnkLastKBProp, CBjelkePropDialog)
ON_CONTROL(CBN_SELCHANGE, CEnkLastKBProp::kType, OnTypeChanged)
ON_MESSAGE(VNM_REPLACESOURCE, OnReplaceSource)
END_MESSAGE_MAP()

CEnkLastKBProp::CEnkLastKBProp(CVnRecord* pLoad, BOOL bMultiEdit, CWnd* pParentWnd)
    : CBjelkePropDialog(kDialogId, pLoad, bMultiEdit, pParentWnd) {
  SetHelpSource(std::make_shared<CHovedLastTegneInfo>());
}

CEnkLastKBProp::~CEnkLastKBProp() = default;

// Without a model or a span list the count is 0, which makes BeforeCommit choose no span.
int CEnkLastKBProp::GetSpanCount() const {
  CBeamModel* model = GetBeamModel(m_pRecord);
  CVnRecordList* spans = model ? model->GetModelList(BeamListIds::kSpans) : nullptr;
  return spans ? spans->GetRecordCount() : 0;
}

void CEnkLastKBProp::InitDialogData() {
  if (!m_pRecord) return;
  // Source and columns are in place before the controls are bound further down. Column 1 is left
  // out because the span field has no binding: its number is worked out from the span list.
  m_info.SetSource(m_pRecord);
  m_info.SetColumn(0, CEnkLastVnRec::kColType, -1, nullptr);
  m_info.SetColumn(2, CEnkLastVnRec::kColDistance, -1, nullptr);
  m_info.SetColumn(3, CEnkLastVnRec::kColExtent, -1, nullptr);
  m_info.SetColumn(4, CEnkLastVnRec::kColIntensity1, -1, nullptr);
  m_info.SetColumn(5, CEnkLastVnRec::kColIntensity2, -1, nullptr);
  if (auto* types = dynamic_cast<CListComboBox*>(m_formData.FindControl(kType))) {
    types->ClearItems();
    // The loop needs the type values to run without a gap from the uniform to the trapezoid load,
    // and their texts to lie in the same order from kTypeTextBase.
    for (int type = CEnkLastVnRec::kUniform; type <= CEnkLastVnRec::kTrapezoid; ++type)
      types->AddItemFromResource(type, CEnkLastVnRec::kTypeTextBase + static_cast<UINT>(type));
    types->SetOptionBit8(TRUE);
    types->FillList();
  }
  m_formData.BindSpreadInfo(kType, &m_info, 0);
  m_formData.BindSpreadInfo(kDistance, &m_info, 2);
  m_formData.BindSpreadInfo(kIntensity1, &m_info, 4);
  m_formData.BindSpreadInfo(kExtent, &m_info, 3);
  m_formData.BindSpreadInfo(kIntensity2, &m_info, 5);
  // The span number: an integer of at most three digits.
  if (auto* number = dynamic_cast<CVnEdit*>(m_formData.FindControl(kSpan))) {
    number->GetEditData().SetFormat("%i");
    number->LimitText(3);
  }
}

BOOL CEnkLastKBProp::OnInitDialog() {
  CBjelkePropDialog::OnInitDialog();
  // The span's number, 0 for a load without a span.
  auto* load = dynamic_cast<CEnkLastVnRec*>(m_pRecord);
  CBeamModel* model = GetBeamModel(m_pRecord);
  CVnRecordList* spans = model ? model->GetModelList(BeamListIds::kSpans) : nullptr;
  // IndexOf counts from 0 and the user from 1, so the third span has index 2 and shows as 3. A
  // missing load, list or span gives -1, which shows as 0.
  const int index = load && spans && load->GetSpan() ? spans->IndexOf(load->GetSpan()) : -1;
  if (CWnd* number = GetDlgItem(kSpan)) number->SetWindowText(std::to_string(index + 1));
  // The number was put there by the dialog and not typed, so the mark is cleared after the text is
  // set.
  if (auto* edit = dynamic_cast<CVnEdit*>(m_formData.FindControl(kSpan))) edit->ClearChangedMark();
  return TRUE;
}

// Runs over the fields that can differ and still be edited for several loads. Type, span and
// distance are locked then, so they are not compared here.
void CEnkLastKBProp::BlankDifferingFields() {
  BlankEditIfDiffering(kIntensity1, [](CVnRecord* r) { return r->GetFloat(CEnkLastVnRec::kColIntensity1); });
  BlankEditIfDiffering(kExtent, [](CVnRecord* r) { return r->GetFloat(CEnkLastVnRec::kColExtent); });
  BlankEditIfDiffering(kIntensity2, [](CVnRecord* r) { return r->GetFloat(CEnkLastVnRec::kColIntensity2); });
}

int CEnkLastKBProp::GetChosenType() {
  auto* types = dynamic_cast<CVnComboBox*>(m_formData.FindControl(kType));
  if (!types || types->GetCurSel() < 0) return -1;
  const int value = types->GetSelectedValue();
  return value == CVnComboBox::kNoValue ? -1 : value;
}

// With no type chosen the value is -1: the extent and the second intensity are disabled, while the
// distance stays open for a single load. For several trapezoidal loads the extent and the second
// intensity remain editable.
void CEnkLastKBProp::UpdateControls() {
  const int type = GetChosenType();
  EnableControl(kType, !m_bMultiEdit);
  EnableControl(kSpan, !m_bMultiEdit);
  EnableControl(kDistance, !m_bMultiEdit && type != CEnkLastVnRec::kUniform);
  EnableControl(kExtent, type == CEnkLastVnRec::kTrapezoid);
  EnableControl(kIntensity2, type == CEnkLastVnRec::kTrapezoid);
}

void CEnkLastKBProp::OnTypeChanged() { UpdateControls(); }

BOOL CEnkLastKBProp::BeforeCommit() {
  // Cleared first, so that an index from an earlier OK that failed is not used by AfterCommit.
  m_nSpan = -1;
  if (!m_bMultiEdit) {
    auto* number = dynamic_cast<CVnEdit*>(m_formData.FindControl(kSpan));
    int value = 0;
    if (!number || !number->GetEditData().ParseInt(number->GetWindowText(), value)) {
      // The focus goes back to the number that could not be read, and the FALSE below stops the OK
      // before a field is stored.
      if (number) number->SetFocus();
      return FALSE;
    }
    const int count = GetSpanCount();
    // With 5 spans, a typed 9 becomes 5 and is kept as index 4, and a typed 0 becomes 1 and is
    // kept as index 0. The count is tested first because clamp needs a lower bound no greater than
    // the upper one.
    if (count > 0) m_nSpan = std::clamp(value, 1, count) - 1;
  }
  // The zeros are written into the fields before these are committed, so they reach the record by
  // the same way as typed values.
  switch (GetChosenType()) {
    case CEnkLastVnRec::kUniform:
      SetFieldText(kDistance, "0");
      SetFieldText(kIntensity2, "0");
      break;
    case CEnkLastVnRec::kPoint:
    case CEnkLastVnRec::kMoment:
      SetFieldText(kIntensity2, "0");
      break;
    default:
      break;
  }
  return TRUE;
}

BOOL CEnkLastKBProp::CommitFields() { return CommitFieldsInOrder({kType}); }

// Works on m_pRecord as it stands after the fields are stored, which is the new record if the type
// change replaced the old one. An index of -1, as in a multi-edit or a model without spans, leaves
// the span alone.
void CEnkLastKBProp::AfterCommit() {
  CBeamModel* model = GetBeamModel(m_pRecord);
  CVnRecordList* spans = model ? model->GetModelList(BeamListIds::kSpans) : nullptr;
  CVnRecord* span = spans && m_nSpan >= 0 ? spans->GetRecordAt(m_nSpan) : nullptr;
  // An unchanged span is neither written nor noted as the user's input.
  if (m_pRecord && span && m_pRecord->GetPointer(CEnkLastVnRec::kColSpan) != span) {
    m_pRecord->SetPointer(span, CEnkLastVnRec::kColSpan);
    // The span is the user's, typed as its number.
    CZebDocument* document = m_pRecord->GetZebDocument();
    if (CVnUndoList* undo = document ? document->GetUndoList() : nullptr)
      undo->GetUserInputs().Note(*m_pRecord, CEnkLastVnRec::kColSpan);
  }
}

LRESULT CEnkLastKBProp::OnReplaceSource(WPARAM, LPARAM lParam) {
  auto* data = reinterpret_cast<CVnReplaceMainSourceData*>(lParam);
  // Only a replacement meant for this dialog's own m_info is taken, and only with a record to go
  // on with. The result is 1 when it was taken and 0 otherwise.
  if (!data || data->m_pSpreadInfo != &m_info || !data->m_pRecord) return 0;
  m_pRecord = data->m_pRecord;
  m_info.SetSource(m_pRecord);
  return 1;
}
