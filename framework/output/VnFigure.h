#pragma once
// One drawing inside a draw view: the beam with its supports, the loads of a
// load case, a result diagram. A figure has its own world (the figure world,
// in the units of the model) of which it shows a world box on its rectangle
// in the view world:
//
//   view x = (figure x + Ox) * Sx / Wx + Px,  view y = (figure y + Oy) * Sy / Wy + Py
//
// with the world size (Wx, Wy), world origin (Ox, Oy), size (Sx, Sy) and
// lower-left corner (Px, Py) in the view world (set by the view's stacking).
// It holds figure objects (each the graphic counterpart of one model
// element), which own the selectable draw objects; the figure keeps the
// selection of draw objects (only objects of one class together, the
// current object the one selected last), answers hit tests, lays itself out
// in the view and draws itself on any drawing (on screen through a
// CFigureDCDrawing, in the printout on a print stream). It is the target of
// its data destinations: the records it shows tell it of their changes, and
// its graphic edits write into the records through its grid description.
//
// Derived figures create their figure objects in RebuildObjects and
// implement the hooks for deleting, inserting, moving and editing. A figure
// without a view (printing) lays nothing out, changes no world box and uses
// its print owner's undo list.

#include <memory>
#include <vector>

#include "framework/data/VnChangeFlags.h"
#include "framework/data/binding/VnFigureTarget.h"
#include "framework/output/FigureDCDrawing.h"
#include "framework/output/VnPoint.h"
#include "framework/output/VnRect.h"
#include "framework/output/VnSize.h"
#include "platform/base/Object.h"
#include "platform/base/Rect.h"

class CDC;
class CVnDrawObject;
class CVnDrawView;
class CVnDrawing;
class CVnFigureObject;
class CVnRecord;
class CVnSpreadInfo;
class CVnUndoList;
class CZebDocument;

class CVnFigure : public CObject, public CVnFigureTarget {
  DECLARE_DYNAMIC(CVnFigure)

 public:
  // The figure's change flags of a graphic edit (validate, react, from a
  // display, from a figure).
  static constexpr DWORD kFigureEditFlags = VNCF_FIGURE_EDIT;
  // The message of a mixed selection.
  static constexpr UINT kIdsMixedSelection = 27425;

  CVnFigure();
  // Deletes the figure objects (their draw objects leave the selection
  // without repainting).
  ~CVnFigure() override;

  // --- Operations derived figures override -----------------------------------
  // 1; derived figures answer from their view.
  virtual int IsEditable();
  // The draw object that shows a record; none in the base.
  virtual CVnDrawObject* FindDrawObject(CObject* pKey);
  // Binds the figure to its grid description (the view becomes the
  // description's window when it has none).
  virtual void SetDataSource(CVnSpreadInfo* pInfo);
  // Deletes all figure objects; derived figures make them anew.
  virtual void RebuildObjects();
  // The view's held updates have ended (the outermost EndUpdate), before it
  // paints: what a figure left for then is done now.
  virtual void OnUpdatesReleased();
  // A changed value goes to every figure object.
  void NotifyObjects(CVnDataCell& cell, CVnDataDestination* pDestination) override;
  // Every figure object draws; the current drawing is none afterwards.
  virtual void Draw(CVnDrawing* pDrawing);
  // The layout corner and scales from the view; the grid on a device drawing.
  virtual void RecalcLayout(CVnDrawing* pDrawing);
  // Deletes the record behind one draw object; nothing in the base.
  virtual void DeleteObject(CVnDrawObject* pObject);
  // Records inserted or removed: a repaint unless updates are deferred.
  void OnRecordsInserted(CVnRecordRow& row) override;
  void OnRecordsRemoved(CVnRecordRange& range) override;
  // Rows selected elsewhere; nothing in the base.
  void OnRecordsChanged(CVnSelectRange& range) override;
  // The figure objects made again inside one level of deferred updating.
  void Rebuild(int argument) override;
  virtual void OnSaveViewSettings();
  virtual void OnCalcFlagsChanged(DWORD flags);
  // FALSE when the grid description refuses the row, else TRUE without
  // figure objects or with a selection.
  virtual BOOL CanInsert(int key);
  virtual BOOL CanInsertHere();
  // FALSE when the grid description refuses the row, else whether there is
  // a selection.
  virtual BOOL CanEdit(int key);
  virtual void InsertObject();
  // Deletes the selected objects' records in one undo action "Slett
  // markerte objekter".
  virtual void DeleteSelection();
  // After every zoom change; nothing in the base.
  virtual void OnViewChanged(const CVnRect& previousVisible);
  // Without keep the selection is emptied (with notification).
  virtual void ClearSelection(BOOL bKeep);
  // Adds the selectable objects of the selection's class that meet the
  // device rectangle to the selection.
  virtual void SelectInRect(const CRect& rect);
  // Moving the selection by the select tool (device offsets); an object that
  // may not move one way holds the whole selection on that axis.
  virtual void BeginMoveSelection(CVnDrawObject* pObject, BOOL bAdding);
  virtual void MoveSelection(CVnDrawObject* pObject, CSize offset);
  virtual void EndMoveSelection(CVnDrawObject* pObject, CSize offset);
  // Dragging a handle of one object.
  virtual void BeginHandleDrag(CVnDrawObject* pObject);
  virtual void DragHandle(CVnDrawObject* pObject, int handle, CPoint point);
  virtual void EndHandleDrag(CVnDrawObject* pObject, int handle, CPoint point);
  // Whether the current object can show its properties.
  virtual BOOL HasCurrentObject();
  // The object to edit shows its properties.
  virtual void EditCurrentObject();

  // --- Figure objects -------------------------------------------------------------
  // Appends and binds (the figure owns it). Adding and deleting objects
  // leave the view to paint the figure anew (InvalidateView).
  void AddFigureObject(std::unique_ptr<CVnFigureObject> object);
  void DeleteAllObjects();
  CVnFigureObject* GetFigureObject(int index) const;
  int GetFigureObjectCount() const { return static_cast<int>(m_objects.size()); }
  int IndexOfFigureObject(const CVnFigureObject* object) const;
  // Counts every addition and deletion of objects: what a subclass keeps of
  // its objects (an index by kind) is current while this stays the same.
  unsigned GetObjectsGeneration() const { return m_nObjectsGeneration; }

  // --- World box ------------------------------------------------------------------
  // Widens the content bounds (y negated with flip) and, when they grew, the
  // world box; only with a view.
  void ExtendWorldBox(float xmin, float xmax, float ymin, float ymax, BOOL bFlipY);
  // Grows the world box to the content bounds and 10 % around them; FALSE
  // when it held them already.
  BOOL FitWorldBox();

  // --- Selection --------------------------------------------------------------------
  void SelectDrawObject(CVnDrawObject* pObject, BOOL bAdding, BOOL bNotify);
  // The object leaves the selection (repainted when there is a view).
  void Deselect(CVnDrawObject* pObject);
  BOOL IsSelected(const CVnDrawObject* pObject) const;
  BOOL IsSameClassAsSelection(const CVnDrawObject* pObject) const;
  // Tells the grid description which rows are selected.
  void NotifySelection(BOOL bAdding);
  // The row of the grid description a selected draw object stands for: its
  // figure object's position in the base; a figure whose objects are not one
  // per row answers its own.
  virtual int GetSelectionRow(CVnDrawObject* pObject) const;
  // The next (previous) selectable object after `after`, selected; none when
  // `stop` or the end comes first. With wrap the search starts again at the
  // first (last) figure object and ends at `after`.
  CVnDrawObject* SelectNext(CVnDrawObject* pAfter, CVnDrawObject* pStop, BOOL bWrap);
  CVnDrawObject* SelectPrevious(CVnDrawObject* pAfter, CVnDrawObject* pStop, BOOL bWrap);
  const std::vector<CVnDrawObject*>& GetSelection() const { return m_selection; }
  int GetSelectionCount() const { return static_cast<int>(m_selection.size()); }
  CVnDrawObject* GetCurrentObject() const { return m_pCurrentObject; }

  // --- Hit tests ---------------------------------------------------------------------
  // The draw object under the device point: of several, the one whose centre
  // is nearest (the first of equals).
  CVnDrawObject* HitTest(CPoint point) const;
  // The current object, else the object under the point.
  CVnDrawObject* GetObjectToEdit(CPoint point) const;
  CVnDrawObject* HitTestAtMouse() const;

  // --- Painting ----------------------------------------------------------------------
  void InvalidateObject(CVnDrawObject* pObject);
  // The whole view is to be painted again (nothing without a view window or
  // while the figure is being destroyed).
  void InvalidateView();
  void DrawTrackers(CDC* pDC);
  // The dotted grid lines of the view's grid spacing in this figure's world.
  void DrawGrid(CDC* pDC);
  // Scrolls the view so that the figure-world point lies at the top left
  // (0), right edge (1), bottom edge (2), bottom right (3) or centre (4).
  void ScrollTo(const CVnPoint& point, int alignment);

  // --- Transforms ---------------------------------------------------------------------
  CVnPoint ViewToWorld(CPoint point) const;
  CPoint FigureToDevice(const CVnPoint& point) const;
  CRect WorldRectToDevice(const CVnRect& rect) const;
  CSize WorldSizeToDevice(const CVnSize& size) const;
  CVnRect ViewRectToWorld(const CVnRect& rect) const;
  // Figure world <-> view world.
  CVnPoint FigureToView(const CVnPoint& point) const;
  CVnPoint ViewToFigure(const CVnPoint& point) const;
  // What a CFigureDCDrawing needs to draw this figure.
  CVnFigureMapping GetFigureMapping() const;

  // --- Cell writes from the figure ------------------------------------------------
  // The value into a cell of the grid description, with the figure's change
  // flags added and the figure's destination of the column as the origin.
  BOOL SetCellInt(CVnSpreadInfo* pInfo, int value, int column, int row, DWORD flags);
  BOOL SetCellFloat(CVnSpreadInfo* pInfo, float value, int column, int row, DWORD flags);
  BOOL SetCellPointer(CVnSpreadInfo* pInfo, CVnRecord* pValue, int column, int row, DWORD flags);
  // Message 0x8037 of the other panes: the draw object of the record is
  // selected (without asking the panes back), or the selection cleared.
  int OnSelectObject(CObject* pKey);

  // --- Fields -----------------------------------------------------------------------
  CVnDrawView* GetView() const { return m_pView; }
  void SetView(CVnDrawView* pView) { m_pView = pView; }
  CVnDrawing* GetCurrentDrawing() const { return m_pDrawing; }
  CVnSpreadInfo* GetDataSource() const { return m_pDataSource; }
  const CVnSize& GetSize() const { return m_size; }
  void SetSize(const CVnSize& size) { m_size = size; }
  const CVnPoint& GetPosition() const { return m_position; }
  void SetPosition(const CVnPoint& position) { m_position = position; }
  const CVnSize& GetWorldSize() const { return m_worldSize; }
  void SetWorldSize(const CVnSize& size) { m_worldSize = size; }
  const CVnPoint& GetWorldOrigin() const { return m_worldOrigin; }
  void SetWorldOrigin(const CVnPoint& origin) { m_worldOrigin = origin; }
  const CVnRect& GetContentBounds() const { return m_bounds; }
  void SetContentBounds(const CVnRect& bounds) { m_bounds = bounds; }
  float GetScaleX() const { return m_fScaleX; }
  float GetScaleY() const { return m_fScaleY; }
  const CVnPoint& GetLayoutCorner() const { return m_layoutCorner; }
  CZebDocument* GetPrintOwner() const { return m_pPrintOwner; }
  void SetPrintOwner(CZebDocument* document) { m_pPrintOwner = document; }
  BOOL IsDestroying() const { return m_bDestroying; }
  // The view's document, else the print owner.
  CZebDocument* GetDocument() const;
  CVnUndoList* GetUndoList() const;

 protected:
  // Repaints through one level of deferred updating of the view.
  void RepaintObject();

  float m_fScaleX = 1.0f;
  float m_fScaleY = 1.0f;
  BOOL m_bDestroying = FALSE;
  CVnDrawView* m_pView = nullptr;
  CVnDrawing* m_pDrawing = nullptr;
  CVnDrawObject* m_pCurrentObject = nullptr;
  CVnSpreadInfo* m_pDataSource = nullptr;
  std::vector<std::unique_ptr<CVnFigureObject>> m_objects;
  unsigned m_nObjectsGeneration = 0;
  std::vector<CVnDrawObject*> m_selection;
  CVnSize m_size{1000.0f, 1000.0f};
  CVnPoint m_position;
  CVnSize m_worldSize{1000.0f, 1000.0f};
  CVnPoint m_worldOrigin;
  CVnPoint m_layoutCorner;
  CVnRect m_bounds;
  CZebDocument* m_pPrintOwner = nullptr;
};
