/*
 * Runs the document window's commands against the beam model. GetShowSource turns a show command
 * into a data source and a view index, which OnShow hands to the base window and OnUpdateShow
 * checks against the tree, so both work from one table. OnFrameCmdMsg stands before the normal
 * routing and passes some commands to the tree or to the graphic input frame. The model is fetched
 * on demand through GetModel, which gives null when the tree's document holds no beam model.
 */
#include "beam/ui/frame/Lodvi3WaySplitter.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamModel.h"
#include "beam/statics/BeamViewClasses.h"
#include "beam/ui/dialogs/KSnittDelKBDial.h"
#include "beam/ui/frame/LodviEmptyView.h"
#include "beam/ui/frame/LodvieTreeControlView.h"
#include "beam/ui/graphinput/KnuteOpplKBGrafFrame.h"
#include "beam/ui/graphinput/KnuteOpplKBGrafView.h"
#include "beam/ui/results/TKombKBSnittGrafFrame.h"
#include "beam/ui/results/TKombKBSnittGrafView.h"
#include "beam/ui/sketches/SketchClassList.h"
#include "beam/ui/views/BeamViewClassList.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/ui/TreeViewEx.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/View.h"

IMPLEMENT_DYNCREATE(CLodvi3WaySplitter, C3WaySplitterFrame)

BEGIN_MESSAGE_MAP(CLodvi3WaySplitter, C3WaySplitterFrame)
ON_COMMAND_RANGE(CLodvi3WaySplitter::kShowMaterial, CLodvi3WaySplitter::kShowColumns, OnShow)
ON_UPDATE_COMMAND_UI_RANGE(CLodvi3WaySplitter::kShowMaterial, CLodvi3WaySplitter::kShowColumns, OnUpdateShow)
ON_COMMAND_RANGE(CLodvi3WaySplitter::kShowLoadCases, CLodvi3WaySplitter::kShowCombinations, OnShow)
ON_UPDATE_COMMAND_UI_RANGE(CLodvi3WaySplitter::kShowLoadCases, CLodvi3WaySplitter::kShowCombinations,
                           OnUpdateShow)
ON_COMMAND(CLodvi3WaySplitter::kShowSpanForces, OnShowSpanForces)
ON_COMMAND_RANGE(CLodvi3WaySplitter::kShowDisplacements, CLodvi3WaySplitter::kShowMomentShear, OnShow)
ON_UPDATE_COMMAND_UI(CLodvi3WaySplitter::kShowSpanForces, OnUpdateShow)
ON_UPDATE_COMMAND_UI_RANGE(CLodvi3WaySplitter::kShowDisplacements, CLodvi3WaySplitter::kShowMomentShear,
                           OnUpdateShow)
ON_COMMAND(CLodvi3WaySplitter::kSectionDivision, OnSectionDivision)
ON_UPDATE_COMMAND_UI(CLodvi3WaySplitter::kSectionDivision, OnUpdateSectionDivision)
ON_COMMAND(CLodvi3WaySplitter::kOpenings, OnNothing)
ON_UPDATE_COMMAND_UI(CLodvi3WaySplitter::kOpenings, OnUpdateDisabled)
ON_COMMAND(CLodvi3WaySplitter::kColumnsSpare, OnNothing)
ON_UPDATE_COMMAND_UI(CLodvi3WaySplitter::kColumnsSpare, OnUpdateColumnsSpare)
ON_UPDATE_COMMAND_UI_RANGE(26040, 26046, OnUpdateListNavigate)
END_MESSAGE_MAP()

namespace {

// The graphic tool bar's commands and the graphic input's status panes.
BOOL IsGraphicCommand(UINT nID) {
  // The ids between the ranges, 2024 to 2027, are left to the normal routing.
  return (nID >= 2016 && nID <= 2023) || (nID >= 2028 && nID <= 2031) || (nID >= 5136 && nID <= 5141);
}

}  // namespace

const CRuntimeClass* const CLodvi3WaySplitter::kResultClasses[2] = {RUNTIME_CLASS(CTKombKBSnittGrafFrame),
                                                                    RUNTIME_CLASS(CTKombKBSnittGrafView)};
const CRuntimeClass* const CLodvi3WaySplitter::kInputClasses[2] = {RUNTIME_CLASS(CKnuteOpplKBGrafFrame),
                                                                   RUNTIME_CLASS(CKnuteOpplKBGrafView)};

CLodvi3WaySplitter::CLodvi3WaySplitter() {
  // The table views the tree's links name, and the sketches made by name,
  // are part of every program with this window.
  BeamViews::ViewClasses();
  BeamSketches::SketchClasses();
}
CLodvi3WaySplitter::~CLodvi3WaySplitter() = default;

CBeamModel* CLodvi3WaySplitter::GetModel() const {
  auto* document = dynamic_cast<CZebDocument*>(GetTreeDocument());
  return document ? AsBeamModel(document->GetRunRecord()) : nullptr;
}

const CRuntimeClass* CLodvi3WaySplitter::GetUpperViewClass() {
  // The class is looked up by name; when it is not found, the upper pane falls back to the empty
  // view.
  const CRuntimeClass* view = FindBeamClass(kMainGeometryView);
  return view ? view : RUNTIME_CLASS(CLodviEmptyView);
}

const CRuntimeClass* CLodvi3WaySplitter::GetLowerViewClass() { return RUNTIME_CLASS(CLodviEmptyView); }

// TRUE with a null source means a known command without data, FALSE an unknown one. Both outputs
// are set first, so a caller that ignores the result, as OnUpdateShow does, still reads defined
// values.
BOOL CLodvi3WaySplitter::GetShowSource(UINT nID, CVnDataSource*& source, int& index) const {
  CBeamModel* model = GetModel();
  source = nullptr;
  index = 0;
  auto first = [](CVnRecordList* list) -> CVnDataSource* { return list ? list->GetRecordAt(0) : nullptr; };
  switch (nID) {
    case kShowMaterial:
      source = model ? first(model->GetModelList(BeamListIds::kMaterial)) : nullptr;
      return TRUE;
    case kShowMainGeometry:
      source = model ? model->GetModelList(BeamListIds::kNodes) : nullptr;
      return TRUE;
    case kShowGeometries:
      source = model ? model->GetModelList(BeamListIds::kGeometries) : nullptr;
      return TRUE;
    case kShowColumns:
      source = model ? model->GetModelList(BeamListIds::kColumns) : nullptr;
      return TRUE;
    case kShowLoadCases:
      source = model ? model->GetModelList(BeamListIds::kLoadCases) : nullptr;
      return TRUE;
    case kShowCombinations:
      source = model ? model->GetModelList(BeamListIds::kCombinations) : nullptr;
      return TRUE;
    case kShowSpanForces:
      // Several commands share one list and differ only in the index: for the nodes 0 is the main
      // geometry and 1 the support forces, for the spans 1 is the forces and 2 the displacements.
      source = model ? model->GetModelList(BeamListIds::kSpans) : nullptr;
      index = 1;
      return TRUE;
    case kShowDisplacements:
      source = model ? model->GetModelList(BeamListIds::kSpans) : nullptr;
      index = 2;
      return TRUE;
    case kShowSupportForces:
      source = model ? model->GetModelList(BeamListIds::kNodes) : nullptr;
      index = 1;
      return TRUE;
    case kShowMomentShear:
      // Here the source is the first span record itself, not the list, shown at index 0.
      source = model ? first(model->GetModelList(BeamListIds::kSpans)) : nullptr;
      return TRUE;
    default:
      return FALSE;
  }
}

// The message map sends whole id ranges here (32800 to 32803, 32805 to 32806, 32828 to 32830), so
// a new id inside one of them needs a case in GetShowSource, or it does nothing.
void CLodvi3WaySplitter::OnShow(UINT nID) {
  CVnDataSource* source = nullptr;
  int index = 0;
  if (GetShowSource(nID, source, index) && source) ShowSource(source, index);
}

void CLodvi3WaySplitter::OnShowSpanForces() { OnShow(kShowSpanForces); }

void CLodvi3WaySplitter::OnUpdateShow(CCmdUI* pCmdUI) {
  CVnDataSource* source = nullptr;
  int index = 0;
  GetShowSource(pCmdUI->m_nID, source, index);
  // A data group the tree does not show (results before a calculation)
  // cannot be shown: the command is disabled.
  if (!IsShownInTree(source, index)) {
    pCmdUI->Enable(FALSE);
    pCmdUI->SetCheck(0);
    return;
  }
  if (!UpdateSourceCommand(pCmdUI, source, index)) return;
  // The model cannot be null here: without it the source is null, and IsShownInTree has already
  // said no.
  CBeamModel* model = GetModel();
  // These two tests come after UpdateSourceCommand so that they have the last word: no load cases
  // before there is a span, no combinations before there is a load case.
  if (pCmdUI->m_nID == kShowLoadCases && model->GetModelList(BeamListIds::kSpans)->GetRecordCount() == 0)
    pCmdUI->Enable(FALSE);
  if (pCmdUI->m_nID == kShowCombinations &&
      model->GetModelList(BeamListIds::kLoadCases)->GetRecordCount() == 0)
    pCmdUI->Enable(FALSE);
}

void CLodvi3WaySplitter::OnSectionDivision() {
  auto* document = dynamic_cast<CVnDocument*>(GetTreeDocument());
  if (!GetModel() || !document) return;
  CKSnittDelKBDial dialog(this);
  dialog.SetVnDocument(document);
  dialog.DoModal();
}

void CLodvi3WaySplitter::OnUpdateSectionDivision(CCmdUI* pCmdUI) {
  CBeamModel* model = GetModel();
  // The command needs at least one span, not just a model.
  pCmdUI->Enable(model && model->GetModelList(BeamListIds::kSpans)->GetRecordCount() > 0);
  pCmdUI->SetCheck(0);
}

void CLodvi3WaySplitter::OnNothing() {}

void CLodvi3WaySplitter::OnUpdateDisabled(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }

void CLodvi3WaySplitter::OnUpdateColumnsSpare(CCmdUI* pCmdUI) {
  CVnDataSource* source = nullptr;
  int index = 0;
  // GetShowSource has no case for kColumnsSpare, so the state is taken from kShowColumns.
  GetShowSource(kShowColumns, source, index);
  if (IsShownInTree(source, index)) {
    UpdateSourceCommand(pCmdUI, source, index);
  } else {
    pCmdUI->Enable(FALSE);
    pCmdUI->SetCheck(0);
  }
}

// The tree is searched for the link, not for the source, so two indexes of one list can give
// different answers. A missing source, link, tree or item counts as not shown.
BOOL CLodvi3WaySplitter::IsShownInTree(CVnDataSource* source, int index) const {
  CVnChangeView* link = source ? source->GetChangeView(index, TRUE) : nullptr;
  CTreeViewEx* tree = GetTreeView();
  return link && tree && !tree->FindItemByObject(link).IsNull();
}

void CLodvi3WaySplitter::OnUpdateListNavigate(CCmdUI* pCmdUI) {
  // The upper view decides the state of these commands; when there is none, their state is left as
  // it is.
  if (CView* upper = GetTopView()) upper->OnCmdMsg(pCmdUI->m_nID, CN_UPDATE_COMMAND_UI, pCmdUI, nullptr);
}

BOOL CLodvi3WaySplitter::OnFrameCmdMsg(UINT nID, int nCode, void* pExtra, CCmdHandlerInfo* pHandlerInfo) {
  // The tree's new-record and data-group commands act wherever the user
  // stands in the window, not only while the tree has the focus.
  if (nID >= CLodvieTreeControlView::kNewGeometry && nID <= CLodvieTreeControlView::kNewSpan) {
    auto* tree = dynamic_cast<CLodvieTreeControlView*>(GetTreeView());
    // With the tree already active the message takes the base class's routing instead.
    if (tree && GetActiveView() != tree) return tree->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
  }
  // Only the command itself and its state update are redirected; other notification codes take the
  // base route.
  if (IsGraphicCommand(nID) && (nCode == CN_COMMAND || nCode == CN_UPDATE_COMMAND_UI)) {
    CFrameWnd* graphic = GetBottomFrame();
    const CRuntimeClass* input = FindBeamClass(kGraphicInputFrame);
    if (graphic && input && graphic->IsKindOf(input))
      return graphic->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    // pExtra is a CCmdUI only for a state update, and a non-null pHandlerInfo means the caller
    // only asks who would handle the command, so nothing is changed then.
    if (nCode == CN_UPDATE_COMMAND_UI && pExtra && !pHandlerInfo) static_cast<CCmdUI*>(pExtra)->Enable(FALSE);
    // TRUE ends the routing here, so no other target gets a graphic command while the frame below
    // is not the input frame.
    return TRUE;
  }
  return C3WaySplitterFrame::OnFrameCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
