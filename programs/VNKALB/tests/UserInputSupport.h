#pragma once
// What a user does with the keyboard and the mouse in the real program's
// windows, for the tests that drive VNKALB as a new user would: a key, a
// menu command, a click on a grid cell and a value typed into it, a
// profile double-clicked in a section form, a calculation with the timber
// design; the document window, its document and its upper view.

#include <gtest/gtest.h>

#include <string>

#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "framework/data/ZebDocument.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/tests/WindowUserSupport.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/Document.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIFrameWnd.h"
#include "platform/gui/SpreadSheetControl.h"
#include "platform/gui/View.h"
#include "programs/VNKALB/dialogs/KalbrBerDial.h"
#include "timber/ui/ProfilChoice.h"
#include "timber/ui/TreGeomValgTreeCtrl.h"

namespace kalbro_user {

inline void Key(UINT vk, UINT modifiers = 0) {
  SimulateKey(vk, modifiers);
  ProcessPendingEvents();
}

inline void Command(CWnd* window, UINT id) {
  window->SendMessage(WM_COMMAND, id, 0);
  ProcessPendingEvents();
}

// A click on the cell; a cell scrolled out of sight is reached with the
// arrow keys from the first one.
inline void ClickCell(CSpreadControl* grid, int col, int row) {
  CRect cell;
  if (GetSpreadCellRect(grid, col, row, &cell)) {
    SimulateClick(grid, cell.CenterPoint());
  } else {
    grid->SetFocus();
    Key(VK_HOME, kSimControl);
    for (int c = 1; c < col; ++c) Key(VK_RIGHT);
    for (int r = 1; r < row; ++r) Key(VK_DOWN);
  }
  ProcessPendingEvents();
  EXPECT_EQ(grid->GetActiveCol(), col);
  EXPECT_EQ(grid->GetActiveRow(), row);
}

// The text typed into the cell, ended with the key (Enter unless told).
inline void TypeInto(CSpreadControl* grid, int col, int row, const std::string& text, UINT end = VK_RETURN) {
  ClickCell(grid, col, row);
  SimulateText(text);
  Key(end);
}

// The profile chosen in a form's profile tree (a section's or a column's)
// by a double click on its item, scrolled into sight first.
inline void DoubleClickProfil(CProfilChoice& choice, CProLibProfil* profile) {
  CTreGeomValgTreeCtrl* tree = choice.GetTree();
  HTREEITEM item = choice.FindProfilItem(profile);
  ASSERT_NE(item, nullptr);
  tree->EnsureVisible(item);
  ProcessPendingEvents();
  CRect rect;
  ASSERT_TRUE(tree->GetItemRect(item, &rect, TRUE));
  SimulateDoubleClick(tree, rect.CenterPoint());
  ProcessPendingEvents();
}

// A click on the tool-bar button of the command (both programs' tests
// click them alike).
using ::ClickToolButton;

// Beregning given in the window (as its menu gives it), the timber design
// ticked in the calculation dialog and OK clicked there.
inline void CalculateWithDesign(CWnd* window) {
  CDialog::SetModalHook([](CDialog& d) {
    if (!dynamic_cast<CKalbrBerDial*>(&d)) return;
    if (!d.IsDlgButtonChecked(CKalbrBerDial::kDesignBox))
      SimulateClick(d.GetDlgItem(CKalbrBerDial::kDesignBox), CPoint(3, 4));
    SimulateClick(d.GetDlgItem(IDOK), CPoint(3, 4));
    ProcessPendingEvents();
  });
  window->SendMessage(WM_COMMAND, CZebDocument::kCalculateCommand, 0);
  CDialog::SetModalHook(nullptr);
  ProcessPendingEvents();
}

// The document of the active document window, the window maximized.
template <typename Document>
Document* MaximizedActiveDocument(CMDIFrameWnd* main) {
  CMDIChildWnd* child = main->MDIGetActive();
  if (!child) return nullptr;
  child->MDIMaximize();
  ProcessPendingEvents();
  return dynamic_cast<Document*>(child->GetActiveDocument());
}

// The document's window.
inline CLodvi3WaySplitter* FrameOf(CDocument* document) {
  for (CView* view : document->GetViews())
    if (auto* frame = dynamic_cast<CLodvi3WaySplitter*>(view->GetParentFrame())) return frame;
  return nullptr;
}

// The view in the upper pane of the document window, when it is a View.
template <typename View>
View* Upper(CLodvi3WaySplitter* frame) {
  return frame ? dynamic_cast<View*>(frame->GetTopView()) : nullptr;
}

}  // namespace kalbro_user
