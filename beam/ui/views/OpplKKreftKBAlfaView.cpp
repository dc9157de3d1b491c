/*
 * Shows support forces in a grid of static cells, either for one combination or as extremes over
 * combinations. AttachSource decides which from the link's record and view index, points m_info at
 * it, sets the caption and binds the grid again. BindControls sets up the columns, then attaches
 * the selected link if there is one. Later list changes attach the link anew, while plain updates
 * just rebind the grid.
 */
#include "beam/ui/views/OpplKKreftKBAlfaView.h"

#include "beam/statics/BeamModel.h"
#include "beam/statics/combinations/KombVnRec.h"
#include "beam/ui/sketches/OpplKrefterTegneInfo.h"
#include "beam/ui/views/BeamResultSpreadControl.h"
#include "beam/ui/views/BeamViewSupport.h"
#include "framework/data/VnMessages.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/ui/HelpContexts.h"
#include "platform/gui/SpreadDispatch.h"

IMPLEMENT_DYNCREATE(COpplKKreftKBAlfaView, CZebAlfaFormView)

BEGIN_MESSAGE_MAP(COpplKKreftKBAlfaView, CZebAlfaFormView)
ON_MESSAGE(VNM_CREATECONTROL, OnCreateGrid)
ON_MESSAGE(VNM_TREEITEMCHANGED, OnTreeItemChanged)
END_MESSAGE_MAP()

namespace {

// The page of a combination's support forces.
constexpr int kCombinationPage = 5;

}  // namespace

COpplKKreftKBAlfaView::COpplKKreftKBAlfaView() : CZebAlfaFormView(kFormId, TRUE) {
  SetHelpId(HelpContexts::kSupportForces);
  SetHelpContext(1888);
  SetHelpSource(std::make_shared<COpplKrefterTegneInfo>());
  m_formData.ModifyFlags(0, CVnFormData::kStretchWidth | CVnFormData::kStretchHeight);
}

COpplKKreftKBAlfaView::~COpplKKreftKBAlfaView() = default;

LRESULT COpplKKreftKBAlfaView::OnCreateGrid(WPARAM wParam, LPARAM lParam) {
  if (static_cast<int>(wParam) != kGrid) return OnCreateControl(wParam, lParam);
  auto grid = std::make_unique<CBeamResultSpreadControl>();
  if (!grid->SubclassControl(static_cast<UINT>(wParam), this)) return 0;
  m_pGrid = grid.get();
  // Ownership leaves with the returned pointer; m_pGrid merely refers to the grid.
  return reinterpret_cast<LRESULT>(grid.release());
}

void COpplKKreftKBAlfaView::BindControls() {
  CVnRecord* root = BeamViews::RootOf(this);
  if (!root) return;
  // Extremes 0 are the starting content, kept when no link is attached below.
  m_info.SetCombination(root, nullptr, 0);
  if (m_pGrid) {
    m_pGrid->SetMaxCols(12);
    m_pGrid->Init(TRUE);
    m_pGrid->SetAllowInsertDelete(FALSE);
    m_pGrid->SetupGrid(nullptr, 8.0f, RGB(0, 0, 0), FALSE, FALSE, FALSE, FALSE);
    m_pGrid->SetRowHeight(0, 12.5);
    BeamViews::SetWidths(m_pGrid, 12, 5.52, {{0, 4.09}});
    m_pGrid->SetHeaderTextId(1322, 0, 0);
    // Grid columns 7 to 9 take the description's columns 9 to 11, and columns 10 to 12 take 6 to
    // 8.
    BeamViews::SetupColumns(m_pGrid,
                            {{1, 1332, 1334, 0},
                             {2, 1336, 1338, 1},
                             {3, 1340, 1342, 2},
                             {4, 1344, 1346, 3},
                             {5, 1348, 1350, 4},
                             {6, 1352, 1354, 5},
                             {7, 1356, 1358, 9},
                             {8, 1360, 1362, 10},
                             {9, 1364, 1366, 11},
                             {10, 1368, 1370, 6},
                             {11, 1372, 1374, 7},
                             {12, 1376, 1378, 8}},
                            SSC_STATIC);
  }
  if (CVnChangeView* link = BeamViews::OwnSelectedLink(this)) AttachSource(link);
  BeamViews::BindResultGrid(this, m_pGrid, kGrid, &m_info);
}

void COpplKKreftKBAlfaView::ShowExtremes(int index) {
  m_info.SetCombination(BeamViews::RootOf(this), nullptr, index);
  BeamViews::SetCaption(this, kCaption, BeamViews::ExtremesCaption(index));
}

// A record and page that do not fit together give FALSE and leave content and caption as they
// were, for example a combination on page 2.
BOOL COpplKKreftKBAlfaView::AttachSource(CVnChangeView* pLink) {
  CBeamModel* model = BeamViews::ModelOf(this);
  CVnDataSource* source = pLink ? pLink->GetSource() : nullptr;
  if (!source || !model) return FALSE;
  const int viewIndex = pLink->GetIndex();
  const BOOL uls = model->HasUlsCombination(), sls = model->HasSlsCombination();
  auto* combination = dynamic_cast<CKombVnRec*>(source);
  if (combination && viewIndex == kCombinationPage) {
    // Index -1 goes with a given combination; the extremes pass a null combination and 0 or 1.
    m_info.SetCombination(model->GetModelRecord(), combination, -1);
    BeamViews::SetCaption(this, kCaption, combination->GetString(CKombVnRec::kColName));
  } else if (!combination && viewIndex == 1) {
    // With both ULS and SLS combinations, page 1 shows extremes 0 and page 2 extremes 1. With ULS
    // ones alone both pages show 0, otherwise both show 1.
    ShowExtremes(uls ? 0 : 1);
  } else if (!combination && viewIndex == 2) {
    ShowExtremes(uls && !sls ? 0 : 1);
  } else {
    return FALSE;
  }
  BeamViews::BindResultGrid(this, m_pGrid, kGrid, &m_info);
  return TRUE;
}

LRESULT COpplKKreftKBAlfaView::OnTreeItemChanged(WPARAM, LPARAM) {
  // Adding or deleting a combination can change HasUlsCombination or HasSlsCombination, and with
  // it the extremes this page shows.
  if (CVnChangeView* link = BeamViews::OwnSelectedLink(this)) AttachSource(link);
  return 0;
}

void COpplKKreftKBAlfaView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
  CZebAlfaFormView::OnUpdate(pSender, lHint, pHint);
  BeamViews::BindResultGrid(this, m_pGrid, kGrid, &m_info);
}
