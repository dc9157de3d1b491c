/*
 * Ties a section record to a tree of selectable profiles. A double click, Enter or the use command
 * takes the tree's current profile to UseProfil, which lets the record adopt it, switches the form
 * to the record that comes back if it is another one, refreshes the fields and selects the profile
 * in the tree. In the other direction ShowGeometryProfil moves the tree's selection to the
 * section's profile after a table hint, an undo or a tree change. m_choice carries the tree and
 * its current profile, and the table commands work on the same m_choice.
 */
#include "programs/VNKALB/views/TreGeometriKBView.h"

#include <memory>

#include "beam/ui/views/BeamViewSupport.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnMessages.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnMessageData.h"
#include "framework/ui/HelpContexts.h"
#include "framework/ui/TegneInfo.h"
#include "framework/ui/controls/VnComboBox.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CmdUI.h"
#include "programs/VNKALB/records/TreGeomKBRec.h"
#include "timber/library/ProLibProfil.h"
#include "timber/ui/TreGeomValgTreeCtrl.h"
#include "timber/ui/Tre_Rekt_GeometriDialog.h"

IMPLEMENT_DYNCREATE(CTreGeometriKBView, CBasGeomView)

BEGIN_MESSAGE_MAP(CTreGeometriKBView, CBasGeomView)
ON_MESSAGE(VNM_CREATECONTROL, OnCreateTreeControl)
ON_MESSAGE(VNM_BEGINUPDATE, OnBeginUpdate)
ON_MESSAGE(VNM_ENDUPDATE, OnEndUpdate)
ON_MESSAGE(VNM_TREEITEMCHANGED, OnSelectTreeObject)
ON_MESSAGE(VNM_UNDONE, OnShowProfil)
ON_MESSAGE(VNM_TREECHANGED, OnShowProfil)
ON_MESSAGE(VNM_REPLACESOURCE, OnReplaceSource)
ON_COMMAND(CTreGeometriKBView::kUseProfil, OnUseProfil)
END_MESSAGE_MAP()

namespace {

constexpr UINT kIdsRotations = 3190;  // "0", "90", "180", "270"

}  // namespace

// m_choice is handed to m_tableCommands, so it must stay declared before it in the class: members
// are built in declaration order. The callbacks ask for the geometry when they run, so they also
// work on a record that has replaced the first one.
CTreGeometriKBView::CTreGeometriKBView()
    : CBasGeomView(kFormId, kName),
      m_tableCommands(m_choice,
                      {[this] { return GetGeometry() != nullptr; },
                       [this](CProLibProfil* profile) { UseProfil(profile); }, [this] { m_choice.Fill(); }}) {
  SetHelpId(HelpContexts::kSectionGeometry);
  SetHelpContext(1878);
  SetHelpSource(std::make_shared<CTegneInfo>());
}

CTreGeometriKBView::~CTreGeometriKBView() = default;

LRESULT CTreGeometriKBView::OnCreateTreeControl(WPARAM wParam, LPARAM lParam) {
  if (static_cast<int>(wParam) != kTree) return OnCreateControl(wParam, lParam);
  auto tree = std::make_unique<CTreGeomValgTreeCtrl>();
  // When the dialog item cannot be subclassed, the unique_ptr deletes the tree and m_choice never
  // hears of it.
  if (!tree->SubclassDlgItem(kTree, this)) return 0;
  m_choice.SetTree(tree.get());
  // From here the unique_ptr no longer deletes the tree. The pointer leaves as the message's
  // result, and m_choice has been given the same raw pointer.
  return reinterpret_cast<LRESULT>(tree.release());
}

// Null both without a record and when the record is of another class, so callers need just one
// test.
CTreGeomKBRec* CTreGeometriKBView::GetGeometry() const { return dynamic_cast<CTreGeomKBRec*>(GetRecord()); }

void CTreGeometriKBView::BindRecord(CVnRecord* record) {
  // Runs on each call, because UseProfil comes back here with a new record. The control setup
  // below is done once, guarded by m_bBound.
  m_info.BindColumns(BeamViews::RootOf(this), record);
  if (m_bBound) return;
  m_bBound = TRUE;
  if (auto* rotation = dynamic_cast<CVnComboBox*>(m_formData.FindControl(kRotation))) {
    rotation->ClearItems();
    // The item number is the count of quarter turns: item 2 loads string 3192, which is "180".
    for (int n = 0; n < 4; ++n) rotation->AddItemFromResource(n, kIdsRotations + static_cast<UINT>(n));
    rotation->SetOptionBit8(TRUE);
    rotation->FillList();
  }
  m_formData.BindSpreadInfo(kName, &m_info, CTGeomVnRec::kColName);
  m_formData.BindSpreadInfo(kStandard, &m_info, CTGeomVnRec::kColStandard);
  m_formData.BindSpreadInfo(kRotation, &m_info, CTreGeomKBInfo::kRotation);
}

// The name counts as unchanged while it still equals string 1871; without a record the answer is
// FALSE.
BOOL CTreGeometriKBView::IsNameUnchanged() {
  CVnRecord* section = GetRecord();
  return section && section->GetString(CTGeomVnRec::kColName) == LoadString(1871);
}

void CTreGeometriKBView::OnInitialUpdate() {
  CBasGeomView::OnInitialUpdate();
  // The tree is filled first, since the next call selects a profile in it.
  m_choice.Fill();
  ShowGeometryProfil();
}

void CTreGeometriKBView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
  // A hint that m_choice accepts ends here and does not reach the base class; the section's
  // profile is then selected again in the tree.
  if (m_choice.OnTableHint(lHint, pHint)) {
    ShowGeometryProfil();
    return;
  }
  CBasGeomView::OnUpdate(pSender, lHint, pHint);
}

void CTreGeometriKBView::ShowGeometryProfil() {
  CTreGeomKBRec* geometry = GetGeometry();
  if (!geometry || !geometry->GetProfil()) return;
  // The row of the table the section came from, where the tables are open.
  CProLibProfil* row = geometry->FindTableProfil();
  m_choice.SelectProfil(row ? row : geometry->GetProfil());
}

// The result is what ChooseProfil reports through chosen. A record can come back with chosen still
// FALSE, and the form and the tree are refreshed all the same.
BOOL CTreGeometriKBView::UseProfil(CProLibProfil* profile) {
  CTreGeomKBRec* geometry = GetGeometry();
  if (!geometry || !profile) return FALSE;
  BOOL chosen = FALSE;
  // A profile of another kind turns the section into one of that kind: the
  // form then shows the record in its place.
  CProLibGeomVnRec* held = geometry->ChooseProfil(profile, this, chosen);
  if (!held) return FALSE;
  // Only a different record needs rebinding: BindRecord then points the columns of m_info at it.
  if (held != GetRecord()) {
    m_record.Set(held);
    BindRecord(held);
  }
  m_formData.SendToControls(VNM_REFRESH, 0, 0);
  m_choice.SelectProfil(profile);
  return chosen;
}

BOOL CTreGeometriKBView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  auto* hdr = reinterpret_cast<NMHDR*>(lParam);
  CTreGeomValgTreeCtrl* tree = m_choice.GetTree();
  if (hdr && static_cast<int>(hdr->idFrom) == kTree && tree) {
    if (hdr->code == TVN_SELCHANGED) {
      m_choice.OnSelection(TRUE);
    } else if (hdr->code == NM_DBLCLK || hdr->code == NM_RETURN) {
      // The selection is taken over before the current profile is asked for, so the choice acts on
      // the item just activated. An item without a profile falls through to the base class.
      m_choice.OnSelection(TRUE);
      if (CProLibProfil* profile = m_choice.GetCurrentProfil()) {
        *pResult = UseProfil(profile) ? 1 : 0;
        return TRUE;
      }
    }
  }
  return CBasGeomView::OnNotify(wParam, lParam, pResult);
}

LRESULT CTreGeometriKBView::OnBeginUpdate(WPARAM, LPARAM) {
  // While this is set, OnSelectTreeObject leaves the profile tree's selection alone. It is a flag
  // and not a counter, so the first VNM_ENDUPDATE clears it.
  m_bBusy = TRUE;
  return 0;
}

LRESULT CTreGeometriKBView::OnEndUpdate(WPARAM, LPARAM) {
  m_bBusy = FALSE;
  return 0;
}

LRESULT CTreGeometriKBView::OnSelectTreeObject(WPARAM wParam, LPARAM lParam) {
  // The base class handles the change first, so the profile selected afterwards is that of the
  // section the form has then.
  const LRESULT result = CBasGeomView::OnTreeItemChanged(wParam, lParam);
  if (!m_bBusy) ShowGeometryProfil();
  return result;
}

LRESULT CTreGeometriKBView::OnShowProfil(WPARAM, LPARAM) {
  m_formData.SendToControls(VNM_REFRESH, 0, 0);
  ShowGeometryProfil();
  return 0;
}

LRESULT CTreGeometriKBView::OnReplaceSource(WPARAM, LPARAM lParam) {
  // The section became one of another kind (another class): the form
  // shows the new record; the description takes it as its source.
  auto* data = reinterpret_cast<CVnReplaceMainSourceData*>(lParam);
  // The message names the description whose source is replaced; one meant for a description other
  // than m_info leaves this form's record as it is.
  if (data && data->m_pSpreadInfo == &m_info && data->m_pRecord) m_record.Set(data->m_pRecord);
  return 0;
}

void CTreGeometriKBView::OnUseProfil() {
  if (CProLibProfil* profile = m_choice.GetCurrentProfil()) UseProfil(profile);
}

void CTreGeometriKBView::OnNavEdit() {
  CTreGeomKBRec* geometry = GetGeometry();
  CProLibProfil* profile = geometry ? geometry->GetProfil() : nullptr;
  if (!profile) return;
  // Opens on the section's own profile, not on the one selected in the tree.
  CTre_Rekt_GeometriDialog dialog(dynamic_cast<CVnDocument*>(GetDocument()), profile, this);
  dialog.DoModal();
}

BOOL CTreGeometriKBView::OnCmdMsg(UINT nID, int nCode, void* pExtra, CCmdHandlerInfo* pHandlerInfo) {
  if (m_tableCommands.OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  return CBasGeomView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// The conditions match the handlers: editing needs a profile in the section, as OnNavEdit does,
// while using one needs a section and a current profile in the tree.
void CTreGeometriKBView::OnUpdateNavigate(CCmdUI* pCmdUI) {
  if (pCmdUI->m_nID == kEditProfil) {
    CTreGeomKBRec* geometry = GetGeometry();
    pCmdUI->Enable(geometry && geometry->GetProfil());
    return;
  }
  if (pCmdUI->m_nID == kUseProfil) {
    pCmdUI->Enable(GetGeometry() && m_choice.GetCurrentProfil());
    return;
  }
  CBasGeomView::OnUpdateNavigate(pCmdUI);
}
