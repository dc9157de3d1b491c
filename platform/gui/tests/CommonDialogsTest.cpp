// The colour and font dialogs (their answers, test responders, Norwegian
// texts, and the font description both ways), the file dialog's question
// before replacing a file and the folder the save dialog opens in, bars the program paints at a fixed height,
// and the state changes an MDI child frame hears of.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/base/MessageSink.h"
#include "platform/base/tests/TempConfigHome.h"
#include "platform/gui/Brush.h"
#include "platform/gui/ColorDialog.h"
#include "platform/gui/ControlBar.h"
#include "platform/gui/CreateContext.h"
#include "platform/gui/DC.h"
#include "platform/gui/DocManager.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/Font.h"
#include "platform/gui/FontDialog.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/MDIFrameWnd.h"
#include "platform/gui/WindowImage.h"
#include "platform/gui/tests/GuiTestSupport.h"

namespace {

// Installs itself as the message sink for its lifetime and puts the previous sink back when it
// goes, so nested logs must end in reverse order. Message boxes then return at once instead of
// waiting for a user, and each text is kept in the order it came.
class CAnswerLog : public CMessageSink {
 public:
  CAnswerLog() : m_pOld(GetMessageSink()) { SetMessageSink(this); }
  ~CAnswerLog() override { SetMessageSink(m_pOld); }
  int ShowMessageBox(const std::string& text, UINT type, UINT) override {
    texts.push_back(text);
    // Queued answers are used up front first. With none left the box gets the default answer of
    // its type, so a test can leave the list empty to check which button is the default.
    return answers.empty() ? DefaultAnswer(type) : Next();
  }
  std::vector<std::string> texts;
  std::vector<int> answers;

 private:
  int Next() {
    int a = answers.front();
    answers.erase(answers.begin());
    return a;
  }
  CMessageSink* m_pOld;
};

// Runs code on the modal dialog Qt shows next, as soon as it is up.
void OnNextModal(std::function<void(QWidget*)> steps) {
  // Has to be set up before DoModal, which does not return until the dialog closes. The timer
  // ticks inside the dialog's own event loop, and that is where the steps run. Whatever they
  // capture by reference must outlive the dialog.
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, steps] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    // Activation may take effect only after further events, so the steps wait for a later tick
    // that finds the window active.
    if (!modal->isActiveWindow()) {
      // The keys go to the focus of the active window.
      modal->activateWindow();
      return;
    }
    // Stopped before the steps run, because they may process events themselves and a further tick
    // would run them a second time. The timer is deleted later, not here, since its own slot is
    // still executing.
    timer->stop();
    timer->deleteLater();
    steps(modal);
  });
  timer->start();
}

class CommonDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override { EnsureGuiPlatform(); }
  // The responders are static and would carry over into the next test, where the locals their
  // lambdas capture by reference are gone.
  void TearDown() override {
    CColorDialog::SetResponder(nullptr);
    CFontDialog::SetResponder(nullptr);
    CFileDialog::SetResponder(nullptr);
  }
};

}  // namespace

TEST_F(CommonDialogsTest, TheColourDialogStartsOnItsColourAndCancelKeepsIt) {
  COLORREF seen = 0;
  // With a responder set, DoModal calls it in place of showing the dialog and takes its return
  // value as the user's answer. The colour is changed before cancelling, to show that the change
  // is rolled back.
  CColorDialog::SetResponder([&](CColorDialog& d) {
    seen = d.GetColor();
    d.SetCurrentColor(RGB(1, 2, 3));
    return IDCANCEL;
  });
  CColorDialog dialog(RGB(200, 100, 50));
  EXPECT_TRUE(dialog.m_cc.Flags & CC_RGBINIT);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(seen, RGB(200, 100, 50));
  EXPECT_EQ(dialog.GetColor(), RGB(200, 100, 50)) << "Cancel leaves the initial colour";
  // The same dialog object runs again, this time with IDOK, so the only difference from the first
  // run is the answer, and the new colour is kept.
  CColorDialog::SetResponder([&](CColorDialog& d) {
    d.SetCurrentColor(RGB(1, 2, 3));
    return IDOK;
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.GetColor(), RGB(1, 2, 3));
}

TEST_F(CommonDialogsTest, TheRealColourDialogIsNorwegianAndGivesTheColourChosen) {
  std::vector<std::string> texts;
  // No responder is set here, so the real Qt dialog opens. Its texts are gathered while it is up,
  // because the widgets are reachable only through the modal window.
  OnNextModal([&](QWidget* modal) {
    for (QLabel* label : modal->findChildren<QLabel*>()) texts.push_back(label->text().toStdString());
    for (QPushButton* button : modal->findChildren<QPushButton*>())
      texts.push_back(button->text().toStdString());
    texts.push_back(modal->windowTitle().toStdString());
    auto* colours = qobject_cast<QColorDialog*>(modal);
    ASSERT_NE(colours, nullptr);
    colours->setCurrentColor(QColor(10, 20, 30));
    colours->accept();
  });
  CColorDialog dialog(RGB(255, 0, 0));
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.GetColor(), RGB(10, 20, 30));
  auto has = [&](const char* text) { return std::find(texts.begin(), texts.end(), text) != texts.end(); };
  for (const char* text :
       {"Farge", "&Grunnleggende farger", "&Egendefinerte farger", "&Rød:", "OK", "Avbryt"})
    EXPECT_TRUE(has(text)) << text;
  // The list above shows that the translations are present; these two lines show that Qt's English
  // texts do not stand beside them.
  EXPECT_FALSE(has("Cancel"));
  EXPECT_FALSE(has("&Basic colors"));
}

TEST_F(CommonDialogsTest, FontSizesGoBothWaysAsTheDefaultPrintFontsHaveThem) {
  // Size in tenths of a point and height of the print fonts' table, on a
  // screen of 96 pixels per inch.
  const struct {
    // The height is size * 96 / 720, rounded and negative: 200 gives 26.67, so -27, and 80 gives
    // 10.67, so -11. The way back does not come out even (27 * 720 / 96 = 202.5), so the expected
    // sizes are those rounded to a whole point, here 200.
    int size;
    LONG height;
  } rows[] = {{200, -27}, {160, -21}, {90, -12}, {80, -11}, {110, -15}, {100, -13}};
  for (const auto& row : rows) {
    EXPECT_EQ(HeightOfPointSize(row.size), row.height) << row.size;
    EXPECT_EQ(PointSizeOfHeight(row.height), row.size) << row.height;
  }
  // In a LOGFONT a negative height means the character height and a positive one the cell height;
  // the conversion ignores the sign.
  EXPECT_EQ(PointSizeOfHeight(27), 200) << "a cell height is taken like a character height";
  EXPECT_EQ(PointSizeOfHeight(0), 120) << "the default of 12 points";
  // 100 * 300 / 720 = 41.67, rounded to 42.
  EXPECT_EQ(HeightOfPointSize(100, 300), -42) << "a printer of 300 pixels per inch";
  EXPECT_EQ(WindowsFontFace("Liberation Sans"), "Arial");
  EXPECT_EQ(WindowsFontFace("Liberation Serif"), "Times New Roman");
  EXPECT_EQ(WindowsFontFace("Liberation Mono"), "Courier New");
  EXPECT_EQ(WindowsFontFace("DejaVu Sans"), "DejaVu Sans");
  // Mapping a Windows face to its substitute and back must return the same name, or a font would
  // change its name by passing through the dialog.
  for (const char* face : {"Arial", "Times New Roman", "Courier New"})
    EXPECT_EQ(WindowsFontFace(MapFontFace(face)), face);
}

TEST_F(CommonDialogsTest, TheFontDialogsResponderSeesTheFontAndCancelRestoresIt) {
  LOGFONT lf;
  lf.SetFaceName("Arial");
  lf.lfHeight = -12;
  lf.lfWeight = FW_BOLD;
  lf.lfCharSet = 0;
  lf.lfPitchAndFamily = 34;
  CFontDialog dialog(&lf);
  dialog.m_cf.rgbColors = RGB(0, 0, 128);
  // A height of -12 at 96 pixels per inch is 9 points, given as 90 tenths.
  EXPECT_EQ(dialog.GetSize(), 90);
  CFontDialog::SetResponder([](CFontDialog& d) {
    EXPECT_EQ(d.GetFaceName(), "Arial");
    EXPECT_TRUE(d.IsBold());
    EXPECT_EQ(d.GetColor(), RGB(0, 0, 128));
    // Changes both the font description and the point size, since Cancel has to restore the two
    // together.
    d.m_lf.SetFaceName("Courier New");
    d.m_cf.iPointSize = 300;
    return IDCANCEL;
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(dialog.GetFaceName(), "Arial");
  EXPECT_EQ(dialog.GetSize(), 90);
}

TEST_F(CommonDialogsTest, TheRealFontDialogTakesTypedValuesAndRefusesABadSize) {
  LOGFONT lf;
  lf.SetFaceName("Arial");
  lf.lfHeight = -12;
  lf.lfWeight = FW_NORMAL;
  lf.lfQuality = 2;
  lf.lfPitchAndFamily = 34;
  CFontDialog dialog(&lf);
  dialog.m_cf.rgbColors = RGB(12, 34, 56);  // a colour of its own
  // Must be in place before DoModal: the refused size brings up a message box in the middle of the
  // typed steps, and the log answers it so that the steps go on.
  CAnswerLog boxes;
  std::vector<std::string> shown;
  OnNextModal([&](QWidget* modal) {
    shown.push_back(modal->windowTitle().toStdString());
    for (QCheckBox* box : modal->findChildren<QCheckBox*>()) shown.push_back(box->text().toStdString());
    // The face field has the focus: the keyboard alone.
    SimulateKey('A', kSimControl);
    // Ctrl+A selected the old value, so the typed text replaces it instead of being added to it.
    // Tab then moves from face to style and from style to size; the steps depend on that order.
    SimulateText("Times New Roman");
    SimulateKey(VK_TAB);
    SimulateKey('A', kSimControl);
    SimulateText("Fet kursiv");
    SimulateKey(VK_TAB);
    SimulateKey('A', kSimControl);
    SimulateText("0");
    SimulateKey(VK_RETURN);  // refused
    EXPECT_TRUE(modal->isVisible());
    // After the refusal the focus is still in the size field, so the correction can be typed
    // without moving there again.
    SimulateKey('A', kSimControl);
    SimulateText("14");
    SimulateKey(VK_RETURN);
  });
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Størrelsen må være et tall mellom 1 og 1638."});
  EXPECT_EQ(shown, (std::vector<std::string>{"Skrift", "&Gjennomstreking", "&Understreking"}));
  LOGFONT out;
  dialog.GetCurrentFont(&out);
  EXPECT_EQ(std::string(out.FaceName()), "Times New Roman");
  // 14 points at 96 pixels per inch is 14 * 96 / 72 = 18.67, rounded to 19. The weight and the
  // italic flag below come from the typed style "Fet kursiv".
  EXPECT_EQ(out.lfHeight, -19);
  EXPECT_EQ(out.lfWeight, FW_BOLD);
  EXPECT_EQ(out.lfItalic, 1);
  EXPECT_EQ(out.lfQuality, 2) << "what the dialog does not show stays";
  EXPECT_EQ(out.lfPitchAndFamily, 34);
  EXPECT_EQ(dialog.GetSize(), 140);
  EXPECT_EQ(dialog.GetColor(), RGB(12, 34, 56)) << "the colour of its own stays chosen";
}

TEST_F(CommonDialogsTest, SavingOverAFileAsksFirst) {
  namespace fs = std::filesystem;
  // The process id keeps test runs going on at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("qv-overwrite-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string existing = (dir / "mal.vqx").string();
  std::ofstream(existing) << "[Project]\n";
  const std::string fresh = (dir / "ny.vqx").string();
  // One run of the save dialog. After a No the dialog asks the user for a file again, so the
  // choices can outnumber the questions. Choosing the refused file a second time ends in IDCANCEL
  // without a second question.
  struct Case {
    const char* why;
    std::vector<std::string> choices;  // the files the user chooses, in turn
    std::vector<int> answers;          // to the questions
    int result;
    std::string path;
    size_t questions;
  } cases[] = {
      {"a new file: no question", {fresh}, {}, IDOK, fresh, 0},
      {"Yes replaces", {existing}, {IDYES}, IDOK, existing, 1},
      {"No, then another file", {existing, fresh}, {IDNO}, IDOK, fresh, 1},
      {"No, then the same file again", {existing, existing}, {IDNO}, IDCANCEL, "", 1},
      {"the default answer is No", {existing, fresh}, {}, IDOK, fresh, 1},
  };
  for (const Case& c : cases) {
    CAnswerLog boxes;
    boxes.answers = c.answers;
    size_t next = 0;
    CFileDialog::SetResponder([&](CFileDialog& d) {
      // When the choices are used up the responder cancels, which ends the asking again after a
      // No.
      if (next >= c.choices.size()) return IDCANCEL;
      d.SetPathName(c.choices[next++]);
      return IDOK;
    });
    CFileDialog save(FALSE, "vqx", "*.vqx", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    const int result = save.DoModal();
    EXPECT_EQ(result, c.result) << c.why;
    if (result == IDOK) {
      EXPECT_EQ(save.GetPathName(), c.path) << c.why;
    }
    // Fatal on a wrong count, because the next check reads the first text.
    ASSERT_EQ(boxes.texts.size(), c.questions) << c.why;
    if (c.questions) {
      EXPECT_EQ(boxes.texts[0], existing + " finnes allerede.\nVil du erstatte den?");
    }
  }
  // Opening never asks.
  CAnswerLog boxes;
  CFileDialog::SetResponder([&](CFileDialog& d) {
    d.SetPathName(existing);
    return IDOK;
  });
  // The overwrite flag is set here too and the file exists, so it is the open mode alone that
  // keeps the question away.
  CFileDialog open(TRUE, "vqx", "*.vqx", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
  EXPECT_EQ(open.DoModal(), IDOK);
  EXPECT_TRUE(boxes.texts.empty());
  fs::remove_all(dir);
}

namespace {

// A bar painted in one colour at a fixed height.
class CStripeBar : public CControlBar {
 public:
  CStripeBar(COLORREF colour, int height) : m_colour(colour), m_height(height) { SetBorders(); }
  CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override {
    // The width stays the one the base class works out; only the height is replaced.
    return CSize(CControlBar::CalcFixedLayout(bStretch, bHorz).cx, m_height);
  }
  void DoPaint(CDC* pDC) override {
    CRect r;
    GetClientRect(&r);
    CBrush brush(m_colour);
    pDC->FillRect(&r, &brush);
  }

 private:
  COLORREF m_colour;
  int m_height;
};

}  // namespace

namespace {

// The file dialogs of a temporary settings folder whose desktop documents
// folder is "Dokumenter" there.
class FileDialogFolderTest : public TempConfigHome {
 protected:
  void SetUp() override {
    // The base set-up comes first, because the paths below are built from Root().
    TempConfigHome::SetUp();
    EnsureGuiPlatform();
    m_documents = Root() + "/Dokumenter";
    m_program = Root() + "/program";
    std::filesystem::create_directories(m_documents);
    std::filesystem::create_directories(m_program);
    // Qt looks up the desktop's documents folder in this file. The stream is a temporary, so the
    // file is written and closed at the end of the statement.
    std::ofstream(Root() + "/user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"" << m_documents << "\"\n";
    std::ofstream(m_program + "/pelmora.tpr") << "tabell";
  }
  // The folder the next file dialog opens in; the dialog then takes the
  // typed name (or, without one, is cancelled).
  static void OnNextFileDialog(std::string& folder, const std::string& typed) {
    // The steps run after this function has returned: the typed name is copied, while the folder
    // is a reference to the caller's string, which must live until the dialog closes.
    OnNextModal([&folder, typed](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      folder = dialog->directory().absolutePath().toStdString();
      if (typed.empty()) {
        dialog->reject();
        return;
      }
      SimulateKey('A', kSimControl);
      SimulateText(typed);
      SimulateKey(VK_RETURN);
    });
  }

  std::string m_documents;
  std::string m_program;
};

}  // namespace

// The save dialog of a document opens in the document's own folder, and for
// a document never saved (a bare name) in the user's documents folder,
// whatever folder a file dialog visited last; a name typed there saves
// there.
TEST_F(FileDialogFolderTest, TheSaveDialogOpensInTheDocumentsFolderOrInTheDocumentsOwn) {
  CDocManager manager;
  // A table opened from the program's folder first.
  std::string folder;
  std::string name;
  // Makes the program's folder the last one visited, so that the next dialog would open there if
  // it merely followed the previous one.
  OnNextFileDialog(folder, m_program + "/pelmora.tpr");
  ASSERT_TRUE(manager.DoPromptFileName(name, 61440, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE, nullptr));
  ASSERT_EQ(name, m_program + "/pelmora.tpr");

  // A new document: the documents folder; a bare name lands there.
  name = "Vndok1.vnf";
  OnNextFileDialog(folder, "bjelke.vnf");
  ASSERT_TRUE(manager.DoPromptFileName(name, 61441, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, FALSE, nullptr));
  EXPECT_EQ(folder, m_documents);
  EXPECT_EQ(name, m_documents + "/bjelke.vnf");

  // A saved document: its own folder.
  const std::string own = Root() + "/prosjekt";
  std::filesystem::create_directories(own);
  name = own + "/bjelke.vnf";
  // Without a typed name the dialog is cancelled, so the prompt returns FALSE and only the folder
  // it opened in is checked.
  OnNextFileDialog(folder, "");
  EXPECT_FALSE(manager.DoPromptFileName(name, 61441, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, FALSE, nullptr));
  EXPECT_EQ(folder, own);
}

TEST_F(CommonDialogsTest, BarsThePlatformDoesNotDrawLieAboveAndBelowTheClient) {
  CFrameWnd frame;
  ASSERT_TRUE(frame.Create(nullptr, "Ramme", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
  CWnd client;
  ASSERT_TRUE(client.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &frame,
                            AFX_IDW_PANE_FIRST));
  CStripeBar top(RGB(255, 0, 0), 18);
  CStripeBar bottom(RGB(0, 0, 255), 12);
  ASSERT_TRUE(top.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(0, 0, 0, 0), &frame, 501));
  ASSERT_TRUE(
      bottom.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, CRect(0, 0, 0, 0), &frame, 502));
  EXPECT_TRUE(top.IsPlacedByFrame());
  EXPECT_EQ(frame.GetControlBar(501), &top);
  frame.RecalcLayout();
  frame.ShowWindow(SW_SHOW);
  ProcessPendingEvents();
  CRect frameClient, rt, rb, rc;
  // Takes a window's screen rectangle into the frame's client coordinates, so that the edges of
  // bars and client can be compared directly.
  auto place = [](CWnd& w, CWnd& in) {
    CRect r;
    w.GetWindowRect(&r);
    in.ScreenToClient(&r);
    return r;
  };
  rt = place(top, frame);
  rb = place(bottom, frame);
  rc = place(client, frame);
  EXPECT_EQ(rt.Height(), 18);
  EXPECT_EQ(rb.Height(), 12);
  EXPECT_EQ(rc.top, rt.bottom) << "the client right below the top bar";
  EXPECT_EQ(rc.bottom, rb.top);
  EXPECT_EQ(rt.Width(), rc.Width()) << "as wide as the client";
  CWindowImage image;
  ASSERT_TRUE(image.Grab(&frame));
  EXPECT_EQ(image.GetPixel(rt.left + 5, rt.top + 5), RGB(255, 0, 0)) << "the bar painted itself";
  EXPECT_EQ(image.GetPixel(rb.left + 5, rb.top + 5), RGB(0, 0, 255));
  // Hidden, the bar leaves its place to the client.
  top.ShowBar(FALSE);
  EXPECT_FALSE(top.IsVisible());
  rc = place(client, frame);
  EXPECT_EQ(rc.top, 0);
  frame.DestroyWindow();
}

namespace {

// Records the show commands of the placement during the position messages.
class CStateChild : public CMDIChildWnd {
 public:
  std::vector<std::pair<UINT, UINT>> m_seen;  // message, show command

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_WINDOWPOSCHANGING || message == WM_WINDOWPOSCHANGED) {
      // The placement is read before the base class handles the message, so the entry shows the
      // state as it stands when the message arrives.
      WINDOWPLACEMENT p;
      GetWindowPlacement(&p);
      m_seen.emplace_back(message, p.showCmd);
    }
    return CMDIChildWnd::WindowProc(message, wParam, lParam);
  }
};

}  // namespace

TEST_F(CommonDialogsTest, AnMdiChildHearsOfStateChangesBeforeAndAfter) {
  CMDIFrameWnd main;
  ASSERT_TRUE(main.Create(nullptr, "Hoved", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 400)));
  main.ShowWindow(SW_SHOW);
  CStateChild frame;
  CStateChild* child = &frame;
  ASSERT_TRUE(child->Create(nullptr, "Barn", WS_CHILD | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, &main));
  child->ActivateFrame(SW_SHOWNORMAL);
  ProcessPendingEvents();
  // Drops the messages of creation and activation, leaving only those of the two state changes.
  child->m_seen.clear();
  child->MDIMaximize();
  child->MDIRestore();
  // The changing message still sees the old state and the changed message the new one. Maximizing
  // gives normal, then maximized; restoring gives the reverse, with exactly one pair for each
  // change.
  const std::vector<std::pair<UINT, UINT>> expected = {
      {WM_WINDOWPOSCHANGING, SW_SHOWNORMAL},
      {WM_WINDOWPOSCHANGED, SW_SHOWMAXIMIZED},
      {WM_WINDOWPOSCHANGING, SW_SHOWMAXIMIZED},
      {WM_WINDOWPOSCHANGED, SW_SHOWNORMAL},
  };
  EXPECT_EQ(child->m_seen, expected);
  child->DestroyWindow();
  main.DestroyWindow();
}

// "Alle filer" chosen in the save dialog keeps the name's own extension: the
// toolkit puts the chosen filter's extension on the name, which for "*.*"
// made "bjelke.*", a file the programs would never list again.
TEST_F(FileDialogFolderTest, AllFilesChosenInTheSaveDialogKeepsTheNamesExtension) {
  // The empty text keeps the proposed "bjelke.vnf"; "bjelke2" has no extension and must get the
  // default one, giving "bjelke2.vnf".
  for (const char* typed : {"", "bjelke2"}) {
    SCOPED_TRACE(typed);
    CFileDialog dialog(FALSE, "vnf", "bjelke.vnf", OFN_HIDEREADONLY,
                       "Kalbro (*.vnf)|*.vnf|Alle filer (*.*)|*.*||");
    dialog.m_strInitialDir = m_documents;
    std::string chosenFilter;
    OnNextModal([&chosenFilter, typed](QWidget* modal) {
      auto* files = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(files, nullptr);
      if (*typed) {
        SimulateKey('A', kSimControl);
        SimulateText(typed);
      }
      // Chosen after the typing, so that the change of filter acts on the final name.
      files->selectNameFilter(files->nameFilters().last());
      chosenFilter = files->selectedNameFilter().toStdString();
      SimulateKey(VK_RETURN);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // Qt gets the pattern "*.*" as "*". The check also proves that the filter really was selected
    // before Enter.
    EXPECT_EQ(chosenFilter, "Alle filer (*)");
    EXPECT_EQ(dialog.GetPathName(),
              m_documents + "/" + (*typed ? std::string(typed) + ".vnf" : "bjelke.vnf"));
  }
}
