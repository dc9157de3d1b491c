/*
 * Connects the two material fields of a form to a single description. BindControls points the
 * description at the root record first, then binds the fields to its columns 0 and 1.
 */
#include "beam/ui/views/MatKBAlfaView.h"

#include <memory>

#include "beam/ui/views/BeamViewSupport.h"
#include "framework/data/VnRecord.h"
#include "framework/ui/HelpContexts.h"
#include "framework/ui/TegneInfo.h"

IMPLEMENT_DYNAMIC(CMatKBAlfaView, CZebAlfaFormView)

CMatKBAlfaView::CMatKBAlfaView(UINT nIDTemplate) : CZebAlfaFormView(nIDTemplate, FALSE) {
  SetHelpId(HelpContexts::kStaticsMaterial);
  SetHelpContext(1875);
  SetHelpSource(std::make_shared<CTegneInfo>());
}

CMatKBAlfaView::~CMatKBAlfaView() = default;

void CMatKBAlfaView::BindControls() {
  m_info.Init(BeamViews::RootOf(this));
  m_formData.BindSpreadInfo(kEModulus, &m_info, 0);
  m_formData.BindSpreadInfo(kDensity, &m_info, 1);
}
