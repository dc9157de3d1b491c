/*
 * Lists the load cases and lets one button create or delete the self-weight case. OnSelfWeight
 * changes the model's list, then sends a hint with the button to the document's views; OnUpdate
 * answers that hint by setting the caption. The caption is read from the list each time, so it
 * also follows changes that arrive as list messages.
 */
#include "beam/ui/views/LasterKBListView.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamModel.h"
#include "beam/statics/loads/LasterKBList.h"
#include "beam/ui/views/BeamViewSupport.h"
#include "framework/data/VnDocument.h"
#include "framework/data/VnMessages.h"
#include "framework/data/VnRecord.h"
#include "framework/ui/HelpContexts.h"
#include "framework/ui/NodeListControlStatic.h"
#include "framework/ui/TegneInfo.h"
#include "platform/base/StringTable.h"
#include "platform/gui/SpreadDispatch.h"

IMPLEMENT_DYNCREATE(CLasterKBListView, CBeamListView)

BEGIN_MESSAGE_MAP(CLasterKBListView, CBeamListView)
ON_BN_CLICKED(CLasterKBListView::kSelfWeightButton, OnSelfWeight)
ON_MESSAGE(VNM_TREEITEMCHANGED, OnListsChanged)
END_MESSAGE_MAP()

CLasterKBListView::CLasterKBListView() : CBeamListView(kFormId, 0) {
  SetHelpId(HelpContexts::kLoadCaseList);
  SetHelpContext(1881);
  SetHelpSource(std::make_shared<CTegneInfo>());
}

CLasterKBListView::~CLasterKBListView() = default;

void CLasterKBListView::OnInitialUpdate() {
  m_formData.ModifyFlags(0, CVnFormData::kStretchHeight);
  CBeamListView::OnInitialUpdate();
  UpdateSelfWeightCaption();
}

void CLasterKBListView::BindControls() {
  CVnRecord* root = BeamViews::RootOf(this);
  if (!root) return;
  m_info.Init(root);
  BindListGrid(&m_info, 1);
  if (!m_pGrid) return;
  BeamViews::SetupColumns(m_pGrid, {{1, 1108, 1108, 0}}, SSC_STATIC);
  m_pGrid->SetColumnWidth(1, 30);
  m_pGrid->Reload();
}

// Without a model or a load-case list the caption is the one for computing, 1872.
void CLasterKBListView::UpdateSelfWeightCaption() {
  CBeamModel* model = BeamViews::ModelOf(this);
  auto* cases = model ? dynamic_cast<CLasterKBList*>(model->GetModelList(BeamListIds::kLoadCases)) : nullptr;
  if (CWnd* button = GetDlgItem(kSelfWeightButton))
    button->SetWindowText(LoadString(cases && cases->HasSelfWeightCase() ? 1873 : 1872));
}

void CLasterKBListView::OnSelfWeight() {
  CBeamModel* model = BeamViews::ModelOf(this);
  auto* cases = model ? dynamic_cast<CLasterKBList*>(model->GetModelList(BeamListIds::kLoadCases)) : nullptr;
  if (!cases) return;
  if (cases->HasSelfWeightCase())
    cases->DeleteSelfWeightCase();
  else
    cases->AddSelfWeightCase();
  UpdateSelfWeightCaption();
  // A null sender means that no view is left out, so this one gets the hint too.
  if (auto* document = dynamic_cast<CVnDocument*>(GetDocument()))
    document->UpdateAllViews(nullptr, kControlHint, GetDlgItem(kSelfWeightButton));
}

void CLasterKBListView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
  if (lHint == kControlHint) {
    auto* control = dynamic_cast<CWnd*>(pHint);
    // Compared by control id, since the button in another window is a different object with the
    // same id.
    if (control && control->GetDlgCtrlID() == kSelfWeightButton) UpdateSelfWeightCaption();
  }
  CBeamListView::OnUpdate(pSender, lHint, pHint);
}

// The caption is set after the base has dealt with the message, whatever kind of change it was.
LRESULT CLasterKBListView::OnListsChanged(WPARAM wParam, LPARAM lParam) {
  const LRESULT result = OnListItemsChanged(wParam, lParam);
  UpdateSelfWeightCaption();
  return result;
}
