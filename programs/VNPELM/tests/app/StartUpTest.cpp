// VNPELM's start: the most recent profile table opens before the document
// of the recent-file list; the window shows with the standard table open.

#include <gtest/gtest.h>

#include <string>

#include "platform/gui/DocTemplate.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/InputSimulation.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"
#include "programs/VNPELM/tests/PelmoAppTestSupport.h"
#include "programs/VNPELM/tests/ScopedHook.h"
#include "timber/library/ProLibTableManager.h"

namespace {

// The application noting what was open when its document was opened.
class COrderedPelmo : public TestedPelmo {
 public:
  CDocument* OpenDocumentFile(const char* path) override {
    const std::string file = path ? path : "";
    if (file.size() > 4 && file.substr(file.size() - 4) == ".vne") {
      documentOpened = true;
      tablesAtDocument = GetTableDocuments().size();
    }
    return TestedPelmo::OpenDocumentFile(path);
  }
  bool documentOpened = false;
  size_t tablesAtDocument = 0;
};

using StartUpTest = ProgramTest<kPelmoProgramName>;

}  // namespace

TEST_F(StartUpTest, TheRecentTableOpensBeforeTheRecentDocument) {
  const std::string path = Root() + "/forrige.vne";
  {
    TestedPelmo app;
    ASSERT_TRUE(app.InitInstance());
    ASSERT_NE(app.OpenProfilTable(QV_STANDARD_TABLE), nullptr);
    app.GetTableManager().AddToRecentTables(QV_STANDARD_TABLE, FALSE);
    app.Frame()->SendMessage(WM_COMMAND, 57600, 0);
    ProcessPendingEvents();
    ASSERT_EQ(app.GetMainDocTemplate()->GetDocuments().size(), 1u);
    auto* document = dynamic_cast<CVnPelmoDoc*>(app.GetMainDocTemplate()->GetDocuments().front());
    {
      CScopedHook saveAs(&CFileDialog::SetResponder, [&path](CFileDialog& dialog) {
        dialog.SetPathName(path);
        return IDOK;
      });
      document->OnFileSaveAs();
    }
    app.Frame()->SendMessage(WM_CLOSE);
    app.ExitInstance();
  }
  COrderedPelmo app;
  ASSERT_TRUE(app.InitInstance());
  ProcessPendingEvents();
  EXPECT_TRUE(app.documentOpened) << "the most recent document opens at the start";
  EXPECT_GE(app.tablesAtDocument, 1u) << "the recent table is open before it";
  EXPECT_TRUE(app.Frame()->IsWindowVisible());
  EXPECT_GE(app.GetTableDocuments().size(), 1u);
  EXPECT_EQ(app.GetMainDocTemplate()->GetDocuments().size(), 1u);
  app.Frame()->SendMessage(WM_CLOSE);
  app.ExitInstance();
}
