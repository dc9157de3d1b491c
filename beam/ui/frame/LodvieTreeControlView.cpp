/*
 * Fills the data tree and carries out the commands that add data to it or delete data from it. The
 * first update builds the data items and then the result branch; afterwards m_dwResultFlags
 * records whether the tree shows results, and OnCalcFlags and FollowCalcFlags keep the branch in
 * step with the calculation. The new-record commands add to a model list and then open the new
 * item's name for editing, while a new span leads to the table view with its length ready for
 * typing.
 */
#include "beam/ui/frame/LodvieTreeControlView.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamModel.h"
#include "beam/statics/BeamStrings.h"
#include "beam/statics/grids/StavKBInfo.h"
#include "beam/statics/loads/LastVnRec.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/SoylOpplVnElem.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/statics/model/TverrGeomKBList.h"
#include "beam/ui/app/BjelkeDocument.h"
#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "beam/ui/views/KnuteOpplKBAlfaView.h"
#include "framework/data/FrameworkStrings.h"
#include "framework/data/VnMessages.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/ui/3WaySplitterFrame.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/VnViewAudit.h"
#include "platform/base/MessageSink.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/MDIFrameWnd.h"
#include "platform/gui/Menu.h"
#include "platform/gui/MenuResource.h"
#include "platform/gui/View.h"
#include "platform/gui/WinApp.h"

IMPLEMENT_DYNCREATE(CLodvieTreeControlView, CTreeViewEx)

BEGIN_MESSAGE_MAP(CLodvieTreeControlView, CTreeViewEx)
ON_MESSAGE(VNM_CALCFLAGS, OnCalcFlags)
ON_MESSAGE(VNM_ENDUPDATE, OnEndUpdateFollow)
ON_MESSAGE(VNM_ENDCHANGE, OnEndUpdateFollow)
ON_MESSAGE(VNM_TREEITEMCHANGED, OnItemsChangedFollow)
ON_COMMAND(CLodvieTreeControlView::kNewGeometry, OnNewGeometry)
ON_COMMAND_RANGE(CLodvieTreeControlView::kNewColumn, CLodvieTreeControlView::kNewCombination, OnNewRecord)
ON_COMMAND(CLodvieTreeControlView::kDeleteDataGroup, OnDeleteDataGroup)
ON_COMMAND(CLodvieTreeControlView::kNewSpan, OnNewSpan)
ON_UPDATE_COMMAND_UI(CLodvieTreeControlView::kNewSpan, OnUpdateAlwaysEnabled)
ON_UPDATE_COMMAND_UI_RANGE(CLodvieTreeControlView::kNewGeometry, CLodvieTreeControlView::kNewCombination,
                           OnUpdateAlwaysEnabled)
ON_UPDATE_COMMAND_UI(CLodvieTreeControlView::kDeleteDataGroup, OnUpdateDeleteDataGroup)
END_MESSAGE_MAP()

namespace {

// The commands of the Resultater menu: the statics' result views and the
// timber beam program's design summary (31003).
constexpr UINT kAuditedResultCommands[] = {
    CLodvi3WaySplitter::kShowSpanForces, CLodvi3WaySplitter::kShowDisplacements,
    CLodvi3WaySplitter::kShowSupportForces, CLodvi3WaySplitter::kShowMomentShear, 31003};

// The mask colour of the tree images.
constexpr COLORREF kImageMask = 0x808000;

}  // namespace

CLodvieTreeControlView::CLodvieTreeControlView() = default;
CLodvieTreeControlView::~CLodvieTreeControlView() = default;

CBeamModel* CLodvieTreeControlView::GetModel() const {
  auto* document = dynamic_cast<CZebDocument*>(GetDocument());
  return document ? AsBeamModel(document->GetRunRecord()) : nullptr;
}

void CLodvieTreeControlView::OnInitialUpdate() {
  CTreeViewEx::OnInitialUpdate();
  // m_images must live as long as the tree uses it, since the tree control does not take over the
  // image list. It is created once even if the initial update runs again.
  if (!m_images.IsCreated()) m_images.Create(kImagesId, 16, 4, kImageMask);
  if (m_images.IsCreated()) SetImageList(&m_images, TVSIL_NORMAL);
  // TVS_EDITLABELS permits the renaming that SelectAndRename starts; TVS_SHOWSELALWAYS keeps the
  // selection visible while another pane has the focus.
  ModifyTreeStyle(TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_EDITLABELS | TVS_SHOWSELALWAYS, TRUE);
  auto* document = dynamic_cast<CBjelkeDocument*>(GetDocument());
  // A root item means the tree is already filled, so a repeated initial update leaves it alone.
  if (!document || !GetRootItemRef().IsNull()) return;
  document->FillDataTree(this);
  m_dwResultFlags = document->FillResultTree(this);
  UpdateAllImages();
  CTreeItemRef model = GetRootItemRef();
  if (model.IsNull()) return;
  Expand(model.GetHandle(), TVE_EXPAND);
  for (CTreeItemRef child = model.GetChild(); !child.IsNull(); child = child.GetNextSibling())
    Expand(child.GetHandle(), TVE_EXPAND);
  // The window opens on the model item's views (the main geometry with its
  // drawing), once every pane has had its initial update.
  if (GetSelectedItemRef().IsNull())
    if (CZebTreeNode* node = model.GetNode())
      PostMessage(VNM_SELECTTREENODE, reinterpret_cast<WPARAM>(node), 0);
}

BOOL CLodvieTreeControlView::OnSelectionChanged(CTreeItemRef oldItem, CTreeItemRef newItem) {
  const BOOL result = CTreeViewEx::OnSelectionChanged(oldItem, newItem);
  auto* frame = dynamic_cast<C3WaySplitterFrame*>(GetParentFrame());
  if (CView* lower = frame ? frame->GetBottomView() : nullptr) lower->Invalidate(TRUE);
  return result;
}

BOOL CLodvieTreeControlView::LoadContextMenu(CMenu& menu) { return LoadMenuResource(menu, kContextMenuId); }

LRESULT CLodvieTreeControlView::OnCalcFlags(WPARAM wParam, LPARAM) {
  auto* document = dynamic_cast<CBjelkeDocument*>(GetDocument());
  if (!document) return 0;
  // A non-zero wParam fills the branch even when one is already shown; zero takes it away.
  if (wParam != 0) {
    m_dwResultFlags = document->FillResultTree(this);
  } else {
    document->RemoveResultTree(this);
    m_dwResultFlags = 0;
  }
  return 0;
}

// Only the step between no results and some results counts: flags going from 1 to 3 change nothing
// here, as the branch is already there.
void CLodvieTreeControlView::FollowCalcFlags() {
  auto* document = dynamic_cast<CBjelkeDocument*>(GetDocument());
  // Inside a nested update the tree is left alone; the handlers below call again when an update
  // ends.
  if (!document || GetUpdateNesting() > 0) return;
  const DWORD flags = document->GetCalcFlags();
  // A result link still held by the document triggers the removal too, even if m_dwResultFlags is
  // already 0.
  if (flags == 0 && (m_dwResultFlags != 0 || document->GetResultLink())) {
    document->RemoveResultTree(this);
    m_dwResultFlags = 0;
  } else if (flags != 0 && m_dwResultFlags == 0) {
    m_dwResultFlags = document->FillResultTree(this);
  }
}

// Reports where the tree or the menu disagrees with the calculation flags and corrects neither.
// The nesting test matches the one in FollowCalcFlags, since the branch may rightly lag behind
// during an update.
void CLodvieTreeControlView::FindStaleItems(std::vector<CVnAuditFinding>& findings) {
  CTreeViewEx::FindStaleItems(findings);
  auto* document = dynamic_cast<CBjelkeDocument*>(GetDocument());
  if (!document || !m_hWnd || GetUpdateNesting() > 0) return;
  const BOOL results = document->GetCalcFlags() != 0;
  const BOOL shown = m_dwResultFlags != 0;
  if (results != shown)
    findings.push_back({"results branch", shown ? "shown" : "not shown", results ? "shown" : "not shown"});
  // The Resultater menu of the active window's document: without results
  // none of its commands can act.
  CWinApp* app = AfxGetApp();
  auto* main = app ? dynamic_cast<CMDIFrameWnd*>(app->GetMainWnd()) : nullptr;
  CMenu* menu = main ? main->GetMenu() : nullptr;
  // The menu belongs to the main window and speaks for the active document window, so it is
  // checked only while that is this tree's own frame.
  if (results || !menu || !CVnViewAudit::AreBarsCurrent() || !main->MDIGetActive() ||
      main->MDIGetActive() != GetParentFrame())
    return;
  for (UINT id : kAuditedResultCommands) {
    const UINT state = menu->GetMenuState(id, MF_BYCOMMAND);
    // GetMenuState answers -1 for a command the menu does not have, and that is no finding.
    if (state != static_cast<UINT>(-1) && !(state & MF_GRAYED))
      findings.push_back({"Resultater menu command " + std::to_string(id), "enabled", "grey (no results)"});
  }
}

// The base handler runs first so that FollowCalcFlags sees the nesting count it leaves behind.
LRESULT CLodvieTreeControlView::OnEndUpdateFollow(WPARAM wParam, LPARAM lParam) {
  const LRESULT result = OnEndUpdate(wParam, lParam);
  FollowCalcFlags();
  return result;
}

LRESULT CLodvieTreeControlView::OnItemsChangedFollow(WPARAM wParam, LPARAM lParam) {
  const LRESULT result = OnItemsChanged(wParam, lParam);
  FollowCalcFlags();
  return result;
}

// FALSE covers a null record, a record without a link and a link without a tree item; the callers
// ignore it, and the new record stays.
BOOL CLodvieTreeControlView::SelectAndRename(CVnRecord* record) {
  CVnChangeView* link = record ? record->GetChangeView(0, TRUE) : nullptr;
  CTreeItemRef item = link ? FindItemByObject(link) : CTreeItemRef();
  if (item.IsNull()) return FALSE;
  item.Select();
  item.EditLabel();
  return TRUE;
}

void CLodvieTreeControlView::OnNewGeometry() {
  CBeamModel* model = GetModel();
  auto* list =
      model ? dynamic_cast<CTverrGeomKBList*>(model->GetModelList(BeamListIds::kGeometries)) : nullptr;
  if (!list) return;
  if (CTGeomVnRec* geometry = list->NewGeometry()) SelectAndRename(geometry);
}

// An id in the mapped range that is neither kNewColumn nor kNewLoadCase ends at the combinations,
// so a new command put inside the range needs its own branch.
void CLodvieTreeControlView::OnNewRecord(UINT nID) {
  CBeamModel* model = GetModel();
  if (!model) return;
  CVnRecordList* list = nID == kNewColumn     ? model->GetModelList(BeamListIds::kColumns)
                        : nID == kNewLoadCase ? model->GetModelList(BeamListIds::kLoadCases)
                                              : model->GetModelList(BeamListIds::kCombinations);
  if (!list) return;
  // A null position means that no record was made, so there is nothing to rename.
  if (POSITION position = list->NewRecordCommand(0, nullptr)) SelectAndRename(list->GetAt(position));
}

void CLodvieTreeControlView::OnNewSpan() {
  CBeamModel* model = GetModel();
  auto* document = dynamic_cast<CZebDocument*>(GetDocument());
  CVnRecordList* spans = model ? model->GetModelList(BeamListIds::kSpans) : nullptr;
  if (!spans || !document) return;
  // The new span runs behind the beam's end, as long as the last one (the
  // first span starts without a length); its end support comes with it. As
  // in the graphic input, no span goes behind a cantilever or fixed end.
  const int row = spans->GetRecordCount();
  // The row was counted before the append, so it is the zero-based index of the new span: with two
  // spans present it is 2. With no span yet the check of the end support is skipped.
  CVnRecordList* nodes = model->GetModelList(BeamListIds::kNodes);
  auto* end = row > 0 && nodes
                  ? dynamic_cast<CKnuteOpplKBElem*>(nodes->GetRecordAt(nodes->GetRecordCount() - 1))
                  : nullptr;
  if (end &&
      (end->GetType() == CKnuteOpplKBElem::kCantilever || end->GetType() == CKnuteOpplKBElem::kFixed)) {
    MessageBox(BeamStrings::kCannotAppendSpan, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  CStavKBInfo info;
  info.Init(model->GetModelRecord());
  if (!info.AppendSpan(this)) return;
  // The main geometry, with the new span's length ready for typing.
  auto* frame = dynamic_cast<C3WaySplitterFrame*>(GetParentFrame());
  // The upper view is asked for only after ShowSource, which may have put another view there.
  if (!frame || !nodes || !frame->ShowSource(nodes, 0)) return;
  if (auto* geometry = dynamic_cast<CKnuteOpplKBAlfaView*>(frame->GetTopView()))
    geometry->EditSpanLength(row);
}

// Index 0 is required, so a further view of the same record does not offer deletion even when its
// class is one of the three.
BOOL CLodvieTreeControlView::CanDeleteSelected() {
  CVnChangeView* link = GetSelectedItemRef().GetObject();
  CVnDataSource* source = link ? link->GetSource() : nullptr;
  if (!source || link->GetIndex() != 0) return FALSE;
  return dynamic_cast<CTGeomVnRec*>(source) || dynamic_cast<CSoylOpplVnElem*>(source) ||
         dynamic_cast<CLastVnRec*>(source);
}

void CLodvieTreeControlView::OnDeleteDataGroup() {
  // The test is repeated because a command can arrive without its state update, and it guarantees
  // that there is a link to call.
  if (CanDeleteSelected()) GetSelectedItemRef().GetObject()->DeleteCommand();
}

// The commands depend on the beam model alone, whatever item is selected.
void CLodvieTreeControlView::OnUpdateAlwaysEnabled(CCmdUI* pCmdUI) { pCmdUI->Enable(GetModel() != nullptr); }

void CLodvieTreeControlView::OnUpdateDeleteDataGroup(CCmdUI* pCmdUI) { pCmdUI->Enable(CanDeleteSelected()); }
