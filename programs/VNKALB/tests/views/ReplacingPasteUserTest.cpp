// The lists a paste replaces whole, copied and pasted in a timber beam
// with loads as a user does it: the list's item clicked in the data tree,
// Ctrl+C, then Ctrl+V on it. The sections, the columns, the load cases and
// the combinations are each replaced by their copies; what named a record
// of the list names the pasted record of its place afterwards: the spans
// their sections, the supports their columns, the combinations' rows their
// load cases. Every load stays on its span at its place. The paste is one
// undo step: Angre gives the old records back, named by all that named
// them, Gjenta the pasted ones.
//
// Load cases of another document, fewer than this one's, leave the load
// cases beyond theirs to go as a deleted load case goes: the question
// whether the combinations' rows of them go too ("Denne lasten ingår i
// kombinasjoner. Skal de fjernes fra disse?") is asked once; Ja deletes
// the rows, Nei keeps them without a load case, Avbryt changes nothing.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/loads/LasterKBList.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/tests/DesktopTestSupport.h"
#include "platform/base/StringTable.h"
#include "platform/gui/InputSimulation.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/records/KombKalbrRec.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/views/LoadedBeamWindowTest.h"
#include "timber/material/TreMaterVnRec.h"

// (A namespace of its own: the tests of this folder build as one unit.)
namespace replacing_paste {
namespace {

using namespace loaded_beam;

// The question asked when a load case that combinations use goes.
constexpr UINT kLoadCaseInUse = 2578;

class ReplacingPasteUserTest : public LoadedBeamWindowTest {
 protected:
  // The beam of three spans with its loads, the columns "S1" under the
  // second support and "S2" over the third, and the combination "Brudd"
  // of both load cases.
  void MakeLoadedBeam() {
    ASSERT_NO_FATAL_FAILURE(MakeBeam({6000.0, 7200.0, 4800.0}));
    m_model.Act([&] {
      CVnRecordList* columns = m_model.Root()->GetColumns();
      for (const char* name : {"S1", "S2"})
        columns->GetAt(columns->AddTail(nullptr, 0, nullptr))->EditString(name, 0, nullptr, 0);
      struct Use {
        int node, type, column;
      };
      for (const Use& use : {Use{1, CKnuteOpplKBElem::kColumnBelow, CKnuteOpplKBElem::kColColumnBelow},
                             Use{2, CKnuteOpplKBElem::kColumnAbove, CKnuteOpplKBElem::kColColumnAbove}}) {
        CVnRecord* node = Nodes()->GetRecordAt(use.node);
        node->EditIntOrBool(use.type, VNCF_USER_EDIT, nullptr, CKnuteOpplKBElem::kColType);
        node->EditPointer(columns->GetRecordAt(use.node - 1), VNCF_USER_EDIT, nullptr, use.column);
      }
    });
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

  // The model as text (LoadedBeamWindowTest::Model) and what names a
  // record of a list by the record's number in its list (0: none of the
  // list): each span's section and each support's columns.
  std::vector<std::string> Named() {
    std::vector<std::string> lines = Model();
    CVnRecordList* sections = m_model.Root()->GetGeometries();
    CVnRecordList* columns = m_model.Root()->GetColumns();
    char line[200];
    for (int i = 0; i < Bars()->GetRecordCount(); ++i) {
      std::snprintf(line, sizeof line, "span %d: section %d", i + 1,
                    sections->IndexOf(Bar(i)->GetSegmentGeometry(0.0, FALSE)) + 1);
      lines.push_back(line);
    }
    for (int i = 0; i < Nodes()->GetRecordCount(); ++i) {
      CVnRecord* node = Nodes()->GetRecordAt(i);
      std::snprintf(line, sizeof line, "support %d: column below %d, above %d", i + 1,
                    columns->IndexOf(node->GetPointer(CKnuteOpplKBElem::kColColumnBelow)) + 1,
                    columns->IndexOf(node->GetPointer(CKnuteOpplKBElem::kColColumnAbove)) + 1);
      lines.push_back(line);
    }
    return lines;
  }

  static std::vector<CVnRecord*> Records(CVnRecordList* list) {
    std::vector<CVnRecord*> records;
    for (int i = 0; i < list->GetRecordCount(); ++i) records.push_back(list->GetRecordAt(i));
    return records;
  }

  // The item of the window's data tree clicked, then Ctrl and the key.
  void Give(CLodvi3WaySplitter* frame, const std::string& item, UINT key) {
    Activate(frame);
    ASSERT_TRUE(desktop_test::ClickTreeItem(frame, item))
        << item << " in " << ::testing::PrintToString(desktop_test::TreeItemTexts(frame));
    Key(key);
  }
};

// Each list copied and pasted over itself: the list holds new records,
// and everything names the pasted record of the place its record had.
TEST_F(ReplacingPasteUserTest, WhatNamedAReplacedRecordNamesThePastedOneOfItsPlace) {
  struct Case {
    const char* item;  // in the data tree
    CVnRecordList* (CLodviVnRec::*list)() const;
  };
  const Case cases[] = {
      {"Tverrsnittsgeometrier", &CLodviVnRec::GetGeometries},
      {"Søylegeometrier", &CLodviVnRec::GetColumns},
      {"Lasttilfelle", &CLodviVnRec::GetLoadCases},
      {"Lastkombinasjon", &CLodviVnRec::GetCombinations},
  };
  ASSERT_NO_FATAL_FAILURE(MakeLoadedBeam());
  const std::vector<std::string> before = Named();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    CVnRecordList* list = (m_model.Root()->*c.list)();
    const std::vector<CVnRecord*> old = Records(list);
    ASSERT_NO_FATAL_FAILURE(Give(m_frame, c.item, 'C'));
    ASSERT_NO_FATAL_FAILURE(Give(m_frame, c.item, 'V'));
    EXPECT_EQ(m_app->messages, std::vector<std::string>{}) << "nothing is asked";
    m_app->messages.clear();
    const std::vector<CVnRecord*> pasted = Records(list);
    ASSERT_EQ(pasted.size(), old.size());
    for (size_t i = 0; i < pasted.size(); ++i)
      EXPECT_NE(pasted[i], old[i]) << "record " << i + 1 << " is pasted";
    EXPECT_EQ(Named(), before) << "all named the records of their places";
    EXPECT_EQ(m_document->GetUndoList()->GetUndoCount(), m_steps + 1) << "one step";

    Key('Z');
    EXPECT_EQ(Records(list), old) << "Angre";
    EXPECT_EQ(Named(), before) << "Angre";
    Key('Y');
    EXPECT_EQ(Records(list), pasted) << "Gjenta";
    EXPECT_EQ(Named(), before) << "Gjenta";
    Key('Z');
    ASSERT_EQ(Records(list), old) << "Angre again";
    ASSERT_EQ(m_document->GetUndoList()->GetUndoCount(), m_steps);
  }
}

// The load cases of another document (a self-weight case and "Regn")
// pasted over the three of this one: "Regn" takes the place of "Snø",
// which "Brudd" names, and "Vind" goes. Its row in "Brudd" is asked about
// once: Ja deletes it, Nei keeps it without a load case, Avbryt changes
// nothing; Angre gives the load cases back as the rows named them.
TEST_F(ReplacingPasteUserTest, FewerLoadCasesAskAboutTheRowsOfTheLoadCasesThatGo) {
  struct AnswerCase {
    const char* name;
    int answer;
    std::vector<std::string> rows;
  };
  const AnswerCase answers[] = {
      {"Ja", IDYES, {"Brudd row 1: load case 2"}},
      {"Nei", IDNO, {"Brudd row 1: load case 2", "Brudd row 2: load case 0"}},
      {"Avbryt", IDCANCEL, {"Brudd row 1: load case 2", "Brudd row 2: load case 3"}},
  };
  ASSERT_NO_FATAL_FAILURE(MakeLoadedBeam());
  CVnKalbroDoc* other = NewDesignDocument();
  ASSERT_NE(other, nullptr);
  CKalbroModelBuilder source;
  source.SetDocument(other);
  source.SetMaterial(CTreMaterVnRec::kGlulam, 4, 0, 1.25f);
  source.MakeBeam({6000.0, 7200.0, 4800.0}, source.AddSection(30, Glulam()));
  ASSERT_TRUE(static_cast<CLasterKBList*>(source.Root()->GetLoadCases())->AddSelfWeightCase());
  CLastKBRec* rain = source.AddUniformCase(2, 2.0);
  source.Act([&] { rain->EditString("Regn", 0, nullptr, CLastVnRec::kColName); });
  const std::vector<std::string> before = Named();
  CVnRecordList* cases = m_model.Root()->GetLoadCases();
  const std::vector<CVnRecord*> old = Records(cases);
  for (const AnswerCase& c : answers) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(Give(FrameOf(other), "Lasttilfelle", 'C'));
    {
      CGivenAnswer sink(c.answer);
      ASSERT_NO_FATAL_FAILURE(Give(m_frame, "Lasttilfelle", 'V'));
      EXPECT_EQ(sink.m_texts, std::vector<std::string>{LoadString(kLoadCaseInUse)}) << "asked once";
    }
    std::vector<std::string> rows;
    for (const std::string& line : Model())
      if (line.rfind("Brudd row", 0) == 0) rows.push_back(line);
    EXPECT_EQ(rows, c.rows);
    if (c.answer == IDCANCEL) {
      EXPECT_EQ(Records(cases), old);
      EXPECT_EQ(Named(), before);
      EXPECT_EQ(m_document->GetUndoList()->GetUndoCount(), m_steps) << "no step";
      continue;
    }
    ASSERT_EQ(cases->GetRecordCount(), 2);
    EXPECT_EQ(cases->GetRecordAt(1)->GetString(CLastVnRec::kColName), "Regn");
    Key('Z');
    EXPECT_EQ(Records(cases), old) << "Angre";
    ASSERT_EQ(Named(), before) << "Angre";
  }
  other->SetModifiedFlag(FALSE);
}

}  // namespace
}  // namespace replacing_paste
