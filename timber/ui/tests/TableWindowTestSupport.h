#pragma once
// A timber program for the tests of the table windows: the framework's
// application with its main window and the table template of the
// programs, its message boxes answered from a queue (else with their
// default button) and recorded; and a fixture with its own settings and
// data folders.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/settings/VnCountrySettings.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/TreeViewEx.h"
#include "framework/ui/VnMDIFrameWnd.h"
#include "framework/ui/ZebWinApp.h"
#include "platform/base/MessageSink.h"
#include "platform/base/tests/TempConfigHome.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/Edit.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/WindowImage.h"
#include "platform/gui/tests/TestPlatform.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"
#include "timber/ui/EmptyView.h"
#include "timber/ui/ProLibProfil3WaySplitter.h"
#include "timber/ui/ProLibTableWindows.h"
#include "timber/ui/TreWinApp.h"
#include "timber/ui/Tre_Rekt_GeometriDialog.h"
#include "timber/ui/Tre_Rekt_InputDialog.h"
#include "timber/ui/VnProfilMDTemplate.h"
#include "timber/ui/VnTreProfilDoc.h"
#include "timber/ui/VnTreProfilTreeCView.h"

// A timber program on the framework's application with its main window
// and the table template of the programs; its message boxes answered from
// a queue (else with their default button) and recorded.
class CTableWindowApp : public CVnTreWinApp<CZebWinApp> {
 public:
  CTableWindowApp() : CVnTreWinApp<CZebWinApp>(14, 1, 4) {
    m_nColorCount = 16;
    SetFileFormatVersion(622);
    auto frame = std::make_unique<CVnMDIFrameWnd>();
    if (frame->LoadFrame(2, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) {
      m_pMain = frame.get();
      SetMainFrame(std::move(frame));
      m_pMain->SetWindowPos(nullptr, 0, 0, 1000, 760, SWP_NOZORDER);
      m_pMain->ShowWindow(SW_SHOW);
    }
    AddTableTemplate(std::make_unique<CVnProfilMDTemplate>(123, RUNTIME_CLASS(CVnTreProfilDoc),
                                                           RUNTIME_CLASS(CProLibProfil3WaySplitter),
                                                           RUNTIME_CLASS(CVnTreProfilTreeCView)));
  }
  ~CTableWindowApp() override {
    CloseAllDocuments(TRUE);
    if (m_pMain && m_pMain->m_hWnd) m_pMain->DestroyWindow();
  }
  int DoMessageBox(const std::string& prompt, UINT type, UINT) override {
    messages.push_back(prompt);
    if (answers.empty()) return DefaultAnswer(type);
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  }
  CVnMDIFrameWnd* Main() const { return m_pMain; }

  std::vector<std::string> messages;
  std::deque<int> answers;

 private:
  CVnMDIFrameWnd* m_pMain = nullptr;
};

class TableWindowTest : public TempConfigHome {
 protected:
  void SetUp() override {
    TempConfigHome::SetUp();
    EnsureTestPlatform("VNPELM");
    ::setenv("XDG_DATA_HOME", (Root() + "/data").c_str(), 1);
    m_app = std::make_unique<CTableWindowApp>();
    ASSERT_NE(m_app->Main(), nullptr);
  }
  void TearDown() override {
    CDialog::SetModalHook(nullptr);
    m_app.reset();
    ::unsetenv("XDG_DATA_HOME");
    TempConfigHome::TearDown();
  }

  static CProLibProfil3WaySplitter* FrameOf(CDocument* document) {
    std::vector<CMDIChildWnd*> windows = CProLibTableWindows::GetDocumentWindows(document);
    return windows.empty() ? nullptr : dynamic_cast<CProLibProfil3WaySplitter*>(windows.front());
  }
  static std::vector<std::string> ChildTexts(CTreeItemRef item) {
    std::vector<std::string> texts;
    for (CTreeItemRef child = item.GetChild(); !child.IsNull(); child = child.GetNextSibling())
      texts.push_back(child.GetText());
    return texts;
  }
  // A profile h x b (metres) appended to the user table of sawn timber.
  static void AddProfil(CVnTreProfilDoc* table, const std::string& name, float h, float b) {
    CProLibProfilTabell* list = table->GetTableRoot()->CreateTable(0, 5, TRUE);
    ASSERT_NE(list, nullptr);
    auto* profile = dynamic_cast<C_Rekt_Tre_Profil*>(list->GetAt(list->AddTail(nullptr, 0, nullptr)));
    ASSERT_NE(profile, nullptr);
    profile->SetString(name, CProLibProfil::kColName);
    profile->SetFloat(h, C_Rekt_Tre_Profil::kColHeight);
    profile->SetFloat(b, C_Rekt_Tre_Profil::kColWidth);
    profile->ComputeConstants();
  }

  std::unique_ptr<CTableWindowApp> m_app;
};
