#pragma once
// What the desktop suites do to paste a copied empty row into every grid of
// a document window, as a user copies and pastes: a row that shows no text
// chosen by a click on its row header and copied with Kopier from the grid's
// menu, then Ctrl+V in the first cell of a grid.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "framework/data/ZebDocument.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/3WaySplitterFrame.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/VnMDIFrameWnd.h"
#include "framework/ui/tests/DesktopTestSupport.h"
#include "framework/ui/tests/ProgramTestSupport.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/UserInput.h"
#include "platform/gui/WinApp.h"

namespace desktop_test {

// The texts of a row of the grid, its first column to its last.
inline std::vector<std::string> RowTexts(CSpreadControl* grid, int row) {
  std::vector<std::string> texts;
  for (int col = 1; col <= static_cast<int>(grid->GetMaxCols()); ++col)
    texts.push_back(grid->GetCellText(col, row));
  return texts;
}

// Whether the clipboard holds a copied empty row: line ends, and tabs
// between cells, and nothing else.
inline bool ClipboardHoldsEmptyRow() {
  const std::string text = GetClipboardText();
  return !text.empty() && text.find_first_not_of("\t\r\n") == std::string::npos && text.back() == '\n';
}

// Every grid the window shows for each item of its data tree: where its last
// row shows no text (the row where a new record begins), that row is chosen
// by its row header and copied with Kopier from the grid's menu; then, once the clipboard holds an empty
// row (this grid's or one copied before), the first cell of the grid's first
// row is clicked and Ctrl+V given. A copied empty row is nothing to paste:
// Rediger -> Lim inn is disabled for it, and Ctrl+V tells nothing, makes no
// step to undo, leaves the document as it was and the row as it showed. A
// line for each grid where it did more ("<tree item>: grid <n>: <what>");
// the grids tried in tried ("<tree item>: grid <n>").
inline std::vector<std::string> EmptyRowPastesActing(CWinApp& app, CVnMDIFrameWnd* main,
                                                     C3WaySplitterFrame* frame,
                                                     const std::vector<std::string>& messages,
                                                     std::vector<std::string>& tried) {
  std::vector<std::string> faults;
  tried.clear();
  auto* document = frame ? dynamic_cast<CZebDocument*>(frame->GetTreeDocument()) : nullptr;
  CVnUndoList* undo = document ? document->GetUndoList() : nullptr;
  if (!undo) return {"the window has no document with an undo list"};
  const std::vector<std::string> texts = TreeItemTexts(frame);
  std::vector<std::string> seen;
  for (const std::string& text : texts) {
    const int nth = static_cast<int>(std::count(seen.begin(), seen.end(), text));
    seen.push_back(text);
    if (!ClickTreeItem(frame, text, nth)) continue;
    const std::vector<CSpreadControl*> grids = GridsIn(frame->GetTopView());
    for (size_t g = 0; g < grids.size(); ++g) {
      CSpreadControl* grid = grids[g];
      const std::string what = text + ": grid " + std::to_string(g + 1);
      const int rows = static_cast<int>(grid->GetMaxRows());
      if (rows < 1 || grid->GetMaxCols() < 1) continue;
      const std::vector<std::string> last = RowTexts(grid, rows);
      CRect header;
      if (std::all_of(last.begin(), last.end(), [](const std::string& t) { return t.empty(); }) &&
          (IsSpreadCellWhollyInView(grid, 0, rows) || (MoveWithKeys(grid, 1, rows), true)) &&
          GetSpreadCellRect(grid, 0, rows, &header)) {
        // The row chosen by its header, and Kopier from the menu of the
        // grid (a right click in the row).
        SimulateClick(grid, header.CenterPoint());
        ProcessPendingEvents();
        bool copied = false;
        OnNextPopup([&copied] { copied = ClickOpenPopupItem("Kopier") != FALSE; });
        CRect cell;
        GetSpreadCellRect(grid, 1, rows, &cell);
        SimulateRightClick(grid, CPoint(cell.left + 4, cell.CenterPoint().y));
        ProcessEventsUntil([&copied] { return copied; }, 3000);
        CancelModalWindowSteps();
        CloseOpenPopups();
        SimulateKey(VK_ESCAPE);
        ProcessPendingEvents();
      }
      if (!ClipboardHoldsEmptyRow() || !ClickCellText(grid, 1, 1)) continue;
      tried.push_back(what);
      const std::vector<std::string> before = RowTexts(grid, 1);
      const size_t told = messages.size();
      const int steps = undo->GetUndoCount();
      const BOOL modified = document->IsModified();
      app.OnIdle(0);
      if (EnabledCommands(main).count(ID_EDIT_PASTE)) faults.push_back(what + ": Lim inn is enabled");
      SimulateKey('V', kSimControl);
      ProcessPendingEvents();
      SimulateKey(VK_ESCAPE);
      ProcessPendingEvents();
      for (size_t m = told; m < messages.size(); ++m)
        faults.push_back(what + ": told \"" + messages[m] + "\"");
      if (undo->GetUndoCount() != steps) faults.push_back(what + ": a step to undo");
      if (document->IsModified() != modified) faults.push_back(what + ": the document marked changed");
      if (RowTexts(grid, 1) != before) faults.push_back(what + ": row 1 changed");
    }
  }
  return faults;
}

}  // namespace desktop_test
