// VNPELM ended by a signal, as a desktop logout (SIGTERM), a closed terminal
// (SIGHUP) or Ctrl+C (SIGINT) ends it: its real executable, started with a
// saved document, leaves no lock file beside the document, ends as the
// signal ends it, and the document's file is the one last saved.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/ui/tests/ProgramRunSupport.h"
#include "platform/base/ProgramModules.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/FileDialog.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"
#include "programs/VNPELM/tests/PelmoAppTestSupport.h"
#include "programs/VNPELM/tests/ScopedHook.h"

namespace {

namespace fs = std::filesystem;

using EndedBySignalTest = PelmoAppTest;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The real program started with the document, on the offscreen platform,
// its output thrown away; stopped when the test leaves it running.
class StartedProgram {
 public:
  StartedProgram(const std::string& program, const std::string& document) {
    const std::string exe = FindProgramExecutable(program);
    if (exe.empty()) return;
    const program_run_detail::ProgramCommand command(exe, {document}, false);
    m_pid = ::fork();
    if (m_pid == 0) {
      // Started as a desktop starts it: the three signals with their
      // default actions, whatever this test inherited (a test run in the
      // background or under nohup ignores some of them).
      for (int signal : {SIGTERM, SIGHUP, SIGINT}) ::signal(signal, SIG_DFL);
      sigset_t none;
      sigemptyset(&none);
      ::sigprocmask(SIG_SETMASK, &none, nullptr);
      const int devNull = ::open("/dev/null", O_RDWR);
      if (devNull >= 0) {
        ::dup2(devNull, 0);
        ::dup2(devNull, 1);
        ::dup2(devNull, 2);
      }
      ::execve(exe.c_str(), command.argv.data(), command.envp.data());
      ::_exit(127);
    }
  }
  ~StartedProgram() {
    if (m_pid > 0 && !Ended(0)) {
      ::kill(m_pid, SIGKILL);
      ::waitpid(m_pid, &m_status, 0);
    }
  }
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;

  pid_t Pid() const { return m_pid; }
  // Whether it ended within the time; its wait status is kept.
  bool Ended(int ms) {
    for (int waited = 0;; waited += 20) {
      if (m_pid <= 0) return true;
      if (::waitpid(m_pid, &m_status, WNOHANG) == m_pid) {
        m_pid = -1;
        return true;
      }
      if (waited >= ms) return false;
      ::usleep(20000);
    }
  }
  int Status() const { return m_status; }

 private:
  pid_t m_pid = -1;
  int m_status = 0;
};

}  // namespace

TEST_F(EndedBySignalTest, TheProgramEndedByASignalLeavesNoLockFile) {
  // A document made and saved by the program, then closed.
  CVnPelmoDoc* document = NewDocument();
  ASSERT_NE(document, nullptr);
  const std::string path = Root() + "/tverrsnitt.vne";
  {
    CScopedHook saveAs(&CFileDialog::SetResponder, [&](CFileDialog& dialog) {
      dialog.SetPathName(path);
      return IDOK;
    });
    Command(document, ID_FILE_SAVE_AS);
  }
  Command(document, ID_FILE_CLOSE);
  const std::string lock = Root() + "/.~lock.tverrsnitt.vne#";
  ASSERT_TRUE(fs::exists(path));
  ASSERT_FALSE(fs::exists(lock));
  const std::string saved = ReadAll(path);

  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(::strsignal(signal));
    StartedProgram program(kPelmoProgramName, path);
    ASSERT_GT(program.Pid(), 0);
    // The program has the document open when its lock is there (a start
    // under the sanitizers on a busy machine takes seconds).
    for (int waited = 0; !fs::exists(lock) && waited < 30000 && !program.Ended(0); waited += 50)
      ::usleep(50000);
    ASSERT_TRUE(fs::exists(lock)) << "the document is open";
    ASSERT_EQ(::kill(program.Pid(), signal), 0);
    ASSERT_TRUE(program.Ended(15000));
    EXPECT_TRUE(WIFSIGNALED(program.Status()) && WTERMSIG(program.Status()) == signal) << program.Status();
    EXPECT_FALSE(fs::exists(lock)) << "no lock file is left";
    EXPECT_EQ(ReadAll(path), saved) << "the file is the one last saved";
  }
}
