/*
 * Edits one column support and lets its cross-section be picked from a tree of profiles. The
 * record is the source of truth: its column type decides which controls are enabled, and its
 * profile decides what is selected in the tree. A choice in the tree lands in m_choice first and
 * reaches the record only through UseProfil, by double click, Enter or the command. Undo and table
 * changes come back as messages and hints, after which the controls and the selection are brought
 * in line again.
 */
#include "programs/VNKALB/views/SoylOpplKlbView.h"

#include <memory>

#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamModel.h"
#include "beam/ui/views/BeamViewSupport.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnMessages.h"
#include "framework/data/ZebDocument.h"
#include "framework/ui/HelpContexts.h"
#include "framework/ui/TegneInfo.h"
#include "framework/ui/controls/ListComboBox.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/ComboBox.h"
#include "programs/VNKALB/records/SoylOpplKlbElem.h"
#include "timber/library/ProLibProfil.h"
#include "timber/ui/TreGeomValgTreeCtrl.h"
#include "timber/ui/Tre_Rekt_GeometriDialog.h"

IMPLEMENT_DYNCREATE(CSoylOpplKlbView, CBeamItemView)

BEGIN_MESSAGE_MAP(CSoylOpplKlbView, CBeamItemView)
ON_MESSAGE(VNM_CREATECONTROL, OnCreateTreeControl)
ON_MESSAGE(VNM_UNDONE, OnShowProfil)
ON_MESSAGE(VNM_TREECHANGED, OnShowProfil)
ON_CONTROL(CBN_SELCHANGE, CSoylOpplKlbView::kType, OnTypeChanged)
ON_COMMAND(CSoylOpplKlbView::kUseProfil, OnUseProfil)
END_MESSAGE_MAP()

namespace {

// The column type whose moment of inertia is typed in; it is both the list's item value and the
// value compared with the record's type.
constexpr int kGeneral = 3;

}  // namespace

CSoylOpplKlbView::CSoylOpplKlbView() : CBeamItemView(kFormId, kName) {
  SetHelpId(HelpContexts::kColumn);
  SetHelpContext(1880);
  SetHelpSource(std::make_shared<CTegneInfo>());
}

CSoylOpplKlbView::~CSoylOpplKlbView() = default;

LRESULT CSoylOpplKlbView::OnCreateTreeControl(WPARAM wParam, LPARAM lParam) {
  // Ids other than the tree's go to the base. On success the caller gets the control through the
  // returned pointer, while m_choice keeps a plain pointer to it; on failure the unique_ptr
  // deletes it.
  if (static_cast<int>(wParam) != kTree) return OnCreateControl(wParam, lParam);
  auto tree = std::make_unique<CTreGeomValgTreeCtrl>();
  if (!tree->SubclassDlgItem(kTree, this)) return 0;
  m_choice.SetTree(tree.get());
  return reinterpret_cast<LRESULT>(tree.release());
}

CSoylOpplKlbElem* CSoylOpplKlbView::GetColumn() const { return dynamic_cast<CSoylOpplKlbElem*>(GetRecord()); }

CVnRecord* CSoylOpplKlbView::AsShownRecord(CVnDataSource* source) {
  // A source of another class gives null, so this form does not show it.
  return dynamic_cast<CSoylOpplKlbElem*>(source);
}

CVnRecordList* CSoylOpplKlbView::GetRecordList() {
  CBeamModel* model = BeamViews::ModelOf(this);
  return model ? model->GetModelList(BeamListIds::kColumns) : nullptr;
}

void CSoylOpplKlbView::BindRecord(CVnRecord* record) {
  // Runs for every record, since the controls bound below read through m_info and must see the new
  // column.
  m_info.BindColumns(BeamViews::RootOf(this), record);
  if (!m_bBound) {
    m_bBound = TRUE;
    if (auto* type = dynamic_cast<CListComboBox*>(m_formData.FindControl(kType))) {
      CBeamModel* model = BeamViews::ModelOf(this);
      type->ClearItems();
      // Only a design model offers the timber profile; otherwise the general type is the sole
      // item.
      if (model && model->IsDesignModel()) type->AddItemFromResource(CSoylOpplKlbElem::kTimberProfil, 3209);
      type->AddItemFromResource(kGeneral, 3204);
      type->SetOptionBit8(TRUE);
      type->FillList();
    }
    // The position in the array is the info column: 1870 is bound to column 0, and 1088, the
    // inertia, to column 3.
    const int ids[] = {1870, 1698, 1706, 1088, 1710, 1714};
    for (int column = 0; column < 6; ++column) m_formData.BindSpreadInfo(ids[column], &m_info, column);
  }
  EnableByType();
}

BOOL CSoylOpplKlbView::IsNameUnchanged() {
  CVnRecord* column = GetRecord();
  // The name counts as unchanged while it equals the text of string 1870, here a string id and not
  // the control of the same number. Without a column the answer is FALSE.
  return column && column->GetString(CSoylOpplVnElem::kColName) == LoadString(1870);
}

void CSoylOpplKlbView::OnInitialUpdate() {
  CBeamItemView::OnInitialUpdate();
  // The tree has to be filled before ShowColumnProfil can find an item to select.
  m_choice.Fill();
  ShowColumnProfil();
  EnableByType();
}

void CSoylOpplKlbView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
  // A table hint has rebuilt the tree and lost its selection, so the column's profile is selected
  // again. Such hints do not go on to the base.
  if (m_choice.OnTableHint(lHint, pHint)) {
    ShowColumnProfil();
    return;
  }
  CBeamItemView::OnUpdate(pSender, lHint, pHint);
  EnableByType();
}

void CSoylOpplKlbView::EnableByType() {
  CSoylOpplKlbElem* column = GetColumn();
  // No column counts as general: the inertia field is enabled and the tree disabled. A type that
  // is neither general nor timber profile disables both.
  const int type = column ? column->GetInt(CSoylOpplVnElem::kColType) : kGeneral;
  if (CWnd* inertia = GetDlgItem(kInertia)) inertia->EnableWindow(!column || type == kGeneral);
  if (CWnd* tree = GetDlgItem(kTree)) tree->EnableWindow(type == CSoylOpplKlbElem::kTimberProfil);
}

void CSoylOpplKlbView::ShowColumnProfil() {
  CSoylOpplKlbElem* column = GetColumn();
  auto* profile =
      column ? dynamic_cast<CProLibProfil*>(column->GetPointer(CSoylOpplKlbElem::kColProfil)) : nullptr;
  // A column without a profile leaves the tree's selection alone.
  if (profile) m_choice.SelectProfil(profile);
}

BOOL CSoylOpplKlbView::UseProfil(CProLibProfil* profile) {
  CSoylOpplKlbElem* column = GetColumn();
  if (!GetDocument() || !column || !profile || !BeamViews::ModelOf(this)) return FALSE;
  const BOOL set = column->ChooseProfil(profile, this);
  // The controls are refreshed whether or not the profile was taken, so they show what the record
  // now holds.
  m_formData.SendToControls(VNM_REFRESH, 0, 0);
  return set;
}

BOOL CSoylOpplKlbView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  auto* hdr = reinterpret_cast<NMHDR*>(lParam);
  if (hdr && static_cast<int>(hdr->idFrom) == kTree && m_choice.GetTree()) {
    if (hdr->code == TVN_SELCHANGED) {
      // A single selection only changes the current profile, and the notification still goes on to
      // the base. FALSE leaves the current table out, as this view does not use it.
      m_choice.OnSelection(FALSE);
    } else if (hdr->code == NM_DBLCLK || hdr->code == NM_RETURN) {
      // The selection is read again, so that a double click or Enter on a group or table clears
      // the profile and nothing is applied.
      m_choice.OnSelection(FALSE);
      CSoylOpplKlbElem* column = GetColumn();
      if (m_choice.GetCurrentProfil() && column &&
          column->GetInt(CSoylOpplVnElem::kColType) == CSoylOpplKlbElem::kTimberProfil) {
        *pResult = UseProfil(m_choice.GetCurrentProfil()) ? 1 : 0;
        return TRUE;
      }
    }
  }
  return CBeamItemView::OnNotify(wParam, lParam, pResult);
}

LRESULT CSoylOpplKlbView::OnShowProfil(WPARAM, LPARAM) {
  // The record may have changed without this view's doing, so values come first, then the enabling
  // that depends on the type, then the tree's selection.
  m_formData.SendToControls(VNM_REFRESH, 0, 0);
  EnableByType();
  ShowColumnProfil();
  return 0;
}

void CSoylOpplKlbView::OnTypeChanged() { EnableByType(); }

void CSoylOpplKlbView::OnUseProfil() {
  CSoylOpplKlbElem* column = GetColumn();
  // Tests the same conditions as OnUpdateNavigate does for enabling the command, so a command that
  // arrives anyway changes nothing.
  if (column && column->GetInt(CSoylOpplVnElem::kColType) == CSoylOpplKlbElem::kTimberProfil &&
      m_choice.GetCurrentProfil())
    UseProfil(m_choice.GetCurrentProfil());
}

void CSoylOpplKlbView::OnNavEdit() {
  CSoylOpplKlbElem* column = GetColumn();
  auto* profile =
      column ? dynamic_cast<CProLibProfil*>(column->GetPointer(CSoylOpplKlbElem::kColProfil)) : nullptr;
  // The column's own profile goes before the one chosen in the tree; with neither, no dialog
  // opens.
  if (!profile) profile = m_choice.GetCurrentProfil();
  if (!profile) return;
  CTre_Rekt_GeometriDialog dialog(dynamic_cast<CVnDocument*>(GetDocument()), profile, this);
  dialog.DoModal();
}

void CSoylOpplKlbView::OnUpdateNavigate(CCmdUI* pCmdUI) {
  CSoylOpplKlbElem* column = GetColumn();
  if (pCmdUI->m_nID == kEditProfil) {
    // The profile's constants: the column's profile, else the one chosen in
    // the tree.
    pCmdUI->Enable((column && column->GetPointer(CSoylOpplKlbElem::kColProfil)) ||
                   m_choice.GetCurrentProfil() != nullptr);
    return;
  }
  if (pCmdUI->m_nID == kUseProfil) {
    // A general column cannot take a profile, even with one selected in the tree.
    pCmdUI->Enable(column && column->GetInt(CSoylOpplVnElem::kColType) == CSoylOpplKlbElem::kTimberProfil &&
                   m_choice.GetCurrentProfil());
    return;
  }
  CBeamItemView::OnUpdateNavigate(pCmdUI);
}
