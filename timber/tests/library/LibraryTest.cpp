// The profile library's record tree: table paths and their prefixes, table
// kinds, groups and tables created by lookups, retired paths, the user
// tables created and renamed, permissions and the editing switch, lookups of
// profiles, profiles filed from ASCII lines, and a profile read from a
// clipboard record stream.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"
#include "timber/library/ProLibPath.h"
#include "timber/library/ProLibProfilGruppeHolder.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/profiles/TreProfilInfo_REKT.h"
#include "timber/profiles/TreProfilTabellHolder.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"
#include "timber/profiles/_Rekt_Tre_Tabell.h"
#include "timber/profiles/_Rekt_Tre_TabellHolder.h"
#include "timber/tests/TimberTestSupport.h"

namespace {

using Root = CProLibProfilKjoringRec;
using Group = CProLibProfilGruppeHolder;
using Holder = CProLibProfilTabellHolder;

// Fixture for the record tree tests. The tests build their own table documents, so groups and
// tables from one cannot leak into another; the fixture shares the message sink, which records the
// texts shown and supplies the answers a test has queued.
class LibraryTest : public ::testing::Test {
 protected:
  // The paths of the groups and their tables, in list order.
  static std::vector<std::string> Paths(CProLibProfilKjoringRec* root) {
    std::vector<std::string> paths;
    CVnRecordList* groups = root->GetGroups();
    for (int g = 0; g < groups->GetRecordCount(); ++g) {
      auto* group = static_cast<Group*>(groups->GetRecordAt(g));
      paths.push_back(group->GetGroupPath());
      // A group's path comes first and its tables' paths follow it directly, so the flat result
      // shows both which group a table was filed in and the order of filing.
      for (int t = 0; t < group->GetTables()->GetRecordCount(); ++t)
        paths.push_back(static_cast<Holder*>(group->GetTables()->GetRecordAt(t))->GetTablePath());
    }
    return paths;
  }
  CAnsweringSink m_sink;
};

TEST_F(LibraryTest, GroupPathsAndPrefixes) {
  // The path is cut at its last slash, which takes off the table name. A slash at position 0 does
  // not count, and a name without a slash comes back whole, so the result is not empty for these
  // inputs.
  EXPECT_EQ(GetGroupPath("//OPS/NOR/TIM/R/KSAW"), "//OPS/NOR/TIM/R");
  EXPECT_EQ(GetGroupPath("/TIM"), "/TIM") << "the only / is the first character";
  EXPECT_EQ(GetGroupPath("KSAW"), "KSAW");
  EXPECT_EQ(GetPathKind("//STD/NOR/TIM/R"), kTableKindStandard);
  EXPECT_EQ(GetPathKind("//OPS/NOR/TIM/R"), kTableKindUser);
  EXPECT_EQ(GetPathKind("//EDI/NOR/TIM/R"), kTableKindEdited);
  EXPECT_EQ(GetPathKind("/TIM/R"), -1);

  std::string rest;
  std::string prefix;
  // 7 is no table kind. Presetting it shows whether the call wrote the kind or left it alone.
  int kind = 7;
  // With the hint -1 any known prefix is accepted. The slash after the prefix stays with the rest,
  // so "//EDI/NOR" + "/TIM/R/GLUE" gives the full path again.
  EXPECT_TRUE(StripPathPrefix("//EDI/NOR/TIM/R/GLUE", rest, prefix, kind, -1));
  EXPECT_EQ(rest, "/TIM/R/GLUE");
  EXPECT_EQ(prefix, "//EDI/NOR");
  EXPECT_EQ(kind, 2);
  kind = 7;
  EXPECT_FALSE(StripPathPrefix("//EDI/NOR/TIM/R/GLUE", rest, prefix, kind, 0)) << "only the hinted prefix";
  // On failure the rest is the whole path, so a caller can go on with it whether or not a prefix
  // was found.
  EXPECT_EQ(rest, "//EDI/NOR/TIM/R/GLUE");
  EXPECT_EQ(kind, 7) << "the kind is left as it was";

  std::string path = "//STD/NOR/TIM/R/KSAW";
  // The path is changed in place. The last argument is the prefix expected there now, with -1 for
  // any.
  EXPECT_TRUE(ReplacePathPrefix(path, kTableKindUser, -1));
  EXPECT_EQ(path, "//OPS/NOR/TIM/R/KSAW");
  // The path begins with the user prefix by now, so the expected standard prefix is not found, and
  // a refused replacement must leave the text untouched.
  EXPECT_FALSE(ReplacePathPrefix(path, kTableKindEdited, kTableKindStandard));
  EXPECT_EQ(path, "//OPS/NOR/TIM/R/KSAW");
}

TEST_F(LibraryTest, ANewTableDocumentIsAUserTable) {
  CTableTestDocument table;
  Root* root = table.Root();
  EXPECT_EQ(root->GetTableKind(), kTableKindUser);
  EXPECT_TRUE(root->IsUserTable());
  EXPECT_TRUE(root->IsModifiable());
  // Modifiable and editing allowed are two separate states: a user table may be modified from the
  // start, while the editing switch is still off.
  EXPECT_FALSE(root->IsEditingAllowed());
  // Lookups in an empty tree must return null and not create anything; creation belongs to the
  // lookups by path.
  EXPECT_EQ(root->FindGroup(-1), nullptr);
  EXPECT_EQ(root->GetFirstProfil(-1), nullptr);
  EXPECT_FALSE(root->GetViewCalcFlags(nullptr)) << "no groups";
}

TEST_F(LibraryTest, ALookupCreatesTheGroupAndTheTableOnce) {
  CTableTestDocument table;
  Root* root = table.Root();
  BOOL created = FALSE;
  // The whole table path is passed, but the group is what comes back. Its table is made in the
  // same call and is read from the group's list below.
  Group* group = root->FindOrCreateGroup("//OPS/NOR/TIM/R/KSAW", created);
  ASSERT_NE(group, nullptr);
  EXPECT_TRUE(created);
  EXPECT_EQ(group->GetGroupIndex(), 0);
  EXPECT_EQ(group->GetGroupPath(), "//OPS/NOR/TIM/R");
  EXPECT_EQ(group->GetDescription(), "Rektangulært virke");
  auto* holder = static_cast<Holder*>(group->GetTables()->GetRecordAt(0));
  ASSERT_TRUE(holder->IsKindOf(RUNTIME_CLASS(C_Rekt_Tre_TabellHolder)));
  EXPECT_EQ(holder->GetTableIndex(), 0);
  EXPECT_EQ(holder->GetTablePath(), "//OPS/NOR/TIM/R/KSAW");
  EXPECT_EQ(holder->GetDescription(), "Tverrsnitt av skurlast");
  EXPECT_TRUE(holder->GetProfilList()->IsKindOf(RUNTIME_CLASS(C_Rekt_Tre_Tabell)));

  // Again: the same group and table.
  EXPECT_EQ(root->FindOrCreateGroup("//OPS/NOR/TIM/R/KSAW", created), group);
  EXPECT_FALSE(created);
  CProLibProfilTabell* list = root->FindTableListByPath("//OPS/NOR/TIM/R/GLUEM");
  ASSERT_NE(list, nullptr);
  // The table index identifies the kind of table by its name and is not its position: GLUEM is
  // second in the group, at position 1, yet has index 7. FindTableList below searches by this
  // index.
  EXPECT_EQ(list->GetTableIndex(), 7);
  EXPECT_EQ(list->GetGroupIndex(), 0);
  EXPECT_EQ(list->GetHolder()->GetDescription(), "Limtre fra Moelven");
  EXPECT_EQ(Paths(root),
            (std::vector<std::string>{"//OPS/NOR/TIM/R", "//OPS/NOR/TIM/R/KSAW", "//OPS/NOR/TIM/R/GLUEM"}));
  EXPECT_EQ(root->FindTableList(7), list);
  EXPECT_EQ(root->GetFirstTableList(0), holder->GetProfilList());
  EXPECT_EQ(root->GetFirstProfil(0), nullptr) << "the tables are empty";

  // A group of user sections holds tables without profiles.
  CProLibProfilTabell* other = root->FindTableListByPath("//OPS/NOR/TIM/X/MINE");
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->GetGroupIndex(), 1);
  // The group decides the class of the holder. Outside the rectangular group it is not the
  // rectangular one, and its list answers AddTail with null and stays empty.
  EXPECT_FALSE(other->GetHolder()->IsKindOf(RUNTIME_CLASS(C_Rekt_Tre_TabellHolder)));
  EXPECT_EQ(other->AddTail(nullptr, 0, nullptr), nullptr);
  EXPECT_EQ(other->GetRecordCount(), 0);
}

TEST_F(LibraryTest, PrefixesRaiseOrFollowTheDocumentsKind) {
  CTableTestDocument table;
  Root* root = table.Root();
  // A table must exist before the prefix is raised, otherwise the test could not show that older
  // paths are rewritten too.
  root->FindTableListByPath("//OPS/NOR/TIM/R/KSAW");
  // A lower prefix is filed under the document's.
  CProLibProfilTabell* standard = root->FindTableListByPath("//STD/NOR/TIM/R/GLUE");
  ASSERT_NE(standard, nullptr);
  EXPECT_EQ(standard->GetTablePath(), "//OPS/NOR/TIM/R/GLUE");
  EXPECT_EQ(root->GetTableKind(), kTableKindUser);
  // A higher one raises every path and the kind.
  CProLibProfilTabell* edited = root->FindTableListByPath("//EDI/NOR/TIM/R/KPLANE");
  ASSERT_NE(edited, nullptr);
  EXPECT_EQ(root->GetTableKind(), kTableKindEdited);
  EXPECT_EQ(Paths(root), (std::vector<std::string>{"//EDI/NOR/TIM/R", "//EDI/NOR/TIM/R/KSAW",
                                                   "//EDI/NOR/TIM/R/GLUE", "//EDI/NOR/TIM/R/KPLANE"}));
  // The lower prefix is brought up to the document's before the search. Getting the same pointer
  // also proves that raising rewrote the existing record and did not replace it, so pointers held
  // by callers stay valid.
  EXPECT_EQ(root->FindTableListByPath("//OPS/NOR/TIM/R/GLUE"), standard) << "found under the raised prefix";

  // A table whose kind is not yet known keeps unprefixed paths as they are,
  // and takes the kind of the first prefixed one.
  CTableTestDocument unknown(FALSE);
  EXPECT_EQ(unknown.Root()->GetTableKind(), kTableKindUnknown);
  EXPECT_FALSE(unknown.Root()->IsModifiable());
  ASSERT_NE(unknown.Root()->FindTableListByPath("/TIM/R/KSAW"), nullptr);
  EXPECT_EQ(unknown.Root()->GetTableKind(), kTableKindUnknown);
  ASSERT_NE(unknown.Root()->FindTableListByPath("//STD/NOR/TIM/R/KSAWJ"), nullptr);
  EXPECT_EQ(unknown.Root()->GetTableKind(), kTableKindStandard);
}

TEST_F(LibraryTest, RetiredAndUnknownPaths) {
  CTableTestDocument table;
  Root* root = table.Root();
  // Preset to TRUE so that the FALSE below shows the flag is written even when the lookup returns
  // null.
  BOOL created = TRUE;
  EXPECT_EQ(root->FindOrCreateGroup("//OPS/NOR/TIM/RH/LR708-00", created), nullptr);
  EXPECT_FALSE(created);
  EXPECT_EQ(root->GetGroups()->GetRecordCount(), 0) << "a retired group is never made";
  // A retired table of a known group: the group is made, the table is not.
  EXPECT_EQ(root->FindTableListByPath("//OPS/NOR/TIM/R/FANER"), nullptr);
  EXPECT_EQ(Paths(root), (std::vector<std::string>{"//OPS/NOR/TIM/R"}));

  // KSAWX begins with the known name KSAW but must not be taken for it. The table is still made,
  // with index -1, and in a user document it is described as the user's own timber.
  CProLibProfilTabell* unknown = root->FindTableListByPath("//OPS/NOR/TIM/R/KSAWX");
  ASSERT_NE(unknown, nullptr);
  EXPECT_EQ(unknown->GetTableIndex(), -1);
  EXPECT_EQ(unknown->GetHolder()->GetDescription(), "Egendefinert konstruksjonsvirke");
  // The number after EGENL plays no part in recognising the table: EGENL12 gets index 6, just as
  // EGENL2 does when CreateTable makes it.
  CProLibProfilTabell* numbered = root->FindTableListByPath("//OPS/NOR/TIM/R/EGENL12");
  EXPECT_EQ(numbered->GetTableIndex(), 6);
  EXPECT_EQ(numbered->GetHolder()->GetDescription(), "Egendefinert limtre");
  // An unknown group differs from a retired one: it is created, with index -1, so its tables are
  // not lost, whereas the retired path above gives null.
  Group* strange = root->FindOrCreateGroup("//OPS/NOR/TIM/Q/T", created);
  ASSERT_NE(strange, nullptr);
  EXPECT_EQ(strange->GetGroupIndex(), -1);
  EXPECT_EQ(strange->GetDescription(), "Ukjent tverrsnittstabell");

  CTableTestDocument standard(FALSE);
  standard.SetKind(kTableKindStandard);
  // The same unknown name as above gets another description here, because the text depends on the
  // document's kind as well as on the path.
  CProLibProfilTabell* other = standard.Root()->FindTableListByPath("//STD/NOR/TIM/R/KSAWX");
  EXPECT_EQ(other->GetHolder()->GetDescription(), "Ukjent tverrsnittstabell");
}

TEST_F(LibraryTest, UserTablesAreCreatedAndRenamedWithTheirNumber) {
  CTableTestDocument table;
  auto* root = table.Root();
  // Numbered: the one table with the number 0, made once.
  CProLibProfilTabell* first = root->CreateTable(0, CTreProfilKjoringRec::kUserSawnTable, TRUE);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetTablePath(), "//OPS/NOR/TIM/R/EGENK0");
  EXPECT_EQ(first->GetTableIndex(), 5);
  EXPECT_EQ(root->CreateTable(0, CTreProfilKjoringRec::kUserSawnTable, TRUE), first);

  // Not numbered: a new table each time, renamed after its creation with its
  // position in the group.
  CProLibProfilTabell* second = root->CreateTable(0, CTreProfilKjoringRec::kUserSawnTable, FALSE);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(second->GetTablePath(), "//OPS/NOR/TIM/R/EGENK1");
  // The number is the position among all the group's tables, not a count per kind. EGENK0 and
  // EGENK1 fill positions 0 and 1, so the first glulam table becomes EGENL2.
  CProLibProfilTabell* glulam = root->CreateTable(0, CTreProfilKjoringRec::kUserGlulamTable, FALSE);
  EXPECT_EQ(glulam->GetTablePath(), "//OPS/NOR/TIM/R/EGENL2");
  EXPECT_EQ(glulam->GetTableIndex(), 6);
  // A renamed table is found under its new path.
  EXPECT_EQ(root->FindTableListByPath("//OPS/NOR/TIM/R/EGENK1"), second);
  // A standard table of the index, under the document's prefix.
  CProLibProfilTabell* planed = root->CreateTable(0, 2, FALSE);
  EXPECT_EQ(planed->GetTablePath(), "//OPS/NOR/TIM/R/KPLANE");
  // Table index 9 and group index 4 have nothing to create. The second call uses a table kind that
  // worked above, so the group alone is the reason for its null.
  EXPECT_EQ(root->CreateTable(0, 9, FALSE), nullptr);
  EXPECT_EQ(root->CreateTable(4, CTreProfilKjoringRec::kUserSawnTable, FALSE), nullptr);
}

TEST_F(LibraryTest, AFirstUnnumberedUserTableTakesNumberZeroAndNeverATakenPath) {
  CTableTestDocument table;
  auto* root = table.Root();
  CProLibProfilTabell* first = root->CreateTable(0, CTreProfilKjoringRec::kUserSawnTable, FALSE);
  EXPECT_EQ(first->GetTablePath(), "//OPS/NOR/TIM/R/EGENK0");

  CTableTestDocument other;
  // This table sits at position 0 but carries number 1. The next one gets position 1, finds EGENK1
  // taken and moves up to 2; the free number 0 is not used.
  ASSERT_NE(other.Root()->FindTableListByPath("//OPS/NOR/TIM/R/EGENK1"), nullptr);
  CProLibProfilTabell* made = other.Root()->CreateTable(0, CTreProfilKjoringRec::kUserSawnTable, FALSE);
  EXPECT_EQ(made->GetTablePath(), "//OPS/NOR/TIM/R/EGENK2") << "number 1 (its position) is taken";
  EXPECT_EQ(Paths(other.Root()), (std::vector<std::string>{"//OPS/NOR/TIM/R", "//OPS/NOR/TIM/R/EGENK1",
                                                           "//OPS/NOR/TIM/R/EGENK2"}));
}

TEST_F(LibraryTest, PermissionsAndTheEditingSwitch) {
  CTableTestDocument table(FALSE);
  table.SetKind(kTableKindStandard);
  auto* root = table.Root();
  C_Rekt_Tre_Profil* profile = table.AddProfil("//STD/NOR/TIM/R/KSAW", "48x98", 0.098f, 0.048f);
  ASSERT_NE(profile, nullptr);
  EXPECT_FALSE(root->IsModifiable());
  EXPECT_FALSE(profile->IsTableModifiable());
  // Copying changes nothing in the table and stays allowed. Cut and paste are refused at the
  // profile, its table and the root alike, as they follow the document's kind.
  EXPECT_TRUE(profile->CanCopyForLink(nullptr));
  EXPECT_FALSE(profile->CanCutForLink(nullptr));
  EXPECT_FALSE(profile->CanPasteForLink(nullptr));
  EXPECT_FALSE(root->CanPasteForLink(nullptr));
  EXPECT_FALSE(profile->GetTable()->CanCutForLink(nullptr));

  // Switching on asks first; Cancel changes nothing.
  m_sink.m_answers = {IDCANCEL};
  root->SetEditingAllowed(TRUE);
  ASSERT_EQ(m_sink.m_texts.size(), 1u);
  // Finding the text at position 0 with rfind is a test of how the message begins; what follows is
  // left open.
  EXPECT_EQ(m_sink.m_texts[0].rfind("Du velger å endre data i din tverrsnittsltabell.\nMIRD", 0), 0u);
  EXPECT_EQ(root->GetTableKind(), kTableKindStandard);
  EXPECT_FALSE(root->IsEditingAllowed());
  // OK makes it an edited standard table.
  m_sink.m_answers = {IDOK};
  root->SetEditingAllowed(TRUE);
  EXPECT_EQ(root->GetTableKind(), kTableKindEdited);
  EXPECT_TRUE(root->IsEditingAllowed());
  EXPECT_TRUE(root->IsModifiable());
  // The profile was made while the table was still locked. Its permission changes without the
  // record being touched, so it is looked up when asked for and not stored at creation.
  EXPECT_TRUE(profile->CanCutForLink(nullptr));
  EXPECT_TRUE(root->CanPasteForLink(nullptr));
  // Off again: the kind stays 2 and the table stays modifiable.
  root->SetEditingAllowed(FALSE);
  EXPECT_FALSE(root->IsEditingAllowed());
  EXPECT_EQ(root->GetTableKind(), kTableKindEdited);
  EXPECT_TRUE(root->IsModifiable());
  // On again without a question.
  m_sink.m_texts.clear();
  root->SetEditingAllowed(TRUE);
  EXPECT_TRUE(m_sink.m_texts.empty());
  EXPECT_TRUE(root->IsEditingAllowed());
  // A table's calculation state: every profile is valid.
  EXPECT_TRUE(root->GetViewCalcFlags(nullptr));
}

TEST_F(LibraryTest, ProfilesAreFoundByNameAndValues) {
  CTableTestDocument table;
  C_Rekt_Tre_Profil* a = table.AddProfil("//OPS/NOR/TIM/R/KSAW", "Bjelke", 0.198f, 0.048f);
  // Same name and width as the first, but 25 mm higher: a search by name has to go on past the
  // first hit, and a search by values has to tell the two apart.
  C_Rekt_Tre_Profil* b = table.AddProfil("//OPS/NOR/TIM/R/KSAW", "Bjelke", 0.223f, 0.048f);
  C_Rekt_Tre_Profil* c = table.AddProfil("//OPS/NOR/TIM/R/GLUE", "Limtre", 0.315f, 0.090f);
  CProLibProfilTabell* list = a->GetTable();
  // A null position starts the search at the head. Each call moves it past the profile it
  // returned, so repeated calls walk through the equal names and end with null.
  POSITION position = nullptr;
  EXPECT_EQ(list->FindProfilByName("Bjelke", position), a);
  EXPECT_EQ(list->FindProfilByName("Bjelke", position), b);
  EXPECT_EQ(list->FindProfilByName("Bjelke", position), nullptr);

  // The copy belongs to no table. FindProfil therefore has to match by values, and it searches all
  // the tables: b lies in the first and c in the second.
  C_Rekt_Tre_Profil copy;
  copy.CopyValuesFrom(b);
  EXPECT_TRUE(copy.IsEqualProfil(b));
  EXPECT_FALSE(copy.IsEqualProfil(a));
  EXPECT_EQ(table.Root()->FindProfil(&copy), b);
  copy.CopyValuesFrom(c);
  EXPECT_EQ(table.Root()->FindProfil(&copy), c);
  // A change of 1 mm, from 0.315 to 0.316, is enough to make it another section.
  copy.SetFloat(0.316f, C_Rekt_Tre_Profil::kColHeight);
  EXPECT_EQ(table.Root()->FindProfil(&copy), nullptr) << "one value differs";
  EXPECT_EQ(table.Root()->GetFirstProfil(0), a);
  EXPECT_EQ(a->GetTableIndex(), 0);
  EXPECT_EQ(c->GetTablePath(), "//OPS/NOR/TIM/R/GLUE");
}

TEST_F(LibraryTest, ProfilesFiledFromAsciiLines) {
  CTableTestDocument table;
  CProLibProfilTabell* list = table.Root()->FindTableListByPath("//OPS/NOR/TIM/R/KSAW");
  // The values are separated by semicolons and may have tabs before them. Height and width come
  // first, in metres.
  EXPECT_TRUE(list->SetProfilFromAscii("48x198", "Skur", "0.198;\t0.048;\t0.4920;\t9.504e-03", 12));
  ASSERT_EQ(list->GetRecordCount(), 1);
  auto* profile = static_cast<C_Rekt_Tre_Profil*>(list->GetRecordAt(0));
  EXPECT_EQ(profile->GetName(), "48x198");
  EXPECT_EQ(profile->GetString(CProLibProfil::kColSecondName), "Skur");
  EXPECT_EQ(profile->GetInt(CProLibProfil::kColNumber), 12);
  EXPECT_EQ(profile->GetHeight(), 0.198f);
  EXPECT_EQ(profile->GetWidth(), 0.048f);
  EXPECT_NEAR(profile->GetArea(), 0.198 * 0.048, 1e-9) << "the constants are recomputed";

  // The same name again updates the profile in place.
  EXPECT_TRUE(list->SetProfilFromAscii("48x198", "Skur", "0.2", 12));
  EXPECT_EQ(list->GetRecordCount(), 1);
  EXPECT_EQ(profile->GetHeight(), 0.2f);
  EXPECT_EQ(profile->GetWidth(), 0.048f) << "a missing value is left";

  // A line that leaves no section is refused: nothing is added or changed.
  EXPECT_FALSE(list->SetProfilFromAscii("0x0", "", "", 0));
  // "abc" gives no height, so the width of 0.1 alone makes no section.
  EXPECT_FALSE(list->SetProfilFromAscii("Tull", "", "abc;0.1", 0));
  EXPECT_EQ(list->GetRecordCount(), 1);
  // Here the name exists already, so a refusal must also protect the stored profile: the zero
  // height is rejected and 0.2 stays.
  EXPECT_FALSE(list->SetProfilFromAscii("48x198", "Skur", "0;0.048", 12));
  EXPECT_EQ(profile->GetHeight(), 0.2f);
}

TEST_F(LibraryTest, AProfileReadFromAClipboardRowIsTheSameSection) {
  CTableTestDocument source;
  C_Rekt_Tre_Profil* profile = source.AddProfil("//OPS/NOR/TIM/R/KSAW", "73x223", 0.223f, 0.073f);
  CMemFile file;
  {
    // The archive has its own scope and is closed before the file's data is read, because a
    // CArchive buffers what is stored and the last bytes might otherwise be missing.
    CArchive ar(&file, CArchive::store);
    CTreProfilInfo_REKT info;
    // The profile must be bound before WriteRecords, which has no other source for the record it
    // writes.
    info.BindProfil(source.Root(), profile);
    info.WriteRecords(ar);
    ar.Close();
  }
  CTableTestDocument target;
  // Another document and another table than the source's, so equality must come from the values in
  // the stream and not from where the profile is filed.
  CProLibProfilTabell* list = target.Root()->FindTableListByPath("//OPS/NOR/TIM/R/EGENK0");
  // A second file over the same bytes starts reading at the beginning, so the written one need not
  // be rewound.
  CMemFile input(file.Data().data(), file.Data().size());
  {
    CArchive ar(&input, CArchive::load);
    // The list adds the profile it reads by itself, which is why the result is fetched from the
    // list afterwards.
    list->ReadProfilFromArchive(ar);
  }
  ASSERT_EQ(list->GetRecordCount(), 1);
  auto* read = static_cast<C_Rekt_Tre_Profil*>(list->GetRecordAt(0));
  EXPECT_TRUE(read->IsEqualProfil(profile));
  EXPECT_EQ(read->GetName(), "73x223");
}

}  // namespace
