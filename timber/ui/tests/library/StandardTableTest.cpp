// The standard table that ships with the programs: the reviewed ASCII table
// holds the sawn, planed and glulam sizes it promises, each row's constants
// are those of its rectangle, sizing can move down every table row by row,
// and the built table file opens as a standard table that may not be
// changed, made again byte for byte by every build.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/data/VnAppContext.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/profiles/TreProfilKjoringRec.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"
#include "timber/tests/TimberTestSupport.h"
#include "timber/ui/ProLibStandardTable.h"
#include "timber/ui/VnProLibProfilDoc.h"
#include "timber/ui/VnProfilMDTemplate.h"

namespace {

namespace fs = std::filesystem;

// A timber program: it opens the table module's documents as its own.
class CTimberProgram : public CVnAppContext {
 public:
  CTimberProgram() {
    SetModuleNumber(14);
    SetUserInitials("ABC");
    InstallAppContext(this);
  }
  ~CTimberProgram() override { ReleaseAppContext(this); }
  BOOL IsOwnModule(int module) const override {
    return module == 14 || module == CVnProLibProfilDoc::kModule;
  }
};

// The sizes the table promises, in millimetres: every width with every
// depth; sawn and planed timber only with depths not below the width (a
// board laid flat is the same size turned), glulam with all of them.
std::set<std::pair<int, int>> Sizes(const std::vector<int>& widths, int firstDepth, int step, int lastDepth,
                                    bool depthAtLeastWidth) {
  std::set<std::pair<int, int>> sizes;
  for (int b : widths)
    for (int h = firstDepth; h <= lastDepth; h += step)
      if (h >= b || !depthAtLeastWidth) sizes.emplace(b, h);
  return sizes;
}

class StandardTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = fs::temp_directory_path() / ("qv_standardtable_" + std::to_string(::getpid()));
    fs::create_directories(m_dir);
    // The programs' default page settings, as the build has them.
    setenv("XDG_CONFIG_HOME", m_dir.c_str(), 1);
    // Opened as the programs open it, through the tables' template (here one
    // without windows).
    m_document = dynamic_cast<CVnProLibProfilDoc*>(m_template.OpenDocumentFile(QV_STANDARD_TABLE));
    ASSERT_NE(m_document, nullptr);
  }
  void TearDown() override { fs::remove_all(m_dir); }

  CProLibProfilTabell* Table(const char* path) {
    return m_document->GetTableRoot()->FindTableListByPath(std::string("//STD/NOR") + path);
  }

  fs::path m_dir;
  CAnsweringSink m_sink;
  CTimberProgram m_program;
  CVnProfilMDTemplate m_template{123, RUNTIME_CLASS(CVnProLibProfilDoc), nullptr, nullptr};
  CVnProLibProfilDoc* m_document = nullptr;
};

TEST_F(StandardTableTest, OpensAsAStandardTableThatMayNotChange) {
  EXPECT_TRUE(m_sink.m_texts.empty()) << "neither older nor newer than the program";
  CProLibProfilKjoringRec* root = m_document->GetTableRoot();
  EXPECT_EQ(root->GetTableKind(), 0);
  EXPECT_FALSE(root->IsModifiable());
  EXPECT_FALSE(root->IsEditingAllowed());
  EXPECT_EQ(m_document->GetModule(), CVnProLibProfilDoc::kModule);
  EXPECT_EQ(m_document->GetFormatVersion(), 622);
  EXPECT_EQ(m_document->GetSavedBy(), "STD");
}

TEST_F(StandardTableTest, HoldsTheUsualSawnPlanedAndGlulamSizes) {
  struct Case {
    const char* path;
    int index;
    std::set<std::pair<int, int>> sizes;
  };
  const std::vector<Case> cases = {
      {"/TIM/R/KSAW", 0, Sizes({36, 48, 73, 98}, 48, 25, 248, true)},
      {"/TIM/R/KPLANE", 2, Sizes({36, 48, 73, 98}, 48, 25, 248, true)},
      {"/TIM/R/GLUE", 3, Sizes({90, 115, 140, 165, 190, 215}, 180, 45, 1035, false)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    CProLibProfilTabell* table = Table(c.path);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetTableIndex(), c.index);
    std::set<std::pair<int, int>> found;
    for (int i = 0; i < table->GetRecordCount(); ++i) {
      auto* p = static_cast<C_Rekt_Tre_Profil*>(table->GetRecordAt(i));
      const int b = static_cast<int>(std::lround(p->GetWidth() * 1000.0f));
      const int h = static_cast<int>(std::lround(p->GetHeight() * 1000.0f));
      EXPECT_EQ(p->GetName(), std::to_string(b) + "x" + std::to_string(h)) << "named width x height";
      EXPECT_TRUE(found.emplace(b, h).second) << "each size once";
    }
    EXPECT_EQ(found, c.sizes);
  }
  // The three tables are all of the table.
  CVnRecordList* groups = m_document->GetTableRoot()->GetGroups();
  ASSERT_EQ(groups->GetRecordCount(), 1);
}

TEST_F(StandardTableTest, EveryRowHasTheConstantsOfItsRectangle) {
  for (const char* path : {"/TIM/R/KSAW", "/TIM/R/KPLANE", "/TIM/R/GLUE"}) {
    CProLibProfilTabell* table = Table(path);
    ASSERT_NE(table, nullptr);
    for (int i = 0; i < table->GetRecordCount(); ++i) {
      auto* p = static_cast<C_Rekt_Tre_Profil*>(table->GetRecordAt(i));
      SCOPED_TRACE(p->GetName());
      // The dimensions from the name, in metres.
      const std::string& name = p->GetName();
      const double b = std::atof(name.substr(0, name.find('x')).c_str()) / 1000.0;
      const double h = std::atof(name.substr(name.find('x') + 1).c_str()) / 1000.0;
      auto near = [](double actual, double expected) {
        return std::abs(actual - expected) <= 1e-5 * expected;
      };
      EXPECT_TRUE(near(p->GetFloat(C_Rekt_Tre_Profil::kColArea), b * h));
      EXPECT_TRUE(near(p->GetFloat(C_Rekt_Tre_Profil::kColIy), b * h * h * h / 12.0));
      EXPECT_TRUE(near(p->GetFloat(C_Rekt_Tre_Profil::kColIz), h * b * b * b / 12.0));
      EXPECT_TRUE(near(p->GetFloat(C_Rekt_Tre_Profil::kColWy), b * h * h / 6.0));
      EXPECT_TRUE(near(p->GetFloat(C_Rekt_Tre_Profil::kColWz), h * b * b / 6.0));
      EXPECT_TRUE(near(p->GetFloat(C_Rekt_Tre_Profil::kColSurface), 2.0 * (b + h)));
    }
  }
}

TEST_F(StandardTableTest, WyNeverFallsFromOneRowToTheNext) {
  for (const char* path : {"/TIM/R/KSAW", "/TIM/R/KPLANE", "/TIM/R/GLUE"}) {
    SCOPED_TRACE(path);
    CProLibProfilTabell* table = Table(path);
    ASSERT_NE(table, nullptr);
    for (int i = 1; i < table->GetRecordCount(); ++i) {
      auto* before = static_cast<C_Rekt_Tre_Profil*>(table->GetRecordAt(i - 1));
      auto* after = static_cast<C_Rekt_Tre_Profil*>(table->GetRecordAt(i));
      EXPECT_LE(before->GetFloat(C_Rekt_Tre_Profil::kColWy), after->GetFloat(C_Rekt_Tre_Profil::kColWy))
          << before->GetName() << " before " << after->GetName();
    }
  }
}

TEST_F(StandardTableTest, EveryBuildGivesTheSameBytes) {
  std::vector<BYTE> first;
  std::vector<BYTE> second;
  std::string error;
  ASSERT_TRUE(CProLibStandardTable::Build(QV_STANDARD_TABLE_SOURCE, first, error)) << error;
  ASSERT_TRUE(CProLibStandardTable::Build(QV_STANDARD_TABLE_SOURCE, second, error)) << error;
  EXPECT_EQ(first, second);
  // The build's table was made by another run, at another time.
  std::ifstream in(QV_STANDARD_TABLE, std::ios::binary);
  const std::vector<BYTE> built((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(first, built);
  EXPECT_TRUE(m_sink.m_texts.empty());
}

TEST_F(StandardTableTest, ATableThatIsNoStandardTableIsNotBuilt) {
  const fs::path user = m_dir / "user.sd";
  std::ofstream(user, std::ios::binary)
      << "//OPS/NOR/TIM/R/KSAW;   0;\t'48x98';\t\t'';\t'';\t'';\t 0;\t0.098;\t0.048\r\n";
  std::vector<BYTE> bytes;
  std::string error;
  EXPECT_FALSE(CProLibStandardTable::Build(user.string(), bytes, error));
  EXPECT_TRUE(bytes.empty());
  EXPECT_FALSE(error.empty());

  const fs::path broken = m_dir / "broken.sd";
  std::ofstream(broken, std::ios::binary)
      << "//STD/NOR/TIM/R/KSAW;   0;\t'48x98';\t\t'';\t'';\t'';\t 0;\tx;\t0.048\r\n";
  EXPECT_FALSE(CProLibStandardTable::Build(broken.string(), bytes, error));
  EXPECT_NE(error.find('1'), std::string::npos) << "names the line: " << error;
  EXPECT_TRUE(m_sink.m_texts.empty()) << "the build's messages are its own";
}

TEST(StandardTableStamps, TheHeaderTimesAreReplacedInPlace) {
  // Key, magic line (3 bytes), module, code, language, created, "AB", saved,
  // "AB", contents.
  std::vector<BYTE> bytes = {1, 2, 3, 4, 3, 'a', 'b', 'c', 0,   0, 0, 0, 0, 0, 0,   0,   0, 0,
                             0, 0, 9, 9, 9, 9,   2,   'A', 'B', 8, 8, 8, 8, 2, 'A', 'B', 0};
  ASSERT_TRUE(CProLibStandardTable::StampHeaderTimes(bytes, 0x01020304));
  const std::vector<BYTE> created(bytes.begin() + 20, bytes.begin() + 24);
  const std::vector<BYTE> saved(bytes.begin() + 27, bytes.begin() + 31);
  EXPECT_EQ(created, (std::vector<BYTE>{4, 3, 2, 1}));
  EXPECT_EQ(saved, (std::vector<BYTE>{4, 3, 2, 1}));
  std::vector<BYTE> cut(bytes.begin(), bytes.begin() + 28);
  EXPECT_FALSE(CProLibStandardTable::StampHeaderTimes(cut, 7)) << "a header cut short";
}

}  // namespace
