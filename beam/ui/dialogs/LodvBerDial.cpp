/*
 * Shows the two calculation switches as check boxes bound to one record. InitDialogData remembers
 * the values found at opening, and OnCancel writes them back.
 */
#include "beam/ui/dialogs/LodvBerDial.h"

#include "beam/statics/LodvBerRec.h"
#include "framework/data/KjoringRecord.h"

IMPLEMENT_DYNAMIC(CLodvBerDial, CBjeBerDial)

BEGIN_MESSAGE_MAP(CLodvBerDial, CBjeBerDial)
END_MESSAGE_MAP()

CLodvBerDial::CLodvBerDial(CWnd* pParentWnd) : CBjeBerDial(kDialogId, pParentWnd) {}

CLodvBerDial::~CLodvBerDial() = default;

void CLodvBerDial::InitDialogData() {
  if (CKjoringRecord* root = GetRootRecord()) m_info.Init(root);
  if (CVnRecord* record = dynamic_cast<CVnRecord*>(m_info.GetSource())) {
    // Read before the boxes are bound, so these are the values from before any change in the
    // dialog.
    m_nStatics = record->GetInt(CLodvBerRec::kColStatics);
    m_nDeflections = record->GetInt(CLodvBerRec::kColDeflections);
  }
  m_formData.BindSpreadInfo(kStaticsBox, &m_info, 0);
  m_formData.BindSpreadInfo(kDeflectionsBox, &m_info, 1);
}

void CLodvBerDial::OnCancel() {
  // The switches go back as they were; nothing was recorded for undo.
  if (CVnRecord* record = dynamic_cast<CVnRecord*>(m_info.GetSource())) {
    // Both are written back whether or not they were changed. Without a record there is nothing to
    // restore.
    record->SetBool(m_nStatics, CLodvBerRec::kColStatics);
    record->SetBool(m_nDeflections, CLodvBerRec::kColDeflections);
  }
  CBjeBerDial::OnCancel();
}
