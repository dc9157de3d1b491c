// A beam document whose file the user has not made writable (mode 444, in a
// folder the user may write), as a user meets it in VNKALB: opened with
// Ctrl+O, changed (a new span), saved with Ctrl+S. The save says that the
// file is write-protected, naming it, and offers another name; No leaves
// the file byte for byte with its rights; Yes opens the save dialog and the
// document is saved under the name chosen there. A document whose file
// belongs to another owner and group but may be written is saved over, and
// the file keeps its owner, group and rights.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "beam/ui/app/BjelkeDocument.h"
#include "beam/ui/frame/LodvieTreeControlView.h"
#include "framework/ui/tests/ProgramTestSupport.h"
#include "platform/base/StringTable.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/InputSimulation.h"
#include "programs/VNKALB/MainFrame.h"
#include "programs/VNKALB/VnKalbroApp.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/UserInputSupport.h"
#include "timber/ui/tests/TableAcceptanceSupport.h"

namespace {

using namespace kalbro_user;

constexpr char kProtectedProgram[] = "VNKALB";
using ProtectedKalbro = table_acceptance::CAnsweredProgram<CVnKalbroApp, CMainFrame>;

class ProtectedFileTest : public ProgramTest<kProtectedProgram> {
 protected:
  void TearDown() override {
    CDialog::SetModalHook(nullptr);
    CFileDialog::SetResponder(nullptr);
    ProgramTest<kProtectedProgram>::TearDown();
  }
  // The file dialog answers with the name; counts how often it was shown.
  void AnswerFileDialogWith(const std::string& path) {
    CFileDialog::SetResponder([this, path](CFileDialog& dialog) {
      ++m_fileDialogs;
      dialog.SetPathName(path);
      return IDOK;
    });
  }
  // A statics document (File New, the model question's OK) with one span
  // of 5000 mm, saved with Ctrl+S under the name, and closed.
  void MakeDocument(ProtectedKalbro& app, const std::string& path) {
    CMainFrame* main = app.Frame();
    CDialog::SetModalHook([](CDialog& d) {
      if (CWnd* ok = d.GetDlgItem(IDOK)) SimulateClick(ok, CPoint(3, 4));
      ProcessPendingEvents();
    });
    Command(main, ID_FILE_NEW);
    CDialog::SetModalHook(nullptr);
    ASSERT_NE(ActiveBeamWindow(main).document, nullptr);
    Command(main, CLodvieTreeControlView::kNewSpan);
    SimulateText("5000");
    Key(VK_TAB);
    AnswerFileDialogWith(path);
    main->SetFocus();
    Key('S', kSimControl);
    ASSERT_TRUE(std::filesystem::exists(path));
    Command(main, ID_FILE_CLOSE);
    ASSERT_EQ(ActiveBeamWindow(main).document, nullptr);
  }
  // Ctrl+O with the file, then a new span of 3000 mm: the opened document,
  // changed.
  CBjelkeDocument* OpenAndChange(ProtectedKalbro& app, const std::string& path) {
    CMainFrame* main = app.Frame();
    AnswerFileDialogWith(path);
    main->SetFocus();
    Key('O', kSimControl);
    CBjelkeDocument* document = ActiveBeamWindow(main).document;
    if (!document) return nullptr;
    Command(main, CLodvieTreeControlView::kNewSpan);
    SimulateText("3000");
    Key(VK_TAB);
    return document;
  }

  int m_fileDialogs = 0;
};

}  // namespace

TEST_F(ProtectedFileTest, AReadOnlyFileIsNeverReplacedAndLagreOffersLagreSom) {
  const std::string path = Root() + "/bjelke.vnf", copy = Root() + "/bjelke-kopi.vnf";
  ProtectedKalbro app;
  ASSERT_TRUE(app.InitInstance());
  CMainFrame* main = app.Frame();
  ASSERT_NO_FATAL_FAILURE(MakeDocument(app, path));
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  const std::string saved = ReadBytes(path);
  const struct stat before = FileStatus(path);

  CBjelkeDocument* document = OpenAndChange(app, path);
  ASSERT_NE(document, nullptr);
  ASSERT_TRUE(document->IsModified());
  const std::string question = FormatString(27118, {path}) + "\n" + LoadString(27119);

  // Ctrl+S, No: nothing is written.
  app.messages.clear();
  m_fileDialogs = 0;
  app.answers = {IDNO};
  main->SetFocus();
  Key('S', kSimControl);
  ASSERT_EQ(app.messages.size(), 1u) << ::testing::PrintToString(app.messages);
  EXPECT_EQ(app.messages[0], question);
  EXPECT_EQ(m_fileDialogs, 0);
  EXPECT_TRUE(document->IsModified());
  EXPECT_EQ(ReadBytes(path), saved);
  struct stat now = FileStatus(path);
  EXPECT_EQ(now.st_mode, before.st_mode);
  EXPECT_EQ(now.st_ino, before.st_ino) << "the file was not replaced";

  // Ctrl+S, Yes: the save dialog, and the document saved under its name.
  app.messages.clear();
  app.answers = {IDYES};
  AnswerFileDialogWith(copy);
  main->SetFocus();
  Key('S', kSimControl);
  EXPECT_EQ(app.messages, std::vector<std::string>{question});
  EXPECT_EQ(m_fileDialogs, 1);
  EXPECT_FALSE(document->IsModified());
  EXPECT_EQ(document->GetPathName(), copy);
  EXPECT_TRUE(std::filesystem::exists(copy));
  EXPECT_NE(ReadBytes(copy), saved) << "the new span is saved";
  EXPECT_EQ(ReadBytes(path), saved);
  now = FileStatus(path);
  EXPECT_EQ(now.st_mode, before.st_mode);
  EXPECT_EQ(now.st_ino, before.st_ino);
  Command(main, ID_FILE_CLOSE);
  EndProgram(app);
}

TEST_F(ProtectedFileTest, ASaveOverAWritableFileKeepsItsOwnerGroupAndRights) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another owner takes root";
  const std::string path = Root() + "/delt.vnf";
  ProtectedKalbro app;
  ASSERT_TRUE(app.InitInstance());
  CMainFrame* main = app.Frame();
  ASSERT_NO_FATAL_FAILURE(MakeDocument(app, path));
  ASSERT_EQ(::chown(path.c_str(), 4321, 5432), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
  const std::string saved = ReadBytes(path);

  CBjelkeDocument* document = OpenAndChange(app, path);
  ASSERT_NE(document, nullptr);
  app.messages.clear();
  m_fileDialogs = 0;
  main->SetFocus();
  Key('S', kSimControl);
  EXPECT_TRUE(app.messages.empty()) << app.messages.front();
  EXPECT_EQ(m_fileDialogs, 0);
  EXPECT_FALSE(document->IsModified());
  EXPECT_NE(ReadBytes(path), saved);
  const struct stat now = FileStatus(path);
  EXPECT_EQ(now.st_uid, 4321u);
  EXPECT_EQ(now.st_gid, 5432u);
  EXPECT_EQ(now.st_mode & 07777, 0666u);
  Command(main, ID_FILE_CLOSE);
  EndProgram(app);
}
