#pragma once
// What the beam's table views share: the beam model of the view's document,
// the link of the item the data tree has selected, showing a data group
// through the tree, the layout of a grid from a table of columns, and the
// rule that results are shown only while the calculation that made them is
// valid.

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/base/Types.h"

class CBeamModel;
class CSpreadControl;
class CView;
class CVnChangeView;
class CVnDataSource;
class CVnRecord;
class CVnSpreadInfo;
class CWnd;

namespace BeamViews {

// The beam model of the view's document, or none.
CBeamModel* ModelOf(CView* view);
// The beam's run record of the view's document as the record that grids and
// forms bind to, or none.
CVnRecord* RootOf(CView* view);
// The link of the tree item selected in the view's document window, or none.
CVnChangeView* SelectedLinkOf(CView* view);
// The data source of the selected tree item's link, or none.
CVnDataSource* SelectedSourceOf(CView* view);
// The selected tree item's link when its view class is the view's own (the
// view shows that item): the view takes the link's view index. None
// otherwise.
CVnChangeView* OwnSelectedLink(CView* view);
// Sets the read-only edit's text.
void SetCaption(CWnd* form, int editId, const std::string& text);
// The extremes index the result views take when no combination is given:
// the ULS extremes (0) when the model has a ULS combination, else the SLS
// extremes (1) when it has an SLS combination, else none (-1).
int ExtremesOf(CBeamModel* model);
// The caption of the extremes index (1310, 1314), empty for none.
std::string ExtremesCaption(int index);

// The document window shows the source's link at the view index.
BOOL ShowInTree(CView* view, CVnDataSource* source, int viewIndex);

// Gives a list form's grid its place below the navigation bar: the form
// is no single-grid form, the grid does not follow the view's size, and the
// controls stretch with the view (the given form-data options).
void KeepGridBelowNavBar(CView* view, DWORD stretchOptions);
// Puts the focus on the edit with all its text selected.
void FocusNameEdit(CWnd* form, int editId);

// Binds a result grid to its description once the description has rows
// (a grid sets itself up on a record it adds to an empty list, which would
// change the model the results belong to), and reloads a bound grid. TRUE
// when the grid is bound.
BOOL BindResultGrid(CWnd* form, CSpreadControl* grid, int gridId, CVnSpreadInfo* info);

// Runs the first update of a view whose grid may set itself up on a
// record added to an empty list for the set-up only: a document that was
// unmodified before stays unmodified.
void RunKeepingDocumentUnmodified(CView* view, const std::function<void()>& update);

// One grid column: the control column, the record column id (its long
// text is the help text), the header string and the info column.
struct GridColumn {
  int col;
  int columnId;
  UINT header;
  int infoColumn;
};
// Binds and labels the columns; the cell type of every column.
void SetupColumns(CSpreadControl* grid, std::initializer_list<GridColumn> columns, long cellType);
// Widths: every column the default, then the exceptions (column, width).
void SetWidths(CSpreadControl* grid, int columns, double all,
               std::initializer_list<std::pair<int, double>> exceptions);

}  // namespace BeamViews
