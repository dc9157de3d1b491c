// The load-case list's self-weight button after undo and redo: its caption
// says what a press does ("Beregne egenvekt" without the computed
// self-weight case, "Slett egenvekt" with it) after every Ctrl+Z and Ctrl+Y
// as after the press itself, in the window where it was pressed and in a
// second window on the same document; a press after an undo does what the
// caption says. Each step is checked against the whole stored document:
// an undo gives back exactly the document before the press, a redo the one
// after it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam/statics/loads/EgenLastKBRec.h"
#include "beam/statics/loads/LasterKBList.h"
#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "beam/ui/views/LasterKBListView.h"
#include "framework/ui/tests/FailedRunSupport.h"
#include "platform/gui/InputSimulation.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/records/KombKalbrRec.h"
#include "programs/VNKALB/tests/views/DesignDocumentWindowTest.h"

namespace {

constexpr char kAdd[] = "Beregne egenvekt";
constexpr char kDelete[] = "Slett egenvekt";

class SelfWeightButtonUndoUserTest : public DesignDocumentWindowTest {
 protected:
  void SetUp() override {
    DesignWindowTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(OpenSnowBeamWindow(10.0));
    ProcessPendingEvents();
    // A second window on the document, showing the load-case list as well.
    ASSERT_NE(OpenSecondWindow("Lasttilfelle"), nullptr);
    ASSERT_NO_FATAL_FAILURE(ClickTreeItem("Lasttilfelle"));
  }

  static CWnd* Button(CLodvi3WaySplitter* frame) {
    auto* list = frame ? dynamic_cast<CLasterKBListView*>(frame->GetTopView()) : nullptr;
    return list ? list->GetDlgItem(CLasterKBListView::kSelfWeightButton) : nullptr;
  }
  // The button of the first window clicked.
  void Press() {
    CWnd* button = Button(m_frame);
    ASSERT_NE(button, nullptr);
    SimulateClick(button, CPoint(4, 4));
    ProcessPendingEvents();
  }
  static void Keys(UINT key) {
    SimulateKey(key, kSimControl);
    ProcessPendingEvents();
  }
  // Both windows' buttons say what a press does now.
  void ExpectCaptions(const char* step) {
    const std::string expected = SelfWeight() ? kDelete : kAdd;
    for (CLodvi3WaySplitter* frame : {m_frame, m_second}) {
      CWnd* button = Button(frame);
      ASSERT_NE(button, nullptr) << step;
      EXPECT_EQ(button->GetWindowText(), expected)
          << step << (frame == m_frame ? ", first window" : ", second window");
    }
  }
};

}  // namespace

TEST_F(SelfWeightButtonUndoUserTest, TheCaptionFollowsUndoAndRedoAndAPressDoesWhatItSays) {
  struct Case {
    const char* what;
    // Whether the self-weight case is there, and a combination uses it,
    // before the press.
    bool present;
    bool combined;
  };
  const Case cases[] = {
      {"Beregne egenvekt", false, false},
      {"Slett egenvekt", true, false},
      {"Slett egenvekt, used by a combination (asked, Ja)", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if ((SelfWeight() != nullptr) != c.present) {
      ASSERT_NO_FATAL_FAILURE(Press());
    }
    ASSERT_EQ(SelfWeight() != nullptr, c.present);
    if (c.combined) {
      ASSERT_NE(m_model.AddCombination(0, SelfWeight(), 1.2, 1.0), nullptr);
    }
    ASSERT_NO_FATAL_FAILURE(ExpectCaptions("before"));
    m_app->messages.clear();
    const std::vector<BYTE> before = StoredForm(*m_document);

    ASSERT_NO_FATAL_FAILURE(Press());
    EXPECT_EQ(SelfWeight() != nullptr, !c.present) << "the press";
    EXPECT_EQ(m_app->messages.size(), c.combined ? 1u : 0u) << "the question whether to delete a used case";
    ExpectCaptions("after the press");
    const std::vector<BYTE> after = StoredForm(*m_document);

    // Ctrl+Z, Ctrl+Y and Ctrl+Z again: each gives back the whole document
    // of its side, and the captions follow.
    const struct {
      UINT key;
      const char* step;
      bool present;
      const std::vector<BYTE>* document;
    } steps[] = {
        {'Z', "Ctrl+Z", c.present, &before},
        {'Y', "Ctrl+Y", !c.present, &after},
        {'Z', "Ctrl+Z again", c.present, &before},
    };
    for (const auto& step : steps) {
      Keys(step.key);
      ASSERT_EQ(SelfWeight() != nullptr, step.present) << step.step;
      EXPECT_TRUE(StoredForm(*m_document) == *step.document) << step.step << ": the whole document";
      ExpectCaptions(step.step);
    }

    // A press after the undo does what the caption says, once more.
    ASSERT_NO_FATAL_FAILURE(Press());
    EXPECT_EQ(SelfWeight() != nullptr, !c.present) << "the press after the undo";
    ExpectCaptions("the press after the undo");
    if (!c.present) {
      ASSERT_NE(SelfWeight(), nullptr);
      EXPECT_EQ(static_cast<CLasterKBList*>(m_model.Root()->GetLoadCases())->GetRecordCount(), 2)
          << "one self-weight case beside the snow";
    }
  }
}
