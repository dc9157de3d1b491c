// Profile-table files: the ASCII form written exactly as the table files
// have it (comment blocks, fields, tabs, C-locale numbers with three
// exponent digits, CR LF, Windows-1252), read back into a new table named
// after the file with ".tpr", read into an open table, refused whole at an
// unreadable line; and the binary form (a document of module 72) saved,
// read and saved again byte for byte.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/data/VnAppContext.h"
#include "framework/data/VnRecordList.h"
#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"
#include "platform/base/StringTable.h"
#include "timber/library/ProLibAsciiLine.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/profiles/TreProfilKjoringRec.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"
#include "timber/tests/TimberTestSupport.h"
#include "timber/ui/VnProLibProfilDoc.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<BYTE>;

// A timber program's context: it opens the table module's documents as its
// own.
class CTableProgramContext : public CVnAppContext {
 public:
  // The context installs itself once the module number and initials are set, and the destructor
  // withdraws it, so it is in force for exactly as long as the object lives.
  CTableProgramContext() {
    SetModuleNumber(15);
    SetUserInitials("KVL");
    InstallAppContext(this);
  }
  ~CTableProgramContext() override { ReleaseAppContext(this); }
  // A table document carries module number 72 while the program's own is 15, so both have to be
  // accepted here.
  BOOL IsOwnModule(int module) const override {
    return module == 15 || module == CVnProLibProfilDoc::kModule;
  }
};

class TableFileTest : public ::testing::Test {
 protected:
  // The process id and the test name go into the directory name, so that test runs side by side do
  // not write into one another's files. The last argument 1 of setenv replaces a value that is
  // already set.
  void SetUp() override {
    m_dir = fs::temp_directory_path() / ("qv_tablefile_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The whole chain of directories is created because the name of a parameterised test contains
    // a slash ("Test/Case"), which makes this path more than one level deep.
    fs::create_directories(m_dir);
    setenv("XDG_CONFIG_HOME", m_dir.c_str(), 1);
    setenv("TZ", "UTC", 1);
  }
  void TearDown() override { fs::remove_all(m_dir); }

  // A profile in the table of the path.
  static C_Rekt_Tre_Profil* Add(CVnProLibProfilDoc& document, const std::string& path,
                                const std::string& name, const std::string& second, int number, float h,
                                float b) {
    CProLibProfilTabell* table = document.GetTableRoot()->FindTableListByPath(path);
    EXPECT_NE(table, nullptr) << path;
    auto* profile = static_cast<C_Rekt_Tre_Profil*>(table->GetAt(table->AddTail(nullptr, 0, nullptr)));
    profile->SetString(name, CProLibProfil::kColName);
    profile->SetString(second, CProLibProfil::kColSecondName);
    profile->SetInt(number, CProLibProfil::kColNumber);
    // The names give width before height and in millimetres, the fields take metres: "48x198" is
    // height 0.198 and width 0.048.
    profile->SetFloat(h, C_Rekt_Tre_Profil::kColHeight);
    profile->SetFloat(b, C_Rekt_Tre_Profil::kColWidth);
    // The constants follow from height and width, so they are computed after both are set.
    profile->ComputeConstants();
    return profile;
  }
  // A standard table of two tables of sawn timber and glulam.
  static void Fill(CVnProLibProfilDoc& document) {
    Add(document, "//STD/NOR/TIM/R/KSAW", "48x198", "Skur", 12, 0.198f, 0.048f);
    Add(document, "//STD/NOR/TIM/R/KSAW", "123456789012", "Tolv", 3, 0.223f, 0.048f);
    Add(document, "//STD/NOR/TIM/R/GLUE", "1234567890123", "O'Neil", -7, 0.27f, 0.14f);
  }
  // Binary mode hands back the bytes as they lie on disk, so CR LF and Windows-1252 letters can be
  // compared exactly.
  std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  // All profiles of a document, in order.
  static std::vector<CProLibProfil*> Profiles(CVnProLibProfilDoc& document) {
    std::vector<CProLibProfil*> profiles;
    // The two paths stand in the order Fill uses them, so the lists of two documents can be
    // compared index by index. A path without a table is passed over and shows up as a shorter
    // list.
    for (const char* path : {"//STD/NOR/TIM/R/KSAW", "//STD/NOR/TIM/R/GLUE"}) {
      CProLibProfilTabell* table = document.GetTableRoot()->FindTableListByPath(path);
      for (int i = 0; table && i < table->GetRecordCount(); ++i)
        profiles.push_back(static_cast<CProLibProfil*>(table->GetRecordAt(i)));
    }
    return profiles;
  }

  // Members are destroyed in reverse order: the context goes before the sink that collects the
  // message texts, and the documents local to a test are gone before both.
  fs::path m_dir;
  CAnsweringSink m_sink;
  CTableProgramContext m_context;
};

TEST_F(TableFileTest, TheAsciiFormIsWrittenAsTheTableFilesHaveIt) {
  CVnProLibProfilDoc document;
  Fill(document);
  const fs::path path = m_dir / "tabell.sd";
  ASSERT_TRUE(document.WriteAsciiFile(path.string()));
  EXPECT_FALSE(document.IsAsciiMode()) << "the flag is set for the one write";
  // Windows-1252: "æ" is one byte 0xE6.
  const std::string expected =
      "!     Dette er en automatisk generert profiltabell.\r\n"
      "!\r\n!     Rektangul\xE6rt virke\r\n!\r\n"
      "!\r\n!     Tverrsnitt av skurlast\r\n!\r\n"
      "//STD/NOR/TIM/R/KSAW;  12;\t'48x198';\t\t'Skur';\t'';\t'';\t 0;\t0.198;\t0.048;\t0.4920;\t9.504e-003;"
      "\t4.75;\t3.105e-005;\t1.825e-006;\t3.136e-004;\t7.603e-005\r\n"
      "//STD/NOR/TIM/R/KSAW;   3;\t'123456789012';\t\t'Tolv';\t'';\t'';\t 0;\t0.223;\t0.048;\t0.5420;"
      "\t1.070e-002;\t5.35;\t4.436e-005;\t2.055e-006;\t3.978e-004;\t8.563e-005\r\n"
      "!\r\n!     Standard tverrsnitt av limtre\r\n!\r\n"
      "//STD/NOR/TIM/R/GLUE;  -7;\t'1234567890123';\t'O'Neil';\t'';\t'';\t 0;\t0.270;\t0.140;\t0.8200;"
      "\t3.780e-002;\t18.90;\t2.296e-004;\t6.174e-005;\t1.701e-003;\t8.820e-004\r\n";
  // The last columns can be checked by hand for 0.198 x 0.048: circumference 2 * (0.198 + 0.048) =
  // 0.492, area 0.198 * 0.048 = 9.504e-3, then 0.048 * 0.198^3 / 12 = 3.105e-5 and 0.048 * 0.198^2
  // / 6 = 3.136e-4. The number field is padded with blanks to four places, and the quote in O'Neil
  // is written without an escape.
  EXPECT_EQ(Read(path), expected);
}

TEST_F(TableFileTest, AnAsciiTableReadBackIsTheSameTableNamedAfterItsFile) {
  CVnProLibProfilDoc written;
  Fill(written);
  const fs::path path = m_dir / "Standard.sd";
  ASSERT_TRUE(written.WriteAsciiFile(path.string()));

  CVnProLibProfilDoc read;
  // OnOpenDocument gets nothing but a path, so the text form has to be chosen before the call.
  read.SetAsciiMode(TRUE);
  ASSERT_TRUE(read.OnOpenDocument(path.c_str()));
  EXPECT_EQ(read.GetPathName(), (m_dir / "Standard.tpr").string());
  EXPECT_EQ(read.GetModule(), CVnProLibProfilDoc::kModule);
  EXPECT_EQ(read.GetTableRoot()->GetTableKind(), 0) << "the standard prefix fixes the kind";
  const std::vector<CProLibProfil*> before = Profiles(written);
  const std::vector<CProLibProfil*> after = Profiles(read);
  // The loop below indexes both lists by the size of the first, so unequal sizes must stop the
  // test here.
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_TRUE(after[i]->IsEqualProfil(before[i])) << before[i]->GetName();
    // The names are compared on their own as well, so the test does not rest on which fields
    // IsEqualProfil looks at.
    EXPECT_EQ(after[i]->GetName(), before[i]->GetName());
    EXPECT_EQ(after[i]->GetString(CProLibProfil::kColSecondName),
              before[i]->GetString(CProLibProfil::kColSecondName));
  }
  EXPECT_TRUE(m_sink.m_texts.empty());

  // Written again, the same text.
  const fs::path again = m_dir / "again.sd";
  ASSERT_TRUE(read.WriteAsciiFile(again.string()));
  // The text can come out the same because the measures in Fill have no more than the three
  // decimals that are written: 0.198 scans back to the float it was printed from.
  EXPECT_EQ(Read(again), Read(path));
}

TEST_F(TableFileTest, PathsWithoutPrefixLeaveTheKindUnknown) {
  const fs::path path = m_dir / "plain.txt";
  // Height and width are the only values on this line; the columns that can be computed from them
  // may be left out.
  Write(path, "/TIM/R/KSAW;   1;\t'48x198';\t\t'';\t'';\t'';\t 0;\t0.198;\t0.048\r\n");
  CVnProLibProfilDoc read;
  read.SetAsciiMode(TRUE);
  ASSERT_TRUE(read.OnOpenDocument(path.c_str()));
  EXPECT_EQ(read.GetPathName(), (m_dir / "plain.tpr").string());
  EXPECT_EQ(read.GetTableRoot()->GetTableKind(), -1);
  EXPECT_FALSE(read.GetTableRoot()->IsModifiable());
  CProLibProfilTabell* table = read.GetTableRoot()->FindTableListByPath("/TIM/R/KSAW");
  ASSERT_NE(table, nullptr);
  // The count is what shows that the line was filed, since FindTableListByPath gives Add a table
  // even in a document that is still empty.
  EXPECT_EQ(table->GetRecordCount(), 1);
}

TEST_F(TableFileTest, ReadingIntoAnOpenTableUpdatesByNameAndAppends) {
  CVnProLibProfilDoc document;
  // Height, width, number and second name all differ from those in the file, so an update of this
  // record can be told from a record left alone.
  C_Rekt_Tre_Profil* kept = Add(document, "//STD/NOR/TIM/R/KSAW", "48x198", "", 0, 0.2f, 0.05f);
  const fs::path path = m_dir / "lines.sd";
  // Two-digit exponents (as other runtimes write them) and LF line ends read
  // as well; blank lines are passed over.
  Write(
      path,
      "! a comment; with ;;; separators\n"
      "\n"
      "//STD/NOR/TIM/R/KSAW;  12;\t'48x198';\t\t'Skur';\t'';\t'';\t 0;\t0.198;\t0.048;\t0.4920;\t9.504e-03\n"
      "//STD/NOR/TIM/R/KSAW;0x10;\t'36x148';\t\t'';\t'';\t'';\t 0;\t1.48e-1;\t0.036\r\n");
  // The first line names a profile that is there already and replaces its values; the second has a
  // new name and is appended after it.
  ASSERT_TRUE(document.ReadAsciiFile(path.string()));
  EXPECT_TRUE(document.IsModified());
  CProLibProfilTabell* table = document.GetTableRoot()->FindTableListByPath("//STD/NOR/TIM/R/KSAW");
  ASSERT_EQ(table->GetRecordCount(), 2);
  EXPECT_EQ(table->GetRecordAt(0), kept) << "updated in place";
  EXPECT_EQ(kept->GetHeight(), 0.198f);
  EXPECT_EQ(kept->GetWidth(), 0.048f);
  EXPECT_EQ(kept->GetInt(CProLibProfil::kColNumber), 12);
  auto* added = static_cast<C_Rekt_Tre_Profil*>(table->GetRecordAt(1));
  EXPECT_EQ(added->GetName(), "36x148");
  // The number field is read with C prefixes, so "0x10" is 16.
  EXPECT_EQ(added->GetInt(CProLibProfil::kColNumber), 16);
  // The comparison is exact: "1.48e-1" has to scan to the same float as the literal 0.148f.
  EXPECT_EQ(added->GetHeight(), 0.148f);

  // The same file again adds nothing.
  ASSERT_TRUE(document.ReadAsciiFile(path.string()));
  EXPECT_EQ(table->GetRecordCount(), 2);
}

// Lines that refuse a file, with the number of the line named.
struct RefusedLine {
  // Becomes the last part of the test's name, so it must be unique in the list and hold only
  // letters, digits and underscores.
  const char* name;
  // The line without its line end, which the test appends.
  const char* line;
};

// TableFileTest is a plain fixture, so GetParam comes from the second base.
class RefusedTableLineTest : public TableFileTest, public ::testing::WithParamInterface<RefusedLine> {};

TEST_P(RefusedTableLineTest, TheWholeFileIsRefusedAtItsLine) {
  CVnProLibProfilDoc document;
  Add(document, "//STD/NOR/TIM/R/KSAW", "48x198", "", 0, 0.2f, 0.05f);
  // Cleared after the profile is added, so that the flag checked below can only come from the
  // refused read.
  document.SetModifiedFlag(FALSE);
  const fs::path path = m_dir / "bad.sd";
  Write(path, std::string("!\r\n"
                          "//STD/NOR/TIM/R/KSAW;   1;\t'48x223';\t\t'';\t'';\t'';\t 0;\t0.223;\t0.048\r\n"
                          "!\r\n") +
                  GetParam().line + "\r\n");
  EXPECT_FALSE(document.ReadAsciiFile(path.string()));
  ASSERT_EQ(m_sink.m_texts.size(), 1u);
  EXPECT_EQ(m_sink.m_texts[0], "Linje 4 i tverrsnittstabellen kan ikke leses. Ingenting er lest fra filen.");
  CProLibProfilTabell* table = document.GetTableRoot()->FindTableListByPath("//STD/NOR/TIM/R/KSAW");
  EXPECT_EQ(table->GetRecordCount(), 1) << "nothing of the file is filed";
  EXPECT_FALSE(document.IsModified());

  // A new table from the same file is not made either.
  CVnProLibProfilDoc fresh;
  fresh.SetAsciiMode(TRUE);
  EXPECT_FALSE(fresh.OnOpenDocument(path.c_str()));
  // The groups are counted directly because looking a table up by its path could itself bring the
  // table into being.
  EXPECT_EQ(fresh.GetTableRoot()->GetGroups()->GetRecordCount(), 0);
}

// The lines with fields depart from a readable one in a single point. "0.1x" shows that a number
// must fill its whole field, and "nan" is refused although the C library's own scanning accepts
// it.
const RefusedLine kRefusedLines[] = {
    {"LetterInAValue", "//STD/NOR/TIM/R/KSAW;   2;\t'x';\t\t'';\t'';\t'';\t 0;\t0.1x;\t0.048"},
    {"EmptyValue", "//STD/NOR/TIM/R/KSAW;   2;\t'x';\t\t'';\t'';\t'';\t 0;\t;\t0.048"},
    {"NoValues", "//STD/NOR/TIM/R/KSAW;   2;\t'x';\t\t'';\t'';\t'';\t 0"},
    {"BadNumberField", "//STD/NOR/TIM/R/KSAW;  zz;\t'x';\t\t'';\t'';\t'';\t 0;\t0.1;\t0.048"},
    {"NotANumberValue", "//STD/NOR/TIM/R/KSAW;   2;\t'x';\t\t'';\t'';\t'';\t 0;\tnan;\t0.048"},
    {"LineWithoutSeparators", "nonsense"},
};

INSTANTIATE_TEST_SUITE_P(Lines, RefusedTableLineTest, ::testing::ValuesIn(kRefusedLines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TableNumbers, NumbersAreWrittenInTheCLocaleWithThreeExponentDigits) {
  // Must stay alive through the calls below, as the point is that its settings make no difference
  // to them.
  CNorwegianNumbers norwegian;  // the country settings do not reach the file
  EXPECT_EQ(CProLibAsciiLine::FormatNumber(9.504e-3, "%.3e"), "9.504e-003");
  // 1234.5 lies exactly between 1.234e3 and 1.235e3 and goes to the even digit, hence 1.234.
  EXPECT_EQ(CProLibAsciiLine::FormatNumber(1234.5, "%.3e"), "1.234e+003");
  // An exponent that has three digits already gets no further zero.
  EXPECT_EQ(CProLibAsciiLine::FormatNumber(1e120, "%.3e"), "1.000e+120");
  EXPECT_EQ(CProLibAsciiLine::FormatNumber(12345.678, "%.2f"), "12345.68");
  EXPECT_EQ(CProLibAsciiLine::FormatNumber(0.198, "%.3f"), "0.198");
  float value = 0.0f;
  EXPECT_TRUE(CProLibAsciiLine::ScanNumber(" 9.504e-003 ", value));
  EXPECT_FLOAT_EQ(value, 9.504e-3f);
  EXPECT_TRUE(CProLibAsciiLine::ScanNumber("9.504e-03", value));
  EXPECT_FLOAT_EQ(value, 9.504e-3f);
  // The decimal comma is refused rather than read as 0 with something left over.
  EXPECT_FALSE(CProLibAsciiLine::ScanNumber("0,198", value));
  EXPECT_FALSE(CProLibAsciiLine::ScanNumber("1e39", value)) << "beyond a float";
  long number = 0;
  // A leading zero changes the base, which is why the field is padded with blanks: "0012" would
  // come back as 10.
  EXPECT_TRUE(CProLibAsciiLine::ScanInteger("  010", number));
  EXPECT_EQ(number, 8) << "a leading 0 is octal";
  // The value would fit a 64-bit long; it is refused because it is beyond 32 bits.
  EXPECT_FALSE(CProLibAsciiLine::ScanInteger("99999999999", number));
}

TEST_F(TableFileTest, TheBinaryFormIsADocumentOfModule72ReadAndWrittenByteForByte) {
  // Saves a document to memory and returns the bytes. The document is tied to the archive before
  // Serialize runs, and the archive is closed before Detach takes the bytes, so nothing still held
  // in the archive is lost.
  auto save = [](CVnProLibProfilDoc& document) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    SetArchiveDocument(ar, &document);
    document.Serialize(ar);
    ar.Close();
    return file.Detach();
  };
  CVnProLibProfilDoc document;
  ASSERT_TRUE(document.OnNewDocument());
  EXPECT_EQ(document.GetTableRoot()->GetTableKind(), 1) << "a new table is a user table";
  Add(document, "//OPS/NOR/TIM/R/KSAW", "48x198", "Skur", 12, 0.198f, 0.048f);
  Add(document, "//OPS/NOR/TIM/R/GLUE", "140x270", "", 0, 0.27f, 0.14f);
  const Bytes first = save(document);
  // The header names module 72 after the key and the magic line.
  std::int32_t module = 0;
  // The number starts at byte 4 + 28 = 32 and is copied out, since that place in a byte vector
  // need not be read through an integer pointer.
  std::memcpy(&module, first.data() + 4 + 28, 4);
  EXPECT_EQ(module, 72);

  CVnProLibProfilDoc read;
  {
    CMemFile file(first.data(), first.size());
    CArchive ar(&file, CArchive::load);
    SetArchiveDocument(ar, &read);
    read.Serialize(ar);
  }
  // Called by hand because the document is read through Serialize here and not opened from a path.
  read.GetKjoringRecord()->OnDocumentLoaded("");
  EXPECT_EQ(read.GetTableRoot()->GetTableKind(), 1);
  CProLibProfilTabell* table = read.GetTableRoot()->FindTableListByPath("//OPS/NOR/TIM/R/KSAW");
  ASSERT_EQ(table->GetRecordCount(), 1);
  EXPECT_EQ(static_cast<CProLibProfil*>(table->GetRecordAt(0))->GetName(), "48x198");

  Bytes second = save(read);
  // The save stamp (4 bytes after the creation stamp and initials) may
  // differ by a second; everything else is the same.
  const size_t stamp = 4 + 28 + 12 + 4 + 1 + document.GetCreatedBy().size();
  ASSERT_EQ(second.size(), first.size());
  Bytes a = first;
  // The same four bytes are zeroed in both byte strings, so whatever still differs is a real
  // difference.
  std::fill(a.begin() + static_cast<std::ptrdiff_t>(stamp),
            a.begin() + static_cast<std::ptrdiff_t>(stamp) + 4, 0);
  std::fill(second.begin() + static_cast<std::ptrdiff_t>(stamp),
            second.begin() + static_cast<std::ptrdiff_t>(stamp) + 4, 0);
  EXPECT_EQ(second, a);
}

TEST_F(TableFileTest, AStandardTableOfAnOlderFormatIsSaidToBeOlder) {
  CVnProLibProfilDoc document;
  Add(document, "//STD/NOR/TIM/R/KSAW", "48x198", "", 0, 0.198f, 0.048f);
  // 621 and 622 stand on either side of the limit: the first brings the message, the second none.
  document.SetFormatVersion(621);
  document.GetKjoringRecord()->OnDocumentLoaded("");
  ASSERT_EQ(m_sink.m_texts.size(), 1u);
  EXPECT_EQ(m_sink.m_texts[0], LoadString(22407));
  m_sink.m_texts.clear();
  document.SetFormatVersion(622);
  document.GetKjoringRecord()->OnDocumentLoaded("");
  EXPECT_TRUE(m_sink.m_texts.empty());
  // An edited standard table warns whatever its format.
  CVnProLibProfilDoc edited;
  Add(edited, "//EDI/NOR/TIM/R/KSAW", "48x198", "", 0, 0.198f, 0.048f);
  edited.GetKjoringRecord()->OnDocumentLoaded("");
  ASSERT_EQ(m_sink.m_texts.size(), 1u);
  EXPECT_EQ(m_sink.m_texts[0], LoadString(22404));
}

}  // namespace
