// Nothing typed into the company-data and document-information dialogs is
// lost when it is stored: each edit takes only as much as its store can hold
// (the settings read back texts of up to 255 characters; the document's
// contents text is limited to the archive's two-byte length), and a
// character Windows-1252 lacks becomes "?" in the edit, with one message
// that says so, before it is stored.

#include <string>

#include "framework/data/VnDocument.h"
#include "framework/data/settings/QvintIniFile.h"
#include "framework/ui/DocumentInfoDialog.h"
#include "framework/ui/FirmaDataDialog.h"
#include "framework/ui/tests/ProgramTestSupport.h"
#include "framework/ui/tests/ShellTestSupport.h"
#include "platform/gui/InputSimulation.h"

namespace {

const std::string kReplacedMessage = "Noen tegn kan ikke lagres og er erstattet med «?».";

class DialogTextLimitTest : public ShellTest {};

}  // namespace

TEST_F(DialogTextLimitTest, CompanyDataEditsRefuseWhatTheSettingsCannotHold) {
  CShellTestApp app;
  const std::string typed(256, 'n');
  std::string nameShown, addressShown, phoneShown;
  CDialog::SetModalHook([&](CDialog& d) {
    SimulateTextInto(d.GetDlgItem(CFirmaDataDialog::kNameId), typed);
    nameShown = d.GetDlgItemText(CFirmaDataDialog::kNameId);
    SimulateTextInto(d.GetDlgItem(CFirmaDataDialog::kAddressId), "Ωmega vei 1");
    SimulateTextInto(d.GetDlgItem(CFirmaDataDialog::kPhoneId), "€ 12 34 ♥");
    d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, 0), 0);
    addressShown = d.GetDlgItemText(CFirmaDataDialog::kAddressId);
    phoneShown = d.GetDlgItemText(CFirmaDataDialog::kPhoneId);
  });
  {
    CFirmaDataDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
  }
  CDialog::SetModalHook(nullptr);
  EXPECT_EQ(nameShown, typed.substr(0, 255)) << "the 256th character is refused";
  EXPECT_EQ(addressShown, "?mega vei 1");
  EXPECT_EQ(phoneShown, "€ 12 34 ?") << "the euro sign is Windows-1252's";
  EXPECT_EQ(app.messages, std::vector<std::string>{kReplacedMessage}) << "said once for both edits";

  // After a restart (a new store) the texts come back as stored.
  std::string name, address, phone;
  CQvintIniFile settings;
  settings.ReadName(name);
  settings.ReadAddress1(address);
  settings.ReadPhone(phone);
  EXPECT_EQ(name, typed.substr(0, 255));
  EXPECT_EQ(address, "?mega vei 1");
  EXPECT_EQ(phone, "€ 12 34 ?");

  // Texts that can be stored as they are pass without a word.
  app.messages.clear();
  CDialog::SetModalHook([](CDialog& d) {
    d.GetDlgItem(CFirmaDataDialog::kNameId)->SetWindowText("Bjelkeverk AS, Ålesund");
    d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, 0), 0);
  });
  {
    CFirmaDataDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
  }
  CDialog::SetModalHook(nullptr);
  EXPECT_TRUE(app.messages.empty());
  CQvintIniFile().ReadName(name);
  EXPECT_EQ(name, "Bjelkeverk AS, Ålesund");
}

TEST_F(DialogTextLimitTest, DocumentContentsKeepToWhatTheFileHolds) {
  CShellTestApp app;
  const std::string path = Path("innhold.vnf");
  CShellTestDocument document;
  document.m_bAutoDelete = FALSE;
  ASSERT_TRUE(document.OnNewDocument());
  const size_t limit = CDocumentInfoDialog::kMaxContentsLength;
  size_t longest = 0, afterTyping = 0;
  std::string shown;
  CDialog::SetModalHook([&](CDialog& d) {
    CWnd* contents = d.GetDlgItem(CDocumentInfoDialog::kContentsId);
    contents->SetWindowText(std::string(limit + 1, 'x'));
    longest = contents->GetWindowText().size();
    SimulateTextInto(contents, "y");
    afterTyping = contents->GetWindowText().size();
    contents->SetWindowText("Bjelke i Ωhm-gata\nto linjer");
    d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, 0), 0);
    shown = contents->GetWindowText();
  });
  {
    CDocumentInfoDialog dialog(&document);
    EXPECT_EQ(dialog.DoModal(), IDOK);
  }
  CDialog::SetModalHook(nullptr);
  EXPECT_EQ(longest, limit);
  EXPECT_EQ(afterTyping, limit) << "nothing more can be typed";
  EXPECT_EQ(shown, "Bjelke i ?hm-gata\nto linjer");
  EXPECT_EQ(app.messages, std::vector<std::string>{kReplacedMessage});
  EXPECT_TRUE(document.IsModified());

  // The file holds what the dialog showed.
  ASSERT_TRUE(document.OnSaveDocument(path.c_str()));
  CShellTestDocument again;
  again.m_bAutoDelete = FALSE;
  ASSERT_TRUE(again.ReadFileHeader(path, FALSE));
  EXPECT_EQ(again.GetContents(), "Bjelke i ?hm-gata\nto linjer");
}

// The shell's dialogs show their texts whole in their font.
TEST_F(DialogTextLimitTest, ShellDialogsShowTheirTextsWhole) {
  CShellTestApp app;
  CShellTestDocument document;
  document.m_bAutoDelete = FALSE;
  ASSERT_TRUE(document.OnNewDocument());
  CDocumentInfoDialog info(&document);
  EXPECT_EQ(TextsCutInModalDialog(info, "document-info.png"), std::vector<std::string>{});
  CFirmaDataDialog company;
  EXPECT_EQ(TextsCutInModalDialog(company, "company-data.png"), std::vector<std::string>{});
}
