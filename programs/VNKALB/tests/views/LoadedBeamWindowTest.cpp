/*
 * Builds a loaded timber beam through both the model and the window, and gives view tests the
 * means to change it and compare the result. MakeBeam has to run first: it opens the window, lays
 * the table's loads on the spans, types the second span's section into the grid and fills m_cases
 * and m_steps, which the tests then read. Key sends shortcuts to the window, and Model turns the
 * records into lines of text, so a test can take the text before and after an edit.
 */
#include "programs/VNKALB/tests/views/LoadedBeamWindowTest.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "beam/ui/views/KnuteOpplKBAlfaView.h"
#include "beam/ui/views/StavKBSpreadControl.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/undo/VnUndoList.h"
#include "platform/gui/InputSimulation.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/tests/UserInputSupport.h"
#include "timber/material/TreMaterVnRec.h"

namespace loaded_beam {

namespace {

constexpr int kGL32h = 4;
// The span grid's section name column.
constexpr int kSpanNameColumn = 3;

}  // namespace

// The span's start plus x1 gives the place on the beam: the point load at 400 on span 1 stands at
// 6000 + 400 = 6400. For a trapezoid x2 is its extent, so 5000 and 2000 reach from 5000 to 7000; a
// uniform load has zeros and covers its whole span. These stretches hold only for spans of 6000,
// 7200 and 4800. The vector is filled at run time, so static initialisers in other source files
// must not read it.
const std::vector<PlacedLoad> kLoads = {
    {0, kUniform, 0, 0.0f, 0.0f, 4.0f, 0.0f, 0.0, 6000.0},
    {0, kPoint, 0, 2500.0f, 0.0f, 20.0f, 0.0f, 2500.0, 2500.0},
    {0, kMoment, 0, 1000.0f, 0.0f, 15.0f, 0.0f, 1000.0, 1000.0},
    // Running over the second support into the second span.
    {0, kTrapezoid, 0, 5000.0f, 2000.0f, 3.0f, 5.0f, 5000.0, 7000.0},
    {0, kPoint, 1, 400.0f, 0.0f, 30.0f, 0.0f, 6400.0, 6400.0},
    {0, kUniform, 1, 0.0f, 0.0f, 6.0f, 0.0f, 6000.0, 13200.0},
    {0, kTrapezoid, 1, 1200.0f, 3000.0f, 2.0f, 8.0f, 7200.0, 10200.0},
    {0, kMoment, 1, 5000.0f, 0.0f, -10.0f, 0.0f, 11000.0, 11000.0},
    {0, kPoint, 2, 1200.0f, 0.0f, 10.0f, 0.0f, 14400.0, 14400.0},
    {0, kUniform, 2, 0.0f, 0.0f, 3.0f, 0.0f, 13200.0, 18000.0},
    // A case with loads on the second span only.
    {1, kPoint, 1, 3600.0f, 0.0f, 12.0f, 0.0f, 9600.0, 9600.0},
    {1, kUniform, 1, 0.0f, 0.0f, 2.5f, 0.0f, 6000.0, 13200.0},
};

// Keeps the table's order, which is also the order MakeBeam appends in, so entry i here belongs to
// entry i of LoadsOf. With two spans case 0 gives 8 of its 10 loads; with one span case 1 gives
// none.
std::vector<PlacedLoad> TableLoads(int loadCase, int spans) {
  std::vector<PlacedLoad> loads;
  for (const PlacedLoad& placed : kLoads)
    if (placed.loadCase == loadCase && placed.span < spans) loads.push_back(placed);
  return loads;
}

// The sink found here is put back by the destructor, so nested objects must go in the reverse
// order of their making, as local variables do.
CGivenAnswer::CGivenAnswer(int answer) : m_nAnswer(answer), m_pPrevious(GetMessageSink()) {
  SetMessageSink(this);
}
CGivenAnswer::~CGivenAnswer() { SetMessageSink(m_pPrevious); }

int CGivenAnswer::ShowMessageBox(const std::string& text, UINT type, UINT) {
  m_texts.push_back(text);
  // The mask strips icon and default-button flags, so a Yes/No/Cancel box with a question icon
  // still matches. A plain Yes/No box does not, and gets its default answer.
  return (type & MB_TYPEMASK) == MB_YESNOCANCEL ? m_nAnswer : DefaultAnswer(type);
}

// Needs at least two lengths, since the second span is edited at the end. A failed assertion
// returns from this method only, so the calling test has to check for fatal failures itself.
void LoadedBeamWindowTest::MakeBeam(const std::vector<double>& lengths) {
  ASSERT_NO_FATAL_FAILURE(OpenDesignWindow());
  m_model.SetMaterial(CTreMaterVnRec::kGlulam, kGL32h, 0, 1.25f);
  ASSERT_NE(m_model.AddSection(30, StandardProfil("//STD/NOR/TIM/R/GLUE", "140x405")), nullptr);
  m_model.MakeBeam(lengths, m_model.AddSection(30, Glulam()));
  ASSERT_NO_FATAL_FAILURE(AddSelfWeightByButton());
  m_cases.clear();
  for (const char* name : {"Snø", "Vind"}) {
    CLastKBRec* loadCase = nullptr;
    m_model.Act([&] {
      CVnRecordList* cases = m_model.Root()->GetLoadCases();
      loadCase = static_cast<CLastKBRec*>(cases->GetAt(cases->AddTail(nullptr, 0, nullptr)));
      loadCase->EditString(name, 0, nullptr, CLastVnRec::kColName);
      loadCase->SetInt(3, CLastKBRec::kColDurationClass);
      // The case is pushed to m_cases only after this block, so the size is still its own index: 0
      // for "Snø", 1 for "Vind".
      for (const PlacedLoad& placed : TableLoads(static_cast<int>(m_cases.size()), Bars()->GetRecordCount()))
        m_model.AppendLoad(loadCase, placed.type, Bar(placed.span), placed.x1, placed.x2, placed.q1,
                           placed.q2);
    });
    m_cases.push_back(loadCase);
  }
  ClickTreeItem("Hovedgeometri");
  ASSERT_NE(Form(), nullptr);
  // Grid rows count from 1 and spans from 0: row 2 here is span 1 in the check below.
  kalbro_user::TypeInto(Form()->GetSpanGrid(), kSpanNameColumn, 2, "140x405", VK_TAB);
  ASSERT_EQ(SectionName(1), "140x405");
  // Taken last, so that a test can tell its own undo steps from those of the setup.
  m_steps = m_document->GetUndoList()->GetUndoCount();
}

// Null while another view is in the upper pane.
CKnuteOpplKBAlfaView* LoadedBeamWindowTest::Form() {
  return dynamic_cast<CKnuteOpplKBAlfaView*>(m_frame->GetTopView());
}
CVnRecordList* LoadedBeamWindowTest::Bars() { return m_model.Root()->GetBars(); }
CVnRecordList* LoadedBeamWindowTest::Nodes() { return m_model.Root()->GetNodes(); }
CStavVnElem* LoadedBeamWindowTest::Bar(int i) { return static_cast<CStavVnElem*>(Bars()->GetRecordAt(i)); }

std::string LoadedBeamWindowTest::SectionName(int span) {
  CTGeomVnRec* geometry = Bar(span) ? Bar(span)->GetSegmentGeometry(0.0, FALSE) : nullptr;
  return geometry ? geometry->GetString(CTGeomVnRec::kColName) : "(none)";
}

// The index is that of m_cases, not a position in the document's list of load cases.
std::vector<CEnkLastVnRec*> LoadedBeamWindowTest::LoadsOf(int loadCase) {
  std::vector<CEnkLastVnRec*> loads;
  CVnRecordList* list = m_cases[static_cast<size_t>(loadCase)]->GetLoads();
  for (int i = 0; i < list->GetRecordCount(); ++i)
    loads.push_back(static_cast<CEnkLastVnRec*>(list->GetRecordAt(i)));
  return loads;
}

// Records appear as positions counted from 1 instead of addresses, so the text stays comparable
// when an edit replaces a record by an equal one. Lengths are rounded to 0.1 mm: a support moved
// from 6000.0 to 6000.04 gives the same line.
std::vector<std::string> LoadedBeamWindowTest::Model() {
  std::vector<std::string> lines;
  // Reused for each line, as push_back copies it into a string; snprintf cuts a line with a very
  // long name instead of overrunning.
  char line[200];
  for (int i = 0; i < Nodes()->GetRecordCount(); ++i) {
    CVnRecord* node = Nodes()->GetRecordAt(i);
    std::snprintf(line, sizeof line, "support %d: x %.1f, type %d, right span %d", i + 1,
                  node->GetFloat(CKnuteVnElem::kColX), node->GetInt(CKnuteOpplKBElem::kColType),
                  Bars()->IndexOf(node->GetPointer(CKnuteOpplKBElem::kColRightSpan)) + 1);
    lines.push_back(line);
  }
  for (int i = 0; i < Bars()->GetRecordCount(); ++i) {
    std::snprintf(line, sizeof line, "span %d: L %.1f, %s, from support %d to %d", i + 1,
                  Bar(i)->GetFloat(CStavVnElem::kColLength), SectionName(i).c_str(),
                  Nodes()->IndexOf(Bar(i)->GetPointer(CStavVnElem::kColStartNode)) + 1,
                  Nodes()->IndexOf(Bar(i)->GetPointer(CStavVnElem::kColEndNode)) + 1);
    lines.push_back(line);
  }
  CVnRecordList* cases = m_model.Root()->GetLoadCases();
  for (int c = 0; c < cases->GetRecordCount(); ++c) {
    CVnRecord* loadCase = cases->GetRecordAt(c);
    CVnRecordList* loads = static_cast<CLastVnRec*>(loadCase)->GetLoads();
    for (int i = 0; i < loads->GetRecordCount(); ++i) {
      CVnRecord* load = loads->GetRecordAt(i);
      std::snprintf(
          line, sizeof line, "%s load %d: type %d, span %d, x1 %.1f, x2 %.1f, q %.4f %.4f",
          loadCase->GetString(CLastVnRec::kColName).c_str(), i + 1, load->GetInt(CEnkLastVnRec::kColType),
          Bars()->IndexOf(load->GetPointer(CEnkLastVnRec::kColSpan)) + 1,
          load->GetFloat(CEnkLastVnRec::kColDistance), load->GetFloat(CEnkLastVnRec::kColExtent),
          load->GetFloat(CEnkLastVnRec::kColIntensity1), load->GetFloat(CEnkLastVnRec::kColIntensity2));
      lines.push_back(line);
    }
  }
  CVnRecordList* combinations = m_model.Root()->GetCombinations();
  for (int c = 0; c < combinations->GetRecordCount(); ++c) {
    auto* combination = static_cast<CKombVnRec*>(combinations->GetRecordAt(c));
    CVnRecordList* rows = combination->GetRows();
    for (int i = 0; i < rows->GetRecordCount(); ++i) {
      std::snprintf(line, sizeof line, "%s row %d: load case %d",
                    combination->GetString(CKombVnRec::kColName).c_str(), i + 1,
                    cases->IndexOf(rows->GetRecordAt(i)->GetPointer(CEnkKombVnRec::kColLoadCase)) + 1);
      lines.push_back(line);
    }
  }
  return lines;
}

void LoadedBeamWindowTest::Key(UINT vk) {
  m_app->OnIdle(0);
  SimulateKey(vk, kSimControl);
  ProcessPendingEvents();
  // A second idle pass lets the command states follow what the key has just changed.
  m_app->OnIdle(0);
}

}  // namespace loaded_beam
