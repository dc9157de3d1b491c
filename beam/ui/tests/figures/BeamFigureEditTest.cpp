// The beam figure's edits without a view: each gesture is one undo action,
// as the view opens it; a refused edit leaves the model and the undo list
// as they were.

#include <functional>

#include "beam/statics/grids/KnuteOpplKBInfo.h"
#include "beam/statics/grids/StavKBInfo.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/StavKBList.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/statics/model/TverrGeomKBList.h"
#include "beam/ui/figures/BeamDrawObject.h"
#include "beam/ui/figures/BeamFigObj.h"
#include "beam/ui/figures/FixedSupportDrawObject.h"
#include "beam/ui/figures/SimpleSupportDrawObject.h"
#include "beam/ui/figures/SupportFigObj.h"
#include "beam/ui/tests/figures/FigureTestSupport.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/output/VnDrawObject.h"
#include "platform/base/StringTable.h"

namespace {

// Every gesture in these tests opens its undo action with this one id, and no check compares
// against it.
constexpr UINT kGesture = 27426;

class BeamFigureEditTest : public FigureFixture {
 protected:
  // One gesture: an undo action around the edit, as the view opens it.
  void Gesture(const std::function<void()>& edit) {
    // A failed assertion returns from this helper alone: the edit is skipped, but the calling test
    // goes on with its later checks.
    ASSERT_TRUE(Undo().BeginAction(kGesture));
    edit();
    // The action is closed after a refused edit too, so an undo count read afterwards shows
    // whether an action without changes was kept.
    Undo().EndAction();
  }
  std::string Message(UINT id) { return LoadString(id); }
};

// One row of the step table. The rows run in order on the same model and figure, so the state a
// row leaves behind is the start of the next.
struct EditStep {
  const char* name;
  std::function<void(CBeamFigure&)> edit;
  // 0: accepted; else the message that refuses it.
  UINT message;
  // For a refused step this repeats the state of the row before it.
  BeamState after;
};

// Because the steps build on each other, a row that is inserted, removed or moved changes the
// start of the rows behind it, and their expected states must follow.
TEST_F(BeamFigureEditTest, StepsFromAnEmptyModelWithUndoAndRedo) {
  auto figure = MakeBeamFigure();
  // The empty model already has one support at 0 and no span, so the first step at 3000 gives a
  // span of 3000 - 0 = 3000.
  ASSERT_EQ(figure->GetSupportCount(), 1);
  // A second cross-section, so that a split that gave the standard geometry
  // would show.
  CTGeomVnRec* other = nullptr;
  Act([&] {
    Root()->GetGeometryList()->NewGeometry();
    // The first new geometry is not kept. The pointer holds the second, and the check after the
    // split asserts that it differs from the standard one.
    other = Root()->GetGeometryList()->NewGeometry();
  });
  // A new support inside a span divides that span and leaves the others alone: the column at 2500
  // lies in the span from 1000 to 3000, so 2000 becomes 1500 and 500. Type 6 is accepted at the
  // first and last support but refused between them. Type 0 is refused both inside a span and
  // beyond an end of type 6. A split is refused at a node and also very near one: 2999.995 is
  // 0.005 from the node at 3000.
  const std::vector<EditStep> steps = {
      {"type 1 at 3000", [](CBeamFigure& f) { f.AddSupportAt(3000.0f, 1); }, 0, {{0, 3000}, {1, 1}, {3000}}},
      {"other cross-section on span 1",
       [&](CBeamFigure&) { Root()->GetBarList()->SetSpanGeometryAt(0, other); },
       0,
       {{0, 3000}, {1, 1}, {3000}}},
      {"split at 1000",
       [](CBeamFigure& f) { f.AddSupportAt(1000.0f, 1); },
       0,
       {{0, 1000, 3000}, {1, 1, 1}, {1000, 2000}}},
      {"type 0 inside",
       [](CBeamFigure& f) { f.AddSupportAt(2000.0f, 0); },
       BeamStrings::kCannotAppendSpan,
       {{0, 1000, 3000}, {1, 1, 1}, {1000, 2000}}},
      {"fixed end",
       [](CBeamFigure& f) { f.SetSupportType(f.GetSupport(2), 6, TRUE); },
       0,
       {{0, 1000, 3000}, {1, 1, 6}, {1000, 2000}}},
      {"cantilever behind a fixed end",
       [](CBeamFigure& f) { f.AddSupportAt(5000.0f, 0); },
       BeamStrings::kCannotAppendSpan,
       {{0, 1000, 3000}, {1, 1, 6}, {1000, 2000}}},
      {"fixed middle",
       [](CBeamFigure& f) { f.SetSupportType(f.GetSupport(1), 6, TRUE); },
       BeamStrings::kNotAtEnd,
       {{0, 1000, 3000}, {1, 1, 6}, {1000, 2000}}},
      {"fixed first",
       [](CBeamFigure& f) { f.SetSupportType(f.GetSupport(0), 6, TRUE); },
       0,
       {{0, 1000, 3000}, {6, 1, 6}, {1000, 2000}}},
      {"split at a node",
       [](CBeamFigure& f) { f.AddSupportAt(1000.0f, 1); },
       CBeamFigure::kIdsBadSpanLength,
       {{0, 1000, 3000}, {6, 1, 6}, {1000, 2000}}},
      {"split near a node",
       [](CBeamFigure& f) { f.AddSupportAt(2999.995f, 1); },
       CBeamFigure::kIdsBadSpanLength,
       {{0, 1000, 3000}, {6, 1, 6}, {1000, 2000}}},
      {"column in span 2",
       [](CBeamFigure& f) { f.AddSupportAt(2500.0f, 3); },
       0,
       {{0, 1000, 2500, 3000}, {6, 1, 3, 6}, {1000, 1500, 500}}},
      {"split of the first span",
       [](CBeamFigure& f) { f.AddSupportAt(400.0f, 1); },
       0,
       {{0, 400, 1000, 2500, 3000}, {6, 1, 1, 3, 6}, {400, 600, 1500, 500}}},
  };
  // The start state comes first and each accepted step adds one. Seven of the twelve steps are
  // accepted, which makes eight states and seven undo steps. The cross-section is not part of a
  // state, so the states before and after the second step compare equal.
  std::vector<BeamState> states = {ModelState()};
  for (const EditStep& step : steps) {
    SCOPED_TRACE(step.name);
    const int undoBefore = Undo().GetUndoCount();
    const BeamState before = ModelState();
    // Messages of earlier steps are dropped, so the count below belongs to this step.
    m_sink.m_texts.clear();
    Gesture([&] { step.edit(*figure); });
    EXPECT_EQ(ModelState(), step.after);
    EXPECT_EQ(FigureState(*figure), step.after);
    if (step.message) {
      ASSERT_EQ(m_sink.m_texts.size(), 1u);
      EXPECT_EQ(m_sink.m_texts[0], Message(step.message));
      EXPECT_EQ(Undo().GetUndoCount(), undoBefore) << "a refused edit leaves no undo step";
      // Compares with the state measured before the edit, independently of what the table expects.
      EXPECT_EQ(ModelState(), before);
      // A refused step has no undo step, so its state must stay out of the list; otherwise the
      // undo loop would be one step off from here on.
      continue;
    }
    EXPECT_TRUE(m_sink.m_texts.empty());
    // The row is found by its text, so the name in the table and this string must change together.
    if (std::string(step.name) == "split at 1000") {
      // Both parts keep the cross-section of the span, not the standard one.
      ASSERT_NE(Root()->GetStandardGeometry(), other);
      for (int part = 0; part < 2; ++part) {
        auto* bar = dynamic_cast<CStavVnElem*>(Root()->GetBars()->GetRecordAt(part));
        ASSERT_NE(bar, nullptr);
        // Compares pointers: both spans must refer to the very same geometry, not to an equal
        // copy.
        EXPECT_EQ(bar->GetSegmentGeometry(0.0, FALSE), other) << "span " << part + 1;
      }
      EXPECT_EQ(figure->GetSpan(0)->GetSectionCode(), 0);
    }
    states.push_back(ModelState());
  }
  // Undo walks back through every accepted step, redo forward again; the
  // figure follows the model each time.
  for (size_t i = states.size() - 1; i > 0; --i) {
    // Starting from the last state, one undo must give the state before it, down to the start
    // state at index 0.
    Undo().Undo();
    EXPECT_EQ(ModelState(), states[i - 1]) << "undo to state " << i - 1;
    EXPECT_EQ(FigureState(*figure), states[i - 1]);
  }
  // Redo starts at index 1 because the undo loop has stopped at state 0.
  for (size_t i = 1; i < states.size(); ++i) {
    Undo().Redo();
    EXPECT_EQ(ModelState(), states[i]) << "redo to state " << i;
    EXPECT_EQ(FigureState(*figure), states[i]);
  }
}

// Dragging is tested in two stages: a move changes the figure at once, while the model waits for
// the flush.
TEST_F(BeamFigureEditTest, MoveSupportStaysInsideItsSpansAndWritesOnFlush) {
  MakeBeam({3000.0, 2000.0});
  auto figure = MakeBeamFigure();
  CSupportFigObj* middle = figure->GetSupport(1);
  const BeamState start = ModelState();
  const int undoBefore = Undo().GetUndoCount();
  Gesture([&] {
    // The neighbours stand at 0 and 5000. A move exactly onto either of them is refused, since it
    // would leave a span of length 0.
    EXPECT_FALSE(figure->MoveSupport(middle, 0.0f));
    EXPECT_FALSE(figure->MoveSupport(middle, 5000.0f));
    EXPECT_FALSE(figure->MoveSupport(figure->GetSupport(0), 100.0f)) << "the first support never moves";
  });
  EXPECT_EQ(FigureState(*figure), start);
  EXPECT_EQ(Undo().GetUndoCount(), undoBefore);

  Gesture([&] {
    EXPECT_TRUE(figure->MoveSupport(middle, 3400.0f));
    // The second move replaces the first. The two spans share their 5000, so 3500 on the left
    // leaves 1500 on the right.
    EXPECT_TRUE(figure->MoveSupport(middle, 3500.0f));
    EXPECT_EQ(ModelState(), start) << "the lengths reach the grid only on release";
    EXPECT_EQ(FigureState(*figure).lengths, (std::vector<float>{3500, 1500}));
    // The flush has to come before the gesture ends, so that the write to the model falls inside
    // the open undo action.
    figure->FlushPendingEdits();
  });
  const BeamState moved{{0, 3500, 5000}, {1, 1, 1}, {3500, 1500}};
  EXPECT_EQ(ModelState(), moved);
  EXPECT_EQ(figure->GetPendingSupport(), nullptr);
  // One undo goes from 3500 straight back to 3000; the position 3400 in between left no step of
  // its own.
  Undo().Undo();
  EXPECT_EQ(ModelState(), start);
  EXPECT_EQ(FigureState(*figure), start);
  Undo().Redo();
  EXPECT_EQ(FigureState(*figure), moved);
}

// The inner block ends the life of the first figure before the beam with three spans is made.
TEST_F(BeamFigureEditTest, DeleteRefusesTheFirstAndOnlySupportAndMergesAMiddleOne) {
  {
    // The only support.
    auto figure = MakeBeamFigure();
    const int undoBefore = Undo().GetUndoCount();
    Gesture([&] { figure->DeleteObject(figure->GetSupport(0)->GetDrawObject(0)); });
    EXPECT_EQ(Root()->GetNodes()->GetRecordCount(), 1);
    EXPECT_EQ(Undo().GetUndoCount(), undoBefore);
  }
  MakeBeam({3000.0, 2000.0, 1000.0});
  auto figure = MakeBeamFigure();
  const BeamState start = ModelState();
  const int undoBefore = Undo().GetUndoCount();
  figure->SelectDrawObject(figure->GetSupport(0)->GetDrawObject(0), FALSE, FALSE);
  // The answer agrees with the delete below, which leaves the first support in place.
  EXPECT_FALSE(figure->CanEdit(0));
  Gesture([&] { figure->DeleteObject(figure->GetSupport(0)->GetDrawObject(0)); });
  EXPECT_EQ(ModelState(), start);
  EXPECT_EQ(Undo().GetUndoCount(), undoBefore);

  // Properties of several supports together, not of several spans.
  figure->SelectDrawObject(figure->GetSupport(2)->GetDrawObject(0), TRUE, FALSE);
  EXPECT_TRUE(figure->HasCurrentObject());
  figure->SelectDrawObject(figure->GetSpan(0)->GetBand(), FALSE, FALSE);
  figure->SelectDrawObject(figure->GetSpan(1)->GetBand(), TRUE, FALSE);
  // The two questions are independent: two selected spans have no common current object, yet they
  // can still be edited.
  EXPECT_FALSE(figure->HasCurrentObject());
  EXPECT_TRUE(figure->CanEdit(0));

  figure->SelectDrawObject(figure->GetSupport(1)->GetDrawObject(0), FALSE, FALSE);
  EXPECT_TRUE(figure->CanEdit(0));
  Gesture([&] { figure->DeleteSelection(); });
  // Without the support at 3000 the spans of 3000 and 2000 become one of 5000, and the supports
  // behind it keep their places.
  const BeamState merged{{0, 5000, 6000}, {1, 1, 1}, {5000, 1000}};
  EXPECT_EQ(ModelState(), merged);
  EXPECT_EQ(FigureState(*figure), merged);

  // A span goes with its end support; the next span follows on.
  Gesture([&] { figure->DeleteObject(figure->GetSpan(0)->GetBand()); });
  // The span from 0 to 5000 and the support at 5000 are gone. The remaining span keeps its 1000
  // but now starts at 0, so its end moves from 6000 to 1000.
  const BeamState oneSpan{{0, 1000}, {1, 1}, {1000}};
  EXPECT_EQ(ModelState(), oneSpan);
  EXPECT_EQ(FigureState(*figure), oneSpan);

  // Two deletes were accepted, so two undos lead back to the start; the refused one before them
  // left nothing to undo.
  Undo().Undo();
  EXPECT_EQ(FigureState(*figure), merged);
  Undo().Undo();
  EXPECT_EQ(ModelState(), start);
  EXPECT_EQ(FigureState(*figure), start);
}

// The changes here go through the tables and the record lists. No method of the figure is called
// to update it, so it must pick them up by itself.
TEST_F(BeamFigureEditTest, FollowsTheModelsNotifications) {
  MakeBeam({3000.0, 2000.0, 1000.0});
  auto figure = MakeBeamFigure();

  // A span length typed into the span table moves everything behind it.
  CStavKBInfo spans;
  spans.Init(Root());
  Act([&] { spans.SetCellFloat(4000.0f, VNCF_USER_TYPED, nullptr, 0, 0); });
  // The first span grows from 3000 to 4000, so the supports at 3000, 5000 and 6000 each move by
  // 1000 while the other lengths stay.
  EXPECT_EQ(FigureState(*figure), (BeamState{{0, 4000, 6000, 7000}, {1, 1, 1, 1}, {4000, 2000, 1000}}));
  EXPECT_FLOAT_EQ(figure->GetSpan(2)->GetStart(), 6000.0f);

  // A support type chosen in the supports table changes the symbol.
  CKnuteOpplKBInfo supports;
  supports.Init(Root());
  // Checks the symbol before the change, so that the check after it proves a new draw object.
  ASSERT_NE(dynamic_cast<CSimpleSupportDrawObject*>(figure->GetSupport(3)->GetDrawObject(0)), nullptr);
  // The last argument picks support 3, the end of the beam, where type 6 is accepted.
  Act([&] { supports.SetCellInt(6, VNCF_USER_TYPED, nullptr, 1, 3); });
  EXPECT_EQ(figure->GetSupport(3)->GetType(), 6);
  EXPECT_NE(dynamic_cast<CFixedSupportDrawObject*>(figure->GetSupport(3)->GetDrawObject(0)), nullptr);

  // Rows removed from the supports: the figure is made anew.
  Act([&] { Root()->GetNodes()->RemoveRecordAt(2, VNCF_USER_EDIT, nullptr); });
  // The figure is compared with whatever the model holds after the removal, not with fixed
  // numbers.
  EXPECT_EQ(FigureState(*figure), ModelState());
  EXPECT_EQ(figure->GetSupportCount(), 3);
  Undo().Undo();
  EXPECT_EQ(FigureState(*figure), ModelState());
  EXPECT_EQ(figure->GetSupportCount(), 4);
}

}  // namespace
