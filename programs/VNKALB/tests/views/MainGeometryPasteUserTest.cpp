// The main geometry of a timber beam with loads copied and pasted as a
// user does it: "Hovedgeometri" clicked in the data tree, Ctrl+C (or
// Rediger -> Kopier), then Ctrl+V (or Rediger -> Lim inn) on the same item
// of the same document or of another one. The paste puts new spans in the
// place of the old ones; the pasted span of a number takes over the loads
// of the span of that number, each at its place on it (its x1, x2 and
// intensities as they were), in every load case, the computed self-weight
// included, and the combinations still name their load cases. A load whose
// span goes, or which the pasted span of its number no longer holds, is
// asked about as the loads of a deleted span are ("Dette feltet har laster.
// Skall disse lastene slettes?", once): Ja deletes it, Nei keeps it
// (without a span, or out of place on its span), Avbryt changes nothing.
// The paste is one undo step: Angre gives the old spans back with their
// loads, Gjenta the pasted ones. Saved and opened again, the loads are on
// their spans, and Beregning computes them.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "beam/statics/BeamCalcFlags.h"
#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/loads/EgenLastKBRec.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/model/KSnittDelKBRec.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/report/FeltValgRec.h"
#include "beam/statics/report/KombValgRec.h"
#include "beam/statics/report/LodvUtsRec.h"
#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/tests/DesktopTestSupport.h"
#include "framework/ui/tests/WindowUserSupport.h"
#include "platform/base/StringTable.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/InputSimulation.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/records/KalbroCalcFlags.h"
#include "programs/VNKALB/records/KombKalbrRec.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/views/LoadedBeamWindowTest.h"
#include "timber/checks/TreKapStavRec.h"
#include "timber/checks/TreKapStavResult.h"
#include "timber/checks/TreStavVnElem.h"
#include "timber/material/TreMaterVnRec.h"

// (A namespace of its own: the tests of this folder build as one unit.)
namespace main_geometry_paste {
namespace {

using namespace loaded_beam;

constexpr double kRhoGL32h = 430.0;  // kg/m3

double Weight(double b, double h) { return kRhoGL32h * b * h * 1e-8; }

// Copying and pasting by the keys or from the Rediger menu.
enum class Way { kKeys, kMenu };

class MainGeometryPasteUserTest : public LoadedBeamWindowTest {
 protected:
  // The beam of three spans with its loads and the combination "Brudd" of
  // both load cases.
  void MakeLoadedBeam() {
    ASSERT_NO_FATAL_FAILURE(MakeBeam({6000.0, 7200.0, 4800.0}));
    CKombKalbrRec* combination = m_model.AddCombination(0, m_cases[0], 1.5, 1.0);
    m_model.Act([&] {
      combination->EditString("Brudd", 0, nullptr, CKombVnRec::kColName);
      CVnRecordList* rows = combination->GetRows();
      CVnRecord* row = rows->GetAt(rows->AddTail(nullptr, 0, nullptr));
      row->SetPointer(m_cases[1], CEnkKombVnRec::kColLoadCase);
      row->SetFloat(1.5f, CEnkKombVnRec::kColMaxFactor);
    });
    m_steps = m_document->GetUndoList()->GetUndoCount();
  }

  // "Hovedgeometri" clicked in the window's data tree, then Kopier.
  void Copy(CLodvi3WaySplitter* frame, Way way) { Give(frame, way, 'C', "Kopier"); }
  // "Hovedgeometri" clicked in the window's data tree, then Lim inn.
  void Paste(CLodvi3WaySplitter* frame, Way way) { Give(frame, way, 'V', "Lim inn"); }

  // The spans of the beam, as records.
  std::vector<CVnRecord*> Spans() {
    std::vector<CVnRecord*> spans;
    for (int i = 0; i < Bars()->GetRecordCount(); ++i) spans.push_back(Bars()->GetRecordAt(i));
    return spans;
  }
  // What was set for each span, as text: the buckling checks, lengths and
  // ratios, Leff/L and zg of every combination, the section division and
  // the printout's choices of the span.
  std::vector<std::string> SpanSettings() {
    std::vector<std::string> lines;
    auto* printout = dynamic_cast<CLodvUtsRec*>(m_model.Root()->GetPrintoutRecord());
    CVnRecordList* combinations = m_model.Root()->GetCombinations();
    for (int i = 0; i < Bars()->GetRecordCount(); ++i) {
      auto* span = dynamic_cast<CTreStavVnElem*>(Bar(i));
      if (!span) return {"not a timber span"};
      std::string line = "span " + std::to_string(i + 1) + ":";
      for (int column :
           {CTreStavVnElem::kColRatioY, CTreStavVnElem::kColRatioZ, CTreStavVnElem::kColRatioLt,
            CTreStavVnElem::kColLengthZ, CTreStavVnElem::kColLengthY, CTreStavVnElem::kColLengthLt})
        line += " " + std::to_string(span->GetFloat(column));
      for (int column : {CTreStavVnElem::kColCheckZ, CTreStavVnElem::kColCheckY, CTreStavVnElem::kColCheckLt})
        line += " " + std::to_string(span->GetInt(column));
      for (int c = 0; c < combinations->GetRecordCount(); ++c) {
        CTreKapStavRec* capacity = span->FindCapacityRecord(combinations->GetRecordAt(c));
        line += capacity ? " " + std::to_string(capacity->GetLengthRatio()) + " " +
                               std::to_string(capacity->GetLoadHeight())
                         : std::string(" none");
      }
      line += " division " + std::to_string(span->GetSectionDivision()->GetInt(CKSnittDelKBRec::kColMode));
      line += " printed " +
              std::to_string(printout->GetSpanRows()->GetRecordAt(i)->GetInt(CFeltValgRec::kColSelected));
      for (int c = 0; c < printout->GetCombinationRows()->GetRecordCount(); ++c)
        line +=
            " " + std::to_string(printout->GetCombinationSelection(c)->GetSpanRows()->GetRecordAt(i)->GetInt(
                      CFeltValgRec::kColSelected));
      lines.push_back(line);
    }
    return lines;
  }
  // The lines of the model's text about the loads of "Snø" and "Vind".
  std::vector<std::string> UserLoads() {
    std::vector<std::string> lines;
    for (const std::string& line : Model())
      if (line.rfind("Snø load", 0) == 0 || line.rfind("Vind load", 0) == 0) lines.push_back(line);
    return lines;
  }
  // The same lines for the table's loads on the spans of the numbers
  // given (0: none) and without the loads left out.
  static std::vector<std::string> ExpectedLoads(const std::vector<int>& spans,
                                                const std::set<size_t>& leftOut) {
    std::vector<std::string> lines;
    int number[2] = {0, 0};
    for (size_t i = 0; i < kLoads.size(); ++i) {
      if (leftOut.count(i)) continue;
      const PlacedLoad& load = kLoads[i];
      char line[200];
      std::snprintf(line, sizeof line, "%s load %d: type %d, span %d, x1 %.1f, x2 %.1f, q %.4f %.4f",
                    load.loadCase == 0 ? "Snø" : "Vind", ++number[load.loadCase], load.type, spans[i],
                    load.x1, load.x2, load.q1, load.q2);
      lines.push_back(line);
    }
    return lines;
  }

 private:
  void Give(CLodvi3WaySplitter* frame, Way way, UINT key, const char* item) {
    Activate(frame);
    ASSERT_TRUE(desktop_test::ClickTreeItem(frame, "Hovedgeometri"));
    m_app->OnIdle(0);
    if (way == Way::kKeys) {
      SimulateKey(key, kSimControl);
      ProcessPendingEvents();
    } else {
      ClickMenuCommand(m_app->Frame(), "Rediger", item);
    }
    m_app->OnIdle(0);
  }
};

// The main geometry copied and pasted over itself, by the keys and from
// the menu: every load of every case stands on the span of its number at
// its place (the model as text is what it was), though every span is a
// new one; the self-weight weighs the spans' sections; nothing is asked.
// Angre gives the old spans back, each with its loads; Gjenta the pasted
// ones.
TEST_F(MainGeometryPasteUserTest, TheMainGeometryPastedOverItselfKeepsEveryLoadOnItsSpan) {
  ASSERT_NO_FATAL_FAILURE(MakeLoadedBeam());
  const std::vector<std::string> before = Model();
  const std::vector<CVnRecord*> old = Spans();
  for (Way way : {Way::kKeys, Way::kMenu}) {
    SCOPED_TRACE(way == Way::kKeys ? "Ctrl+C, Ctrl+V" : "Rediger -> Kopier, Lim inn");
    ASSERT_NO_FATAL_FAILURE(Copy(m_frame, way));
    ASSERT_NO_FATAL_FAILURE(Paste(m_frame, way));
    EXPECT_EQ(m_app->messages, std::vector<std::string>{}) << "nothing is asked";
    m_app->messages.clear();
    const std::vector<CVnRecord*> pasted = Spans();
    ASSERT_EQ(pasted.size(), old.size());
    for (size_t i = 0; i < pasted.size(); ++i)
      EXPECT_NE(pasted[i], old[i]) << "span " << i + 1 << " is pasted";
    EXPECT_EQ(Model(), before) << "every load on the span of its number, at its place";
    EXPECT_TRUE(Near(SelfWeightOn(0), Weight(115.0, 450.0), 1e-5)) << SelfWeightOn(0);
    EXPECT_TRUE(Near(SelfWeightOn(1), Weight(140.0, 405.0), 1e-5)) << SelfWeightOn(1);
    EXPECT_TRUE(Near(SelfWeightOn(2), Weight(115.0, 450.0), 1e-5)) << SelfWeightOn(2);
    EXPECT_EQ(m_document->GetUndoList()->GetUndoCount(), m_steps + 1) << "one step";

    Key('Z');
    EXPECT_EQ(Spans(), old) << "Angre";
    EXPECT_EQ(Model(), before) << "Angre";
    Key('Y');
    EXPECT_EQ(Spans(), pasted) << "Gjenta";
    EXPECT_EQ(Model(), before) << "Gjenta";
    Key('Z');
    ASSERT_EQ(Spans(), old) << "Angre again";
    ASSERT_EQ(Model(), before) << "Angre again";
    ASSERT_EQ(m_document->GetUndoList()->GetUndoCount(), m_steps);
  }
}

// Another document's main geometry of two spans, 6000 and 1000 mm (the
// beam ends at 7000), pasted over the three spans: the first span holds
// its loads as it did, the trapezoid from 5000 over 2000 ending right at
// the beam's new end; on the second, 1000 mm long, the point load at 400
// and the uniform loads stay, while the trapezoid from 1200, the moment at
// 5000 and the point load of "Vind" at 3600 lie beyond it; the third
// span's loads lose their span. The question is asked once: Ja deletes
// the loads that lose their place, Nei keeps them (on the second span out
// of place, or without a span), Avbryt leaves the beam as it was. Angre
// takes the paste back, Gjenta pastes again without asking.
TEST_F(MainGeometryPasteUserTest, AnotherDocumentsShorterMainGeometryAsksAboutTheLoadsItLeavesNoPlace) {
  struct AnswerCase {
    const char* name;
    int answer;
  };
  const AnswerCase answers[] = {{"Ja", IDYES}, {"Nei", IDNO}, {"Avbryt", IDCANCEL}};
  // The table's loads that lose their place: Snø's trapezoid and moment on
  // the second span, its two loads on the third, Vind's point load.
  const std::set<size_t> losing = {6, 7, 8, 9, 10};
  // Where each of the table's loads stands after the paste when kept.
  const std::vector<int> spans = {1, 1, 1, 1, 2, 2, 2, 2, 0, 0, 2, 2};
  ASSERT_EQ(spans.size(), kLoads.size());

  ASSERT_NO_FATAL_FAILURE(MakeLoadedBeam());
  CVnKalbroDoc* other = NewDesignDocument();
  ASSERT_NE(other, nullptr);
  CKalbroModelBuilder source;
  source.SetDocument(other);
  source.SetMaterial(CTreMaterVnRec::kGlulam, 4, 0, 1.25f);
  source.MakeBeam({6000.0, 1000.0}, source.AddSection(30, Glulam()));
  ASSERT_EQ(UserLoads(), ExpectedLoads({1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 2, 2}, {}));
  const std::vector<std::string> before = Model();
  const std::vector<CVnRecord*> old = Spans();

  for (const AnswerCase& c : answers) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(Copy(FrameOf(other), Way::kKeys));
    std::vector<std::string> pasted;
    {
      CGivenAnswer sink(c.answer);
      ASSERT_NO_FATAL_FAILURE(Paste(m_frame, Way::kKeys));
      EXPECT_EQ(sink.m_texts, std::vector<std::string>{LoadString(kSpanHasLoads)}) << "asked once";
      if (c.answer == IDCANCEL) {
        EXPECT_EQ(Spans(), old);
        EXPECT_EQ(Model(), before);
        EXPECT_EQ(m_document->GetUndoList()->GetUndoCount(), m_steps) << "no step";
        continue;
      }
      ASSERT_EQ(Bars()->GetRecordCount(), 2);
      EXPECT_NEAR(Bar(0)->GetFloat(CStavVnElem::kColLength), 6000.0, 0.5);
      EXPECT_NEAR(Bar(1)->GetFloat(CStavVnElem::kColLength), 1000.0, 0.5);
      EXPECT_EQ(UserLoads(), ExpectedLoads(spans, c.answer == IDYES ? losing : std::set<size_t>{}));
      EXPECT_EQ(SelfWeight()->GetLoads()->GetRecordCount(), 2) << "one self-weight load a span";
      EXPECT_FALSE(std::isnan(SelfWeightOn(0)));
      EXPECT_FALSE(std::isnan(SelfWeightOn(1)));
      const std::vector<std::string> model = Model();
      EXPECT_EQ(std::vector<std::string>(model.end() - 2, model.end()),
                (std::vector<std::string>{"Brudd row 1: load case 2", "Brudd row 2: load case 3"}))
          << "the combination names its load cases";
      pasted = model;

      Key('Z');
      EXPECT_EQ(Spans(), old) << "Angre";
      EXPECT_EQ(Model(), before) << "Angre";
      Key('Y');
      EXPECT_EQ(Model(), pasted) << "Gjenta";
      EXPECT_EQ(sink.m_texts.size(), 1u) << "Gjenta asks nothing";
      Key('Z');
    }
    ASSERT_EQ(Model(), before) << "Angre again";
    ASSERT_EQ(m_document->GetUndoList()->GetUndoCount(), m_steps);
  }
  other->SetModifiedFlag(FALSE);
}

// The main geometry pasted over itself and saved with Ctrl+S: the document
// opened again holds every load on the span of its number at its place,
// and Beregning computes the beam without a word about loads on deleted
// spans.
TEST_F(MainGeometryPasteUserTest, APastedMainGeometrySavedAndOpenedAgainKeepsTheLoadsOnTheirSpans) {
  ASSERT_NO_FATAL_FAILURE(MakeLoadedBeam());
  // A serviceability combination too, for a whole Beregning.
  m_model.AddCombination(1, m_cases[0], 1.0, 1.0);
  const std::vector<std::string> before = Model();
  const std::string path = Root() + "/pasted.vnf";
  // Saved first under its name, which Lagre som asks for.
  CFileDialog::SetResponder([path](CFileDialog& dialog) {
    dialog.SetPathName(path);
    return IDOK;
  });
  Key('S');
  CFileDialog::SetResponder(nullptr);
  ASSERT_FALSE(m_document->IsModified());
  ASSERT_NO_FATAL_FAILURE(Copy(m_frame, Way::kKeys));
  ASSERT_NO_FATAL_FAILURE(Paste(m_frame, Way::kKeys));
  ASSERT_TRUE(m_document->IsModified());
  // A dialog now would be a fault: the document has its name.
  CFileDialog::SetResponder([](CFileDialog&) {
    ADD_FAILURE() << "a file dialog";
    return IDCANCEL;
  });
  Key('S');
  CFileDialog::SetResponder(nullptr);
  ASSERT_FALSE(m_document->IsModified()) << "saved";
  m_document->OnCloseDocument();
  ProcessPendingEvents();

  OpenThroughFileDialog(m_app->Frame(), path);
  m_document = ActiveDocumentOf<CVnKalbroDoc>(m_app->Frame());
  ASSERT_NE(m_document, nullptr);
  m_frame = FrameOf(m_document);
  m_model.SetDocument(m_document);
  EXPECT_EQ(Model(), before);

  m_app->messages.clear();
  EXPECT_EQ(CalculateTicked(true, false, false), 1);
  EXPECT_EQ(m_app->messages, std::vector<std::string>{}) << "Beregning refuses nothing";
  EXPECT_NE(m_document->GetCalcFlags() & BeamCalcFlags::kStaticsDone, 0u) << "the statics are computed";
}

// What was set for each span of the beam (the lateral-torsional length
// typed for each, a buckling check off on one, Leff/L and zg of "Brudd",
// the section division, the printout's choices of the span), copied and
// pasted over itself with the keys: every pasted span has what the span of
// its number had. Angre gives the old spans back with what was set for
// them, Gjenta the pasted ones with the same, and Beregning with the
// design then gives the numbers it gave before the paste, every one.
TEST_F(MainGeometryPasteUserTest, ThePastedSpansKeepWhatWasSetForTheSpansOfTheirNumbers) {
  ASSERT_NO_FATAL_FAILURE(MakeLoadedBeam());
  CVnRecord* combination = m_model.Root()->GetCombinations()->GetRecordAt(0);
  auto* printout = dynamic_cast<CLodvUtsRec*>(m_model.Root()->GetPrintoutRecord());
  ASSERT_NE(printout, nullptr);
  for (int i = 0; i < 3; ++i) {
    auto* span = static_cast<CTreStavVnElem*>(Bar(i));
    m_model.Act([&] {
      span->EditFloat(1500.0f * static_cast<float>(i + 2), VNCF_USER_TYPED, nullptr,
                      CTreStavVnElem::kColLengthLt);
      span->EditIntOrBool(i != 1, VNCF_USER_TYPED, nullptr, CTreStavVnElem::kColCheckY);
      CVnRecord* capacity = span->FindCapacityRecord(combination);
      capacity->EditFloat(0.7f + 0.1f * static_cast<float>(i), VNCF_USER_TYPED, nullptr,
                          CTreKapStavRec::kColLengthRatio);
      capacity->EditFloat(25.0f * static_cast<float>(i + 1), VNCF_USER_TYPED, nullptr,
                          CTreKapStavRec::kColLoadHeight);
      span->GetSectionDivision()->EditIntOrBool(i, 0, nullptr, CKSnittDelKBRec::kColMode);
      printout->GetSpanRows()->GetRecordAt(i)->EditIntOrBool(i != 1, 0, nullptr, CFeltValgRec::kColSelected);
      printout->GetCombinationSelection(0)->GetSpanRows()->GetRecordAt(i)->EditIntOrBool(
          i != 0, 0, nullptr, CFeltValgRec::kColSelected);
    });
  }
  // What the design of the spans gives: every column of each span's member
  // result and of its largest utilisations.
  auto numbers = [this] {
    std::vector<float> all;
    for (int i = 0; i < 3; ++i) {
      for (CTreKapStavResult* result : {m_model.MemberResult(i), m_model.MemberMaxima(i)}) {
        for (int column = CTreKapStavResult::kColFmdy; column <= CTreKapStavResult::kColMomentZ; ++column)
          all.push_back(result ? result->GetFloat(column) : -1.0f);
      }
    }
    return all;
  };
  EXPECT_EQ(CalculateTicked(true, true, false), 1);
  ASSERT_NE(m_document->GetCalcFlags() & KalbroCalcFlags::kDesignDone, 0u);
  const std::vector<float> designed = numbers();
  const std::vector<std::string> set = SpanSettings();
  const std::vector<CVnRecord*> old = Spans();
  m_steps = m_document->GetUndoList()->GetUndoCount();
  m_app->messages.clear();

  ASSERT_NO_FATAL_FAILURE(Copy(m_frame, Way::kKeys));
  ASSERT_NO_FATAL_FAILURE(Paste(m_frame, Way::kKeys));
  EXPECT_EQ(m_app->messages, std::vector<std::string>{}) << "nothing is asked";
  const std::vector<CVnRecord*> pasted = Spans();
  for (size_t i = 0; i < pasted.size(); ++i) EXPECT_NE(pasted[i], old[i]) << "span " << i + 1 << " is pasted";
  EXPECT_EQ(SpanSettings(), set);
  EXPECT_EQ(m_document->GetUndoList()->GetUndoCount(), m_steps + 1) << "one step";

  Key('Z');
  EXPECT_EQ(Spans(), old) << "Angre";
  EXPECT_EQ(SpanSettings(), set) << "Angre";
  Key('Y');
  EXPECT_EQ(Spans(), pasted) << "Gjenta";
  EXPECT_EQ(SpanSettings(), set) << "Gjenta";
  EXPECT_EQ(CalculateTicked(true, true, false), 1);
  ASSERT_NE(m_document->GetCalcFlags() & KalbroCalcFlags::kDesignDone, 0u);
  EXPECT_EQ(numbers(), designed) << "the design as before the paste";
}

}  // namespace
}  // namespace main_geometry_paste
