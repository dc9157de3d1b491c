// VNPELM's start in its order: the most recent profile table, then the
// most recent document, both before the main window shows; the standard
// table of the program directory last, after the window shows, and only
// when no table is open by then.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/gui/DocTemplate.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/InputSimulation.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/tests/PelmoAppTestSupport.h"
#include "programs/VNPELM/tests/ScopedHook.h"
#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/profiles/TreGeomVnRec.h"
#include "timber/ui/ProLibTableManager.h"
#include "timber/ui/VnProLibProfilDoc.h"

namespace {

namespace fs = std::filesystem;

// A file the program opened during its start, with what the user could see
// then.
struct Opened {
  std::string file;   // the file's name
  bool windowShown;   // the main window was visible
  size_t tablesOpen;  // the profile tables open before it
  bool operator==(const Opened& o) const {
    return file == o.file && windowShown == o.windowShown && tablesOpen == o.tablesOpen;
  }
};
void PrintTo(const Opened& o, std::ostream* os) {
  *os << o.file << (o.windowShown ? " (window shown, " : " (window hidden, ") << o.tablesOpen << " tables)";
}

// The program noting every file it opens.
class COrderedPelmo : public TestedPelmo {
 public:
  CDocument* OpenDocumentFile(const char* path) override {
    CWnd* main = GetMainWnd();
    opened.push_back({fs::path(path ? path : "").filename().string(), main && main->IsWindowVisible(),
                      GetTableDocuments().size()});
    return TestedPelmo::OpenDocumentFile(path);
  }
  std::vector<Opened> opened;
};

using StartUpTest = ProgramTest<kPelmoProgramName>;

}  // namespace

TEST_F(StartUpTest, TheRecentTableAndDocumentOpenBeforeTheWindowShowsAndTheStandardTableAfter) {
  struct Case {
    const char* what;
    bool tableStays;  // the recent table's file is still there at the second start
    std::vector<Opened> expected;
  };
  const Case cases[] = {
      {"a recent table and a recent document", true, {{"egen.tpr", false, 0}, {"forrige.vne", false, 1}}},
      {"the recent table is gone: the standard table after the window",
       false,
       {{"forrige.vne", false, 0}, {"pelmora.tpr", true, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string folder = Root() + "/" + (c.tableStays ? "a" : "b");
    fs::create_directories(folder);
    const std::string table = folder + "/egen.tpr", path = folder + "/forrige.vne";
    fs::copy_file(QV_STANDARD_TABLE, table, fs::copy_options::overwrite_existing);
    // The first run: the table of its own opened and made the recent one;
    // a new document saved (with a section of that table when it stays).
    {
      TestedPelmo app;
      ASSERT_TRUE(app.InitInstance());
      for (CVnProLibProfilDoc* open : app.GetTableDocuments()) open->OnCloseDocument();
      CVnProLibProfilDoc* own = app.OpenProfilTable(table);
      ASSERT_NE(own, nullptr);
      app.GetTableManager().AddToRecentTables(own->GetPathName(), FALSE);
      const size_t documents = app.GetMainDocTemplate()->GetDocuments().size();
      app.Frame()->SendMessage(WM_COMMAND, 57600, 0);
      ProcessPendingEvents();
      ASSERT_EQ(app.GetMainDocTemplate()->GetDocuments().size(), documents + 1);
      auto* document = dynamic_cast<CVnPelmoDoc*>(app.GetMainDocTemplate()->GetDocuments().back());
      ASSERT_NE(document, nullptr);
      if (c.tableStays) {
        CProLibProfilTabell* sawn = own->GetTableRoot()->FindTableListByPath("//STD/NOR/TIM/R/KSAW");
        ASSERT_NE(sawn, nullptr);
        ASSERT_TRUE(document->GetPelmoRoot()->GetGeometry()->SelectProfil(
            dynamic_cast<CProLibProfil*>(sawn->GetRecordAt(0))));
      }
      {
        CScopedHook saveAs(&CFileDialog::SetResponder, [&path](CFileDialog& dialog) {
          dialog.SetPathName(path);
          return IDOK;
        });
        document->OnFileSaveAs();
      }
      ASSERT_TRUE(fs::exists(path));
      app.Frame()->SendMessage(WM_CLOSE);
      EndProgram(app);
    }
    if (!c.tableStays) fs::remove(table);
    // The second run, as the user starts the program.
    COrderedPelmo app;
    ASSERT_TRUE(app.InitInstance());
    ProcessPendingEvents();
    EXPECT_EQ(app.opened, c.expected);
    EXPECT_TRUE(app.Frame()->IsWindowVisible());
    EXPECT_EQ(app.GetMainDocTemplate()->GetDocuments().size(), 1u);
    EXPECT_EQ(app.GetTableDocuments().size(), 1u);
    EXPECT_TRUE(app.messages.empty()) << app.messages.front();
    app.Frame()->SendMessage(WM_CLOSE);
    EndProgram(app);
  }
}
