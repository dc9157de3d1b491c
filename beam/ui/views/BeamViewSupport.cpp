/*
 * Helpers that lead from a view to its document's beam model and to the link selected in the tree,
 * and that lay out and bind the grids. The lookups pass null on at every step, so a view without a
 * document, frame or selection gives none instead of failing. Result views first ask for their own
 * link, then fill their description, and bind the grid last.
 */
#include "beam/ui/views/BeamViewSupport.h"

#include <utility>

#include "beam/statics/BeamModel.h"
#include "framework/data/VnDataSource.h"
#include "framework/data/VnRecord.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/TreeItemRef.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/ui/3WaySplitterFrame.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/TreeViewEx.h"
#include "framework/ui/forms/VnFormView.h"
#include "platform/base/StringTable.h"
#include "platform/gui/Document.h"
#include "platform/gui/Edit.h"
#include "platform/gui/View.h"

namespace BeamViews {

CBeamModel* ModelOf(CView* view) {
  auto* document = view ? dynamic_cast<CZebDocument*>(view->GetDocument()) : nullptr;
  return document ? AsBeamModel(document->GetRunRecord()) : nullptr;
}

CVnRecord* RootOf(CView* view) {
  CBeamModel* model = ModelOf(view);
  return model ? model->GetModelRecord() : nullptr;
}

CVnChangeView* SelectedLinkOf(CView* view) {
  auto* frame = view ? dynamic_cast<C3WaySplitterFrame*>(view->GetParentFrame()) : nullptr;
  CTreeViewEx* tree = frame ? frame->GetTreeView() : nullptr;
  return tree ? tree->GetSelectedItemRef().GetObject() : nullptr;
}

CVnDataSource* SelectedSourceOf(CView* view) {
  CVnChangeView* link = SelectedLinkOf(view);
  return link ? link->GetSource() : nullptr;
}

CVnChangeView* OwnSelectedLink(CView* view) {
  CVnChangeView* link = SelectedLinkOf(view);
  // During a change of selection the tree may already point at an item of another view class; this
  // view must not take that item's source.
  if (!link || !view || link->GetViewClass() != view->GetRuntimeClass()) return nullptr;
  if (auto* form = dynamic_cast<CVnFormView*>(view)) form->SetViewIndex(link->GetIndex());
  return link;
}

void SetCaption(CWnd* form, int editId, const std::string& text) {
  if (CWnd* edit = form ? form->GetDlgItem(editId) : nullptr) edit->SetWindowText(text);
}

int ExtremesOf(CBeamModel* model) {
  if (!model) return -1;
  // ULS is asked first, so a model with both kinds of combination gives 0.
  if (model->HasUlsCombination()) return 0;
  if (model->HasSlsCombination()) return 1;
  return -1;
}

std::string ExtremesCaption(int index) {
  if (index == 0) return LoadString(1310);
  if (index == 1) return LoadString(1314);
  return std::string();
}

void KeepGridBelowNavBar(CView* view, DWORD stretchOptions) {
  auto* form = dynamic_cast<CVnFormView*>(view);
  if (!form) return;
  // Takes the single-grid flag away and adds the stretch options.
  form->GetFormData().ModifyFlags(CVnFormData::kSingleGrid, stretchOptions);
  if (auto* grid = dynamic_cast<CSpreadControl*>(form->GetFormData().GetSpreadControl(23235)))
    grid->SetAutoSize(FALSE);
}

void FocusNameEdit(CWnd* form, int editId) {
  auto* edit = form ? dynamic_cast<CEdit*>(form->GetDlgItem(editId)) : nullptr;
  if (!edit) return;
  // The user types the name next: the menus' commands act in the form too.
  if (auto* view = dynamic_cast<CView*>(form); view && !view->MakeActive(FALSE)) return;
  edit->SetFocus();
  // With all the text selected, the first key typed replaces the old name.
  edit->SetSel(0, -1);
}

BOOL ShowInTree(CView* view, CVnDataSource* source, int viewIndex) {
  auto* frame = view ? dynamic_cast<C3WaySplitterFrame*>(view->GetParentFrame()) : nullptr;
  return frame && source ? frame->ShowSource(source, viewIndex) : FALSE;
}

BOOL BindResultGrid(CWnd* form, CSpreadControl* grid, int gridId, CVnSpreadInfo* info) {
  auto* view = dynamic_cast<CVnFormView*>(form);
  if (!view || !grid || !info) return FALSE;
  // The row check applies to the first binding only. A grid already bound to this description is
  // reloaded even when its list has become empty, so that old rows do not stay on show.
  if (grid->GetSpreadInfo() != info) {
    CVnDataSource* source = info->GetSource();
    if (!source || source->GetRecordCount() == 0) return FALSE;
    view->GetFormData().BindSpreadInfo(gridId, info, 0);
  }
  grid->Reload();
  return TRUE;
}

void RunKeepingDocumentUnmodified(CView* view, const std::function<void()>& update) {
  CDocument* document = view ? view->GetDocument() : nullptr;
  // The state must be read before the update runs, since the update may set the flag itself.
  const BOOL modified = document && document->IsModified();
  update();
  // A document that had unsaved changes before keeps its flag.
  if (document && !modified) document->SetModifiedFlag(FALSE);
}

void SetupColumns(CSpreadControl* grid, std::initializer_list<GridColumn> columns, long cellType) {
  if (!grid) return;
  for (const GridColumn& c : columns) {
    grid->SetColumnBinding(c.col, c.columnId, c.infoColumn);
    grid->SetColumnCellType(cellType, c.col, TRUE);
    grid->SetHeaderTextId(c.header, c.col, 0);
  }
}

void SetWidths(CSpreadControl* grid, int columns, double all,
               std::initializer_list<std::pair<int, double>> exceptions) {
  if (!grid) return;
  // Column 0, the row header, is counted too, so 7 columns set 8 widths. The exceptions come
  // afterwards because they overwrite the common width: with {0, 3.27} column 0 ends at 3.27.
  for (int col = 0; col <= columns; ++col) grid->SetColumnWidth(col, all);
  for (const auto& [col, width] : exceptions) grid->SetColumnWidth(col, width);
}

}  // namespace BeamViews
