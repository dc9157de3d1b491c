#pragma once
// A spreadsheet control without a widget, for headless tests: a cell store
// whose view (the rows in view, the page size) a test sets, whose events go
// to a window as the real control's do (SpreadSheetControl.h), and whose
// clipboard a test can make fail. Keys, characters and clicks are the
// store's user actions (PressKey, TypeChar, Click, ...).

#include <string>
#include <vector>

#include "platform/gui/SpreadCellStore.h"
#include "platform/gui/WinMessages.h"

class CWnd;

class CFakeSpreadSheet : public CSpreadCellStore {
 public:
  CFakeSpreadSheet();
  ~CFakeSpreadSheet() override;

  // The window that stands for the control: its parent, then itself, get
  // the events (while the window lives).
  void SetWindow(CWnd* window);
  CWnd* GetWindow() const { return m_pWindow; }
  // The rows in view (virtual mode asks for these); scrolling asks for the
  // rows that come into view.
  void SetViewRows(int first, int count);
  int ViewFirst() const { return m_nViewFirst; }
  int ViewCount() const { return m_nViewCount; }
  void SetPageRows(int rows) { m_nPageRows = rows; }
  // The clipboard refuses the copy.
  void SetClipboardFails(bool fails) { m_bClipboardFails = fails; }
  // The last text copied.
  const std::string& CopiedText() const { return m_strCopied; }
  // The ids of the properties put so far, in order.
  const std::vector<DISPID>& PutLog() const { return m_puts; }
  void ClearPutLog() { m_puts.clear(); }

  void SetLong(DISPID id, long value) override;
  void SetDouble(DISPID id, double value) override;
  void SetString(DISPID id, const std::string& value) override;

 protected:
  void RaiseEvent(CSpreadEvent& event) override;
  // The window went, or waits to go.
  bool IsClosing() override;
  void GetViewRows(int& first, int& last) override;
  int PageRows() override { return m_nPageRows; }
  BOOL PutClipboardText(const std::string& text) override;
  void OnLayoutChanged() override;

 private:
  CWnd* m_pWindow = nullptr;
  // The window's handle when it had one at SetWindow.
  HWND m_hWindow = nullptr;
  int m_nViewFirst = 1;
  int m_nViewCount = 20;
  int m_nPageRows = 10;
  bool m_bClipboardFails = false;
  std::string m_strCopied;
  std::vector<DISPID> m_puts;
};
