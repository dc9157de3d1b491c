// The longest beam a user can type (999 spans: the span numbers have three
// digits), with loads on every span and its design results, carried
// through everything that writes it out and reads it back: saved and
// opened again, its main geometry and all its load cases copied and pasted
// over themselves, and those pastes undone and done again. Every record
// comes back as it was.
//
// The beam: 999 glulam spans of 5 m, the load cases "Snø" (3 kN/m, class
// C) and "Nyttelast" (2 kN/m, class B) on every span, an ultimate
// combination of the snow and a serviceability combination of the live
// load, calculated with the timber design.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "beam/statics/BeamListIds.h"
#include "beam/statics/grids/KnuteOpplKBInfo.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/loads/LastVnRec.h"
#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/undo/VnUndoList.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/InputSimulation.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/records/KalbroCalcFlags.h"
#include "programs/VNKALB/records/KalbroVnRec.h"
#include "programs/VNKALB/records/TreGeomKBRec.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/views/DesignDocumentWindowTest.h"
#include "timber/material/TreMaterVnRec.h"

namespace {

constexpr int kLongestBeam = 999;

class LongBeamUserTest : public DesignDocumentWindowTest {
 protected:
  // The beam in a new design document's window, calculated from the menu.
  void BuildAndCalculate() {
    ASSERT_NO_FATAL_FAILURE(OpenDesignWindow());
    m_model.SetMaterial(CTreMaterVnRec::kGlulam, 4, 0, 1.25f);
    CTreGeomKBRec* section = m_model.AddSection(30, Glulam());
    ASSERT_NE(section, nullptr);
    // The spans typed into the main geometry's grid, in one action so that
    // the windows follow once.
    m_model.Act([&] {
      section->SetStandard(TRUE);
      CKnuteOpplKBInfo grid;
      grid.Init(m_model.Root());
      for (int i = 0; i < kLongestBeam; ++i) {
        grid.InsertRecord(0, i, 0, nullptr);
        grid.SetCellFloat(5000.0f, VNCF_USER_TYPED, nullptr, 0, i);
      }
      for (int i = 0; i < kLongestBeam; ++i) m_model.Root()->ApplyStandardGeometryToSpan(i);
    });
    ASSERT_EQ(m_model.Root()->GetBars()->GetRecordCount(), kLongestBeam);
    CLastKBRec* snow = m_model.AddUniformCase(3, 3.0);
    CLastKBRec* live = m_model.AddUniformCase(2, 2.0);
    m_model.Act([&] {
      snow->EditString("Snø", VNCF_USER_EDIT, nullptr, CLastVnRec::kColName);
      live->EditString("Nyttelast", VNCF_USER_EDIT, nullptr, CLastVnRec::kColName);
    });
    ASSERT_NE(m_model.AddCombination(0, snow, 1.5, 1.0), nullptr);
    ASSERT_NE(m_model.AddCombination(1, live, 1.0, 1.0), nullptr);
    ASSERT_EQ(CalculateTicked(true, true, false), 1);
    ASSERT_EQ(m_document->GetCalcFlags() & KalbroCalcFlags::kAllDone, KalbroCalcFlags::kAllDone);
    EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
  }

  // Ctrl+C on the item of the data tree, then Ctrl+V on it: the data is
  // pasted over itself in one undo step.
  void CopyAndPasteOver(const std::string& item) {
    ClickTreeItem(item);
    Key('C', kSimControl);
    const int steps = m_document->GetUndoList()->GetUndoCount();
    ClickTreeItem(item);
    Key('V', kSimControl);
    EXPECT_EQ(m_document->GetUndoList()->GetUndoCount(), steps + 1) << "one undo step";
    EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
  }
  void Key(UINT vk, UINT modifiers) {
    m_app->OnIdle(0);
    SimulateKey(vk, modifiers);
    ProcessPendingEvents();
  }
  void Command(UINT id) {
    m_app->OnIdle(0);
    m_app->Frame()->SendMessage(WM_COMMAND, id, 0);
    ProcessPendingEvents();
  }
};

}  // namespace

TEST_F(LongBeamUserTest, TheLongestBeamComesBackWholeFromEveryWriting) {
  ASSERT_NO_FATAL_FAILURE(BuildAndCalculate());
  const std::string calculated = DocumentContents(m_document);

  // Saved, closed and opened again: every record, results included.
  const std::string path = Root() + "/lang-bjelke.vnf";
  ASSERT_TRUE(m_document->DoSave(path.c_str()));
  m_document->OnCloseDocument();
  m_document = nullptr;
  ProcessPendingEvents();
  m_document = dynamic_cast<CVnKalbroDoc*>(m_app->OpenDocumentFile(path.c_str()));
  ASSERT_NE(m_document, nullptr) << (m_app->messages.empty() ? "" : m_app->messages.front());
  EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
  m_model.SetDocument(m_document);
  m_frame = FrameOf(m_document);
  ASSERT_NE(m_frame, nullptr);
  EXPECT_TRUE(SameContents(DocumentContents(m_document), calculated));

  // The main geometry and all load cases pasted over themselves keep every
  // input value, each paste undone and done again to the record.
  struct Paste {
    const char* item;
    std::vector<int> lists;
  };
  const Paste pastes[] = {
      {"Hovedgeometri", {BeamListIds::kNodes, BeamListIds::kSpans}},
      {"Lasttilfelle", {BeamListIds::kLoadCases}},
  };
  for (const Paste& paste : pastes) {
    SCOPED_TRACE(paste.item);
    const std::string before = DocumentContents(m_document);
    const std::string input = InputContents(m_document, paste.lists);
    ASSERT_NO_FATAL_FAILURE(CopyAndPasteOver(paste.item));
    EXPECT_TRUE(SameContents(InputContents(m_document, paste.lists), input));
    const std::string pasted = DocumentContents(m_document);
    Command(ID_EDIT_UNDO);
    EXPECT_TRUE(SameContents(DocumentContents(m_document), before)) << "undo takes the paste back wholly";
    Command(ID_EDIT_REDO);
    EXPECT_TRUE(SameContents(DocumentContents(m_document), pasted)) << "redo does it again";
  }

  // Calculated again after the pastes, the beam has the results it had.
  ASSERT_EQ(CalculateTicked(true, true, false), 1);
  EXPECT_TRUE(SameContents(DocumentContents(m_document), calculated));
  std::remove(path.c_str());
}
