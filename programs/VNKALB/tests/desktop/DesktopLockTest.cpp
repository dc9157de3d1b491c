// VNKALB tried on a real desktop (an X server with a window manager, every
// click and key sent through the server): a beam document whose lock file
// cannot be made beside it (a folder stands in the lock file's place, or the
// user may not write in the document's folder) opens through Fil -> Åpne
// read-only, with a message box that names the document and says why,
// before the user can change anything; Lagre (Ctrl+S) then asks for another
// name instead of writing over the file that another instance may have open
// for changes as well.

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/ui/tests/ProgramTestSupport.h"
#include "framework/ui/tests/WindowUserSupport.h"
#include "platform/base/DocumentLock.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/UserInput.h"
#include "programs/VNKALB/MainFrame.h"
#include "programs/VNKALB/VnKalbroApp.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"

namespace {

namespace fs = std::filesystem;

constexpr char kLockProgram[] = "VNKALB";
// The message of a lock that cannot be made ("%1\nDokumentet kan ikke
// låses ...: %2\nDet åpnes skrivebeskyttet ..."), and its reasons: a folder
// in the lock file's place, a folder without the right to write.
constexpr UINT kLockNotMade = 27130;
constexpr UINT kLockPlaceIsFolder = 27131;
constexpr UINT kLockFolderNotWritable = 27133;

// The program with its message boxes shown as a user meets them: what each
// box shows is noted, then it is answered with Enter.
class CLockKalbro : public CVnKalbroApp {
 public:
  std::vector<std::string> messages;
  std::vector<std::vector<std::string>> shown;
  int DoMessageBox(const std::string& prompt, UINT nType, UINT nIDPrompt) override {
    messages.push_back(prompt);
    OnNextModalWindow([this] {
      shown.push_back(GetActiveWindowTexts());
      SimulateKey(VK_RETURN);
    });
    return CVnKalbroApp::DoMessageBox(prompt, nType, nIDPrompt);
  }
  CMainFrame* Frame() { return dynamic_cast<CMainFrame*>(GetMainWnd()); }
};

// While it lives, this thread writes into folders as their rights let a
// user: root's power to write where the rights forbid it (CAP_DAC_OVERRIDE)
// is laid down, and taken up again at the end.
class CFolderRightsHold {
 public:
  CFolderRightsHold() {
    if (::geteuid() != 0) {
      m_bHolds = true;
      return;
    }
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    if (::syscall(SYS_capget, &header, m_saved) != 0) return;
    __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
    lowered[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
    m_bLowered = ::syscall(SYS_capset, &header, lowered) == 0;
    m_bHolds = m_bLowered;
  }
  ~CFolderRightsHold() {
    if (!m_bLowered) return;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    ::syscall(SYS_capset, &header, m_saved);
  }
  CFolderRightsHold(const CFolderRightsHold&) = delete;
  CFolderRightsHold& operator=(const CFolderRightsHold&) = delete;
  bool Holds() const { return m_bHolds; }

 private:
  __user_cap_data_struct m_saved[2] = {};
  bool m_bLowered = false;
  bool m_bHolds = false;
};

std::string DocumentBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class DesktopLockTest : public ProgramTest<kLockProgram> {
 protected:
  void TearDown() override {
    CancelModalWindowSteps();
    CFileDialog::SetResponder(nullptr);
    ProgramTest<kLockProgram>::TearDown();
  }
};

}  // namespace

TEST_F(DesktopLockTest, ADocumentWhoseLockCannotBeMadeOpensReadOnlyWithAMessageThatSaysWhy) {
  if (!SimulatesDesktopInput()) GTEST_SKIP() << "runs on a real desktop only (scripts/tests/with-desktop)";
  struct Case {
    const char* folder;
    bool folderInLockPlace;  // else the folder may not be written
  };
  const Case cases[] = {{"mappe-i-stedet", true}, {"skrivebeskyttet-mappe", false}};
  CLockKalbro app;
  ASSERT_TRUE(app.InitInstance());
  CMainFrame* main = app.Frame();
  ActivateWindow(main);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    const std::string folder = Root() + "/" + c.folder, path = folder + "/bjelke.vnf";
    fs::create_directories(folder);
    // The document, saved and closed.
    main->SendMessage(WM_COMMAND, CVnKalbroApp::kModelKalbroCommand, 0);
    ProcessPendingEvents();
    auto* document = ActiveDocumentOf<CVnKalbroDoc>(main);
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->OnSaveDocument(path.c_str()));
    document->OnCloseDocument();
    ProcessPendingEvents();
    const std::string lock = CDocumentLock::LockPathOf(path);
    ASSERT_FALSE(fs::exists(lock)) << "closing removed the lock";
    const std::string saved = DocumentBytes(path);

    std::string reason;
    if (c.folderInLockPlace) {
      fs::create_directory(lock);
      reason = FormatString(kLockPlaceIsFolder, {lock});
    } else {
      fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
      reason = LoadString(kLockFolderNotWritable);
    }
    {
      CFolderRightsHold rights;
      ASSERT_TRUE(rights.Holds()) << "the folder's rights cannot be made to hold for this test";
      app.messages.clear();
      app.shown.clear();
      CFileDialog::SetResponder([path](CFileDialog& dialog) {
        dialog.SetPathName(path);
        return IDOK;
      });
      ClickMenuCommand(main, "Fil", "Åpne");
      ProcessEventsUntil([&app] { return !app.shown.empty(); }, 3000);
      ProcessPendingEvents();
      CFileDialog::SetResponder(nullptr);
      document = ActiveDocumentOf<CVnKalbroDoc>(main);
      ASSERT_NE(document, nullptr) << "the document opened";
      EXPECT_EQ(document->GetPathName(), path);
      EXPECT_TRUE(document->IsReadOnly());
      ASSERT_EQ(app.messages.size(), 1u) << ::testing::PrintToString(app.messages);
      EXPECT_EQ(app.messages[0], FormatString(kLockNotMade, {path, reason}));
      // The box showed the document and why.
      ASSERT_EQ(app.shown.size(), 1u);
      std::string texts;
      for (const std::string& text : app.shown[0]) texts += text + "\n";
      EXPECT_NE(texts.find(path), std::string::npos) << texts;
      EXPECT_NE(texts.find(reason), std::string::npos) << texts;
      EXPECT_NE(texts.find("skrivebeskyttet"), std::string::npos) << texts;

      // A change, and Ctrl+S: the save asks for a name, and a cancelled
      // dialog leaves the file as it was.
      document->SetContents("Endret");
      document->SetModifiedFlag(TRUE);
      int asked = 0;
      CFileDialog::SetResponder([&asked](CFileDialog& dialog) {
        ++asked;
        EXPECT_FALSE(dialog.m_bOpenFileDialog);
        return IDCANCEL;
      });
      ActivateWindow(main);
      SimulateKey('S', kSimControl);
      ProcessPendingEvents();
      CFileDialog::SetResponder(nullptr);
      EXPECT_EQ(asked, 1) << "Lagre asked for another name";
      EXPECT_EQ(DocumentBytes(path), saved) << "the file is as it was";
      EXPECT_TRUE(document->IsModified());
      document->SetModifiedFlag(FALSE);
      document->OnCloseDocument();
      ProcessPendingEvents();
    }
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(fs::is_directory(lock), c.folderInLockPlace) << "the folder in the lock file's place stays";
  }
  EndProgram(app);
}
