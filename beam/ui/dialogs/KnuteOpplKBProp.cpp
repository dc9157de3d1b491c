/*
 * Edits one support, or the type of several. Type, width and deviation go through the binding to
 * m_info, while the two column lists are plain combo boxes. FillColumns fills them in the order of
 * the model's column list, GetChosenColumn turns the chosen position back into a record, and
 * AfterCommit stores that record as a pointer. The chosen type drives UpdateControls, both when
 * the type changes and when the fields are first set up for it.
 */
#include "beam/ui/dialogs/KnuteOpplKBProp.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamModel.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/SoylOpplVnElem.h"
#include "beam/ui/sketches/HovedGeomTegneInfo.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecordList.h"
#include "framework/ui/controls/ListComboBox.h"

IMPLEMENT_DYNAMIC(CKnuteOpplKBProp, CBjelkePropDialog)

BEGIN_MESSAGE_MAP(CKnuteOpplKBProp, CBjelkePropDialog)
ON_CONTROL(CBN_SELCHANGE, CKnuteOpplKBProp::kType, OnTypeChanged)
END_MESSAGE_MAP()

namespace {

// The record flags of a user's edit.
constexpr DWORD kUserEdit = VNCF_FIGURE_EDIT;

}  // namespace

CKnuteOpplKBProp::CKnuteOpplKBProp(CVnRecord* pNode, BOOL bMultiEdit, CWnd* pParentWnd)
    : CBjelkePropDialog(kDialogId, pNode, bMultiEdit, pParentWnd) {
  SetHelpSource(std::make_shared<CHovedGeomTegneInfo>());
}

CKnuteOpplKBProp::~CKnuteOpplKBProp() = default;

void CKnuteOpplKBProp::InitDialogData() {
  auto* node = dynamic_cast<CKnuteOpplKBElem*>(m_pRecord);
  // A record that is not a support leaves the fields unbound and the column lists unfilled.
  if (!node) return;
  m_info.SetSource(node);
  m_info.SetColumn(0, CKnuteOpplKBElem::kColType, -1, nullptr);
  // Columns 1 and 2 are described here, but no control is bound to them below: they hold pointers,
  // which the two combo boxes show and store by their own code.
  m_info.SetColumn(1, CKnuteOpplKBElem::kColColumnBelow, -1, nullptr);
  m_info.SetColumn(2, CKnuteOpplKBElem::kColColumnAbove, -1, nullptr);
  m_info.SetColumn(3, CKnuteOpplKBElem::kColWidth, -1, nullptr);
  m_info.SetColumn(4, CKnuteOpplKBElem::kColDeviation, -1, nullptr);
  // The support types offered (a spring is not).
  if (auto* types = dynamic_cast<CListComboBox*>(m_formData.FindControl(kType))) {
    types->ClearItems();
    // The text id follows from the type value: a type of 2 takes string 1045. A new type needs its
    // text at the matching place.
    for (int type :
         {CKnuteOpplKBElem::kCantilever, CKnuteOpplKBElem::kSimple, CKnuteOpplKBElem::kColumnBelow,
          CKnuteOpplKBElem::kColumnAbove, CKnuteOpplKBElem::kColumnsBoth, CKnuteOpplKBElem::kFixed})
      types->AddItemFromResource(type, 1043 + static_cast<UINT>(type));
    types->SetOptionBit8(TRUE);
    types->FillList();
  }
  m_formData.BindSpreadInfo(kType, &m_info, 0);
  m_formData.BindSpreadInfo(kWidth, &m_info, 3);
  m_formData.BindSpreadInfo(kDeviation, &m_info, 4);
  // Filled from the pointers the support holds now, so that an untouched list gives the same
  // record back on OK.
  FillColumns(kColumnBelow, node->GetPointer(CKnuteOpplKBElem::kColColumnBelow));
  FillColumns(kColumnAbove, node->GetPointer(CKnuteOpplKBElem::kColColumnAbove));
}

// Lists the model's columns by name and selects the one the support points to. Without a model the
// list is simply empty.
void CKnuteOpplKBProp::FillColumns(int nID, CVnRecord* chosen) {
  auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(nID));
  CBeamModel* model = GetBeamModel(m_pRecord);
  CVnRecordList* columns = model ? model->GetModelList(BeamListIds::kColumns) : nullptr;
  if (!combo) return;
  combo->ResetContent();
  int selected = -1;
  for (int i = 0; columns && i < columns->GetRecordCount(); ++i) {
    CVnRecord* column = columns->GetRecordAt(i);
    const int at = combo->AddString(column->GetString(CSoylOpplVnElem::kColName));
    // Compared as records and not by name, since two columns may share a name. The position is the
    // one AddString returned.
    if (column == chosen) selected = at;
  }
  // Still -1 when the support has no column or its column is not in the list, which leaves the
  // combo box without a selection.
  combo->SetCurSel(selected);
}

// The type is the one field open in a multi-edit, so only it is compared. The comparison takes
// floats, and small whole numbers such as these convert exactly.
void CKnuteOpplKBProp::BlankDifferingFields() {
  BlankComboIfDiffering(
      kType, [](CVnRecord* r) { return static_cast<float>(r->GetInt(CKnuteOpplKBElem::kColType)); });
}

// Both an empty selection and an item without a value are reported as -1, so callers need only one
// test for no choice.
int CKnuteOpplKBProp::GetChosenType() {
  auto* types = dynamic_cast<CVnComboBox*>(m_formData.FindControl(kType));
  if (!types || types->GetCurSel() < 0) return -1;
  const int value = types->GetSelectedValue();
  return value == CVnComboBox::kNoValue ? -1 : value;
}

BOOL CKnuteOpplKBProp::IsEndNode() const {
  // The support's own rule; a support in no list (none to edit) is none.
  auto* node = dynamic_cast<CKnuteOpplKBElem*>(m_pRecord);
  return node && node->GetOwnerList() && node->IsEndNode();
}

void CKnuteOpplKBProp::UpdateControls() {
  // The type list is not touched here: it is the field that stays in use for several supports.
  if (m_bMultiEdit) {
    for (int id : {kColumnBelow, kColumnAbove, kWidth, kDeviation}) EnableControl(id, FALSE);
    return;
  }
  const int type = GetChosenType();
  switch (type) {
    case CKnuteOpplKBElem::kCantilever:
      for (int id : {kColumnBelow, kColumnAbove, kWidth, kDeviation}) EnableControl(id, FALSE);
      // Returns before the width and deviation lines below, which would enable the width again.
      return;
    case CKnuteOpplKBElem::kSimple:
    case CKnuteOpplKBElem::kFixed:
      EnableControl(kColumnBelow, FALSE);
      EnableControl(kColumnAbove, FALSE);
      break;
    case CKnuteOpplKBElem::kColumnBelow:
      EnableControl(kColumnBelow, TRUE);
      EnableControl(kColumnAbove, FALSE);
      break;
    case CKnuteOpplKBElem::kColumnAbove:
      EnableControl(kColumnBelow, FALSE);
      EnableControl(kColumnAbove, TRUE);
      break;
    case CKnuteOpplKBElem::kColumnsBoth:
      EnableControl(kColumnBelow, TRUE);
      EnableControl(kColumnAbove, TRUE);
      break;
    default:
      // Any other value leaves the fields as they are.
      return;
  }
  // Reached by the five types that have a width. The deviation depends on the support's place in
  // its list as well, so an inner support has it disabled whatever its type.
  EnableControl(kWidth, TRUE);
  EnableControl(kDeviation, IsEndNode());
}

void CKnuteOpplKBProp::OnTypeChanged() { UpdateControls(); }

CSoylOpplVnElem* CKnuteOpplKBProp::GetChosenColumn(int nID) {
  auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(nID));
  CBeamModel* model = GetBeamModel(m_pRecord);
  CVnRecordList* columns = model ? model->GetModelList(BeamListIds::kColumns) : nullptr;
  // CB_ERR, the value for no selection, is below zero and must not reach GetRecordAt as an index.
  if (!combo || !columns || combo->GetCurSel() < 0) return nullptr;
  // The column at the item's place (the list as offered), also where
  // another column has its name.
  auto* column = dynamic_cast<CSoylOpplVnElem*>(columns->GetRecordAt(combo->GetCurSel()));
  // The position counts only while the list and the records agree. If the name at that place is
  // another one, no column is returned instead of a wrong one.
  return column && column->GetString(CSoylOpplVnElem::kColName) == combo->GetLBText(combo->GetCurSel())
             ? column
             : nullptr;
}

void CKnuteOpplKBProp::AfterCommit() {
  // The column choices apply to a single support only.
  if (m_bMultiEdit || !m_pRecord) return;
  // Both choices are read before either pointer is edited. No choice gives null, which is stored
  // as no column.
  CVnRecord* below = GetChosenColumn(kColumnBelow);
  CVnRecord* above = GetChosenColumn(kColumnAbove);
  // An edit is made only where the record differs, so an OK without a new choice does not touch
  // the pointer.
  if (m_pRecord->GetPointer(CKnuteOpplKBElem::kColColumnBelow) != below)
    m_pRecord->EditPointer(below, kUserEdit, this, CKnuteOpplKBElem::kColColumnBelow);
  if (m_pRecord->GetPointer(CKnuteOpplKBElem::kColColumnAbove) != above)
    m_pRecord->EditPointer(above, kUserEdit, this, CKnuteOpplKBElem::kColColumnAbove);
}
