// VNPELM started by a new user with a document (a double click on a ".vne"
// file: the real executable with the file, settings never written): the
// document opens, and its section, which the standard table holds, is
// checked only once that table is open; nothing is asked. A document whose
// section no open table holds is still asked about, once the table is
// open.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "framework/ui/tests/ProgramRunSupport.h"
#include "framework/ui/tests/ProgramTestSupport.h"
#include "platform/base/StringTable.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/FileDialog.h"
#include "programs/VNPELM/app/MainFrame.h"
#include "programs/VNPELM/app/VnPelmoApp.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"

namespace {

namespace fs = std::filesystem;

constexpr char kStartProgram[] = "VNPELM";
using StartedPelmo = CRecordedProgram<CVnPelmoApp, CMainFrame>;
using StartWithDocumentTest = ProgramTest<kStartProgram>;

// A document VNPELM wrote: a computed cross-section 98x148 of the standard
// table (the program's fuzz seed).
const std::string kSeedDocument = QV_PROGRAMS_DIR "/VNPELM/fuzz/corpus/document/computed-cross-section.vne";

std::string StartReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The real program started in the folder with the document, on the
// offscreen platform, its error output (where every message box is echoed
// after "VNPELM: ") in a file; killed when the object goes.
class CStartedProgram {
 public:
  CStartedProgram(const std::string& document, const std::string& folder, const std::string& errors) {
    const std::string exe = FindProgramExecutable(kStartProgram);
    if (exe.empty()) return;
    const program_run_detail::ProgramCommand command(exe, {document}, false);
    m_pid = ::fork();
    if (m_pid == 0) {
      const int devNull = ::open("/dev/null", O_RDWR);
      const int err = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (devNull < 0 || err < 0 || ::chdir(folder.c_str()) != 0) ::_exit(126);
      ::dup2(devNull, 0);
      ::dup2(devNull, 1);
      ::dup2(err, 2);
      ::execve(exe.c_str(), command.argv.data(), command.envp.data());
      ::_exit(127);
    }
  }
  ~CStartedProgram() {
    if (m_pid <= 0) return;
    ::kill(m_pid, SIGKILL);
    int status = 0;
    ::waitpid(m_pid, &status, 0);
  }
  CStartedProgram(const CStartedProgram&) = delete;
  CStartedProgram& operator=(const CStartedProgram&) = delete;
  pid_t Pid() const { return m_pid; }

 private:
  pid_t m_pid = -1;
};

// Waits at most the time until the condition holds.
template <typename Condition>
bool WaitFor(Condition condition, std::chrono::milliseconds time) {
  const auto end = std::chrono::steady_clock::now() + time;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

}  // namespace

TEST_F(StartWithDocumentTest, TheRealProgramOpensANewUsersDocumentWithoutAQuestion) {
  const std::string path = Root() + "/p1.vne", errors = Root() + "/feil.txt";
  fs::copy_file(kSeedDocument, path);
  ASSERT_FALSE(fs::exists(SettingsDir())) << "no settings yet";
  CStartedProgram program(path, Root(), errors);
  ASSERT_GT(program.Pid(), 0);
  // The document is open when its lock is there (a sanitizer build on a
  // busy machine takes a while to start).
  ASSERT_TRUE(WaitFor([&] { return fs::exists(Root() + "/.~lock.p1.vne#"); }, std::chrono::seconds(40)))
      << StartReadAll(errors);
  // A question about its sections comes at once after the opening (it is
  // asked in the same step); the program is given time for it.
  const bool said =
      WaitFor([&] { return StartReadAll(errors).find("VNPELM: ") != std::string::npos; }, std::chrono::seconds(5));
  EXPECT_FALSE(said) << StartReadAll(errors);
  EXPECT_EQ(StartReadAll(errors).find(LoadString(22402).substr(0, 40)), std::string::npos);
}

// The same start in this process: the document and the standard table open,
// the document's section found in it, no message. A document whose section
// no table holds is asked about once, after the standard table opened.
TEST_F(StartWithDocumentTest, TheSectionsAreCheckedOnceTheStandardTableIsOpen) {
  struct Case {
    const char* what;
    bool ownSection;  // a section of a table the program does not open
    size_t questions;
  } cases[] = {{"a section of the standard table", false, 0}, {"a section of no open table", true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = Root() + (c.ownSection ? "/egen.vne" : "/p1.vne");
    fs::copy_file(kSeedDocument, path, fs::copy_options::overwrite_existing);
    if (c.ownSection) {
      // The seed's section renamed where it is stored: no table holds it.
      std::string bytes = StartReadAll(path);
      const size_t at = bytes.find("98x148");
      ASSERT_NE(at, std::string::npos);
      for (size_t found = at; found != std::string::npos; found = bytes.find("98x148", found + 1))
        bytes.replace(found, 6, "97x147");
      std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    fs::remove_all(SettingsDir());
    // The question's Yes (look for a table) finds none: the search cancelled.
    CFileDialog::SetResponder([](CFileDialog&) { return IDCANCEL; });
    StartedPelmo app;
    app.m_lpCmdLine = path;
    ASSERT_TRUE(app.InitInstance());
    ProcessPendingEvents();
    CDocTemplate* main = app.GetMainDocTemplate();
    ASSERT_EQ(main->GetDocuments().size(), 1u);
    EXPECT_EQ(app.GetTableDocuments().size(), 1u) << "the standard table";
    auto* document = dynamic_cast<CVnPelmoDoc*>(main->GetDocuments().front());
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->CheckUsedProfiles(), !c.ownSection);
    EXPECT_EQ(std::count(app.messages.begin(), app.messages.end(), LoadString(22402)),
              static_cast<std::ptrdiff_t>(c.questions))
        << ::testing::PrintToString(app.messages);
    if (!c.ownSection) {
      EXPECT_TRUE(app.messages.empty()) << app.messages.front();
    }
    for (CDocument* open : main->GetDocuments()) open->SetModifiedFlag(FALSE);
    app.Frame()->SendMessage(WM_CLOSE);
    EndProgram(app);
    CFileDialog::SetResponder(nullptr);
  }
}
