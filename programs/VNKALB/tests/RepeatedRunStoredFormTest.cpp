// Runs repeated on a design document leave the stored document a run on
// emptied section points gives. Two documents are built alike, edited alike
// and calculated alike through the calculation command (under the run's
// journal); before each of its runs the second one has the design records of
// its section points (the forces and section results of every ultimate
// combination) removed, from the last point back, as a run that makes them
// anew removes them. After every run the two stored documents must be the
// same to the byte: the records' values, their pointers, and the order of
// every record's referrers (that of a combination and of a member capacity
// record among them), which the stored form keeps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam/statics/BeamCalcFlags.h"
#include "beam/statics/LodvBerRec.h"
#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/model/VnTverrElem.h"
#include "beam/statics/tests/ResultDump.h"
#include "framework/data/VnBackReferences.h"
#include "framework/data/VnRecordList.h"
#include "programs/VNKALB/records/KalbrBerRec.h"
#include "programs/VNKALB/records/KalbroCalcFlags.h"
#include "programs/VNKALB/records/KalbroStavElem.h"
#include "programs/VNKALB/records/KombKalbrRec.h"
#include "programs/VNKALB/records/TreGeomKBRec.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "timber/checks/Pelmora.h"
#include "timber/checks/TreKapTverrResult.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"

namespace {

constexpr const char* kRepeatSizingTable = "//OPS/NOR/TIM/R/GLUE";

enum class Step {
  run,                  // statics and design
  runSizing,            // statics, design and sizing
  runDesignOff,         // statics only
  runStaticsOff,        // design on the statics there are
  runSizingStaticsOff,  // design and sizing on the statics there are
  changeLoad,           // the variable load case's loads heavier
  addUltimate,          // one more ultimate combination
  removeUltimate,       // the first ultimate combination goes
  ultimateToSls,        // the last ultimate combination turned serviceability
  unlinkResult,         // a point's second section result no longer points to its forces
};

struct Scenario {
  const char* name;
  std::vector<Step> steps;
};

const Scenario kScenarios[] = {
    {"Repeated", {Step::run, Step::run, Step::run, Step::run}},
    {"LoadChanged", {Step::run, Step::run, Step::changeLoad, Step::run, Step::run}},
    {"CombinationAdded", {Step::run, Step::run, Step::addUltimate, Step::run, Step::run}},
    {"CombinationRemoved", {Step::run, Step::run, Step::removeUltimate, Step::run, Step::run}},
    {"CombinationTypeChanged", {Step::run, Step::ultimateToSls, Step::run, Step::run}},
    {"ResultUnlinked", {Step::run, Step::run, Step::unlinkResult, Step::run, Step::run}},
    {"DesignOffAndOn", {Step::run, Step::runDesignOff, Step::run, Step::run}},
    {"DesignWithoutStatics",
     {Step::run, Step::runStaticsOff, Step::runStaticsOff, Step::changeLoad, Step::run, Step::runDesignOff,
      Step::runStaticsOff, Step::run}},
    {"SizingWithoutStatics",
     {Step::run, Step::run, Step::runSizingStaticsOff, Step::run, Step::runSizingStaticsOff}},
    {"Sizing", {Step::runSizing, Step::runSizing, Step::changeLoad, Step::runSizing, Step::run}},
};

// Where a record stands: the data id of its list and its place there, from
// the run record down.
std::string PlaceOf(CVnRecord* record) {
  std::string place;
  while (record) {
    CVnRecordList* list = record->GetOwnerList();
    CVnRecord* parent = list ? list->GetOwnerRecord() : nullptr;
    if (!parent) break;
    place = "/" + std::to_string(parent->GetChildListId(list)) + "#" + std::to_string(list->IndexOf(record)) +
            place;
    record = parent;
  }
  return place.empty() ? "/" : place;
}

// Every record of the tree with its class and its referrers in their order,
// one line each: where two stored documents differ, the lines show which
// record and which of its references.
std::string DumpReferences(CVnRecord* root) {
  std::vector<CVnRecord*> records;
  CollectRecordTree(root, records, nullptr);
  std::string out;
  for (CVnRecord* record : records) {
    out += PlaceOf(record) + " " + record->GetRuntimeClass()->m_lpszClassName;
    if (const CVnBackReferences* refs = record->GetBackReferences()) {
      for (const auto& ref : *refs)
        out += " " + PlaceOf(ref->m_pReferrer) + ":" + std::to_string(ref->m_nColumn);
    }
    out += "\n";
  }
  return out;
}

// A design document whose calculation command runs the beam's calculation
// as the program's document does: under the run's journal, the design flag
// following the run.
class CCalculatingKalbroDocument : public CKalbroTestDocument {
 public:
  BOOL CheckInput() override { return CheckBeamCalculationInput(this); }
  DWORD RunCalculation() override {
    const DWORD result = RunBeamCalculation(this);
    if (result)
      SetCalcFlags((GetCalcFlags() & ~KalbroCalcFlags::kDesignDone) |
                   (result & KalbroCalcFlags::kDesignDone));
    return result;
  }
};

class RepeatedRunStoredFormTest : public KalbroFixture, public ::testing::WithParamInterface<Scenario> {
 protected:
  // A glulam beam of three spans on the smallest section of a table of
  // sections: a permanent, a variable (with a point load) and a snow case,
  // two ultimate combinations (one with a span-wise row) and a
  // serviceability one, the lateral check on.
  void Build(CKalbroModelBuilder& b) {
    b.SetMaterial(CTreMaterVnRec::kGlulam, 4, 0, 1.25f);
    CTreGeomKBRec* section = b.AddSection(30, m_profiles.front());
    b.MakeBeam({6000.0, 7000.0, 4500.0}, section);
    b.SetLateralCheck(TRUE, 3000.0f);
    CLastKBRec* g = b.AddUniformCase(0, 2.0);
    CLastKBRec* q = b.AddUniformCase(3, 7.0);
    b.Act([&] {
      CVnRecordList* loads = q->GetLoads();
      auto* point = static_cast<CEnkLastVnRec*>(
          loads->GetAt(loads->AddTail(loads->CreateRecord(CEnkLastVnRec::kPoint, 0), 0, nullptr)));
      point->SetPointer(b.Span(1), CEnkLastVnRec::kColSpan);
      point->SetFloat(2500.0f, CEnkLastVnRec::kColDistance);
      point->SetFloat(12.0f, CEnkLastVnRec::kColIntensity1);
    });
    CLastKBRec* s = b.AddUniformCase(2, 3.0);
    CKombKalbrRec* uls = b.AddCombination(0, g, 1.2, 1.0);
    AddRow(b, uls, q, 1.5, CEnkKombVnRec::kVariableBySpan);
    AddRow(b, uls, s, 1.5, CEnkKombVnRec::kVariable);
    CKombKalbrRec* sls = b.AddCombination(1, g, 1.0, 1.0);
    AddRow(b, sls, q, 1.0, CEnkKombVnRec::kVariable);
    CKombKalbrRec* other = b.AddCombination(0, g, 1.35, 1.0);
    AddRow(b, other, s, 1.05, CEnkKombVnRec::kVariable);
  }
  static void AddRow(CKalbroModelBuilder& b, CKombKalbrRec* combination, CLastKBRec* loadCase, double factor,
                     int criterion) {
    b.Act([&] {
      CVnRecordList* rows = combination->GetRows();
      CVnRecord* row = rows->GetAt(rows->AddTail(nullptr, 0, nullptr));
      row->SetPointer(loadCase, CEnkKombVnRec::kColLoadCase);
      row->SetFloat(static_cast<float>(factor), CEnkKombVnRec::kColMaxFactor);
      row->SetInt(criterion, CEnkKombVnRec::kColCriterion);
      row->SetFloat(0.0f, CEnkKombVnRec::kColMinFactor);
      row->SetFloat(0.7f, CEnkKombVnRec::kColPsi);
    });
  }

  // The combination of the index among those of the type, none past them.
  static CKombKalbrRec* CombinationOfType(CKalbroModelBuilder& b, int type, int index) {
    CVnRecordList* list = b.Root()->GetCombinations();
    for (POSITION p = list->GetHeadPosition(); p;) {
      auto* combination = dynamic_cast<CKombKalbrRec*>(list->GetNext(p));
      if (combination && combination->GetInt(CKombVnRec::kColType) == type && index-- == 0)
        return combination;
    }
    return nullptr;
  }

  // The design records of every section point removed, from the last point
  // of the last span back, as the run removes them (outside an undo action,
  // which would keep them and their references).
  static void EmptyDesignRecords(CKalbroModelBuilder& b) {
    CVnRecordList* spans = b.Root()->GetBars();
    for (int i = spans->GetRecordCount() - 1; i >= 0; --i) {
      CVnRecordList* points = b.Span(i)->GetSectionList();
      for (POSITION p = points ? points->GetTailPosition() : nullptr; p;) {
        if (auto* point = dynamic_cast<CVnTverrElem*>(points->GetPrev(p))) point->EmptyCapacityLists();
      }
    }
  }

  // The calculation command with the switches; the document's flags after
  // it.
  static DWORD Run(CKalbroModelBuilder& b, BOOL statics, BOOL design, BOOL sizing) {
    b.Act([&] {
      b.Calculation()->SetBool(statics, CLodvBerRec::kColStatics);
      b.Calculation()->SetBool(design, CKalbrBerRec::kColDesign);
      b.Calculation()->SetBool(sizing, CKalbrBerRec::kColSizing);
    });
    CZebDocument* document = b.Root()->GetZebDocument();
    document->OnCalculate();
    return document->GetCalcFlags();
  }

  // The step in the builder's document; FALSE when it could not be taken.
  static bool Take(CKalbroModelBuilder& b, Step step, DWORD& flags) {
    switch (step) {
      case Step::run:
        flags = Run(b, TRUE, TRUE, FALSE);
        return true;
      case Step::runSizing:
        flags = Run(b, TRUE, TRUE, TRUE);
        return true;
      case Step::runDesignOff:
        flags = Run(b, TRUE, FALSE, FALSE);
        return true;
      case Step::runStaticsOff:
        flags = Run(b, FALSE, TRUE, FALSE);
        return true;
      case Step::runSizingStaticsOff:
        flags = Run(b, FALSE, TRUE, TRUE);
        return true;
      case Step::changeLoad: {
        CVnRecordList* cases = b.Root()->GetLoadCases();
        auto* q = dynamic_cast<CLastKBRec*>(cases->GetRecordAt(1));
        if (!q) return false;
        b.Act([&] {
          CVnRecordList* loads = q->GetLoads();
          for (POSITION p = loads->GetHeadPosition(); p;) {
            CVnRecord* load = loads->GetNext(p);
            load->SetFloat(load->GetFloat(CEnkLastVnRec::kColIntensity1) * 1.6f,
                           CEnkLastVnRec::kColIntensity1);
          }
        });
        return true;
      }
      case Step::addUltimate: {
        auto* s = dynamic_cast<CLastKBRec*>(b.Root()->GetLoadCases()->GetRecordAt(2));
        if (!s) return false;
        CKombKalbrRec* added = b.AddCombination(0, s, 1.5, 1.0);
        AddRow(b, added, dynamic_cast<CLastKBRec*>(b.Root()->GetLoadCases()->GetRecordAt(1)), 1.5,
               CEnkKombVnRec::kVariableBySpan);
        return true;
      }
      case Step::removeUltimate: {
        CKombKalbrRec* first = CombinationOfType(b, 0, 0);
        if (!first) return false;
        b.Act([&] {
          CVnRecordList* list = b.Root()->GetCombinations();
          list->RemoveRecordAt(list->IndexOf(first), 0, nullptr);
        });
        return true;
      }
      case Step::unlinkResult: {
        CVnRecordList* results = b.PointAt(1, 3000.0)->GetChildList(CPelmora::kSectionResults);
        CVnRecord* result = results ? results->GetRecordAt(1) : nullptr;
        if (!result) return false;
        b.Act([&] { result->SetPointer(nullptr, CTreKapTverrResult::kColForces); });
        return true;
      }
      case Step::ultimateToSls: {
        CKombKalbrRec* last = CombinationOfType(b, 0, 1);
        if (!last) return false;
        b.Act([&] {
          last->SetInt(1, CKombVnRec::kColType);
          b.Root()->BroadcastCombinationTypeChanged(last, 1, -1);
        });
        return true;
      }
    }
    return false;
  }

  std::vector<C_Rekt_Tre_Profil*> m_profiles;
};

TEST_P(RepeatedRunStoredFormTest, GivesTheStoredFormOfARunOnEmptiedPoints) {
  for (int h = 225; h <= 765; h += 45)
    m_profiles.push_back(AddProfil(kRepeatSizingTable, 140.0f, static_cast<float>(h)));
  CCalculatingKalbroDocument runDocument;
  CCalculatingKalbroDocument emptiedDocument;
  CKalbroModelBuilder run;
  CKalbroModelBuilder emptied;
  run.SetDocument(&runDocument);
  emptied.SetDocument(&emptiedDocument);
  Build(run);
  Build(emptied);
  ASSERT_TRUE(DocumentImage(runDocument) == DocumentImage(emptiedDocument)) << "two documents built alike";

  const std::vector<Step>& steps = GetParam().steps;
  int designed = 0;
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    const bool staticsRun =
        steps[i] == Step::run || steps[i] == Step::runSizing || steps[i] == Step::runDesignOff;
    const bool isRun = staticsRun || steps[i] == Step::runStaticsOff || steps[i] == Step::runSizingStaticsOff;
    // A run that solves the statics removes the points' design records at
    // its start; one without them, when it runs the design on the statics
    // there are.
    const DWORD before = emptiedDocument.GetCalcFlags();
    if (staticsRun || (isRun && (before & BeamCalcFlags::kStaticsDone))) EmptyDesignRecords(emptied);
    DWORD flags = 0;
    DWORD emptiedFlags = 0;
    ASSERT_TRUE(Take(run, steps[i], flags));
    ASSERT_TRUE(Take(emptied, steps[i], emptiedFlags));
    ASSERT_EQ(flags, emptiedFlags);
    if (isRun && (flags & KalbroCalcFlags::kDesignDone)) ++designed;
    EXPECT_EQ(DumpBeamResults(run.Root()), DumpBeamResults(emptied.Root()));
    EXPECT_EQ(DumpReferences(run.Root()), DumpReferences(emptied.Root()));
    ASSERT_TRUE(DocumentImage(runDocument) == DocumentImage(emptiedDocument))
        << "the stored documents differ after step " << i;
  }
  // The scenario ran the design (and so made design records) at least twice.
  EXPECT_GE(designed, 2);
}

INSTANTIATE_TEST_SUITE_P(Runs, RepeatedRunStoredFormTest, ::testing::ValuesIn(kScenarios),
                         [](const ::testing::TestParamInfo<Scenario>& info) { return info.param.name; });

}  // namespace
