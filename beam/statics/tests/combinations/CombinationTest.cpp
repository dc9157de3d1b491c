// Load combinations: the combinations generated from the load cases G
// (Egenvekt), Q (A: Boliger, dominant), S (Snølaster, dominant) and W
// (Vindlaster), written out by hand from the rules of NS 3490 (ultimate: G
// 1.35, or 1.188 beside a dominant variable load, variable loads 1.5, 1.35
// in reliability class 1, combined with psi0; serviceability: all factors 1,
// quasi-permanent psi2, characteristic psi0, frequent psi1 for the dominant
// load and psi2 for the others); a second generation replaces only its own;
// the rules and checks of the rows; unique names; the question when a load
// case used in combinations goes; positions by kind; the data groups.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/combinations/KombKBRec.h"
#include "beam/statics/combinations/KombinasjonerKBList.h"
#include "beam/statics/grids/EnkKombKBInfo.h"
#include "beam/statics/grids/KombKBInfo.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/loads/LasterKBList.h"
#include "beam/statics/loads/LoadCategories.h"
#include "beam/statics/tests/BeamTestSupport.h"
#include "framework/data/SerializeModeScope.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/tests/ClipboardTestSupport.h"

namespace {

// One row as expected: load case, largest factor, criterion, smallest
// factor, psi.
struct Row {
  // Load cases are matched by name and not by pointer, so a table can be written before its
  // records exist.
  const char* loadCase;
  double maxFactor;
  // In the expected tables criterion 0 goes with smallest factor 1 and psi 1 (G), and criterion 1
  // with smallest factor 0 and the psi of the load's category.
  int criterion;
  double minFactor;
  double psi;
};

// The type is compared with ToInt(GetKind()): 0 for ultimate, 1 for serviceability. The rows must
// stand in the order of the combination's own rows, which in the tables is the order in which the
// load cases were added.
struct Combination {
  std::string name;
  int type;
  std::vector<Row> rows;
};

// Common ground for the tests: the helpers reach both lists through the root record on each call,
// and the lists hold the records. A pointer returned by a helper is usable only as long as its
// record stays in the list.
class CombinationTest : public BeamFixture {
 protected:
  CLasterKBList* LoadCases() { return Root()->GetLoadCaseList(); }
  CKombinasjonerKBList* Combinations() { return Root()->GetCombinationList(); }
  // The cast is unchecked and i has to be below the record count, so tests assert the count or
  // know it from the steps before.
  CKombKBRec* Comb(int i) { return static_cast<CKombKBRec*>(Combinations()->GetRecordAt(i)); }

  // Appends a load case and fills it within one Act, so that creating it and its three edits are a
  // single action. AddTail gives a position, which GetAt turns into the record. The edits are
  // flagged as typed by the user, so they take the same way as input from a grid.
  CLastKBRec* AddCase(const char* name, int category, BOOL dominant) {
    CLastKBRec* loadCase = nullptr;
    Act([&] {
      loadCase = static_cast<CLastKBRec*>(LoadCases()->GetAt(LoadCases()->AddTail(nullptr, 0, nullptr)));
      loadCase->EditString(name, VNCF_USER_TYPED, nullptr, CLastKBRec::kColName);
      loadCase->EditIntOrBool(category, VNCF_USER_TYPED, nullptr, CLastKBRec::kColCategory);
      loadCase->EditIntOrBool(dominant, VNCF_USER_TYPED, nullptr, CLastKBRec::kColDominant);
    });
    return loadCase;
  }
  // The four load cases of the generation tests.
  void AddGQSW() {
    // The order matters: expected rows run G, Q, S, W, and the combination for Q comes before the
    // one for S. With two dominant cases the ultimate generator gives 1 + 2 = 3 combinations and
    // the serviceability generator 1 + 2 * 2 = 5.
    AddCase("G", 1, FALSE);
    AddCase("Q", 2, TRUE);
    AddCase("S", 10, TRUE);
    AddCase("W", 11, FALSE);
  }
  // Appends a combination the way a user would, in one action. Unlike those made by the generators
  // it has no rows and has to survive a new generation.
  CKombKBRec* AddUserCombination(const char* name, int type = 0) {
    CKombKBRec* combination = nullptr;
    Act([&] {
      combination =
          static_cast<CKombKBRec*>(Combinations()->GetAt(Combinations()->AddTail(nullptr, 0, nullptr)));
      combination->EditString(name, VNCF_USER_TYPED, nullptr, CKombKBRec::kColName);
      // Type 0 needs no edit because a new combination is already an ultimate one, which
      // TheCriterionSetsTheFactorsThatGoWithIt checks.
      if (type != 0) combination->EditIntOrBool(type, VNCF_USER_TYPED, nullptr, CKombKBRec::kColType);
    });
    return combination;
  }
  // Opens no action of its own, unlike the other Add helpers: callers wrap it in Act, which lets
  // several rows become one undo step. Factors and criterion keep the values a new row starts
  // with.
  CEnkKombVnRec* AddRow(CKombKBRec* combination, CLastKBRec* loadCase) {
    CVnRecordList* rows = combination->GetRows();
    auto* row = static_cast<CEnkKombVnRec*>(rows->GetAt(rows->AddTail(nullptr, 0, nullptr)));
    row->EditPointer(loadCase, VNCF_USER_TYPED, nullptr, CEnkKombVnRec::kColLoadCase);
    return row;
  }
  // Names in list order, duplicates included, so one comparison checks the number, the order and
  // the survivors of a generation together.
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (int i = 0; i < Combinations()->GetRecordCount(); ++i)
      names.push_back(Comb(i)->GetString(CKombKBRec::kColName));
    return names;
  }
  // Compares a run of combinations, starting at index first, with the table. Combinations outside
  // the run are not looked at, so a test that cares about the total must check the count itself. A
  // failed ASSERT leaves only this helper, and the calling test goes on.
  void ExpectCombinations(const std::vector<Combination>& expected, int first = 0) {
    ASSERT_GE(Combinations()->GetRecordCount(), first + static_cast<int>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
      CKombKBRec* combination = Comb(first + static_cast<int>(i));
      const Combination& want = expected[i];
      SCOPED_TRACE(want.name);
      EXPECT_EQ(combination->GetString(CKombKBRec::kColName), want.name);
      EXPECT_EQ(ToInt(combination->GetKind()), want.type);
      // Each combination in the run must carry the generated flag. Pasted combinations come
      // without it, so the clipboard test sets the flag before it calls this helper.
      EXPECT_TRUE(combination->IsGenerated());
      // Stops here on a wrong number of rows, since the loop below indexes the rows by the table's
      // length.
      ASSERT_EQ(combination->GetRows()->GetRecordCount(), static_cast<int>(want.rows.size()));
      for (size_t r = 0; r < want.rows.size(); ++r) {
        CEnkKombVnRec* row = combination->GetRowAt(static_cast<int>(r));
        const Row& w = want.rows[r];
        SCOPED_TRACE(w.loadCase);
        CVnRecord* loadCase = row->GetPointer(CEnkKombVnRec::kColLoadCase);
        ASSERT_NE(loadCase, nullptr);
        EXPECT_EQ(loadCase->GetString(CLastKBRec::kColName), w.loadCase);
        // The cells hold floats while the table holds doubles. Narrowing the expected value first
        // keeps a factor such as 1.188 from failing on the digits a float can't hold.
        EXPECT_FLOAT_EQ(row->GetFloat(CEnkKombVnRec::kColMaxFactor), static_cast<float>(w.maxFactor));
        EXPECT_EQ(row->GetInt(CEnkKombVnRec::kColCriterion), w.criterion);
        EXPECT_FLOAT_EQ(row->GetFloat(CEnkKombVnRec::kColMinFactor), static_cast<float>(w.minFactor));
        EXPECT_FLOAT_EQ(row->GetFloat(CEnkKombVnRec::kColPsi), static_cast<float>(w.psi));
      }
    }
  }
};

// --- Generation ---------------------------------------------------------------------------

class GenerationTest : public CombinationTest, public ::testing::WithParamInterface<int> {};

// Runs once for each reliability class. Only the factor of the variable loads depends on the
// class: Q beside G has 1.5 in class 3 and 1.35 in class 1, while G keeps 1.35 or 1.188 in both.
TEST_P(GenerationTest, UltimateCombinationsOfGQSW) {
  const int reliabilityClass = GetParam();
  AddGQSW();
  Root()->SetInt(reliabilityClass, CLodviVnRec::kColReliabilityClass);
  const double v = reliabilityClass == 1 ? 1.35 : 1.5;  // the variable loads' largest factor

  // The generator returns how many combinations it made. The list was empty, so the record count
  // must be the same number.
  EXPECT_EQ(Combinations()->GenerateUlsCombinations(), 3);
  EXPECT_EQ(Combinations()->GetRecordCount(), 3);
  // The dominant load takes psi 1.0 and the others keep their psi0. In "Q er dominerende" Q goes
  // from 0.7 to 1.0, S stays at 0.7 and W at 0.6, and G drops from 1.35 to 1.188.
  ExpectCombinations({
      {"Ingen dominerende",
       0,
       {{"G", 1.35, 0, 1, 1}, {"Q", v, 1, 0, 0.7}, {"S", v, 1, 0, 0.7}, {"W", v, 1, 0, 0.6}}},
      {"Q er dominerende",
       0,
       {{"G", 1.188, 0, 1, 1}, {"Q", v, 1, 0, 1.0}, {"S", v, 1, 0, 0.7}, {"W", v, 1, 0, 0.6}}},
      {"S er dominerende",
       0,
       {{"G", 1.188, 0, 1, 1}, {"Q", v, 1, 0, 0.7}, {"S", v, 1, 0, 1.0}, {"W", v, 1, 0, 0.6}}},
  });
}

// The same table holds for both parameters: the reliability class must not touch the
// serviceability factors, which are 1 throughout.
TEST_P(GenerationTest, ServiceabilityCombinationsOfGQSW) {
  const int reliabilityClass = GetParam();
  AddGQSW();
  Root()->SetInt(reliabilityClass, CLodviVnRec::kColReliabilityClass);

  // One quasi-permanent combination, then a characteristic and a frequent one for each of the
  // dominant cases Q and S: 1 + 2 * 2 = 5. W is not dominant and gets none of its own.
  EXPECT_EQ(Combinations()->GenerateSlsCombinations(), 5);
  EXPECT_EQ(Combinations()->GetRecordCount(), 5);
  ExpectCombinations({
      {"Tilnærmet permanent",
       1,
       {{"G", 1, 0, 1, 1}, {"Q", 1, 1, 0, 0.3}, {"S", 1, 1, 0, 0.2}, {"W", 1, 1, 0, 0}}},
      {"Q er dominerende. Karakteristisk",
       1,
       {{"G", 1, 0, 1, 1}, {"Q", 1, 1, 0, 1.0}, {"S", 1, 1, 0, 0.7}, {"W", 1, 1, 0, 0.6}}},
      {"Q er dominerende. Ofte forekommende.",
       1,
       {{"G", 1, 0, 1, 1}, {"Q", 1, 1, 0, 0.5}, {"S", 1, 1, 0, 0.2}, {"W", 1, 1, 0, 0}}},
      {"S er dominerende. Karakteristisk",
       1,
       {{"G", 1, 0, 1, 1}, {"Q", 1, 1, 0, 0.7}, {"S", 1, 1, 0, 1.0}, {"W", 1, 1, 0, 0.6}}},
      {"S er dominerende. Ofte forekommende.",
       1,
       {{"G", 1, 0, 1, 1}, {"Q", 1, 1, 0, 0.3}, {"S", 1, 1, 0, 0.4}, {"W", 1, 1, 0, 0}}},
  });

  // The long-term share equals psi, and the cracking coefficient follows it;
  // psi 0 (W in "Tilnærmet permanent") gives a share of exactly 0.
  CEnkKombVnRec* q = Comb(0)->GetRowAt(1);
  // Row 1 is Q, whose quasi-permanent psi is 0.3. This and the W row below give two points of the
  // relation between share and coefficient: 0.3 gives 0.58 and 0 gives 0.5.
  EXPECT_FLOAT_EQ(q->GetFloat(CEnkKombVnRec::kColLongTermShare), 0.3f);
  EXPECT_FLOAT_EQ(q->GetFloat(CEnkKombVnRec::kColCrackingFactor), 0.58f);
  CEnkKombVnRec* w = Comb(0)->GetRowAt(3);
  EXPECT_EQ(w->GetFloat(CEnkKombVnRec::kColLongTermShare), 0.0f);
  EXPECT_EQ(w->GetFloat(CEnkKombVnRec::kColCrackingFactor), 0.5f);
  // The generated rows must pass the row check as they are; 0 means no fault. It runs last because
  // CheckRows may itself write to the cracking fields, as RowChecks shows.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Comb(i)->CheckRows(), 0) << i;
}

// Class 1 has the reduced factor 1.35 for variable loads, class 3 the full 1.5, so both branches
// of the ultimate rule are run.
INSTANTIATE_TEST_SUITE_P(ReliabilityClasses, GenerationTest, ::testing::Values(1, 3));

// Follows the list by position. After the set-up it holds U, three ultimate, five serviceability
// and V, ten in all. Each generator removes the combinations of its own kind that still carry the
// generated flag and appends a new set at the end.
TEST_F(CombinationTest, ASecondGenerationReplacesOnlyItsOwn) {
  AddGQSW();
  AddUserCombination("U");
  // Asserted, because the indices used below are right only if U is followed by exactly these
  // three and five.
  ASSERT_EQ(Combinations()->GenerateUlsCombinations(), 3);
  ASSERT_EQ(Combinations()->GenerateSlsCombinations(), 5);
  AddUserCombination("V");
  // A generated combination the user edited is still generated; one whose
  // generated flag the user cleared is the user's.
  Act([&] { Comb(1)->GetRowAt(0)->EditFloat(2.0f, VNCF_USER_TYPED, nullptr, CEnkKombVnRec::kColMaxFactor); });
  // Index 2 is "Q er dominerende". With the flag cleared it must outlive the next generation,
  // while index 1, edited but still flagged, is replaced.
  Act([&] { Comb(2)->EditIntOrBool(FALSE, VNCF_USER_TYPED, nullptr, CKombKBRec::kColGenerated); });
  const std::vector<std::string> sls = {
      "Tilnærmet permanent", "Q er dominerende. Karakteristisk", "Q er dominerende. Ofte forekommende.",
      "S er dominerende. Karakteristisk", "S er dominerende. Ofte forekommende."};

  EXPECT_EQ(Combinations()->GenerateUlsCombinations(), 3);
  // U and the released "Q er dominerende" move together at the front, the untouched serviceability
  // set follows, and the new ultimate set comes after V. The name "Q er dominerende" then stands
  // twice, which the ultimate generator accepts.
  std::vector<std::string> expected = {"U", "Q er dominerende"};
  expected.insert(expected.end(), sls.begin(), sls.end());
  for (const char* name : {"V", "Ingen dominerende", "Q er dominerende", "S er dominerende"})
    expected.push_back(name);
  EXPECT_EQ(Names(), expected);
  // Index 8 is the new "Ingen dominerende": U, the released one, five serviceability combinations
  // and V take 0 to 7. Its G row has 1.35 again and not the edited 2.0.
  EXPECT_FLOAT_EQ(Comb(8)->GetRowAt(0)->GetFloat(CEnkKombVnRec::kColMaxFactor), 1.35f) << "a fresh set";

  // Now the five at indices 2 to 6 go and five new ones are appended, so the ultimate combinations
  // close up behind V and keep their order.
  EXPECT_EQ(Combinations()->GenerateSlsCombinations(), 5);
  expected = {"U", "Q er dominerende", "V", "Ingen dominerende", "Q er dominerende", "S er dominerende"};
  expected.insert(expected.end(), sls.begin(), sls.end());
  EXPECT_EQ(Names(), expected);
}

// Covers load cases outside the normal pattern. N has category 0 and gets no row; H has category 9
// and gets one with psi 0. With no dominant case each generator makes a single combination.
TEST_F(CombinationTest, GenerationWithoutDominantCasesAndWithFaultyOnes) {
  AddCase("G", 1, FALSE);
  AddCase("N", 0, FALSE);
  AddCase("H", 9, FALSE);
  EXPECT_EQ(Combinations()->GenerateUlsCombinations(), 1);
  EXPECT_EQ(Combinations()->GenerateSlsCombinations(), 1);
  ExpectCombinations({{"Ingen dominerende", 0, {{"G", 1.35, 0, 1, 1}, {"H", 1.5, 1, 0, 0}}},
                      {"Tilnærmet permanent", 1, {{"G", 1, 0, 1, 1}, {"H", 1, 1, 0, 0}}}});

  // A dominant case of category 1 is reported and skipped; a dominant case of
  // category 0 gets its combination, without a row of its own.
  Act([&] {
    // Record 0 is G and record 1 is N, in the order they were added. H stays without the dominant
    // mark.
    LoadCases()->GetRecordAt(0)->EditIntOrBool(TRUE, VNCF_USER_TYPED, nullptr, CLastKBRec::kColDominant);
  });
  Act([&] {
    LoadCases()->GetRecordAt(1)->EditIntOrBool(TRUE, VNCF_USER_TYPED, nullptr, CLastKBRec::kColDominant);
  });
  // Emptied first, so that the texts counted below come from this generation alone.
  m_sink.m_texts.clear();
  // "Ingen dominerende" and "N er dominerende" make two; G is dominant too but yields only the
  // message.
  EXPECT_EQ(Combinations()->GenerateUlsCombinations(), 2);
  ASSERT_EQ(m_sink.m_texts.size(), 1u);
  EXPECT_EQ(
      m_sink.m_texts[0],
      "Du har angitt egenvekt og dominerende på samme lasttilfelle. Bruk NS3490 som kveldslektyre i kveld.");
  // The comparison starts at index 1 because the earlier serviceability combination is left in
  // place at index 0. In "N er dominerende" G has 1.188 although N has no row: the reduced factor
  // follows from the dominant case, not from a row for it.
  ExpectCombinations({{"Ingen dominerende", 0, {{"G", 1.35, 0, 1, 1}, {"H", 1.5, 1, 0, 0}}},
                      {"N er dominerende", 0, {{"G", 1.188, 0, 1, 1}, {"H", 1.5, 1, 0, 0}}}},
                     1);
}

// Q is not dominant, so each generator makes one combination, and each of the two names is already
// taken by a user's combination. The list ends as two user combinations followed by the two
// generated ones.
TEST_F(CombinationTest, GeneratedNamesAreTestedOnlyByTheServiceabilityGenerator) {
  AddCase("Q", 2, FALSE);
  AddUserCombination("Ingen dominerende");
  AddUserCombination("Tilnærmet permanent");
  m_sink.m_texts.clear();
  Combinations()->GenerateUlsCombinations();
  EXPECT_TRUE(m_sink.m_texts.empty());
  Combinations()->GenerateSlsCombinations();
  ASSERT_EQ(m_sink.m_texts.size(), 1u);
  EXPECT_EQ(m_sink.m_texts[0], "Dette navnet er allerede i bruk");
  // Index 3 is the combination just generated. The message is a notice here; when a name is typed,
  // the same clash refuses the edit.
  EXPECT_EQ(Comb(3)->GetString(CKombKBRec::kColName), "Tilnærmet permanent") << "the name stays";
}

// Both generators run within one outer action. One undo must take away all eight generated
// combinations, and one redo must bring them back: 1 + 3 + 5 = 9.
TEST_F(CombinationTest, GenerationIsOneUndoActionOfTheDialog) {
  AddGQSW();
  AddUserCombination("U");
  Act(
      [&] {
        Combinations()->GenerateUlsCombinations();
        Combinations()->GenerateSlsCombinations();
      },
      27443);
  EXPECT_EQ(Combinations()->GetRecordCount(), 9);
  m_document.OnEditUndo();
  // The user's combination was added in an earlier action, so it is still there after the undo.
  EXPECT_EQ(Names(), (std::vector<std::string>{"U"}));
  m_document.OnEditRedo();
  EXPECT_EQ(Combinations()->GetRecordCount(), 9);
}

// --- Rows -------------------------------------------------------------------------------------

TEST_F(CombinationTest, TheCriterionSetsTheFactorsThatGoWithIt) {
  CLastKBRec* q = AddCase("Q", 2, FALSE);
  CKombKBRec* combination = AddUserCombination("K");
  EXPECT_EQ(combination->GetKind(), CombinationKind::kUltimate) << "a new combination is an ultimate one";
  CEnkKombVnRec* row = nullptr;
  Act([&] { row = AddRow(combination, q); });
  // A new row has 1 in all three factors. The steps below therefore have to change psi first, or
  // it could not be seen whether a change of criterion leaves psi alone.
  EXPECT_FLOAT_EQ(row->GetFloat(CEnkKombVnRec::kColMaxFactor), 1.0f);
  EXPECT_FLOAT_EQ(row->GetFloat(CEnkKombVnRec::kColMinFactor), 1.0f);
  EXPECT_FLOAT_EQ(row->GetFloat(CEnkKombVnRec::kColPsi), 1.0f);

  Act([&] { row->EditFloat(0.7f, VNCF_USER_TYPED, nullptr, CEnkKombVnRec::kColPsi); });
  Act([&] { row->EditIntOrBool(1, VNCF_USER_TYPED, nullptr, CEnkKombVnRec::kColCriterion); });
  EXPECT_FLOAT_EQ(row->GetFloat(CEnkKombVnRec::kColMinFactor), 0.0f);
  EXPECT_FLOAT_EQ(row->GetFloat(CEnkKombVnRec::kColPsi), 0.7f) << "psi stays";
  Act([&] { row->EditIntOrBool(2, VNCF_USER_TYPED, nullptr, CEnkKombVnRec::kColCriterion); });
  EXPECT_FLOAT_EQ(row->GetFloat(CEnkKombVnRec::kColMinFactor), 0.0f);
  // Criterion 0 forces both the smallest factor and psi to 1, while 1 and 2 only set the smallest
  // factor to 0. The 0.7 typed earlier is lost here and comes back only by undo.
  Act([&] { row->EditIntOrBool(0, VNCF_USER_TYPED, nullptr, CEnkKombVnRec::kColCriterion); });
  EXPECT_FLOAT_EQ(row->GetFloat(CEnkKombVnRec::kColMinFactor), 1.0f);
  EXPECT_FLOAT_EQ(row->GetFloat(CEnkKombVnRec::kColPsi), 1.0f);
  m_document.OnEditUndo();
  EXPECT_FLOAT_EQ(row->GetFloat(CEnkKombVnRec::kColMinFactor), 0.0f) << "one action with its criterion";
  EXPECT_FLOAT_EQ(row->GetFloat(CEnkKombVnRec::kColPsi), 0.7f);
}

// CheckRow judges one row by itself, and CheckRows judges the rows in the light of the
// combination's type. The test sets cells with the Set functions, outside any action, and puts a
// bad value back before going on to the next fault.
TEST_F(CombinationTest, RowChecks) {
  CLastKBRec* q = AddCase("Q", 2, FALSE);
  CKombKBRec* combination = AddUserCombination("K");
  EXPECT_EQ(combination->CheckRows(), CKombKBRec::kRowsFailed) << "no rows";
  CEnkKombVnRec* row = nullptr;
  Act([&] { row = AddRow(combination, q); });
  EXPECT_EQ(combination->CheckRows(), 0);

  // The largest factor is still 1.0, so 1.2 puts the smallest above it. This fault fails the whole
  // combination whatever its type.
  row->SetFloat(1.2f, CEnkKombVnRec::kColMinFactor);
  EXPECT_EQ(row->CheckRow(), CEnkKombVnRec::kMinAboveMax);
  EXPECT_EQ(combination->CheckRows(), CKombKBRec::kRowsFailed);
  row->SetFloat(1.0f, CEnkKombVnRec::kColMinFactor);

  // A long-term share above psi counts for nothing without cracking
  // checks, and the check puts the cracking fields back to their defaults.
  row->SetInt(1, CEnkKombVnRec::kColCriterion);
  row->SetFloat(0.5f, CEnkKombVnRec::kColPsi);
  row->SetFloat(0.9f, CEnkKombVnRec::kColLongTermShare);
  // The share 0.9 lies above psi 0.5, and the row alone reports that. The combination is an
  // ultimate one, so CheckRows returns 0 for the same row. CheckRow has to be called first, since
  // CheckRows resets the share to 0.
  EXPECT_EQ(row->CheckRow(), CEnkKombVnRec::kShareAbovePsi);
  EXPECT_EQ(combination->CheckRows(), 0);
  EXPECT_EQ(row->GetFloat(CEnkKombVnRec::kColLongTermShare), 0.0f);

  // A row whose load case is deleted keeps no load case.
  m_sink.m_answers = {IDNO};
  // The answer No lets the load case go but keeps its rows. The row then remains with a null load
  // case, and that is enough to make CheckRows fail.
  ASSERT_TRUE(LoadCases()->CanEditRecord(q));
  Act([&] { LoadCases()->DeleteRecordAt(0, 0, nullptr); }, 27441);
  EXPECT_EQ(row->GetPointer(CEnkKombVnRec::kColLoadCase), nullptr);
  EXPECT_EQ(combination->CheckRows(), CKombKBRec::kRowsFailed);
}

// The cracking fields are cleared when the type changes between 0 and 1 or between -2 and 1, but
// survive a change between 1 and 8. The row is given criterion 1 first, because the rule concerns
// variable rows.
TEST_F(CombinationTest, ATypeChangeResetsTheCrackingFieldsOfVariableRows) {
  CLastKBRec* q = AddCase("Q", 2, FALSE);
  CKombKBRec* combination = AddUserCombination("K");
  CEnkKombVnRec* row = nullptr;
  Act([&] {
    row = AddRow(combination, q);
    row->EditIntOrBool(1, VNCF_USER_TYPED, nullptr, CEnkKombVnRec::kColCriterion);
  });
  // Both values differ from 0, so a reset can be told from fields that were empty all along.
  auto setFields = [&] {
    row->SetFloat(0.4f, CEnkKombVnRec::kColLongTermShare);
    row->SetFloat(0.7f, CEnkKombVnRec::kColCrackingFactor);
  };
  auto retype = [&](int type) {
    Act([&] { combination->EditIntOrBool(type, VNCF_USER_TYPED, nullptr, CKombKBRec::kColType); });
  };
  auto isReset = [&] {
    return row->GetFloat(CEnkKombVnRec::kColLongTermShare) == 0.0f &&
           row->GetFloat(CEnkKombVnRec::kColCrackingFactor) == 0.0f;
  };
  setFields();
  retype(1);
  EXPECT_TRUE(isReset()) << "0 to 1";
  setFields();
  retype(8);
  EXPECT_FALSE(isReset()) << "1 to 8";
  // The fields are not set again before this step: the values from before the change to 8 must
  // still be there after the change back to 1.
  retype(1);
  EXPECT_FALSE(isReset()) << "8 to 1";
  retype(-2);
  EXPECT_TRUE(isReset()) << "1 to -2";
  setFields();
  retype(1);
  EXPECT_TRUE(isReset()) << "-2 to 1";
}

// --- Names, removal of load cases, positions ----------------------------------------------

TEST_F(CombinationTest, ATypedNameInUseIsRefused) {
  AddUserCombination("A");
  CKombKBRec* b = AddUserCombination("B");
  m_sink.m_texts.clear();
  // The refused edit returns FALSE, leaves "B" in place and gives one message.
  EXPECT_FALSE(b->EditString("A", VNCF_USER_TYPED, nullptr, CKombKBRec::kColName));
  EXPECT_EQ(b->GetString(CKombKBRec::kColName), "B");
  EXPECT_EQ(m_sink.m_texts.size(), 1u);
}

// Q is used in A and B, G in A and C. The test goes through Cancel, then Yes, then undo; the
// answer No is covered by RowChecks.
TEST_F(CombinationTest, ALoadCaseInCombinationsAsksOnceWhetherItsRowsGo) {
  CLastKBRec* g = AddCase("G", 1, FALSE);
  CLastKBRec* q = AddCase("Q", 2, FALSE);
  CKombKBRec* a = AddUserCombination("A");
  CKombKBRec* b = AddUserCombination("B");
  CKombKBRec* c = AddUserCombination("C");
  Act([&] {
    AddRow(a, g);
    AddRow(a, q);
    AddRow(b, q);
    AddRow(c, g);
  });

  m_sink.m_answers = {IDCANCEL};
  // Cancel makes CanEditRecord return FALSE, so the load case must not be deleted. The two rows of
  // A and the one of B are untouched, hence 3.
  EXPECT_FALSE(LoadCases()->CanEditRecord(q));
  EXPECT_EQ(m_sink.m_texts.size(), 1u);
  EXPECT_EQ(a->GetRows()->GetRecordCount() + b->GetRows()->GetRecordCount(), 3);

  m_sink.m_texts.clear();
  m_sink.m_answers = {IDYES};
  // The question and the deletion share one action. The rows go when CanEditRecord is answered
  // with Yes and the load case goes after it; in separate actions a single undo would bring back
  // only part of them.
  Act([&] {
    ASSERT_TRUE(LoadCases()->CanEditRecord(q));
    LoadCases()->DeleteRecordAt(1, 0, nullptr);
  });
  ASSERT_EQ(m_sink.m_texts.size(), 1u) << "asked once for both combinations";
  EXPECT_EQ(m_sink.m_texts[0], "Denne lasten ingår i kombinasjoner. Skal de fjernes fra disse?");
  EXPECT_EQ(a->GetRows()->GetRecordCount(), 1);
  EXPECT_EQ(b->GetRows()->GetRecordCount(), 0);
  EXPECT_EQ(c->GetRows()->GetRecordCount(), 1);
  m_document.OnEditUndo();
  EXPECT_EQ(a->GetRows()->GetRecordCount(), 2);
  // After the undo the row must point to the load case now in the list at index 1, not merely
  // exist again.
  EXPECT_EQ(b->GetRowAt(0)->GetPointer(CEnkKombVnRec::kColLoadCase), LoadCases()->GetRecordAt(1));
}

// The list order is U1, N, S1, U2, S2. Each function counts only combinations of its kind and
// gives -1 for one outside it or for null. Among the calculated ones N is skipped, so S1 is 1, U2
// would be 2 and S2 is 3.
TEST_F(CombinationTest, PositionsAmongTheCombinationsOfAKind) {
  CKombKBRec* u1 = AddUserCombination("U1", 0);
  CKombKBRec* n = AddUserCombination("N", -2);
  CKombKBRec* s1 = AddUserCombination("S1", 1);
  CKombKBRec* u2 = AddUserCombination("U2", 0);
  CKombKBRec* s2 = AddUserCombination("S2", 1);
  CKombinasjonerKBList* list = Combinations();
  EXPECT_EQ(list->IndexOfUltimate(u1), 0);
  EXPECT_EQ(list->IndexOfUltimate(u2), 1);
  EXPECT_EQ(list->IndexOfUltimate(s1), -1);
  EXPECT_EQ(list->IndexOfServiceability(s2), 1);
  EXPECT_EQ(list->IndexOfServiceability(u1), -1);
  EXPECT_EQ(list->IndexOfCalculated(n), -1);
  EXPECT_EQ(list->IndexOfCalculated(s1), 1);
  EXPECT_EQ(list->IndexOfCalculated(s2), 3);
  EXPECT_EQ(list->IndexOfCalculated(nullptr), -1);
}

TEST_F(CombinationTest, CalculationTypeTexts) {
  CKombKBRec* combination = AddUserCombination("A");
  std::string text;
  const std::pair<int, const char*> texts[] = {
      {-2, "Beregnes ikke"}, {0, "Brudd"}, {1, "Bruks"}, {7, "Kun riss"}, {8, "Kun nedbøyning"}};
  for (const auto& [type, expected] : texts) {
    // The text follows the type passed in, not the combination's own, which stays 0 throughout the
    // loop.
    combination->GetCalcTypeText(text, type);
    EXPECT_EQ(text, expected) << type;
  }
  CKombKBInfo info;
  info.BindCombination(combination);
  // Here the type comes from the combination bound to the info, which is an ultimate one.
  combination->GetCalcTypeTextOfInfo(text, &info);
  EXPECT_EQ(text, "Brudd");
}

// Page indices 2 and 6 have no view. The other five are opened once and asked again after each
// change of rows, type or calculation flags.
TEST_F(CombinationTest, PagesOfACombination) {
  CLastKBRec* q = AddCase("Q", 2, FALSE);
  CKombKBRec* combination = AddUserCombination("K");
  CVnChangeView* pages[6] = {};
  for (int index : {0, 1, 3, 4, 5}) {
    pages[index] = combination->GetChangeView(index, FALSE);
    ASSERT_NE(pages[index], nullptr) << index;
    EXPECT_EQ(pages[index]->GetFrameFlags(), 0x3Fu) << index;
  }
  EXPECT_EQ(combination->GetChangeView(2, FALSE), nullptr);
  EXPECT_EQ(combination->GetChangeView(6, FALSE), nullptr);
  EXPECT_TRUE(combination->CanCopyForLink(pages[0]));
  EXPECT_FALSE(combination->CanCopyForLink(pages[1]));

  // One digit for each page in the order 0, 1, 3, 4, 5. In "11101" the 0 is therefore page 4, the
  // displacements.
  auto enabled = [&] {
    std::string text;
    for (int index : {0, 1, 3, 4, 5}) text += combination->IsPageEnabled(pages[index]) ? '1' : '0';
    return text;
  };
  EXPECT_EQ(enabled(), "00000") << "no rows, nothing calculated";
  Act([&] { AddRow(combination, q); });
  // A single row is enough to open page 0; the other pages wait for results.
  EXPECT_EQ(enabled(), "10000");
  m_document.SetCalcFlags(6);
  EXPECT_EQ(enabled(), "11101") << "an ultimate combination shows no displacements";
  // (A changed type makes the results invalid: the flags are set again.)
  combination->SetInt(ToInt(CombinationKind::kServiceability), CKombVnRec::kColType);
  EXPECT_EQ(enabled(), "10000");
  m_document.SetCalcFlags(6);
  EXPECT_EQ(enabled(), "11111");
  combination->SetInt(ToInt(CombinationKind::kNotCalculated), CKombVnRec::kColType);
  m_document.SetCalcFlags(6);
  EXPECT_EQ(enabled(), "10000") << "a combination that is not calculated offers only its own page";
  m_document.SetCalcFlags(0);
  combination->CloseAllChangeViews(TRUE);  // the views own their links
}

// --- Older files ---------------------------------------------------------------------------

TEST_F(CombinationTest, OlderFilesLackTheLaterColumns) {
  // For each later column the version before its first one, that version itself and 622 are tried.
  // For the duration class, with 613, this means 612 (not in the file), 613 and 622 (both in the
  // file).
  CLastKBRec* q = AddCase("Q", 2, FALSE);
  CKombKBRec* combination = AddUserCombination("K");
  CEnkKombVnRec* row = nullptr;
  Act([&] { row = AddRow(combination, q); });
  struct Case {
    CVnRecord* record;
    int column;
    int firstVersion;  // the first format version that stores the column
  };
  const Case cases[] = {
      {q, CLastKBRec::kColDurationClass, 613},      {q, CLastKBRec::kColCategory, 617},
      {q, CLastKBRec::kColDominant, 617},           {combination, CKombKBRec::kColGenerated, 617},
      {row, CEnkKombVnRec::kColMinFactor, 604},     {row, CEnkKombVnRec::kColPsi, 604},
      {row, CEnkKombVnRec::kColLongTermShare, 607}, {row, CEnkKombVnRec::kColCrackingFactor, 607}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    for (int version : {c.firstVersion - 1, c.firstVersion, 622}) {
      m_document.SetFormatVersion(version);
      DWORD flags = 0;
      ASSERT_TRUE(c.record->GetLoadFlags(flags));
      EXPECT_EQ(c.record->IsColumnInFile(c.column), version >= c.firstVersion) << version;
      if (version < c.firstVersion) {
        EXPECT_NE(flags & 0x02, 0u) << "asks per column";
      }
    }
    // 622 is the newest version accepted above, so 623 stands for a file from a newer program.
    m_document.SetFormatVersion(623);
    DWORD flags = 0;
    EXPECT_FALSE(c.record->GetLoadFlags(flags)) << "a newer file is refused";
  }

  // A variable row read from a file older than 604 gets the smallest factor 0.
  row->SetInt(1, CEnkKombVnRec::kColCriterion);
  // Set to 1 so that the change to 0 on loading can be seen.
  row->SetFloat(1.0f, CEnkKombVnRec::kColMinFactor);
  m_document.SetFormatVersion(603);
  {
    // The block limits the open mode to the one call. OnAttached is to see a row being read from a
    // file of version 603, one below the 604 that first stores the smallest factor.
    CSerializeModeScope opening(kSerializeOpen);
    row->OnAttached(TRUE);
  }
  EXPECT_EQ(row->GetFloat(CEnkKombVnRec::kColMinFactor), 0.0f);
  // The version was changed on the document itself, so it is put back once the checks are done.
  m_document.SetCurrentFormatVersion();
}

// --- Clipboard ----------------------------------------------------------------------------

TEST_F(CombinationTest, CombinationsGoToTheClipboardAndBack) {
  AddGQSW();
  Combinations()->GenerateUlsCombinations();
  AddUserCombination("U", -2);
  Combinations()->CreateCopyData();
  const std::vector<BYTE>* copied = m_clipboard.Find(kClipAllCombinations);
  ASSERT_NE(copied, nullptr);
  // A copy of the bytes, because they are needed again at the end, after the clipboard has been
  // written to.
  const std::vector<BYTE> bytes = *copied;
  EXPECT_EQ((std::vector<BYTE>(bytes.begin(), bytes.begin() + 8)),
            (std::vector<BYTE>{4, 0, 0, 0, 1, 0, 0, 0}))
      << "int32 count 4, then the first combination's row count 1";

  Act([&] { Combinations()->DeleteRecordsAt(0, 2, 0, nullptr); });
  // Counted after the deletion, so the difference of 1 below belongs to the paste alone: all
  // pasted combinations come back in a single undo step.
  const int actions = Undo().GetUndoCount();
  Combinations()->PasteData(EmptyClipboardData());
  EXPECT_EQ(Undo().GetUndoCount(), actions + 1);
  // The list holds exactly the four copied combinations, in their old order, and not these added
  // to what the deletion had left.
  EXPECT_EQ(Names(),
            (std::vector<std::string>{"Ingen dominerende", "Q er dominerende", "S er dominerende", "U"}));
  EXPECT_EQ(Comb(3)->GetKind(), CombinationKind::kNotCalculated);
  // The rows: the load cases by their position, the factors as they were;
  // the generated flag is not part of the data group.
  const double v = 1.5;
  for (int i = 0; i < 3; ++i) Comb(i)->SetBool(TRUE, CKombKBRec::kColGenerated);
  ExpectCombinations({
      {"Ingen dominerende",
       0,
       {{"G", 1.35, 0, 1, 1}, {"Q", v, 1, 0, 0.7}, {"S", v, 1, 0, 0.7}, {"W", v, 1, 0, 0.6}}},
      {"Q er dominerende",
       0,
       {{"G", 1.188, 0, 1, 1}, {"Q", v, 1, 0, 1.0}, {"S", v, 1, 0, 0.7}, {"W", v, 1, 0, 0.6}}},
  });

  // One combination is appended.
  Comb(1)->CreateCopyData();
  m_sink.m_texts.clear();
  // Called on the combination at index 1, yet the new one goes to the end of the list, at index 4.
  // It keeps its name although that name is in use.
  Comb(1)->PasteData(EmptyClipboardData());
  EXPECT_EQ(Combinations()->GetRecordCount(), 5);
  EXPECT_EQ(Comb(4)->GetString(CKombKBRec::kColName), "Q er dominerende");
  EXPECT_EQ(Comb(4)->GetRows()->GetRecordCount(), 4);

  // A damaged data group changes nothing.
  m_clipboard.Put(kClipAllCombinations, std::vector<BYTE>(bytes.begin(), bytes.end() - 5));
  // Five bytes are cut from the end, so the data starts out well and breaks off later. The paste
  // must leave no half-read combinations and no empty undo step, only one message.
  const int before = Undo().GetUndoCount();
  m_sink.m_texts.clear();
  Combinations()->PasteData(EmptyClipboardData());
  EXPECT_EQ(Combinations()->GetRecordCount(), 5);
  EXPECT_EQ(Undo().GetUndoCount(), before);
  ASSERT_EQ(m_sink.m_texts.size(), 1u);
  EXPECT_EQ(m_sink.m_texts[0], "Dette gikk til @&* @@£$!");
}

}  // namespace
