// The toolkit's own dialogs speak Norwegian: the open and save dialogs (with
// their detail view, menus and messages), the print dialog (with its options
// and printer properties) and message-box buttons show no English text; the
// columns of the detail view are wide enough for their titles; and the
// print dialog offers the file printed to last, or the printed document's
// own name.
//
// QV_DIALOG_SHOTS names a folder for pictures of the dialogs.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/base/MessageSink.h"
#include "platform/base/tests/TempConfigHome.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/PrintDialog.h"
#include "platform/gui/UserInput.h"
#include "platform/gui/WinMessages.h"
#include "platform/gui/WindowImage.h"
#include "platform/gui/tests/EnglishText.h"
#include "platform/gui/tests/GuiTestSupport.h"

namespace {

std::string Joined(const std::vector<std::string>& texts) {
  std::string all;
  for (const std::string& text : texts) all += "«" + text + "» ";
  return all;
}

bool Has(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The items of the popup menu that the next context-menu event opens; the
// menu is closed again.
std::vector<std::string> ContextMenuTexts(QWidget* target) {
  std::vector<std::string> texts;
  QTimer::singleShot(0, [&texts] {
    ProcessEventsUntil([] { return QApplication::activePopupWidget() != nullptr; }, 1000);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    for (QAction* action : menu->actions()) {
      if (!action->isSeparator()) texts.push_back(action->text().remove('&').toStdString());
    }
    menu->close();
  });
  const QPoint at(5, 5);
  QContextMenuEvent event(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
  QApplication::sendEvent(target, &event);
  ProcessPendingEvents();
  // The window manager gives the activation back to the dialog.
  QApplication::setActiveWindow(target->window());
  return texts;
}

void Shot(const char* name) {
  if (const char* dir = std::getenv("QV_DIALOG_SHOTS")) {
    CWindowImage image;
    if (image.GrabActiveWindow()) image.SaveAs(std::string(dir) + "/" + name + ".png");
  }
}

class NorwegianDialogsTest : public TempConfigHome {
 protected:
  void SetUp() override {
    TempConfigHome::SetUp();
    EnsureGuiPlatform();
    m_folder = Root() + "/prosjekter";
    std::filesystem::create_directories(m_folder + "/bjelker");
    std::ofstream(m_folder + "/hall.vnf") << "bjelke";
  }
  void TearDown() override {
    CancelModalWindowSteps();
    CFileDialog::SetResponder(nullptr);
    CPrintDialog::SetResponder(nullptr);
    TempConfigHome::TearDown();
  }

  std::string m_folder;
};

}  // namespace

// The open dialog in both views, with the menus of its file list and its
// places, and the message for a file that is not there: every text is
// Norwegian, and every column of the detail view is wide enough for its
// title.
TEST_F(NorwegianDialogsTest, TheOpenDialogAndItsMenusAndMessagesAreNorwegian) {
  std::vector<std::string> texts, message, listMenu, placesMenu;
  std::vector<std::string> clipped;
  OnNextModalWindow([&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    ProcessEventsUntil([&] { return dialog->directory().absolutePath().toStdString() == m_folder; }, 1000);
    texts = GetActiveWindowTexts();
    Shot("open-list");
    // The detail view, by its tool button.
    auto* detail = dialog->findChild<QAbstractButton*>(QStringLiteral("detailModeButton"));
    ASSERT_NE(detail, nullptr);
    detail->click();
    ProcessPendingEvents();
    for (const std::string& t : GetActiveWindowTexts()) texts.push_back(t);
    Shot("open-details");
    auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(tree, nullptr);
    QHeaderView* header = tree->header();
    const QFontMetrics metrics(header->font());
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int i = 0; i < header->count(); ++i) {
      const QString title = header->model()->headerData(i, Qt::Horizontal).toString();
      if (header->sectionSize(i) < metrics.horizontalAdvance(title) + margins)
        clipped.push_back(title.toStdString());
    }
    listMenu = ContextMenuTexts(tree->viewport());
    auto* sidebar = dialog->findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
    ASSERT_NE(sidebar, nullptr);
    sidebar->setCurrentIndex(sidebar->model()->index(0, 0));
    placesMenu = ContextMenuTexts(sidebar->viewport());
    // A name that is no file: the dialog says so and stays. (The toolkit
    // keeps Open disabled for it; its message comes when a file listed is
    // gone by the time Open is pressed.)
    OnNextModalWindow([&] {
      message = GetActiveWindowTexts();
      Shot("open-not-found");
      PressKey(VK_RETURN);
    });
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setFocus();
    TypeText("mangler.vnf");
    QMetaObject::invokeMethod(dialog, "accept");
    ProcessEventsUntil([&] { return !message.empty(); });
    EXPECT_TRUE(dialog->isVisible()) << "the dialog stays for another name";
    PressKey(VK_ESCAPE);
  });
  CFileDialog open(TRUE, "vnf", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                   "Kalbro-dokumenter (*.vnf)|*.vnf|Alle filer (*.*)|*.*||");
  open.m_strInitialDir = m_folder;
  EXPECT_EQ(open.DoModal(), IDCANCEL);

  ASSERT_FALSE(texts.empty());
  EXPECT_TRUE(EnglishIn(texts).empty()) << Joined(EnglishIn(texts));
  for (const char* want :
       {"Søk i:", "Filnavn:", "Filtype:", "Åpne", "Avbryt", "Navn", "Størrelse", "Type", "Endret dato",
        "Detaljer", "Liste", "Opprett ny mappe", "Kalbro-dokumenter (*.vnf)"})
    EXPECT_TRUE(Has(texts, want)) << want << " in " << Joined(texts);
  EXPECT_TRUE(clipped.empty()) << "columns too narrow for their titles: " << Joined(clipped);
  EXPECT_EQ(listMenu, (std::vector<std::string>{"Gi nytt navn", "Slett", "Vis skjulte filer", "Ny mappe"}));
  EXPECT_EQ(placesMenu, (std::vector<std::string>{"Fjern"}));
  ASSERT_FALSE(message.empty());
  EXPECT_TRUE(EnglishIn(message).empty()) << Joined(EnglishIn(message));
  EXPECT_TRUE(std::any_of(message.begin(), message.end(), [](const std::string& t) {
    return t.find("mangler.vnf\nFinner ikke filen.") != std::string::npos;
  })) << Joined(message);
}

// The save dialog: its caption, buttons and labels, and the name typed
// saves in the folder shown.
TEST_F(NorwegianDialogsTest, TheSaveDialogIsNorwegianAndSavesTheNameTyped) {
  std::vector<std::string> texts;
  OnNextModalWindow([&] {
    texts = GetActiveWindowTexts();
    Shot("save");
    SimulateKey('A', kSimControl);
    TypeText("ny.vnf");
    PressKey(VK_RETURN);
  });
  CFileDialog save(FALSE, "vnf", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                   "Kalbro-dokumenter (*.vnf)|*.vnf||");
  save.m_strInitialDir = m_folder;
  save.m_strTitle = "Lagre som";
  EXPECT_EQ(save.DoModal(), IDOK);
  EXPECT_EQ(save.GetPathName(), m_folder + "/ny.vnf");
  EXPECT_TRUE(EnglishIn(texts).empty()) << Joined(EnglishIn(texts));
  for (const char* want : {"Lagre som", "Lagre", "Avbryt", "Filnavn:", "Filtype:", "Søk i:"})
    EXPECT_TRUE(Has(texts, want)) << want << " in " << Joined(texts);
}

// The print dialog, folded and with its options shown, and its printer's
// properties; a folder given as the output file is refused in Norwegian;
// the file printed to is offered again by the next print dialog.
TEST_F(NorwegianDialogsTest, ThePrintDialogIsNorwegianAndRemembersTheFilePrintedTo) {
  const std::string pdf = m_folder + "/rapport.pdf";
  std::vector<std::string> texts, properties, refusal;
  OnNextModalWindow([&] {
    texts = GetActiveWindowTexts();
    Shot("print");
    ASSERT_TRUE(ClickActiveWindowButton("Alternativer >>"));
    ProcessPendingEvents();
    for (const std::string& t : GetActiveWindowTexts()) texts.push_back(t);
    Shot("print-options");
    OnNextModalWindow([&] {
      properties = GetActiveWindowTexts();
      Shot("print-properties");
      PressKey(VK_ESCAPE);
    });
    ASSERT_TRUE(ClickActiveWindowButton("Egenskaper"));
    ProcessEventsUntil([&] { return !properties.empty(); });
    // A folder is no file to print to.
    auto* file = QApplication::activeModalWidget()->findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_NE(file, nullptr);
    file->setFocus();
    file->selectAll();
    TypeText(m_folder);
    OnNextModalWindow([&] {
      refusal = GetActiveWindowTexts();
      PressKey(VK_RETURN);
    });
    ASSERT_TRUE(ClickActiveWindowButton("Skriv ut"));
    ProcessEventsUntil([&] { return !refusal.empty(); });
    file->setFocus();
    file->selectAll();
    TypeText(pdf);
    ASSERT_TRUE(ClickActiveWindowButton("Skriv ut"));
  });
  CPrintDialog first(FALSE);
  first.m_pd.nMinPage = 1;
  first.m_pd.nMaxPage = 3;
  EXPECT_EQ(first.DoModal(), IDOK);
  EXPECT_EQ(first.GetDeviceName(), "PDF");

  EXPECT_TRUE(EnglishIn(texts).empty()) << Joined(EnglishIn(texts));
  for (const char* want :
       {"Skriv ut", "Skriver", "Navn:", "Egenskaper", "Utskriftsfil:", "Avbryt", "Alternativer <<",
        "Utskriftsområde", "Sider fra", "Kopier:", "Sorter", "Gråtoner"})
    EXPECT_TRUE(Has(texts, want)) << want << " in " << Joined(texts);
  EXPECT_TRUE(EnglishIn(properties).empty()) << Joined(EnglishIn(properties));
  for (const char* want : {"Skriveregenskaper", "Papir", "Papirstørrelse:", "Retning", "Stående", "Liggende"})
    EXPECT_TRUE(Has(properties, want)) << want << " in " << Joined(properties);
  ASSERT_FALSE(refusal.empty());
  EXPECT_TRUE(EnglishIn(refusal).empty()) << Joined(EnglishIn(refusal));
  EXPECT_TRUE(Has(refusal, m_folder + " er en mappe.\nVelg et annet filnavn.")) << Joined(refusal);

  // The next print dialog has the same file ready; Cancel prints nothing.
  std::string offered;
  OnNextModalWindow([&] {
    auto* file = QApplication::activeModalWidget()->findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_NE(file, nullptr);
    offered = file->text().toStdString();
    PressKey(VK_ESCAPE);
  });
  CPrintDialog second(FALSE);
  EXPECT_EQ(second.DoModal(), IDCANCEL);
  EXPECT_EQ(offered, pdf);
}

// Printing a document, the print dialog's file field holds the document's
// own name with ".pdf" in its folder, whatever was printed to before.
TEST_F(NorwegianDialogsTest, ThePrintDialogOffersTheDocumentsOwnFile) {
  std::string offered;
  OnNextModalWindow([&] {
    auto* file = QApplication::activeModalWidget()->findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_NE(file, nullptr);
    offered = file->text().toStdString();
    PressKey(VK_ESCAPE);
  });
  CPrintDialog print(FALSE);
  print.SetDocumentFile(m_folder + "/rapport.vnf", "rapport.vnf");
  EXPECT_EQ(print.DoModal(), IDCANCEL);
  EXPECT_EQ(offered, m_folder + "/rapport.pdf");
}

// The buttons of a message box the toolkit makes.
TEST_F(NorwegianDialogsTest, MessageBoxButtonsAreNorwegian) {
  std::vector<std::string> texts;
  QMessageBox box(QMessageBox::Question, QStringLiteral("Kalbro"), QStringLiteral("Lagre endringene?"),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::Save |
                      QMessageBox::Discard | QMessageBox::Close | QMessageBox::Help | QMessageBox::Retry);
  box.setDetailedText(QStringLiteral("Detaljene"));
  OnNextModalWindow([&] {
    texts = GetActiveWindowTexts();
    PressKey(VK_ESCAPE);
  });
  box.exec();
  EXPECT_TRUE(EnglishIn(texts).empty()) << Joined(EnglishIn(texts));
  for (const char* want :
       {"Ja", "Nei", "Avbryt", "Lagre", "Forkast", "Lukk", "Hjelp", "Prøv igjen", "Vis detaljer..."})
    EXPECT_TRUE(Has(texts, want)) << want << " in " << Joined(texts);
}
