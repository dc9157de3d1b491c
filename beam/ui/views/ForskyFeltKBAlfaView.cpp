/*
 * Shows per-span displacement results in a three-column static grid fed by m_info. The grid is
 * made when the form asks for its control, and BindControls then sets it up showing the extremes.
 * AttachSource switches m_info and the caption between one combination and the extremes, driven by
 * the link selected in the tree. Each change of content ends in BindResultGrid, so m_info has to
 * be set before that call.
 */
#include "beam/ui/views/ForskyFeltKBAlfaView.h"

#include "beam/statics/combinations/KombVnRec.h"
#include "beam/ui/sketches/ForskyvningerTegneInfo.h"
#include "beam/ui/views/BeamResultSpreadControl.h"
#include "beam/ui/views/BeamViewSupport.h"
#include "framework/data/VnMessages.h"
#include "framework/data/VnRecord.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/ui/HelpContexts.h"
#include "platform/gui/SpreadDispatch.h"

IMPLEMENT_DYNCREATE(CForskyFeltKBAlfaView, CZebAlfaFormView)

BEGIN_MESSAGE_MAP(CForskyFeltKBAlfaView, CZebAlfaFormView)
ON_MESSAGE(VNM_CREATECONTROL, OnCreateGrid)
ON_MESSAGE(VNM_TREEITEMCHANGED, OnTreeItemChanged)
END_MESSAGE_MAP()

CForskyFeltKBAlfaView::CForskyFeltKBAlfaView() : CZebAlfaFormView(kFormId, TRUE) {
  SetHelpId(HelpContexts::kDisplacements);
  SetHelpContext(1887);
  SetHelpSource(std::make_shared<CForskyvningerTegneInfo>());
  m_formData.ModifyFlags(0, CVnFormData::kStretchWidth | CVnFormData::kStretchHeight);
}

CForskyFeltKBAlfaView::~CForskyFeltKBAlfaView() = default;

LRESULT CForskyFeltKBAlfaView::OnCreateGrid(WPARAM wParam, LPARAM lParam) {
  if (static_cast<int>(wParam) != kGrid) return OnCreateControl(wParam, lParam);
  auto grid = std::make_unique<CBeamResultSpreadControl>();
  // When subclassing fails, the unique_ptr deletes the grid on return and m_pGrid stays null. On
  // success the caller gets the released pointer, and the view keeps a plain pointer that it never
  // deletes.
  if (!grid->SubclassControl(static_cast<UINT>(wParam), this)) return 0;
  m_pGrid = grid.get();
  return reinterpret_cast<LRESULT>(grid.release());
}

void CForskyFeltKBAlfaView::BindControls() {
  CVnRecord* root = BeamViews::RootOf(this);
  if (!root) return;
  // A null combination with 1 selects the extremes, while AttachSource passes -1 along with a real
  // combination.
  m_info.SetCombination(root, nullptr, 1);
  BeamViews::SetCaption(this, kCaption, BeamViews::ExtremesCaption(1));
  if (m_pGrid) {
    m_pGrid->SetMaxCols(3);
    m_pGrid->Init(TRUE);
    m_pGrid->SetAllowInsertDelete(FALSE);
    m_pGrid->SetupGrid(nullptr, 8.0f, RGB(0, 0, 0), FALSE, FALSE, FALSE, FALSE);
    m_pGrid->SetRowHeight(0, 12.5);
    BeamViews::SetWidths(m_pGrid, 3, 8.0, {{0, 3.27}});
    m_pGrid->SetHeaderTextId(1258, 0, 0);
    BeamViews::SetupColumns(m_pGrid, {{1, 1260, 1262, 0}, {2, 1264, 1266, 1}, {3, 1268, 1270, 2}},
                            SSC_STATIC);
  }
  // The extremes set above stay when no link is selected or AttachSource refuses it. It returns
  // before binding in that case, so the bind below is still needed.
  if (CVnChangeView* link = BeamViews::OwnSelectedLink(this)) AttachSource(link);
  BeamViews::BindResultGrid(this, m_pGrid, kGrid, &m_info);
}

BOOL CForskyFeltKBAlfaView::AttachSource(CVnChangeView* pLink) {
  CVnDataSource* source = pLink ? pLink->GetSource() : nullptr;
  CVnRecord* root = BeamViews::RootOf(this);
  if (!source || !root) return FALSE;
  // A source that is not a combination is accepted too and brings back the extremes. FALSE is
  // returned only without a source or root record, and then the caption and m_info keep what they
  // had.
  if (auto* combination = dynamic_cast<CKombVnRec*>(source)) {
    m_info.SetCombination(root, combination, -1);
    BeamViews::SetCaption(this, kCaption, combination->GetString(CKombVnRec::kColName));
  } else {
    m_info.SetCombination(root, nullptr, 1);
    BeamViews::SetCaption(this, kCaption, BeamViews::ExtremesCaption(1));
  }
  BeamViews::BindResultGrid(this, m_pGrid, kGrid, &m_info);
  return TRUE;
}

LRESULT CForskyFeltKBAlfaView::OnTreeItemChanged(WPARAM, LPARAM) {
  // Without a selected link of its own the view goes on showing its last content.
  if (CVnChangeView* link = BeamViews::OwnSelectedLink(this)) AttachSource(link);
  return 0;
}

void CForskyFeltKBAlfaView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
  CZebAlfaFormView::OnUpdate(pSender, lHint, pHint);
  BeamViews::BindResultGrid(this, m_pGrid, kGrid, &m_info);
}
