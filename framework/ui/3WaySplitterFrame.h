#pragma once
// The document window of every document: the navigation tree on the left
// and two stacked panes on the right. Selecting an item of the tree shows,
// in the upper pane, the view of the item's data group and, in the lower
// pane, a second view or a whole frame with its own bars (a graphic frame)
// that belongs to it. The frame keeps its placement and the sizes of its
// panes in the per-user settings (section "Oppsett" + window number), moves
// the tree's selection from anywhere inside it with Alt and the arrow,
// Home, End, Page Up and Page Down keys, and names the selected item in its
// title. The program frames derive from it and choose the views the panes
// start with.

#include <string>

#include "framework/output/VnPaneHost.h"
#include "framework/ui/ViewExSplitWnd.h"
#include "framework/ui/VnMDIChildWnd.h"
#include "framework/ui/VnPaneFrame.h"
#include "platform/base/Size.h"
#include "platform/base/WindowPlacement.h"

class CCmdUI;
class CDocument;
class CTreeViewEx;
class CView;
class CVnDataSource;

class C3WaySplitterFrame : public CVnMDIChildWnd, public CVnPaneFrame, public CVnPaneHost {
  DECLARE_DYNCREATE(C3WaySplitterFrame)
  DECLARE_MESSAGE_MAP()

 public:
  // Keyboard navigation of the tree (Alt+PageUp ... Alt+Down).
  static constexpr UINT kFirstNavigateCommand = 26032;
  static constexpr UINT kLastNavigateCommand = 26039;
  // The creation height the right-hand panes give up for the frame's border.
  static constexpr int kPaneHeightMargin = 70;
  static constexpr int kMinPaneSize = 10;
  // The least heights of the right-hand panes while the window has room for
  // them: the upper view's, and the drawing's in the lower pane (beside the
  // bars of a graphic frame there), enough for a beam with its span numbers
  // and dimension line above the drawing's horizontal scroll bar.
  static constexpr int kLeastUpperHeight = 40;
  static constexpr int kLeastDrawingHeight = 80;
  // The drawing's height in a window made as short as it may be: its
  // horizontal scroll bar and, above it, room for a vertical one with both
  // its arrows, so that what the drawing does not show is a scroll away.
  static constexpr int kLeastScrolledDrawingHeight = 50;

  C3WaySplitterFrame();
  ~C3WaySplitterFrame() override;

  // --- Operations the program frames override -----------------------------------------
  // The view classes of the upper and the lower right pane at creation (the
  // lower one also comes back when the frame closes); none in the base.
  virtual const CRuntimeClass* GetUpperViewClass();
  virtual const CRuntimeClass* GetLowerViewClass();
  // The frame's width and height before it is made (Algorithms): the
  // stored placement's, else 0.8 of the main frame's (at most 870 x 500).
  virtual BOOL GetInitialSize(CREATESTRUCT& cs);

  // --- The panes ---------------------------------------------------------------------------
  CTreeViewEx* GetTreeView() const;
  // The document of the tree, or null before the tree exists.
  CDocument* GetTreeDocument() const;
  CView* GetTopView() const { return m_pUpperView; }
  // The lower view: for a lower frame, that frame's active view.
  CView* GetBottomView() const { return m_pLowerView; }
  CFrameWnd* GetBottomFrame() const { return m_pLowerFrame; }
  CViewExSplitWnd& GetOuterSplitter() { return m_wndOuter; }
  // Widens the tree's pane to show its items whole, up to 0.4 of the frame,
  // as long as the user has not set the pane's width (by moving the split
  // or by the stored sizes). It never narrows the pane.
  void FitTreePane();
  CViewExSplitWnd& GetInnerSplitter() { return m_wndInner; }
  int GetWindowNumber() const { return m_nWindowNumber; }

  // The tree selects the item of the source's link at the view index (and
  // so replaces the panes); the tree's answer.
  BOOL ShowSource(CVnDataSource* source, int viewIndex) override;
  // The upper pane shows a view of the class: a view of that class stays
  // (only the title follows) unless forced. FALSE when the new view could
  // not be made (the panes stay as they were). The view replaced leaves the
  // pane at once and is destroyed when no event of its own runs any more
  // (CWnd::DestroyWindow); the same holds for the lower pane.
  BOOL ReplaceTopView(const CRuntimeClass* viewClass, BOOL force);
  // The lower pane shows a view of the class, or with link flag 0x20 a
  // frame of the class made inside the pane; FALSE when it could not be
  // made (the panes stay as they were).
  BOOL SetupBottomPane(const CRuntimeClass* cls, DWORD linkFlags, BOOL force);
  // The update of a command that shows a data group: disabled and unchecked
  // without a source; else enabled when the source has a link for the view
  // index (made when missing), checked when that link is the selected
  // item's. TRUE when a source was given.
  BOOL UpdateSourceCommand(CCmdUI* pCmdUI, CVnDataSource* source, int viewIndex);
  // Sends the message to the upper view, the lower view and the tree, except
  // to one window; the tree's answer (nonzero when the tree was the one left
  // out). The panes' grids and the drawings of the lower pane ask it so.
  LRESULT SendToPanes(UINT message, WPARAM wParam, LPARAM lParam, CWnd* except) override;

  // The document of the window is the tree's, whichever pane is active.
  CDocument* GetActiveDocument() override;
  // The title of the document and, after " - ", the selected item's text.
  void OnUpdateFrameTitle(BOOL bAddToTitle) override;

  // --- The rules, as pure functions ---------------------------------------------------
  // The initial size from the main frame's size, a stored placement (or
  // none) and the area the frame lives in (sizes cut to it, at least 10).
  static CSize ComputeInitialSize(CSize mainFrame, const WINDOWPLACEMENT* stored, CSize area);
  struct PaneSizes {
    int columns[2];
    int rows[2];
  };
  // The pane sizes from the stored text ("a,b,c,d", "," or ";" between),
  // the frame's width and height and the rows' current heights.
  static PaneSizes ComputePaneSizes(const std::string& text, int width, int height, const int currentRows[2]);
  // The title "Doc - A - B" with the item "X": "Doc - X" (a " - " at the
  // very start is part of the name).
  static std::string ComposeTitle(const std::string& current, const std::string& itemText);

 protected:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  BOOL OnCreateClient(CREATESTRUCT* lpcs, CCreateContext* pContext) override;
  BOOL OnFrameCmdMsg(UINT nID, int nCode, void* pExtra, CCmdHandlerInfo* pHandlerInfo) override;
  void OnShowWindow(BOOL bShow, UINT nStatus) override;
  // Whether the window, shown the first time, opens maximised.
  BOOL OpensMaximized();
  void OnClose() override;
  void OnDestroy() override;
  // The context help of a place in the window that names none of its own
  // (a drawing or an empty pane): that of the view in the upper pane.
  LRESULT OnHelpHitTest(WPARAM wParam, LPARAM lParam);
  void OnNavigate(UINT nID);
  void OnUpdateNavigate(CCmdUI* pCmdUI);

  CViewExSplitWnd m_wndOuter;
  CViewExSplitWnd m_wndInner;
  CView* m_pUpperView = nullptr;
  CView* m_pLowerView = nullptr;
  CFrameWnd* m_pLowerFrame = nullptr;
  BOOL m_bFirstShowPending = FALSE;
  // The tree pane's width as last laid out by the frame itself (0: the
  // default, not laid out yet); -1 once the user chose one.
  int m_nFittedTreeWidth = -1;
  int m_nWindowNumber = 0;

 private:
  // A new view of the class for a pane, with the document of the view it
  // replaces, as a hidden child of the inner splitter with the id; null
  // when it cannot be made.
  CView* CreateReplacementView(const CRuntimeClass* viewClass, CView* replaced, UINT nID);
  // The stored pane sizes for a frame of the width and height.
  void RestorePaneSizes(int width, int height);
  // Before every layout of the right-hand panes: the upper pane is no
  // higher than its view can use (a form that does not stretch shows an
  // empty band below it otherwise), and the lower one has room for the
  // bars of its frame and some drawing; the window is no shorter than
  // leaves the drawing room for its scroll bars.
  void FitInnerRows();
  void StoreLayout();
};
