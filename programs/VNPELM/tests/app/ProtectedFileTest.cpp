// A cross-section document whose file the user has not made writable (mode
// 444, in a folder the user may write), as a user meets it in VNPELM:
// p1.vne opened with Ctrl+O, My changed in the forces table, Ctrl+S. The
// save says that the file is write-protected, naming it, and offers another
// name (Lagre som): the save dialog opens, and its Cancel leaves the file
// byte for byte with its rights; a name chosen there takes the document.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "framework/ui/SpreadControl.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/InputSimulation.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"
#include "programs/VNPELM/tests/PelmoAppTestSupport.h"
#include "programs/VNPELM/tests/ScopedHook.h"
#include "programs/VNPELM/views/Pelmo3WaySplitter.h"

namespace {

class ProtectedFileTest : public PelmoAppTest {
 protected:
  // Ctrl+S in the document's window, the save dialog answered with the
  // name (empty: Cancel); whether the dialog was shown.
  bool SaveWithKeys(CVnPelmoDoc* document, const std::string& name) {
    bool shown = false;
    CScopedHook dialog(&CFileDialog::SetResponder, [&](CFileDialog& d) {
      shown = true;
      if (name.empty()) return IDCANCEL;
      d.SetPathName(name);
      return IDOK;
    });
    FrameOf(document)->SetFocus();
    SimulateKey('S', kSimControl);
    ProcessPendingEvents();
    return shown;
  }
  CVnPelmoDoc* OnlyDocument() {
    CDocTemplate* main = m_app->GetMainDocTemplate();
    return main && main->GetDocuments().size() == 1 ? dynamic_cast<CVnPelmoDoc*>(main->GetDocuments().front())
                                                    : nullptr;
  }
};

}  // namespace

TEST_F(ProtectedFileTest, AReadOnlyFileIsNeverReplacedAndLagreOffersLagreSom) {
  const std::string path = Root() + "/p1.vne", copy = Root() + "/p1-kopi.vne";
  CVnPelmoDoc* document = NewDocument();
  ASSERT_NE(document, nullptr);
  TypeMy(document, "3");
  ASSERT_TRUE(SaveWithKeys(document, path));
  ASSERT_TRUE(std::filesystem::exists(path));
  Command(document, ID_FILE_CLOSE);
  ASSERT_EQ(OnlyDocument(), nullptr);
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  const std::string saved = ReadBytes(path);
  const struct stat before = FileStatus(path);

  {
    CScopedHook open(&CFileDialog::SetResponder, [&](CFileDialog& d) {
      d.SetPathName(path);
      return IDOK;
    });
    m_app->Frame()->SetFocus();
    SimulateKey('O', kSimControl);
    ProcessPendingEvents();
  }
  document = OnlyDocument();
  ASSERT_NE(document, nullptr);
  TypeMy(document, "5");
  ASSERT_TRUE(document->IsModified());
  const std::string question = FormatString(27118, {path}) + "\n" + LoadString(27119);

  // Lagre: the message, then (Yes) the save dialog; its Cancel writes
  // nothing.
  m_app->messages.clear();
  EXPECT_TRUE(SaveWithKeys(document, "")) << "Lagre som is offered";
  EXPECT_EQ(m_app->messages, std::vector<std::string>{question});
  EXPECT_TRUE(document->IsModified());
  EXPECT_EQ(ReadBytes(path), saved);
  struct stat now = FileStatus(path);
  EXPECT_EQ(now.st_mode, before.st_mode);
  EXPECT_EQ(now.st_uid, before.st_uid);
  EXPECT_EQ(now.st_ino, before.st_ino) << "the file was not replaced";

  // Again, with a name chosen: the document is saved there.
  m_app->messages.clear();
  EXPECT_TRUE(SaveWithKeys(document, copy));
  EXPECT_EQ(m_app->messages, std::vector<std::string>{question});
  EXPECT_FALSE(document->IsModified());
  EXPECT_EQ(document->GetPathName(), copy);
  EXPECT_TRUE(std::filesystem::exists(copy));
  EXPECT_EQ(ReadBytes(path), saved);
  now = FileStatus(path);
  EXPECT_EQ(now.st_mode, before.st_mode);
  EXPECT_EQ(now.st_ino, before.st_ino);
}
