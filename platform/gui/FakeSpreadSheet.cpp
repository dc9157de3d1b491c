/*
 * Answers the cell store's questions about view and clipboard from plain members, so no widget is
 * needed. The view rows kept here decide which rows are loaded, and each property put is logged by
 * id before the store handles it.
 */
#include "platform/gui/FakeSpreadSheet.h"

#include "platform/gui/SpreadEvent.h"
#include "platform/gui/SpreadSheetControl.h"
#include "platform/gui/Wnd.h"

CFakeSpreadSheet::CFakeSpreadSheet() = default;
CFakeSpreadSheet::~CFakeSpreadSheet() = default;

// The direction is worked out before the old first row is overwritten: from 1, SetViewRows(21, 20)
// loads rows 21 to 40 with direction 1, and going back to 1 gives 2.
void CFakeSpreadSheet::SetViewRows(int first, int count) {
  int direction = first >= m_nViewFirst ? 1 : 2;
  m_nViewFirst = first;
  m_nViewCount = count;
  LoadRows(first, first + count - 1, direction);
}

void CFakeSpreadSheet::SetWindow(CWnd* window) {
  m_pWindow = window;
  m_hWindow = window ? window->m_hWnd : nullptr;
}

// An event is dropped once the remembered handle no longer leads to the window; a window set
// without a handle skips that check.
void CFakeSpreadSheet::RaiseEvent(CSpreadEvent& event) {
  if (m_pWindow && !(m_hWindow && CWnd::FromHandle(m_hWindow) != m_pWindow))
    DeliverSpreadEvent(m_pWindow, event);
}

// The pointers are compared first, so a window that has gone is never dereferenced.
bool CFakeSpreadSheet::IsClosing() {
  if (!m_hWindow) return false;
  CWnd* window = CWnd::FromHandle(m_hWindow);
  return window != m_pWindow || window->IsDestroyPending();
}

void CFakeSpreadSheet::GetViewRows(int& first, int& last) {
  first = m_nViewFirst;
  last = m_nViewFirst + m_nViewCount - 1;
}

// A refused copy leaves the last copied text as it was.
BOOL CFakeSpreadSheet::PutClipboardText(const std::string& text) {
  if (m_bClipboardFails) return FALSE;
  m_strCopied = text;
  return CSpreadCellStore::PutClipboardText(text);
}

void CFakeSpreadSheet::OnLayoutChanged() {
  // Rows that come into view with a larger row count are asked for, as the
  // control asks for them when it paints.
  if (IsVirtual()) LoadRows(m_nViewFirst, m_nViewFirst + m_nViewCount - 1, 0);
}

void CFakeSpreadSheet::SetLong(DISPID id, long value) {
  m_puts.push_back(id);
  CSpreadCellStore::SetLong(id, value);
}

void CFakeSpreadSheet::SetDouble(DISPID id, double value) {
  m_puts.push_back(id);
  CSpreadCellStore::SetDouble(id, value);
}

void CFakeSpreadSheet::SetString(DISPID id, const std::string& value) {
  m_puts.push_back(id);
  CSpreadCellStore::SetString(id, value);
}
