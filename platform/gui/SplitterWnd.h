#pragma once
// A static splitter: a window divided into rows x columns of panes with a
// bar between neighbouring panes that the user drags to resize them. A pane
// is the child window whose id is IdFromRowCol(row, column); exchanging the
// window of a pane is giving another child that id (and laying out again).
// A splitter may itself be the pane of another splitter (created with that
// pane's id). Every row and column has an ideal size, a minimum and, when
// set, a maximum (what its pane can use); the last row and column take what
// is left. Rows may instead share the height in proportion to their ideal
// sizes, so that a change of the splitter's height reaches every row, not
// the last one alone. Views created in panes are owned by the frame the
// splitter lives in.

#include <vector>

#include "platform/gui/Wnd.h"

class CFrameWnd;
struct CCreateContext;
struct CRuntimeClass;

class CSplitterWnd : public CWnd {
  DECLARE_DYNAMIC(CSplitterWnd)
  DECLARE_MESSAGE_MAP()

 public:
  // The width of the bar between two panes.
  static constexpr int kBarSize = 6;

  CSplitterWnd();
  ~CSplitterWnd() override;

  // Creates the splitter as a child of the parent (a frame, or a pane of
  // another splitter with that pane's id); 1-16 rows and columns.
  virtual BOOL CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle = WS_CHILD | WS_VISIBLE,
                            UINT nID = 59648);
  // Creates a view of the class in the pane (the context names the
  // document); sizeInit becomes the ideal width of its column and the ideal
  // height of its row. FALSE when the object or its window cannot be made.
  virtual BOOL CreateView(int row, int col, const CRuntimeClass* pViewClass, SIZE sizeInit,
                          CCreateContext* pContext);

  int GetRowCount() const { return m_nRows; }
  int GetColumnCount() const { return m_nCols; }
  int IdFromRowCol(int row, int col) const;
  CWnd* GetPane(int row, int col) const;
  // Whether the window is a pane, and where.
  BOOL IsChildPane(const CWnd* pWnd, int* pRow, int* pCol) const;

  // The current size (as last laid out) and the minimum; setting gives the
  // ideal size, which RecalcLayout applies.
  void GetRowInfo(int row, int& cyCur, int& cyMin) const;
  void SetRowInfo(int row, int cyIdeal, int cyMin);
  void GetColumnInfo(int col, int& cxCur, int& cxMin) const;
  void SetColumnInfo(int col, int cxIdeal, int cxMin);
  // A row's minimum and maximum (0: none), its ideal size kept. A row is not
  // made higher than its maximum while another row can take the rest.
  void SetRowLimits(int row, int cyMin, int cyMax);
  // With proportional rows, each row's height is its share of the height by
  // the rows' ideal sizes (kept within its limits, the rest shared by the
  // others), and a dragged bar sets the ideal sizes of the rows to what they
  // show; otherwise every row but the last has its ideal size.
  void SetRowsProportional(BOOL bProportional) { m_bProportionalRows = bProportional; }
  BOOL GetRowsProportional() const { return m_bProportionalRows; }
  // Places the panes by the ideal sizes.
  virtual void RecalcLayout();

  // The pane that is active: the focused pane (the base), or what a derived
  // splitter says; its place in pRow, pCol.
  virtual CWnd* GetActivePane(int* pRow = nullptr, int* pCol = nullptr);
  // The frame the splitter lives in.
  CFrameWnd* GetParentFrame() const;

 protected:
  void OnSize(UINT nType, int cx, int cy) override;
  void OnLButtonDown(UINT nFlags, CPoint point) override;
  void OnMouseMove(UINT nFlags, CPoint point) override;
  void OnLButtonUp(UINT nFlags, CPoint point) override;
  BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) override;
  void OnCaptureChanged(CWnd* pWnd) override;

 private:
  struct Info {
    int ideal = 0;
    int minimum = 10;
    int maximum = 0;  // 0: none
    int current = 0;
  };
  // The bar under a point: columns 0.., rows 100..; -1 for none.
  int BarAt(CPoint point) const;
  static void Distribute(std::vector<Info>& infos, int total);
  static void DistributeInProportion(std::vector<Info>& infos, int total);

  int m_nRows = 0;
  int m_nCols = 0;
  std::vector<Info> m_rows;
  std::vector<Info> m_cols;
  int m_nTrackingBar = -1;
  int m_nTrackOffset = 0;
  BOOL m_bProportionalRows = FALSE;
};
