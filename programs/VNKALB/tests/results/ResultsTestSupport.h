#pragma once
// The design results as a user meets them: the program started, a timber
// design document made with "Kalbro", the beam of the design run's tests
// built in it (two spans of 6000 mm, 10 kN/m of class C, GL32h 115 x 450
// of the standard table, climate class 1, Llt 6000, one ultimate
// combination with the factors 1,0) and computed through dialog 506. The
// windows are grabbed to /tmp/h35r.

#include <gtest/gtest.h>

#include <string>

#include "framework/data/binding/TreeItemRef.h"
#include "framework/ui/tests/ProgramTestSupport.h"
#include "platform/gui/CmdUI.h"
#include "programs/VNKALB/MainFrame.h"
#include "programs/VNKALB/VnKalbroApp.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"

class C3WaySplitterFrame;
class CLastKBRec;
class CLodvieTreeControlView;
class CVnKalbroDoc;

inline constexpr char kResultsProgramName[] = "VNKALB";
using ResultsProgram = CRecordedProgram<CVnKalbroApp, CMainFrame>;

class DesignResultsTest : public ProgramTest<kResultsProgramName>, public CKalbroModelBuilder {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The design run through dialog 506 (statics and design, no deflections).
  void Calculate();
  // An edit of the model as the tables make it: the views are told before
  // and after.
  template <typename F>
  void Edit(F edits) {
    BeginChange();
    Act(edits);
    EndChange();
  }
  void BeginChange();
  void EndChange();

  CLodvieTreeControlView* Tree();
  C3WaySplitterFrame* Frame();
  // The first item of the tree with the text (depth first), after the item.
  CTreeItemRef FindItem(const std::string& text, const CTreeItemRef& from = CTreeItemRef());
  // Selects the item as a click does and lets the window follow.
  void Select(const CTreeItemRef& item);
  // The state of the command after the target's update handler.
  static CommandState StateOf(CCmdTarget* target, UINT id);
  void Grab(CWnd* window, const std::string& name) const;

  CViewShots m_shots;
  ResultsProgram* m_app = nullptr;
  CVnKalbroDoc* m_document = nullptr;
  CLastKBRec* m_case = nullptr;
  CKombKalbrRec* m_combination = nullptr;
};
