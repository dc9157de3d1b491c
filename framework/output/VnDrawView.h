#pragma once
// The scrolling view in which graphics are shown and edited. It holds an
// ordered list of figures, stacked top to bottom in one view world (the
// first figure at the top), and the machinery all graphic views share:
//
// - Coordinates: device (client pixels), logical (the map mode of the scroll
//   sizes, MM_LOMETRIC: 0.1 mm, y up, the top of the scroll area at 0), the
//   view world (floats, y up, 0 ... W across and 0 ... H up; a logical l is
//   the view-world l * k - o with k = unit scale / zoom, plus H on y), and
//   each figure's own world (CVnFigure).
// - Zoom between its limits in steps of 1.5 (through 1.0 exactly), with the
//   scroll sizes held below 2^31 logical units.
// - A grid (drawn by the figures) and snapping to it on the axes the option
//   bits allow.
// - An inverted crosshair and the rulers' position markers, drawn straight on
//   the screen while the mouse moves: moving the mouse repaints no figure.
// - Painting of all figures into one off-screen bitmap, copied with one blit,
//   and deferred updates: while the update count is above 0 nothing is
//   painted; the last EndUpdate repaints at once.
// - Input: mouse and keys go to the current draw tool. A press reaches the
//   tool through the posted VNM_DEFERREDLBUTTONDOWN, after the messages queued
//   before it, and always before a later release, double click or loss of
//   focus of the view. Every drag is one undo action "Grafisk endring av
//   data" of the document; a release ends it, a double click, a loss of focus
//   or capture, or Esc rolls it back.
// - Commands of the graphic menus and tool bar, and the context menu.
// - The settings of the views of one document template, kept by the
//   application (CVnDrawViewData) from the last view closed.
//
// What the view needs of the application and of its frame goes through
// CVnDrawViewHost and CVnDrawFrameHost; without them the view works alone.

#include <memory>
#include <string>
#include <vector>

#include "framework/output/VnPoint.h"
#include "framework/output/VnRect.h"
#include "framework/output/VnSize.h"
#include "platform/base/Rect.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/ScrollView.h"

class CCmdUI;
class CFigureDCDrawing;
class CMenu;
class CUserAction;
class CVnDrawFrameHost;
class CVnDrawObject;
class CVnDrawTool;
class CVnFigure;
class CVnMouseData;
class CVnUndoList;
class CZebDocument;
struct CVnDrawOptions;

class CVnDrawView : public CScrollView {
  DECLARE_DYNAMIC(CVnDrawView)
  DECLARE_MESSAGE_MAP()

 public:
  // Option bits read here.
  static constexpr int kOptionGridY = 0x01;  // grid and snapping on y
  static constexpr int kOptionGridX = 0x02;  // grid and snapping on x
  static constexpr int kOptionCrosshairHorz = 0x10;
  static constexpr int kOptionCrosshairVert = 0x20;

  // Commands of the view.
  static constexpr UINT kCmdCrosshair = 26068;
  static constexpr UINT kCmdGrid = 26069;
  static constexpr UINT kCmdSnap = 26070;
  static constexpr UINT kCmdZoomIn = 26071;
  static constexpr UINT kCmdZoomOut = 26072;
  static constexpr UINT kCmdOptions = 26073;
  static constexpr UINT kCmdColors = 26074;
  static constexpr UINT kCmdSelectTool = 26075;
  static constexpr UINT kCmdDelete = 26016;
  static constexpr UINT kCmdInsert = 26017;
  static constexpr UINT kCmdProperties = 26019;
  static constexpr UINT kIdsMenuOptions = 27444;
  static constexpr UINT kIdsMenuColors = 27445;

  // The largest scroll size on either axis, in logical units.
  static constexpr double kMaxScrollSize = 2147483647.0;
  // The zoom step of zoom in and zoom out.
  static constexpr float kZoomStep = 1.5f;

  CVnDrawView();
  // Deletes the figures and an owned tool.
  ~CVnDrawView() override;

  // --- Platform operations -------------------------------------------------
  // World extent, then the settings stored for the view's template.
  void OnInitialUpdate() override;
  // Hint 0 repaints, 1 repaints the draw object given, 2 repaints at once
  // unless updates are deferred; 32785, 32809, 32810, 32817 and 32818 come
  // back as the message of the same number (wParam 1, lParam the object).
  void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
  void OnDraw(CDC* pDC) override;
  void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
  // After a scroll: the visible rectangle, the rulers and the whole view.
  BOOL OnScrollBy(CSize sizeScroll, BOOL bDoScroll = TRUE) override;

  // --- Operations of the view ---------------------------------------------
  // Whether the draw object is in its figure's selection.
  virtual BOOL IsSelected(const CObject* pObject) const;
  virtual BOOL HasHorzRuler();
  virtual BOOL HasVertRuler();
  // Stores the view's settings for its template (the frame calls it when it
  // is destroyed).
  virtual void SaveViewSettings();
  // A derived view's reaction to an object named by an update (the tree
  // passes the view link of its selected item); 1.
  virtual int OnUpdateObject(CObject* pObject);
  // The view was placed into the lower pane of a three-pane frame; nothing.
  virtual void OnPlacedInPane();

  // --- World, zoom, grid ------------------------------------------------------
  // Height 0 means the width. Sets the scroll sizes and the visible rectangle.
  void SetWorldExtent(float width, float height, float unitScale, int mapMode);
  void GrowWorldExtent(float width, float height);
  // Clamped to the zoom limits; the figures hear of it and the frame repaints.
  void SetZoom(float zoom);
  void OnZoomIn();
  void OnZoomOut();
  BOOL CanZoomIn() const;
  BOOL CanZoomOut() const;
  // The nearest grid value (the upper one on a tie).
  float SnapValue(float value) const;
  // Snaps each axis that snapping and the options allow.
  void SnapPoint(CVnPoint& point) const;
  // Device point <-> view world.
  CVnPoint DeviceToWorld(CPoint point) const;
  CPoint WorldToDevice(const CVnPoint& point) const;
  void UpdateVisibleRect();
  // The part of the view world shown: p1 = (L, T), p2 = (R, B).
  const CVnRect& GetVisibleRect() const { return m_visible; }
  // The client size in pixels, each side at least 1.
  CSize GetClientSizeAtLeastOne() const;
  // The client size in logical units of the map mode.
  CSize GetClientExtent() const;

  // --- Figures --------------------------------------------------------------------
  // Appends the figure (the view owns it), binds it to the view and stacks
  // the figures; FALSE (and nothing changed) without a figure.
  BOOL AddFigure(std::unique_ptr<CVnFigure> figure);
  void DeleteAllFigures();
  int GetFigureCount() const { return static_cast<int>(m_figures.size()); }
  CVnFigure* GetFigure(int index) const;
  int IndexOfFigure(const CVnFigure* figure) const;
  CVnFigure* GetMainFigure() const { return m_pMainFigure; }
  CVnFigure* GetCurrentFigure() const { return m_pCurrentFigure; }
  // The figure under a device point: the only one, or the one whose place in
  // the view world holds the point's height; none above all figures.
  CVnFigure* FigureAt(CPoint point) const;
  void UpdateCurrentFigure(CPoint point);
  // The first figure that finds a draw object at the point decides.
  CVnDrawObject* HitTest(CPoint point) const;
  // Tab and Shift+Tab: the next (previous) selectable object after the
  // current figure's current object, through the following (preceding)
  // figures and back to the current one.
  CVnDrawObject* SelectNextObject();
  CVnDrawObject* SelectPreviousObject();
  // The last figure that has a current object.
  CVnFigure* FindEditingFigure() const;

  // --- Tool ---------------------------------------------------------------------
  // Makes the tool current, bound to this view: owned (deleted when it is
  // replaced or the view dies) or not. Returns the tool.
  CVnDrawTool* SetTool(std::unique_ptr<CVnDrawTool> tool);
  CVnDrawTool* SetTool(CVnDrawTool* pTool, BOOL bOwned);
  CVnDrawTool* GetTool() const { return m_pTool; }

  // --- Updates -------------------------------------------------------------------
  // One more level of deferred updating.
  void BeginUpdate() { ++m_nUpdateCount; }
  // One level less; at level 0 the whole view is repainted at once, or,
  // without paintNow, invalidated for the window's next painting (a caller
  // that makes the view invalid again right after).
  void EndUpdate(BOOL paintNow = TRUE);
  int GetUpdateCount() const { return m_nUpdateCount; }
  void InvalidateObject(CVnDrawObject* pObject);

  // --- Crosshair ------------------------------------------------------------------
  // Moves the crosshair lines (drawn with the raster operation) to the point.
  void DrawCrosshair(CDC* pDC, CPoint point, BOOL bForce, int nDrawMode);
  void HideCrosshair();
  // Forgets the crosshair's position without drawing.
  void ResetCrosshair() { m_crosshair = CPoint(-1, -1); }
  CPoint GetCrosshairPosition() const { return m_crosshair; }

  // --- What the view shows, against what it would show now -----------------------
  // While on (the check of the views is), every paint notes what the figures
  // drew on the device (CRecordingDCDrawing); off, a paint notes nothing.
  static void SetPaintRecording(BOOL on);
  static BOOL IsPaintRecording();
  // What the view's last paint drew while recording was on; FALSE when no
  // paint of the view was noted.
  BOOL GetPaintedRecord(std::vector<std::string>& record) const;
  // What a paint of the view would draw now (the figures laid out anew for
  // its client area); FALSE when the view cannot paint now (no window or
  // size, updates deferred).
  BOOL RecordFigures(std::vector<std::string>& record);
  // The figures as the document's records give them now, made anew for the
  // check of the view; none when the view cannot make them apart from its
  // own (the base).
  virtual std::vector<std::unique_ptr<CVnFigure>> MakeFiguresAnew();
  // What a paint would draw with the figures MakeFiguresAnew makes in place
  // of the view's own (made and drawn while the view holds its painting
  // back); FALSE when the view makes none or cannot paint now.
  BOOL RecordFiguresAnew(std::vector<std::string>& record);

  // --- The drag in progress -----------------------------------------------------
  // The view in which a tool's mouse drag runs (at most one).
  static CVnDrawView* SetCaptureView(CVnDrawView* pView);
  static CVnDrawView* ReleaseCaptureView();
  static CVnDrawView* GetCaptureView();
  BOOL IsDragRecording() const { return m_bDragRecording; }
  // Ends the drag of this view as a loss of capture does: the undo action is
  // rolled back, the tool forgets the drag, the capture goes.
  void CancelDrag();

  // --- Settings ------------------------------------------------------------------
  int GetOptions() const { return m_nOptions; }
  void SetViewOptions(int options) { m_nOptions = options; }
  // The flags the frame showing the view passes from its view link (read by
  // derived views).
  int GetLinkFlags() const { return m_nLinkFlags; }
  void SetLinkFlags(int flags) { m_nLinkFlags = flags; }
  int GetWorldMapMode() const { return m_nViewMapMode; }
  float GetUnitScale() const { return m_fUnitScale; }
  float GetZoom() const { return m_fZoom; }
  float GetMinZoom() const { return m_fMinZoom; }
  float GetMaxZoom() const { return m_fMaxZoom; }
  void SetZoomLimits(float minimum, float maximum);
  float GetGridSpacing() const { return m_fGridSpacing; }
  void SetGridSpacing(float spacing) { m_fGridSpacing = spacing; }
  BOOL GetSnap() const { return m_bSnap; }
  void SetSnap(BOOL bSnap) { m_bSnap = bSnap; }
  BOOL IsGridVisible() const { return m_bGridVisible; }
  void SetGridVisible(BOOL bVisible) { m_bGridVisible = bVisible; }
  BOOL IsCrosshairVisible() const { return m_bCrosshairVisible; }
  void SetCrosshairVisible(BOOL bVisible) { m_bCrosshairVisible = bVisible; }
  BOOL IsActive() const { return m_bActive; }
  const CVnSize& GetWorldSize() const { return m_worldSize; }
  const CVnPoint& GetWorldOrigin() const { return m_worldOrigin; }
  void SetWorldOrigin(const CVnPoint& origin) { m_worldOrigin = origin; }
  CPoint GetLastMousePoint() const { return m_lastMouse; }
  const CVnSize& GetRulerSteps() const { return m_rulerSteps; }
  void SetRulerSteps(const CVnSize& steps) { m_rulerSteps = steps; }
  const std::string& GetCoordinateFormat() const { return m_strCoordFormat; }
  void SetCoordinateFormat(std::string format) { m_strCoordFormat = std::move(format); }
  int GetHelpId() const { return m_nHelpId; }
  void SetHelpId(int id) { m_nHelpId = id; }

  // The document as the framework's, its undo list; none without them.
  CZebDocument* GetZebDocument() const;
  CVnUndoList* GetUndoList() const;
  // The frame around the view as the graphic frame, or none.
  CVnDrawFrameHost* GetFrameHost() const;
  // The resource id of the view's document template (0: none found).
  UINT GetTemplateId() const;

 protected:
  int OnCreate(CREATESTRUCT* lpCreateStruct) override;
  void OnDestroy() override;
  void OnSize(UINT nType, int cx, int cy) override;
  void OnLButtonDown(UINT nFlags, CPoint point) override;
  void OnLButtonUp(UINT nFlags, CPoint point) override;
  void OnLButtonDblClk(UINT nFlags, CPoint point) override;
  void OnMouseMove(UINT nFlags, CPoint point) override;
  void OnRButtonDown(UINT nFlags, CPoint point) override;
  void OnContextMenu(CWnd* pWnd, CPoint pos) override;
  void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu) override;
  BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) override;
  void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
  void OnKillFocus(CWnd* pNewWnd) override;
  void OnCaptureChanged(CWnd* pWnd) override;
  BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) override;

  LRESULT OnDeferredLButtonDown(WPARAM wParam, LPARAM lParam);
  LRESULT OnNcMouseMoveMessage(WPARAM wParam, LPARAM lParam);
  LRESULT OnHelpHitTest(WPARAM wParam, LPARAM lParam);
  LRESULT OnRepaintMessage(WPARAM wParam, LPARAM lParam);
  LRESULT OnCalcFlagsMessage(WPARAM wParam, LPARAM lParam);
  LRESULT OnRefreshMessage(WPARAM wParam, LPARAM lParam);
  LRESULT OnBeginUpdateMessage(WPARAM wParam, LPARAM lParam);
  LRESULT OnEndUpdateMessage(WPARAM wParam, LPARAM lParam);
  LRESULT OnBeginChangeMessage(WPARAM wParam, LPARAM lParam);
  LRESULT OnEndChangeMessage(WPARAM wParam, LPARAM lParam);
  LRESULT OnRebuildMessage(WPARAM wParam, LPARAM lParam);

  // Commands.
  void OnCrosshair();
  void OnUpdateCrosshair(CCmdUI* pCmdUI);
  void OnGrid();
  void OnUpdateGrid(CCmdUI* pCmdUI);
  void OnSnap();
  void OnUpdateSnap(CCmdUI* pCmdUI);
  void OnUpdateZoomIn(CCmdUI* pCmdUI);
  void OnUpdateZoomOut(CCmdUI* pCmdUI);
  void OnOptions();
  void OnUpdateOptions(CCmdUI* pCmdUI);
  void OnColors();
  void OnUpdateColors(CCmdUI* pCmdUI);
  void OnSelectTool();
  void OnUpdateSelectTool(CCmdUI* pCmdUI);
  void OnDeleteSelection();
  void OnUpdateDeleteSelection(CCmdUI* pCmdUI);
  void OnUpdateCopyPaste(CCmdUI* pCmdUI);
  void OnCopyPaste();
  void OnInsertObject();
  void OnUpdateInsertObject(CCmdUI* pCmdUI);
  void OnProperties();
  void OnUpdateProperties(CCmdUI* pCmdUI);

  // The options dialog's values from the view, and the view from them.
  void FillOptions(CVnDrawOptions& options);
  void ApplyOptions(const CVnDrawOptions& options);
  // The context menu at the screen point.
  void ShowContextMenu(CPoint screenPoint);

 private:
  // The deferred press, handled now when it still waits.
  void HandlePendingPress();
  void HandlePress(UINT nFlags, CPoint point);
  // The end of a drag: the other views hear it, the undo action ends (or is
  // rolled back).
  void EndDragRecording(BOOL bCommit);
  // The whole client area invalidated without erasing and painted at once.
  void RepaintNow();
  // The frame's rulers repainted for the visible rectangle.
  void RepaintRulers();
  // The figures placed top to bottom in the view world.
  void StackFigures();
  // The bars of the frame and the main tool bar: shown, and showing them.
  static BOOL IsBarVisible(CWnd* pBar);
  static void ShowBar(CWnd* pBar, BOOL bShow);

  int m_nOptions = 0;
  int m_nLinkFlags = 0;
  int m_nViewMapMode = MM_LOMETRIC;
  int m_nUpdateCount = 0;
  float m_fUnitScale = 1.0f;
  float m_fZoom = 1.0f;
  float m_fMinZoom = 0.25f;
  float m_fMaxZoom = 4.0f;
  float m_fGridSpacing = 100.0f;
  BOOL m_bSnap = TRUE;
  BOOL m_bGridVisible = FALSE;
  BOOL m_bCrosshairVisible = FALSE;
  BOOL m_bActive = FALSE;
  CVnFigure* m_pMainFigure = nullptr;
  CVnFigure* m_pCurrentFigure = nullptr;
  CVnDrawTool* m_pTool = nullptr;
  std::unique_ptr<CVnDrawTool> m_pOwnedTool;
  std::vector<std::unique_ptr<CVnFigure>> m_figures;
  // Where OnDraw composes the picture before it reaches the window.
  CBitmap m_backBuffer;
  // Lays out and draws every figure on the device context through the drawing.
  void DrawFigures(CDC& memory, CFigureDCDrawing& drawing);
  static BOOL s_bPaintRecording;
  // What the last paint drew, noted while paints are recorded.
  std::vector<std::string> m_paintedRecord;
  BOOL m_bPaintRecorded = FALSE;
  CPoint m_lastMouse;
  CPoint m_crosshair{-1, -1};
  CVnSize m_worldSize{1000.0f, 0.0f};
  CVnPoint m_worldOrigin;
  CVnRect m_visible;
  // The device scroll position the visible rectangle was computed for.
  CPoint m_visibleScroll{-1, -1};
  // The visible rectangle changed while updates were deferred: the rulers
  // are repainted by the last EndUpdate.
  BOOL m_bRulersStale = FALSE;
  CVnSize m_rulerSteps{100.0f, 50.0f};
  std::string m_strCoordFormat = "%.0f";
  int m_nHelpId = 0;
  BOOL m_bDragRecording = FALSE;
  // The user action of the drag, from the press to the release.
  std::unique_ptr<CUserAction> m_pDragAction;
  // The context menu while it is shown (its items keep the states the view
  // gave them).
  CMenu* m_pContextMenu = nullptr;
  // The payloads of the presses posted and not yet received (the view keeps
  // them until their message arrives), and the one not yet handled.
  std::vector<std::unique_ptr<CVnMouseData>> m_posted;
  CVnMouseData* m_pUnhandledPress = nullptr;
};
