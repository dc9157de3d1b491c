/*
 * Edits one cross-section geometry through four controls bound to m_info. BindRecord points m_info
 * at the record to show, and the controls follow it.
 */
#include "beam/ui/views/GenGeomView.h"

#include "beam/statics/model/TGeomVnRec.h"
#include "beam/ui/views/BeamViewSupport.h"
#include "framework/data/VnRecord.h"
#include "framework/ui/HelpContexts.h"
#include "framework/ui/TegneInfo.h"
#include "platform/base/StringTable.h"

IMPLEMENT_DYNCREATE(CGenGeomView, CBasGeomView)

CGenGeomView::CGenGeomView() : CBasGeomView(kFormId, kName) {
  SetHelpId(HelpContexts::kSectionGeometry);
  SetHelpContext(1878);
  SetHelpSource(std::make_shared<CTegneInfo>());
}

CGenGeomView::~CGenGeomView() = default;

void CGenGeomView::BindRecord(CVnRecord* record) {
  m_info.BindColumns(BeamViews::RootOf(this), record);
  // The controls are bound once, to the same m_info, so for a later record BindColumns above is
  // enough.
  if (m_bBound) return;
  m_bBound = TRUE;
  m_formData.BindSpreadInfo(kName, &m_info, CTGeomVnRec::kColName);
  m_formData.BindSpreadInfo(kInertia, &m_info, CTGeomVnRec::kColInertia);
  m_formData.BindSpreadInfo(kArea, &m_info, CTGeomVnRec::kColArea);
  m_formData.BindSpreadInfo(kStandard, &m_info, CTGeomVnRec::kColStandard);
}

BOOL CGenGeomView::IsNameUnchanged() {
  CVnRecord* section = GetRecord();
  // Compares with string resource 1871, which has the same number as the name control. Without a
  // record the answer is FALSE.
  return section && section->GetString(CTGeomVnRec::kColName) == LoadString(1871);
}
