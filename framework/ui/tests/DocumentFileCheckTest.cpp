// Opening a file through the application: its header is read first, and only
// a document of this program (module 15, design code NS) opens. A file that
// is no document of the family is refused with the document layer's message;
// a document of another module or design code asks whether to start the
// program that fits it; a header that names no program of the family is
// damaged and refused with the file message; each names the file; nothing
// opens in any case.

#include <cstdint>
#include <fstream>
#include <iterator>

#include "framework/ui/tests/ShellTestSupport.h"
#include "platform/gui/DocTemplate.h"

namespace {

// Header offsets of a document file (32-bit form).
constexpr size_t kMagicOffset = 5;
constexpr size_t kModuleOffset = 32;
constexpr size_t kDesignCodeOffset = 36;

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

void PatchInt32(const std::string& path, size_t offset, std::int32_t value) {
  std::string bytes = ReadBytes(path);
  ASSERT_GE(bytes.size(), offset + 4);
  for (int i = 0; i < 4; ++i)
    bytes[offset + i] = static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF);
  WriteBytes(path, bytes);
}

class DocumentFileCheckTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    m_app = std::make_unique<CShellTestApp>();
    ASSERT_TRUE(m_app->InitInstance()) << (m_app->messages.empty() ? "" : m_app->messages[0]);
    ASSERT_EQ(OpenCount(), 0);
  }
  void TearDown() override {
    if (m_app) EndProgram(*m_app);
    m_app.reset();
    ShellTest::TearDown();
  }
  int OpenCount() const { return m_app->GetFirstDocTemplate()->GetDocumentCount(); }

  std::unique_ptr<CShellTestApp> m_app;
};

}  // namespace

TEST_F(DocumentFileCheckTest, OnlyADocumentOfThisProgramOpens) {
  // A document of this program, and copies of it changed in one header field.
  const std::string own = MakeDocument("egen.vnf", "egen bjelke");
  const std::string otherModule = MakeDocument("tverrsnitt.vne", "tverrsnitt");
  PatchInt32(otherModule, kModuleOffset, 14);
  const std::string otherCode = MakeDocument("eurokode.vnf", "eurokode");
  PatchInt32(otherCode, kDesignCodeOffset, 2);
  // Headers that name no program of the family: a module of none, a design
  // code of none.
  const std::string noModule = MakeDocument("ukjent-modul.vnf", "ukjent modul");
  PatchInt32(noModule, kModuleOffset, 77);
  const std::string noCode = MakeDocument("ukjent-norm.vnf", "ukjent norm");
  PatchInt32(noCode, kDesignCodeOffset, 9);
  const std::string foreignMagic = MakeDocument("fremmed.vnf", "fremmed");
  {
    std::string bytes = ReadBytes(foreignMagic);
    ASSERT_EQ(bytes.substr(kMagicOffset, 27), "<This is a Q-VINT document>");
    bytes[kMagicOffset + 1] = 't';  // "<this is ...": the case counts
    WriteBytes(foreignMagic, bytes);
  }
  // A text file long enough for a whole header to be read from it.
  const std::string text = Path("notat.vnf");
  {
    std::string prose;
    for (int i = 0; i < 40; ++i) prose += "Dette er et notat om bjelken, ikke et dokument.\n";
    WriteBytes(text, prose);
  }
  // Every refusal and question names the file, as the file message does.
  auto refused = [](const std::string& path, const std::string& cause) {
    return "Kan ikke åpne dokumentet.\n" + path + "\n" + cause;
  };
  const std::string pelmora =
      refused(otherModule, "Denne filen er generert av Pelmora. Vil du starte denne modulen?");
  const std::string eurocode =
      refused(otherCode, "Denne filen inneholder norm EU. Vil du starte aktuell modul?");
  ASSERT_EQ(LoadString(27368), "Dette er ikke en Q-VINT fil.");
  auto notFamily = [&](const std::string& path) { return refused(path, LoadString(27368)); };
  auto wrongForm = [&](const std::string& path) { return refused(path, "Ugyldig fil format."); };

  struct Case {
    const char* what;
    std::string path;
    std::vector<int> answers;
    std::vector<std::string> messages;
    std::vector<std::pair<int, std::string>> started;
  };
  const Case cases[] = {
      {"a document of the other program, No", otherModule, {IDNO}, {pelmora}, {}},
      {"a document of the other program, Yes", otherModule, {IDYES}, {pelmora}, {{14, otherModule}}},
      {"another design code, No", otherCode, {IDNO}, {eurocode}, {}},
      {"a module of no program", noModule, {IDYES}, {wrongForm(noModule)}, {}},
      {"a design code of none", noCode, {IDYES}, {wrongForm(noCode)}, {}},
      {"a header with another magic line", foreignMagic, {}, {notFamily(foreignMagic)}, {}},
      {"a text file", text, {}, {notFamily(text)}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m_app->messages.clear();
    m_app->startedModules.clear();
    m_app->answers = c.answers;
    EXPECT_EQ(m_app->OpenDocumentFile(c.path.c_str()), nullptr);
    EXPECT_EQ(m_app->messages, c.messages);
    EXPECT_EQ(m_app->startedModules, c.started);
    EXPECT_EQ(OpenCount(), 0) << "nothing opens";
  }

  // The header check of this program's document asks nothing and opens
  // nothing by itself; opening the file opens it.
  m_app->messages.clear();
  EXPECT_TRUE(m_app->CheckDocumentFile(own));
  EXPECT_EQ(OpenCount(), 0);
  CDocument* opened = m_app->OpenDocumentFile(own.c_str());
  ASSERT_NE(opened, nullptr);
  EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
  EXPECT_TRUE(m_app->startedModules.empty());
  EXPECT_EQ(OpenCount(), 1);
  auto* doc = dynamic_cast<CShellTestDocument*>(opened);
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->Text(), "egen bjelke");
  EXPECT_EQ(doc->GetModule(), 15);
}

TEST_F(DocumentFileCheckTest, AFileThatCannotBeReadWholeIsReportedAndNotOpened) {
  const std::string own = MakeDocument("kort.vnf", "kort");
  const std::string shortened = Path("avkortet.vnf");
  WriteBytes(shortened, ReadBytes(own).substr(0, 40));  // ends inside the header
  const std::string empty = Path("tom.vnf");
  WriteBytes(empty, "");
  for (const std::string& path : {shortened, empty, Path("finnes-ikke.vnf")}) {
    SCOPED_TRACE(path);
    m_app->messages.clear();
    EXPECT_FALSE(m_app->CheckDocumentFile(path));
    EXPECT_EQ(m_app->OpenDocumentFile(path.c_str()), nullptr);
    ASSERT_EQ(m_app->messages.size(), 2u) << "one report for each attempt";
    EXPECT_EQ(m_app->messages[0].rfind(LoadString(61697), 0), 0u) << m_app->messages[0];
    EXPECT_EQ(OpenCount(), 0);
    EXPECT_TRUE(m_app->startedModules.empty());
  }
}
