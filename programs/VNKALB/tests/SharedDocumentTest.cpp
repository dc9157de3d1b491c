// One beam document in two instances of VNKALB: the real program started
// with the document holds it (its lock file beside the document names it);
// this instance then opens the document read-only with a message, and its
// save (Ctrl+S) asks for another name: the other instance's file is refused,
// another name is saved. After the other instance was killed, its lock is
// stale: the document opens as usual, is saved over, and closing it removes
// the lock.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "framework/data/VnRecordList.h"
#include "framework/ui/tests/ProgramTestSupport.h"
#include "platform/base/DocumentLock.h"
#include "platform/base/ProgramModules.h"
#include "platform/base/StringTable.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/InputSimulation.h"
#include "programs/VNKALB/MainFrame.h"
#include "programs/VNKALB/VnKalbroApp.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "timber/ui/tests/TableAcceptanceSupport.h"

namespace {

namespace fs = std::filesystem;

constexpr char kSharedProgramName[] = "VNKALB";
using SharedProgram = table_acceptance::CAnsweredProgram<CVnKalbroApp, CMainFrame>;
using SharedDocumentTest = ProgramTest<kSharedProgramName>;

// The real program started on the offscreen platform with the arguments, in
// the folder, its output thrown away; killed when the object goes.
class CRunningProgram {
 public:
  CRunningProgram(const std::string& program, const std::vector<std::string>& args,
                  const std::string& folder) {
    const std::string exe = FindProgramExecutable(program);
    if (exe.empty()) return;
    std::vector<std::string> words{exe};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      const std::string name = entry.substr(0, entry.find('='));
      if (name != "QT_QPA_PLATFORM" && name != "DISPLAY" && name != "WAYLAND_DISPLAY" &&
          name != "ASAN_OPTIONS")
        environment.push_back(entry);
    }
    environment.push_back("QT_QPA_PLATFORM=offscreen");
    environment.push_back("ASAN_OPTIONS=detect_leaks=0");
    std::vector<char*> argv, envp;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    m_pid = ::fork();
    if (m_pid == 0) {
      const int null = ::open("/dev/null", O_RDWR);
      ::dup2(null, 0);
      ::dup2(null, 1);
      ::dup2(null, 2);
      if (::chdir(folder.c_str()) != 0) ::_exit(126);
      ::execve(exe.c_str(), argv.data(), envp.data());
      ::_exit(127);
    }
  }
  ~CRunningProgram() { Kill(); }
  pid_t Pid() const { return m_pid; }
  void Kill() {
    if (m_pid <= 0) return;
    ::kill(m_pid, SIGKILL);
    int status = 0;
    ::waitpid(m_pid, &status, 0);
    m_pid = -1;
  }

 private:
  pid_t m_pid = -1;
};

// Waits (at most the time a sanitizer build needs to start) until the lock
// file names the process.
bool WaitForLockOf(const std::string& lock, pid_t pid) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(40);
  while (std::chrono::steady_clock::now() < end) {
    DocumentLockOwner owner;
    if (CDocumentLock::ReadOwner(lock, owner) && owner.pid == static_cast<long>(pid)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

CVnKalbroDoc* OnlyDocument(SharedProgram& app) {
  CDocTemplate* main = app.GetMainDocTemplate();
  return main && main->GetDocuments().size() == 1 ? dynamic_cast<CVnKalbroDoc*>(main->GetDocuments().front())
                                                  : nullptr;
}

}  // namespace

TEST_F(SharedDocumentTest, ADocumentOpenInAnotherInstanceOpensReadOnlyAndIsSavedOnlyUnderAnotherName) {
  const std::string path = Root() + "/bjelke.vnf", copy = Root() + "/bjelke-kopi.vnf";
  const std::string lock = Root() + "/.~lock.bjelke.vnf#";
  SharedProgram app;
  ASSERT_TRUE(app.InitInstance());
  CMainFrame* frame = app.Frame();
  frame->SendMessage(WM_COMMAND, CVnKalbroApp::kModelKalbroCommand, 0);
  ProcessPendingEvents();
  CVnKalbroDoc* document = OnlyDocument(app);
  ASSERT_NE(document, nullptr);
  ASSERT_TRUE(document->OnSaveDocument(path.c_str()));
  document->OnCloseDocument();
  ProcessPendingEvents();
  ASSERT_FALSE(fs::exists(lock));
  const std::string saved = Bytes(path);

  // The other instance: the real program with the document.
  CRunningProgram other("VNKALB", {path}, Root());
  ASSERT_GT(other.Pid(), 0);
  ASSERT_TRUE(WaitForLockOf(lock, other.Pid())) << "the other instance holds the document";
  DocumentLockOwner holder;
  ASSERT_TRUE(CDocumentLock::ReadOwner(lock, holder));
  const std::string who = FormatString(27116, {holder.user, holder.host, holder.time});

  app.messages.clear();
  ASSERT_NE(app.OpenDocumentFile(path.c_str()), nullptr);
  ProcessPendingEvents();
  document = OnlyDocument(app);
  ASSERT_NE(document, nullptr);
  EXPECT_TRUE(document->IsReadOnly());
  ASSERT_EQ(app.messages.size(), 1u) << ::testing::PrintToString(app.messages);
  EXPECT_EQ(app.messages[0], FormatString(27113, {path, who}));

  // A change, then Ctrl+S: the save asks for a name; the other instance's
  // file is refused, another name is saved.
  document->SetContents("Endret i den andre");
  document->SetModifiedFlag(TRUE);
  std::deque<std::string> names = {path, copy};
  int asked = 0;
  CFileDialog::SetResponder([&](CFileDialog& dialog) {
    ++asked;
    EXPECT_FALSE(dialog.m_bOpenFileDialog);
    dialog.SetPathName(names.front());
    names.pop_front();
    return IDOK;
  });
  app.messages.clear();
  app.answers = {IDYES};  // the file dialog's "replace it?"
  frame->SetFocus();
  SimulateKey('S', kSimControl);
  ProcessPendingEvents();
  EXPECT_EQ(asked, 1);
  ASSERT_EQ(app.messages.size(), 2u) << ::testing::PrintToString(app.messages);
  EXPECT_EQ(app.messages[1], FormatString(27114, {path, who}));
  EXPECT_EQ(Bytes(path), saved) << "the other instance's file is as it was";
  EXPECT_TRUE(document->IsModified());
  SimulateKey('S', kSimControl);
  ProcessPendingEvents();
  CFileDialog::SetResponder(nullptr);
  EXPECT_EQ(asked, 2);
  EXPECT_FALSE(document->IsModified());
  EXPECT_FALSE(document->IsReadOnly());
  EXPECT_EQ(document->GetPathName(), copy);
  EXPECT_EQ(Bytes(path), saved);
  document->OnCloseDocument();
  ProcessPendingEvents();
  EXPECT_FALSE(fs::exists(Root() + "/.~lock.bjelke-kopi.vnf#"));

  // Killed, the other instance leaves its lock, which is stale now: the
  // document opens as usual and is saved over; closing removes the lock.
  other.Kill();
  ASSERT_TRUE(fs::exists(lock));
  app.messages.clear();
  ASSERT_NE(app.OpenDocumentFile(path.c_str()), nullptr);
  ProcessPendingEvents();
  document = OnlyDocument(app);
  ASSERT_NE(document, nullptr);
  EXPECT_TRUE(app.messages.empty()) << app.messages.front();
  EXPECT_FALSE(document->IsReadOnly());
  ASSERT_TRUE(CDocumentLock::ReadOwner(lock, holder));
  EXPECT_EQ(holder.pid, static_cast<long>(::getpid()));
  document->SetContents("Endret her");
  document->SetModifiedFlag(TRUE);
  frame->SetFocus();
  SimulateKey('S', kSimControl);
  ProcessPendingEvents();
  EXPECT_FALSE(document->IsModified());
  EXPECT_NE(Bytes(path), saved);
  EXPECT_TRUE(app.messages.empty()) << app.messages.front();
  document->OnCloseDocument();
  ProcessPendingEvents();
  EXPECT_FALSE(fs::exists(lock));
  EndProgram(app);
}
