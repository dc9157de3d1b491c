// A click of the result window's tool shows the section dialog 219 with the
// values of the nearest section point; the status panes follow the mouse.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "beam/statics/LodviVnRec.h"
#include "beam/statics/grids/TKombKBSnittInfo.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/VnTverrElem.h"
#include "beam/ui/dialogs/StaMinMaxDialog.h"
#include "beam/ui/results/MinMaxTool.h"
#include "beam/ui/tests/results/ResultsTestSupport.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/VnStatusBar.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/Edit.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/PointerSimulation.h"
#include "platform/gui/WinMessages.h"

namespace {

class SectionValuesTest : public ResultsTest {
 protected:
  // Every dialog shown is read (its id and its fields' texts) and closed
  // with OK.
  void WatchDialogs() {
    CDialog::SetModalHook([this](CDialog& d) {
      ++shown;
      dialogId = d.GetTemplateId();
      fields.clear();
      for (int id : {CMinMaxDialog::kSpanNumber, CMinMaxDialog::kPosition, CMinMaxDialog::kMaxMoment,
                     CMinMaxDialog::kMinMoment, CMinMaxDialog::kMaxShear, CMinMaxDialog::kMinShear,
                     CMinMaxDialog::kMaxDisplacement, CMinMaxDialog::kMinDisplacement}) {
        CWnd* field = d.GetDlgItem(id);
        fields[id] = field ? field->GetWindowText() : "<none>";
        styles[id] = field ? field->GetStyle() : 0;
      }
      d.SendMessage(WM_COMMAND, IDOK, 0);
    });
  }
  // The device point of a beam x on the axis of the figure, scrolled into
  // the view first.
  static CPoint PointOf(CMinMaxFigure* figure, float x) {
    CVnDrawView* view = figure->GetView();
    CPoint point = figure->FigureToDevice(CVnPoint(x, 0.0f));
    CRect client;
    view->GetClientRect(&client);
    if (!client.PtInRect(point)) {
      figure->ScrollTo(CVnPoint(x, 0.0f), 4);
      point = figure->FigureToDevice(CVnPoint(x, 0.0f));
    }
    return point;
  }

  int shown = 0;
  UINT dialogId = 0;
  std::map<int, std::string> fields;
  std::map<int, DWORD> styles;
};

// The state an update handler gives a command.
class StateUI : public CCmdUI {
 public:
  void Enable(BOOL bOn) override { enabled = bOn ? 1 : 0; }
  void SetCheck(int nCheck) override { check = nCheck; }
  int enabled = -1;
  int check = -1;
};

// The text of a grid cell as its record shows it.
std::string CellText(CVnSpreadInfo& info, int column, int row) {
  int recordColumn = -1;
  CVnRecord* record = info.GetRecord(column, row, recordColumn);
  EXPECT_NE(record, nullptr) << column;
  std::string text;
  if (record) record->GetColumnText(text, recordColumn, 0, 0);
  return text;
}

std::string RecordText(CVnRecord* record, int column) {
  std::string text;
  record->GetColumnText(text, column, 0, 0);
  return text;
}

}  // namespace

TEST_F(SectionValuesTest, AClickAtASectionPointShowsItsRowOfTheSectionTableInDialog219) {
  CBjelkeDocument* document = Calculated({4000, 4000}, 10, {0});
  CLodviVnRec* root = document->GetBeamRoot();
  CTKombKBSnittGrafFrame* frame = ShowInTree(document, root->GetBars(), 1);
  ASSERT_NE(frame, nullptr);
  EXPECT_NE(dynamic_cast<CMinMaxTool*>(ViewOf(frame)->GetTool()), nullptr) << "the section tool is chosen";
  EXPECT_EQ(frame->GetToolMode(), 1);
  CMinMaxFigure* moment = FigureOf(frame, 0);
  ASSERT_NE(moment, nullptr);
  WatchDialogs();
  // A click on the axis 2000 mm into the second span.
  SimulateClick(ViewOf(frame), PointOf(moment, 6000.0f));
  ProcessPendingEvents();
  ASSERT_EQ(shown, 1);
  EXPECT_EQ(dialogId, CStaMinMaxDialog::kDialogId);
  // Looking changes nothing: no undo step, none left open.
  EXPECT_EQ(document->GetUndoList()->GetUndoCount(), 0);
  EXPECT_FALSE(document->GetUndoList()->IsRecording());
  // The section table of the second span (ultimate extremes), row of the
  // point at 2000 mm: section points lie every 200 mm.
  CTKombKBSnittInfo grid;
  grid.SetSpan(root, 1, nullptr, 0);
  const int row = 10;
  EXPECT_EQ(CellText(grid, 0, row), "2000");
  EXPECT_EQ(fields[CMinMaxDialog::kSpanNumber], "2");
  EXPECT_EQ(fields[CMinMaxDialog::kPosition], CellText(grid, 0, row));
  for (const auto& [id, style] : styles) {
    EXPECT_TRUE(style & ES_READONLY) << id;
    EXPECT_TRUE(style & ES_RIGHT) << id;
  }
  EXPECT_EQ(fields[CMinMaxDialog::kMaxMoment], CellText(grid, 2, row));
  EXPECT_EQ(fields[CMinMaxDialog::kMinMoment], CellText(grid, 4, row));
  EXPECT_EQ(fields[CMinMaxDialog::kMaxShear], CellText(grid, 5, row));
  EXPECT_EQ(fields[CMinMaxDialog::kMinShear], CellText(grid, 7, row));
  // Independently: two spans of 4 m under 10 kN/m, 2 m from the right end:
  // the end reaction 3qL/8 = 15 kN gives M = 15 * 2 - 10 * 2^2 / 2 = 10 kNm
  // (sagging, shown positive) and a shear of 15 - 10 * 2 = -5 kN.
  EXPECT_EQ(fields[CMinMaxDialog::kMaxMoment], "10,0");
  EXPECT_EQ(fields[CMinMaxDialog::kMaxShear].substr(fields[CMinMaxDialog::kMaxShear].find_first_not_of('-')),
            "5,0");
}

TEST_F(SectionValuesTest, TheNearestPointIsShownTheLaterOneOnATieAndNothingOutsideTheBeam) {
  CBjelkeDocument* document = Calculated({4000, 4000}, 10, {0, 1});
  CTKombKBSnittGrafFrame* frame = ShowInTree(document, document->GetBeamRoot()->GetBars(), 1);
  CMinMaxFigure* moment = FigureOf(frame, 0);
  ASSERT_NE(moment, nullptr);
  WatchDialogs();
  struct Case {
    float x;
    const char* span;
    const char* position;
  };
  const Case cases[] = {
      {5100.0f, "2", "1200"},                          // halfway between 1000 and 1200
      {5099.0f, "2", "1000"}, {4000.0f, "1", "4000"},  // a support belongs to the span before it
      {0.0f, "1", "0"},       {8000.0f, "2", "4000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    shown = 0;
    moment->ShowSectionValues(c.x);
    ASSERT_EQ(shown, 1);
    EXPECT_EQ(fields[CMinMaxDialog::kSpanNumber], c.span);
    EXPECT_EQ(fields[CMinMaxDialog::kPosition], c.position);
  }
  shown = 0;
  moment->ShowSectionValues(-1.0f);
  moment->ShowSectionValues(8000.5f);
  EXPECT_EQ(shown, 0) << "left of the beam and behind it";
  // A click far left of the beam, in the window.
  SimulateClick(ViewOf(frame), PointOf(moment, -400.0f));
  ProcessPendingEvents();
  EXPECT_EQ(shown, 0);
}

TEST_F(SectionValuesTest, TheDialogOfACombinationShowsItsValuesAndItsDisplacements) {
  CBjelkeDocument* document = Calculated({4000}, 10, {0, 1});
  CLodviVnRec* root = document->GetBeamRoot();
  CVnRecord* sls = root->GetCombinations()->GetRecordAt(1);
  CTKombKBSnittGrafFrame* frame = OpenWindow(document);
  ASSERT_NE(frame, nullptr);
  CTKombKBSnittGrafView* view = ViewOf(frame);
  view->OnUpdateObject(sls);
  ASSERT_EQ(view->GetFigureCount(), 3);
  WatchDialogs();
  static_cast<CMinMaxFigure*>(view->GetFigure(2))->ShowSectionValues(2000.0f);
  ASSERT_EQ(shown, 1);
  // qL^2/8 = 20 kNm at midspan, sagging: shown positive.
  EXPECT_EQ(fields[CMinMaxDialog::kMaxMoment], "20,0");
  // The midspan deflection of the record itself.
  auto* point = static_cast<CVnTverrElem*>(
      static_cast<CStavVnElem*>(root->GetBars()->GetRecordAt(0))->GetSectionList()->GetRecordAt(10));
  CVnRecord* displacement = point->GetChildList(CVnTverrElem::kDisplacements)->GetRecordAt(0);
  ASSERT_NE(displacement, nullptr);
  EXPECT_EQ(fields[CMinMaxDialog::kMaxDisplacement], RecordText(displacement, 2));
  EXPECT_NE(fields[CMinMaxDialog::kMaxDisplacement], "");
  // An ultimate combination has no displacements: the fields stay empty.
  view->OnUpdateObject(root->GetCombinations()->GetRecordAt(0));
  ASSERT_EQ(view->GetFigureCount(), 2);
  static_cast<CMinMaxFigure*>(view->GetFigure(0))->ShowSectionValues(2000.0f);
  ASSERT_EQ(shown, 2);
  EXPECT_EQ(fields[CMinMaxDialog::kMaxDisplacement], "");
  EXPECT_EQ(fields[CMinMaxDialog::kMinDisplacement], "");
  EXPECT_EQ(fields[CMinMaxDialog::kMaxMoment], "20,0");
}

TEST_F(SectionValuesTest, TheStatusPanesShowThePlaceAlongTheBeamAndInItsSpan) {
  CBjelkeDocument* document = Calculated({4000, 4000}, 10, {0});
  CTKombKBSnittGrafFrame* frame = ShowInTree(document, document->GetBeamRoot()->GetBars(), 1);
  ASSERT_NE(frame, nullptr);
  CVnStatusBar* bar = frame->GetStatusBar();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->GetCount(), 4);
  EXPECT_EQ(bar->GetPaneText(0), "Bjelkeplassering:");
  EXPECT_EQ(bar->GetPaneText(1), "");
  EXPECT_EQ(bar->GetPaneText(2), "Feltplassering:");
  EXPECT_EQ(bar->GetPaneText(3), "");
  EXPECT_EQ(bar->GetPaneStyle(0), SBPS_NOBORDERS);
  EXPECT_EQ(bar->GetPaneStyle(1), SBPS_NORMAL);
  EXPECT_EQ(bar->GetPaneStyle(2), SBPS_NOBORDERS);
  EXPECT_EQ(bar->GetPaneStyle(3), SBPS_NORMAL);
  CMinMaxFigure* moment = FigureOf(frame, 0);
  CTKombKBSnittGrafView* view = ViewOf(frame);
  struct Case {
    float x;          // aimed at
    float spanStart;  // of the span the pixel lies in (-1: behind the beam)
  };
  for (const Case& c : {Case{5000.0f, 4000.0f}, Case{1000.0f, 0.0f}, Case{9000.0f, -1.0f}}) {
    SCOPED_TRACE(c.x);
    const CPoint point = PointOf(moment, c.x);
    SimulateMouseMove(view, point);
    ProcessPendingEvents();
    // The beam x of the pixel itself (pixels are 26 mm apart at this zoom).
    const float x = moment->ViewToWorld(point).x;
    ASSERT_NEAR(x, c.x, 30.0f);
    EXPECT_EQ(bar->GetPaneText(1), CTKombKBSnittGrafFrame::FormatPlace(x));
    const float local = c.spanStart >= 0 ? x - c.spanStart : x - 8000.0f;
    EXPECT_EQ(bar->GetPaneText(3), CTKombKBSnittGrafFrame::FormatPlace(local));
    // The idle update of the panes keeps what they show.
    bar->OnUpdateCmdUI(frame, FALSE);
    EXPECT_EQ(bar->GetPaneText(1), CTKombKBSnittGrafFrame::FormatPlace(x));
    EXPECT_EQ(bar->GetPaneText(2), "Feltplassering:");
  }
  EXPECT_EQ(CTKombKBSnittGrafFrame::FormatPlace(-0.4f), "0");
  EXPECT_EQ(CTKombKBSnittGrafFrame::FormatPlace(-0.6f), "-1");
  EXPECT_EQ(CTKombKBSnittGrafFrame::FormatPlace(2500.4f), "2500");
  // The panes are always enabled; the tool command is enabled and checked.
  for (UINT id : {5136u, 5137u, 5138u, 5139u, 2016u}) {
    SCOPED_TRACE(id);
    StateUI ui;
    ui.m_nID = id;
    ui.DoUpdate(frame, FALSE);
    EXPECT_EQ(ui.enabled, 1);
    if (id == 2016u) {
      EXPECT_EQ(ui.check, 1);
    }
  }
}

TEST_F(SectionValuesTest, TheKeysAndCommandsOfTheResultWindowDoOnlyWhatTheyCan) {
  CBjelkeDocument* document = Calculated({4000}, 10, {0});
  CTKombKBSnittGrafFrame* frame = ShowInTree(document, document->GetBeamRoot()->GetBars(), 1);
  ASSERT_NE(frame, nullptr);
  CTKombKBSnittGrafView* view = ViewOf(frame);
  WatchDialogs();
  // No snapping axis: the grid commands are disabled, the crosshair's is
  // not; there is nothing to edit, insert or delete.
  struct Command {
    UINT id;
    int enabled;
  };
  for (const Command& c : {Command{26068, 1}, Command{26069, 0}, Command{26070, 0}, Command{26019, 0},
                           Command{26016, 0}, Command{26017, 0}}) {
    SCOPED_TRACE(c.id);
    StateUI ui;
    ui.m_nID = c.id;
    ui.DoUpdate(view, FALSE);
    EXPECT_EQ(ui.enabled, c.enabled);
  }
  // Enter, Delete and Insert in the view, and the tool chosen again from
  // the frame's command: no dialog, no change, the tool stays.
  view->SetFocus();
  ProcessPendingEvents();
  for (UINT key : {static_cast<UINT>(VK_RETURN), static_cast<UINT>(VK_DELETE), static_cast<UINT>(VK_INSERT),
                   static_cast<UINT>(VK_TAB)})
    SimulateKey(key);
  ProcessPendingEvents();
  frame->SendMessage(WM_COMMAND, CTKombKBSnittGrafFrame::kCmdSectionTool, 0);
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(document->GetUndoList()->GetUndoCount(), 0);
  EXPECT_EQ(frame->GetToolMode(), 1);
  EXPECT_NE(dynamic_cast<CMinMaxTool*>(view->GetTool()), nullptr);
  EXPECT_EQ(view->GetFigureCount(), 2);
}

TEST_F(SectionValuesTest, AClickMakesTheDiagramsTheActiveViewAndAZoomKeepsTheirCentre) {
  CBjelkeDocument* document = Calculated({4000, 4000}, 10, {0});
  // The document window at its own size, narrower than the diagrams, so
  // that the view can scroll to keep any centre.
  FrameOf(document)->ShowWindow(SW_RESTORE);
  CTKombKBSnittGrafFrame* frame = ShowInTree(document, document->GetBeamRoot()->GetBars(), 1);
  ASSERT_NE(frame, nullptr);
  CTKombKBSnittGrafView* view = ViewOf(frame);
  CMinMaxFigure* moment = FigureOf(frame, 0);
  WatchDialogs();
  SimulateClick(view, PointOf(moment, 2000.0f));
  ProcessPendingEvents();
  EXPECT_EQ(FrameOf(document)->GetActiveView(), view) << "the document window's active view";
  // The beam x in the middle of the view stays there when zooming in.
  CRect client;
  view->GetClientRect(&client);
  const float before = moment->ViewToWorld(client.CenterPoint()).x;
  view->SendMessage(WM_COMMAND, CVnDrawView::kCmdZoomIn, 0);
  ProcessPendingEvents();
  EXPECT_FLOAT_EQ(view->GetZoom(), 1.5f);
  EXPECT_NEAR(moment->ViewToWorld(client.CenterPoint()).x, before, 30.0f);
}
