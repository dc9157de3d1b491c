// What the README tells a new user of VNPELM's start, numbers and tables,
// tried as it says: a start without a document opens the document used
// last, until the README's own line (run as it stands in the README) sets
// "ÅpneSisteFil" to 0; the decimal sign comes from "sDecimal" of win.ini's
// "[Intl]", else from the locale, which for C is the Norwegian ","; Lagre
// som of a new user table proposes "Egendef1.tpr" in the user's data
// folder; a calculation the input check refuses says what the README says.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "framework/data/settings/VnCountrySettings.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/tests/WindowUserSupport.h"
#include "platform/base/Places.h"
#include "platform/base/WinIniProfile.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/InputSimulation.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"
#include "programs/VNPELM/tests/PelmoAppTestSupport.h"
#include "programs/VNPELM/tests/ScopedHook.h"
#include "programs/VNPELM/views/Pelmo3WaySplitter.h"
#include "programs/VNPELM/views/PelmoGridView.h"
#include "timber/ui/VnProLibProfilDoc.h"

namespace {

namespace fs = std::filesystem;

// An environment variable set for the length of a scope.
class CScopedVariable {
 public:
  CScopedVariable(const char* name, const std::string& value) : m_name(name) {
    if (const char* old = ::getenv(name)) m_old = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~CScopedVariable() {
    if (m_old)
      ::setenv(m_name, m_old->c_str(), 1);
    else
      ::unsetenv(m_name);
  }
  CScopedVariable(const CScopedVariable&) = delete;
  CScopedVariable& operator=(const CScopedVariable&) = delete;

 private:
  const char* m_name;
  std::optional<std::string> m_old;
};

class ReadmeClaimsTest : public ProgramTest<kPelmoProgramName> {
 protected:
  // The program as the user starts it (no document named).
  static void Start(TestedPelmo& app) {
    ASSERT_TRUE(app.InitInstance());
    ProcessPendingEvents();
  }
  static void End(TestedPelmo& app) {
    if (CDocTemplate* main = app.GetMainDocTemplate())
      for (CDocument* document : main->GetDocuments()) document->SetModifiedFlag(FALSE);
    for (CDocument* table : app.GetTableDocuments()) table->SetModifiedFlag(FALSE);
    app.Frame()->SendMessage(WM_CLOSE);
    EndProgram(app);
  }
  static std::vector<CDocument*> Documents(TestedPelmo& app) {
    CDocTemplate* main = app.GetMainDocTemplate();
    return main ? main->GetDocuments() : std::vector<CDocument*>();
  }
  static CVnPelmoDoc* NewDocument(TestedPelmo& app) {
    app.Frame()->SendMessage(WM_COMMAND, ID_FILE_NEW, 0);
    ProcessPendingEvents();
    const std::vector<CDocument*> documents = Documents(app);
    return documents.empty() ? nullptr : dynamic_cast<CVnPelmoDoc*>(documents.back());
  }
  static CPelmo3WaySplitter* FrameOf(CVnPelmoDoc* document) {
    for (CView* view : document->GetViews())
      for (CWnd* w = view->GetParent(); w; w = w->GetParent())
        if (auto* frame = dynamic_cast<CPelmo3WaySplitter*>(w)) return frame;
    return nullptr;
  }
  // N of a new document's first load case typed into the forces table; the
  // text the cell shows afterwards.
  static std::string TypeN(CVnPelmoDoc* document, const std::string& text) {
    CPelmo3WaySplitter* frame = FrameOf(document);
    if (!frame) return {};
    frame->SendMessage(WM_COMMAND, CPelmo3WaySplitter::kShowLoadCases, 0);
    ProcessPendingEvents();
    auto* view = dynamic_cast<CPelmoGridView*>(frame->GetTopView());
    CSpreadControl* grid = view ? view->GetGrid() : nullptr;
    if (!grid) return {};
    grid->SetFocus();
    grid->GoToCell(1, 1);
    ProcessPendingEvents();
    SimulateText(text);
    SimulateKey(VK_RETURN);
    ProcessPendingEvents();
    SimulateKey(VK_ESCAPE);
    ProcessPendingEvents();
    return grid->GetCellText(1, 1);
  }
  // The README's sentence that begins with the text, its lines joined by
  // blanks; up to its full stop before the next sentence.
  static std::string ReadmeSentence(const std::string& begin) {
    std::ifstream in(QV_PROGRAMS_DIR "/../README.md");
    std::string text;
    for (std::string line; std::getline(in, line);) {
      const size_t start = line.find_first_not_of(' ');
      text += (text.empty() ? "" : " ") + (start == std::string::npos ? std::string() : line.substr(start));
    }
    const size_t at = text.find(begin);
    if (at == std::string::npos) return {};
    // A full stop inside quotes ends no sentence.
    bool quoted = false;
    for (size_t i = at; i < text.size(); ++i) {
      if (text[i] == '"') quoted = !quoted;
      if (!quoted && text[i] == '.' && (i + 1 == text.size() || text[i + 1] == ' ')) return text.substr(at, i + 1 - at);
    }
    return text.substr(at);
  }
  // The texts in double quotes of a sentence.
  static std::vector<std::string> Quoted(const std::string& sentence) {
    std::vector<std::string> texts;
    for (size_t open = sentence.find('"'); open != std::string::npos;) {
      const size_t close = sentence.find('"', open + 1);
      if (close == std::string::npos) break;
      texts.push_back(sentence.substr(open + 1, close - open - 1));
      open = sentence.find('"', close + 1);
    }
    return texts;
  }
  // The README's line of the program that begins with the text.
  static std::string ReadmeLine(const std::string& begin) {
    std::ifstream in(QV_PROGRAMS_DIR "/../README.md");
    for (std::string line; std::getline(in, line);) {
      const size_t start = line.find_first_not_of(' ');
      if (start != std::string::npos && line.compare(start, begin.size(), begin) == 0)
        return line.substr(start);
    }
    return {};
  }
};

}  // namespace

TEST_F(ReadmeClaimsTest, AStartWithoutADocumentOpensTheLastOneUntilTheReadmesLineSaysNo) {
  const std::string path = Root() + "/p1.vne";
  {
    TestedPelmo app;
    ASSERT_NO_FATAL_FAILURE(Start(app));
    EXPECT_TRUE(Documents(app).empty()) << "a new user's first start";
    CVnPelmoDoc* document = NewDocument(app);
    ASSERT_NE(document, nullptr);
    CScopedHook saveAs(&CFileDialog::SetResponder, [&](CFileDialog& dialog) {
      dialog.SetPathName(path);
      return IDOK;
    });
    document->OnFileSaveAs();
    ASSERT_TRUE(fs::exists(path));
    End(app);
  }
  {
    TestedPelmo app;
    ASSERT_NO_FATAL_FAILURE(Start(app));
    const std::vector<CDocument*> documents = Documents(app);
    ASSERT_EQ(documents.size(), 1u) << "the document used last";
    EXPECT_EQ(documents.front()->GetPathName(), path);
    End(app);
  }
  const std::string line = ReadmeLine("printf '[Software\\\\KVL\\\\QVINT\\\\Duvaru\\\\VNPELM_32");
  ASSERT_FALSE(line.empty()) << "the README's line for VNPELM";
  ASSERT_TRUE(fs::exists(SettingsDir() + "/registry.ini")) << "made by the first start";
  const std::string script = Root() + "/readme-line.sh";
  std::ofstream(script) << line << "\n";
  EXPECT_EQ(std::system(("/bin/sh '" + script + "'").c_str()), 0) << line;
  {
    TestedPelmo app;
    ASSERT_NO_FATAL_FAILURE(Start(app));
    EXPECT_TRUE(Documents(app).empty()) << "the start without a document begins without one";
    EXPECT_TRUE(app.messages.empty()) << app.messages.front();
    End(app);
  }
}

TEST_F(ReadmeClaimsTest, TheDecimalSignComesFromWinIniElseTheLocaleWhichForCIsNorwegian) {
  CScopedVariable locale("LC_ALL", "C");
  // The country settings of the process as a start without win.ini gives
  // them, for the tests that follow.
  struct Restore {
    ~Restore() {
      fs::remove(GetWindowsProfilePath());
      InstallWindowsProfile();
      CVnCountrySettings::Instance().LoadIntlSettings();
    }
  } restore;
  {
    // No win.ini: the C locale names no decimal sign, and "," is used.
    TestedPelmo app;
    ASSERT_NO_FATAL_FAILURE(Start(app));
    CVnPelmoDoc* document = NewDocument(app);
    ASSERT_NE(document, nullptr);
    const std::string shown = TypeN(document, "2,5");
    EXPECT_EQ(shown.rfind("2,5", 0), 0u) << shown;
    EXPECT_TRUE(app.messages.empty()) << app.messages.front();
    End(app);
  }
  {
    // "sDecimal=." in win.ini's [Intl]: "." is used, and "," refused.
    ASSERT_TRUE(EnsureSettingsDirectory());
    std::ofstream(GetWindowsProfilePath()) << "[Intl]\nsDecimal=.\n";
    TestedPelmo app;
    ASSERT_NO_FATAL_FAILURE(Start(app));
    CVnPelmoDoc* document = NewDocument(app);
    ASSERT_NE(document, nullptr);
    const std::string shown = TypeN(document, "3.5");
    EXPECT_EQ(shown.rfind("3.5", 0), 0u) << shown;
    EXPECT_TRUE(app.messages.empty()) << app.messages.front();
    EXPECT_EQ(TypeN(document, "4,5").rfind("3.5", 0), 0u) << "the other sign is refused";
    EXPECT_EQ(app.messages.size(), 1u);
    End(app);
  }
}

TEST_F(ReadmeClaimsTest, LagreSomOfANewUserTableProposesTheUsersDataFolder) {
  CScopedVariable data("XDG_DATA_HOME", Root() + "/data");
  TestedPelmo app;
  ASSERT_NO_FATAL_FAILURE(Start(app));
  // Vis → Tverrsnittstabeller, Tverrsnitt → Ny: a new table, active.
  app.Frame()->SendMessage(WM_COMMAND, 26208, 0);
  app.Frame()->SendMessage(WM_COMMAND, 26200, 0);
  ProcessPendingEvents();
  std::string folder = "(no dialog)", proposed;
  {
    CScopedHook saveAs(&CFileDialog::SetResponder, [&](CFileDialog& dialog) {
      folder = dialog.m_strInitialDir;
      proposed = dialog.m_strFileName;
      return IDCANCEL;
    });
    app.Frame()->SendMessage(WM_COMMAND, 26205, 0);  // Tverrsnitt → Lagre som
    ProcessPendingEvents();
  }
  EXPECT_EQ(folder, Root() + "/data/qvint");
  EXPECT_EQ(fs::path(proposed).filename().string(), "Egendef1.tpr");
  EXPECT_TRUE(fs::is_directory(Root() + "/data/qvint"));
  End(app);
}

// The README's sentence on a VNPELM calculation that its input check
// refuses, tried as it says on a new document with no forces: Beregning
// shows the forces message the sentence quotes, asks nothing, and leaves
// the status text the sentence quotes for results that are not valid (the
// last text it quotes), not a calculation's end.
TEST_F(ReadmeClaimsTest, ARefusedCalculationSaysWhatTheReadmeSays) {
  const std::string sentence = ReadmeSentence("In VNPELM a calculation whose input its check refuses");
  ASSERT_FALSE(sentence.empty()) << "the README's sentence";
  const std::vector<std::string> quoted = Quoted(sentence);
  ASSERT_GE(quoted.size(), 2u) << sentence;
  const std::string forces = "Du har ikke gitt inn noen snittkrefter.";
  EXPECT_NE(std::find(quoted.begin(), quoted.end(), forces), quoted.end()) << sentence;

  TestedPelmo app;
  ASSERT_NO_FATAL_FAILURE(Start(app));
  CVnPelmoDoc* document = NewDocument(app);
  ASSERT_NE(document, nullptr);
  bool asked = false;
  {
    CScopedHook hook(&CDialog::SetModalHook, [&](CDialog& dialog) {
      asked = true;
      dialog.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    app.messages.clear();
    ClickMenuCommand(app.Frame(), "Data", "Beregning");
  }
  EXPECT_FALSE(asked) << "the calculation dialog";
  EXPECT_NE(std::find(app.messages.begin(), app.messages.end(), forces), app.messages.end())
      << ::testing::PrintToString(app.messages);
  app.OnIdle(0);
  ProcessPendingEvents();
  EXPECT_EQ(StatusBarText(app.Frame()), quoted.back());
  EXPECT_EQ(quoted.back(), "Resultatene er ugyldige.");
  End(app);
}
