/*
 * Ties four check boxes to columns 0 to 3 of the record behind m_info, after copying the columns'
 * values to m_saved. The design box decides whether the sizing box can be used. Cancelling writes
 * the copy back before the base class handles the cancel.
 */
#include "programs/VNKALB/dialogs/KalbrBerDial.h"

#include "framework/data/KjoringRecord.h"
#include "programs/VNKALB/records/KalbrBerRec.h"

IMPLEMENT_DYNAMIC(CKalbrBerDial, CBjeBerDial)

BEGIN_MESSAGE_MAP(CKalbrBerDial, CBjeBerDial)
ON_BN_CLICKED(CKalbrBerDial::kDesignBox, OnDesignClicked)
END_MESSAGE_MAP()

CKalbrBerDial::CKalbrBerDial(CWnd* pParentWnd) : CBjeBerDial(kDialogId, pParentWnd) {}

CKalbrBerDial::~CKalbrBerDial() = default;

void CKalbrBerDial::InitDialogData() {
  if (CKjoringRecord* root = GetRootRecord()) m_info.Init(root);
  if (auto* record = dynamic_cast<CVnRecord*>(m_info.GetSource())) {
    // The copy is taken before the boxes are bound, so it holds the values from before the user
    // could change them.
    for (int column = 0; column < 4; ++column) m_saved[column] = record->GetInt(column);
  }
  const int boxes[] = {kStaticsBox, kDeflectionsBox, kDesignBox, kSizingBox};
  for (int column = 0; column < 4; ++column) m_formData.BindSpreadInfo(boxes[column], &m_info, column);
}

BOOL CKalbrBerDial::OnInitDialog() {
  const BOOL result = CBjeBerDial::OnInitDialog();
  // No click has come yet when the dialog opens, so the handler is called directly to give the
  // sizing box its first state.
  OnDesignClicked();
  return result;
}

void CKalbrBerDial::OnDesignClicked() {
  if (CWnd* sizing = GetDlgItem(kSizingBox)) sizing->EnableWindow(IsDlgButtonChecked(kDesignBox) != 0);
}

void CKalbrBerDial::OnCancel() {
  // The switches go back as they were; nothing was recorded for undo.
  if (auto* record = dynamic_cast<CVnRecord*>(m_info.GetSource())) {
    for (int column = 0; column < 4; ++column) record->SetBool(m_saved[column], column);
  }
  CBjeBerDial::OnCancel();
}
