// "Lagre som" in VNPELM after the table window was used: the save dialog
// opens in the user's documents folder for a new document, and in the
// document's own folder once it has one.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/gui/CommandIds.h"
#include "platform/gui/FileDialog.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"
#include "programs/VNPELM/tests/PelmoAppTestSupport.h"
#include "programs/VNPELM/tests/ScopedHook.h"
#include "timber/ui/VnProLibProfilDoc.h"

namespace {

using SaveFolderTest = PelmoAppTest;

}  // namespace

TEST_F(SaveFolderTest, TheSaveDialogOpensInTheDocumentsFolderThenInTheDocumentsOwn) {
  const std::string documents = Root() + "/Dokumenter";
  std::filesystem::create_directories(documents);
  std::ofstream(Root() + "/user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"" << documents << "\"\n";
  // The table window used: the standard table opened from the program's
  // files.
  CVnProLibProfilDoc* table = m_app->OpenProfilTable(QV_STANDARD_TABLE);
  ASSERT_NE(table, nullptr);
  m_app->ActivateTable(table);
  m_app->Frame()->SendMessage(WM_COMMAND, 26208, 0);
  CVnPelmoDoc* document = NewDocument();
  ASSERT_NE(document, nullptr);

  struct Step {
    const char* why;
    std::string chosen;  // the file the user saves as
    std::string folder;  // where the dialog opens
  } steps[] = {
      {"a new document", documents + "/tverrsnitt.vne", documents},
      {"saved in the documents folder", Root() + "/prosjekt/tverrsnitt.vne", documents},
      {"saved in a folder of its own", Root() + "/prosjekt/igjen.vne", Root() + "/prosjekt"},
  };
  std::filesystem::create_directories(Root() + "/prosjekt");
  for (const Step& step : steps) {
    SCOPED_TRACE(step.why);
    std::string folder = "(no dialog)";
    {
      CScopedHook saveAs(&CFileDialog::SetResponder, [&](CFileDialog& dialog) {
        folder = dialog.m_strInitialDir;
        dialog.SetPathName(step.chosen);
        return IDOK;
      });
      Command(document, ID_FILE_SAVE_AS);
    }
    EXPECT_EQ(folder, step.folder);
    EXPECT_EQ(document->GetPathName(), step.chosen);
    EXPECT_TRUE(std::filesystem::exists(step.chosen));
  }
}
