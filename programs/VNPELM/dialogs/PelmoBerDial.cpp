/*
 * Binds one check box straight to the calculation record, so the record can already hold the new
 * value when the user cancels. InitDialogData keeps the value found on opening, and OnCancel
 * compares with it.
 */
#include "programs/VNPELM/dialogs/PelmoBerDial.h"

#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/records/PelmoBerRec.h"

IMPLEMENT_DYNAMIC(CPelmoBerDial, CPelmoDialog)

BEGIN_MESSAGE_MAP(CPelmoBerDial, CPelmoDialog)
END_MESSAGE_MAP()

CPelmoBerDial::CPelmoBerDial(CWnd* pParentWnd) : CPelmoDialog(kDialogId, pParentWnd) {}

CPelmoBerDial::~CPelmoBerDial() = default;

void CPelmoBerDial::InitDialogData() {
  if (CPelmoAnalVnRec* root = GetPelmoRoot()) m_info.Init(root);
  // Without a record the kept value stays FALSE and OnCancel has nothing to put back.
  if (auto* record = dynamic_cast<CVnRecord*>(m_info.GetSource()))
    m_bAutoSizing = record->GetInt(CPelmoBerRec::kColAutoSizing);
  m_formData.BindSpreadInfo(kAutoSizingBox, &m_info, 0);
}

void CPelmoBerDial::OnCancel() {
  // Nothing was recorded for undo: the switch goes back by hand.
  auto* record = dynamic_cast<CVnRecord*>(m_info.GetSource());
  if (record && record->GetInt(CPelmoBerRec::kColAutoSizing) != m_bAutoSizing)
    record->SetBool(m_bAutoSizing, CPelmoBerRec::kColAutoSizing);
  CPelmoDialog::OnCancel();
}
