/*
 * Divides a window into a grid of panes and resizes them as the user drags the bars between them.
 * Callers and drags change the ideal sizes and limits in m_rows and m_cols; RecalcLayout turns
 * these into current sizes and moves the panes. Panes are not stored here but found by their child
 * window id. CreateStatic must come first, since it sizes both lists. A drag runs from
 * OnLButtonDown through OnMouseMove to OnLButtonUp or the loss of the capture.
 */
#include "platform/gui/SplitterWnd.h"

#include <algorithm>
#include <memory>

#include "platform/base/SysColors.h"
#include "platform/gui/CreateContext.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/View.h"

IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CSplitterWnd, CWnd)
END_MESSAGE_MAP()

namespace {

// Row bars are numbered from 100, beyond the highest column bar (14, with at most 16 columns), so
// that one int also tells which kind of bar is meant.
constexpr int kRowBarBase = 100;

}  // namespace

CSplitterWnd::CSplitterWnd() = default;

CSplitterWnd::~CSplitterWnd() = default;

BOOL CSplitterWnd::CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle, UINT nID) {
  // The limit of 16 follows from IdFromRowCol, which gives 16 ids to a row: a 17th column would
  // take the ids of the next row.
  if (m_hWnd || !pParentWnd || nRows < 1 || nCols < 1 || nRows > 16 || nCols > 16) return FALSE;
  m_nRows = nRows;
  m_nCols = nCols;
  // The lists are filled before Create, since a size message during it may reach RecalcLayout.
  m_rows.assign(static_cast<size_t>(nRows), Info{});
  m_cols.assign(static_cast<size_t>(nCols), Info{});
  std::string cls = AfxRegisterWndClass(
      0, nullptr, reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_BTNFACE + 1)));
  RECT r{0, 0, 0, 0};
  pParentWnd->GetClientRect(&r);
  return Create(cls.c_str(), "", dwStyle | WS_CHILD, r, pParentWnd, nID);
}

BOOL CSplitterWnd::CreateView(int row, int col, const CRuntimeClass* pViewClass, SIZE sizeInit,
                              CCreateContext* pContext) {
  if (!m_hWnd || row < 0 || col < 0 || row >= m_nRows || col >= m_nCols || !pViewClass) return FALSE;
  if (GetPane(row, col)) return FALSE;
  std::unique_ptr<CWnd> owned = pViewClass->CreateAs<CWnd>();
  if (!owned) return FALSE;
  CWnd* wnd = owned.get();
  // The sizes belong to the whole column and row, so the pane created last sets them; they show at
  // the next RecalcLayout.
  m_cols[static_cast<size_t>(col)].ideal = sizeInit.cx;
  m_rows[static_cast<size_t>(row)].ideal = sizeInit.cy;
  if (!wnd->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, sizeInit.cx, sizeInit.cy),
                   this, static_cast<UINT>(IdFromRowCol(row, col)), pContext))
    return FALSE;
  if (CFrameWnd* frame = GetParentFrame()) {
    frame->AdoptWindow(std::move(owned));
  } else {
    // Without a frame the window destroys its own object.
    (void)owned.release();
  }
  return TRUE;
}

int CSplitterWnd::IdFromRowCol(int row, int col) const { return 59648 + row * 16 + col; }

CWnd* CSplitterWnd::GetPane(int row, int col) const { return GetDlgItem(IdFromRowCol(row, col)); }

BOOL CSplitterWnd::IsChildPane(const CWnd* pWnd, int* pRow, int* pCol) const {
  if (!pWnd || pWnd->GetParent() != this) return FALSE;
  // The reverse of IdFromRowCol: id 59666 less 59648 is 18, which is row 1 (18 / 16) and column 2
  // (18 % 16). A child with an id outside the grid is no pane, and pRow and pCol then stay as they
  // were.
  const int id = pWnd->GetDlgCtrlID() - 59648;
  const int row = id / 16, col = id % 16;
  if (id < 0 || row >= m_nRows || col >= m_nCols) return FALSE;
  if (pRow) *pRow = row;
  if (pCol) *pCol = col;
  return TRUE;
}

void CSplitterWnd::GetRowInfo(int row, int& cyCur, int& cyMin) const {
  if (row < 0 || row >= m_nRows) return;
  cyCur = m_rows[static_cast<size_t>(row)].current;
  cyMin = m_rows[static_cast<size_t>(row)].minimum;
}

void CSplitterWnd::SetRowInfo(int row, int cyIdeal, int cyMin) {
  if (row < 0 || row >= m_nRows) return;
  m_rows[static_cast<size_t>(row)].ideal = cyIdeal;
  m_rows[static_cast<size_t>(row)].minimum = std::max(cyMin, 0);
}

void CSplitterWnd::GetColumnInfo(int col, int& cxCur, int& cxMin) const {
  if (col < 0 || col >= m_nCols) return;
  cxCur = m_cols[static_cast<size_t>(col)].current;
  cxMin = m_cols[static_cast<size_t>(col)].minimum;
}

void CSplitterWnd::SetColumnInfo(int col, int cxIdeal, int cxMin) {
  if (col < 0 || col >= m_nCols) return;
  m_cols[static_cast<size_t>(col)].ideal = cxIdeal;
  m_cols[static_cast<size_t>(col)].minimum = std::max(cxMin, 0);
}

void CSplitterWnd::SetRowLimits(int row, int cyMin, int cyMax) {
  if (row < 0 || row >= m_nRows) return;
  m_rows[static_cast<size_t>(row)].minimum = std::max(cyMin, 0);
  m_rows[static_cast<size_t>(row)].maximum = std::max(cyMax, 0);
}

void CSplitterWnd::Distribute(std::vector<Info>& infos, int total) {
  // Every pane but the last gets its ideal size (at least its minimum, at
  // most its maximum and what leaves the panes after it their minimum); the
  // last takes the rest.
  const int count = static_cast<int>(infos.size());
  int space = std::max(total - kBarSize * (count - 1), 0);
  for (int i = 0; i < count; ++i) {
    Info& info = infos[static_cast<size_t>(i)];
    if (i == count - 1) {
      info.current = space;
      break;
    }
    // Three panes in 312 pixels share 300 beside their two bars. With ideals of 100 and 200 and
    // minimums of 10, the first gets 100, the second 190, because 10 stay reserved for the last,
    // and the last gets 10.
    int reserve = 0;
    for (int j = i + 1; j < count; ++j) reserve += infos[static_cast<size_t>(j)].minimum;
    int size = std::max(info.ideal, info.minimum);
    if (info.maximum > 0) size = std::min(size, std::max(info.maximum, info.minimum));
    size = std::min(size, std::max(space - reserve, 0));
    info.current = size;
    space -= size;
  }
}

void CSplitterWnd::DistributeInProportion(std::vector<Info>& infos, int total) {
  const size_t count = infos.size();
  if (count == 0) return;
  const int space = std::max(total - kBarSize * static_cast<int>(count - 1), 0);
  // The shares by the ideal sizes; a pane whose share lies outside its
  // limits gets the limit, and the others share what is left, until every
  // share fits (or every pane has its limit).
  std::vector<double> size(count, 0.0);
  std::vector<bool> fixed(count, false);
  // A round either fixes at least one pane at its limit or ends the loop, so count rounds are
  // enough. With 200 to share, ideals of 100 and 300 give 50 and 150; if the second has a maximum
  // of 100 it is fixed there, and the next round gives the first the other 100.
  for (size_t round = 0; round < count; ++round) {
    double room = space, weight = 0.0;
    for (size_t i = 0; i < count; ++i) {
      if (fixed[i])
        room -= size[i];
      else
        weight += std::max(infos[i].ideal, 1);
    }
    if (weight <= 0.0) break;
    bool limited = false;
    for (size_t i = 0; i < count; ++i) {
      if (fixed[i]) continue;
      const Info& info = infos[i];
      const double share = std::max(room, 0.0) * std::max(info.ideal, 1) / weight;
      if (info.maximum > 0 && share > std::max(info.maximum, info.minimum)) {
        size[i] = std::max(info.maximum, info.minimum);
        fixed[i] = limited = true;
      } else if (share < info.minimum) {
        size[i] = info.minimum;
        fixed[i] = limited = true;
      } else {
        size[i] = share;
      }
    }
    if (!limited) break;
  }
  // Whole pixels; the last pane takes what is left, as far as there is any.
  int left = space;
  for (size_t i = 0; i + 1 < count; ++i) {
    Info& info = infos[i];
    // Adding 0.5 rounds to the nearest pixel; the clamp to left keeps the sum within the space
    // when the minimums ask for more than there is.
    info.current = std::clamp(static_cast<int>(size[i] + 0.5), 0, left);
    left -= info.current;
  }
  infos[count - 1].current = left;
}

void CSplitterWnd::RecalcLayout() {
  if (!m_hWnd) return;
  RECT client;
  GetClientRect(&client);
  Distribute(m_cols, client.right - client.left);
  if (m_bProportionalRows)
    DistributeInProportion(m_rows, client.bottom - client.top);
  else
    Distribute(m_rows, client.bottom - client.top);
  int y = 0;
  for (int row = 0; row < m_nRows; ++row) {
    int x = 0;
    const int height = m_rows[static_cast<size_t>(row)].current;
    for (int col = 0; col < m_nCols; ++col) {
      const int width = m_cols[static_cast<size_t>(col)].current;
      if (CWnd* pane = GetPane(row, col)) pane->MoveWindow(x, y, width, height, TRUE);
      x += width + kBarSize;
    }
    y += height + kBarSize;
  }
}

CWnd* CSplitterWnd::GetActivePane(int* pRow, int* pCol) {
  CWnd* focus = GetFocus();
  // Climbs from the focused control to the direct child of this splitter that holds it. With a
  // nested splitter as pane, that is the nested splitter, not the pane inside it.
  for (CWnd* w = focus; w; w = w->GetParent()) {
    if (IsChildPane(w, pRow, pCol)) return w;
  }
  return nullptr;
}

CFrameWnd* CSplitterWnd::GetParentFrame() const {
  for (CWnd* w = GetParent(); w; w = w->GetParent()) {
    if (auto* frame = dynamic_cast<CFrameWnd*>(w)) return frame;
  }
  return nullptr;
}

void CSplitterWnd::OnSize(UINT nType, int cx, int cy) {
  CWnd::OnSize(nType, cx, cy);
  RecalcLayout();
}

int CSplitterWnd::BarAt(CPoint point) const {
  int x = 0;
  // Columns are tested first, so where two bars cross the column bar is taken.
  for (int col = 0; col + 1 < m_nCols; ++col) {
    x += m_cols[static_cast<size_t>(col)].current;
    if (point.x >= x && point.x < x + kBarSize) return col;
    x += kBarSize;
  }
  int y = 0;
  for (int row = 0; row + 1 < m_nRows; ++row) {
    y += m_rows[static_cast<size_t>(row)].current;
    if (point.y >= y && point.y < y + kBarSize) return kRowBarBase + row;
    y += kBarSize;
  }
  return -1;
}

void CSplitterWnd::OnLButtonDown(UINT nFlags, CPoint point) {
  const int bar = BarAt(point);
  if (bar < 0) {
    CWnd::OnLButtonDown(nFlags, point);
    return;
  }
  // The bar follows the mouse; the pane before it takes the new size.
  int start = 0;
  if (bar >= kRowBarBase) {
    for (int row = 0; row < bar - kRowBarBase; ++row)
      start += m_rows[static_cast<size_t>(row)].current + kBarSize;
    m_nTrackOffset = point.y - start - m_rows[static_cast<size_t>(bar - kRowBarBase)].current;
  } else {
    for (int col = 0; col < bar; ++col) start += m_cols[static_cast<size_t>(col)].current + kBarSize;
    // The offset is where in the bar the user took hold: a press at x = 103 after a first column
    // of 100 gives 3, and a move to x = 153 then makes the column 150, so the bar does not jump.
    m_nTrackOffset = point.x - start - m_cols[static_cast<size_t>(bar)].current;
  }
  m_nTrackingBar = bar;
  SetCapture();
}

void CSplitterWnd::OnMouseMove(UINT nFlags, CPoint point) {
  if (m_nTrackingBar < 0) {
    CWnd::OnMouseMove(nFlags, point);
    return;
  }
  if (m_nTrackingBar >= kRowBarBase) {
    const int row = m_nTrackingBar - kRowBarBase;
    int start = 0;
    for (int r = 0; r < row; ++r) start += m_rows[static_cast<size_t>(r)].current + kBarSize;
    const int wanted = std::max(point.y - m_nTrackOffset - start, 0);
    if (m_bProportionalRows) {
      // The rows share the height as the user leaves them: the two beside
      // the bar as dragged (together as high as before), the others as they
      // are.
      const size_t r = static_cast<size_t>(row);
      const int pair = m_rows[r].current + m_rows[r + 1].current;
      // Rows of 50, 80 and 70 with the first bar dragged to 70 get ideals of 70, 60 and 70. Their
      // sum stays the height to share, so the shares come out as the ideals themselves, as far as
      // the limits allow.
      for (Info& info : m_rows) info.ideal = info.current;
      m_rows[r].ideal = std::min(wanted, pair);
      m_rows[r + 1].ideal = pair - m_rows[r].ideal;
    } else {
      m_rows[static_cast<size_t>(row)].ideal = wanted;
    }
  } else {
    const int col = m_nTrackingBar;
    int start = 0;
    for (int c = 0; c < col; ++c) start += m_cols[static_cast<size_t>(c)].current + kBarSize;
    m_cols[static_cast<size_t>(col)].ideal = std::max(point.x - m_nTrackOffset - start, 0);
  }
  RecalcLayout();
}

void CSplitterWnd::OnLButtonUp(UINT nFlags, CPoint point) {
  if (m_nTrackingBar < 0) {
    CWnd::OnLButtonUp(nFlags, point);
    return;
  }
  m_nTrackingBar = -1;
  ReleaseCapture();
}

void CSplitterWnd::OnCaptureChanged(CWnd* pWnd) {
  // Another window taking the capture ends the drag too; otherwise later moves would keep resizing
  // with no button held.
  m_nTrackingBar = -1;
  CWnd::OnCaptureChanged(pWnd);
}

BOOL CSplitterWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  if (pWnd == this && nHitTest == HTCLIENT) {
    POINT p;
    GetCursorPos(&p);
    ScreenToClient(&p);
    // During a drag the held bar decides the cursor, even where the pointer has run ahead of it.
    const int bar = m_nTrackingBar >= 0 ? m_nTrackingBar : BarAt(CPoint(p.x, p.y));
    if (bar >= 0) {
      SetCursor(LoadStandardCursor(bar >= kRowBarBase ? IDC_SIZENS : IDC_SIZEWE));
      return TRUE;
    }
  }
  return CWnd::OnSetCursor(pWnd, nHitTest, message);
}
