#pragma once
// Shared by the application-framework tests: the windowing platform (offscreen,
// set up once), a fresh settings folder per test with the timber beam
// program's texts, and an application that records its start-up steps and
// message boxes and answers them as told.

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/data/KjoringRecord.h"
#include "framework/data/VnAppContext.h"
#include "framework/data/VnMultiDocTemplate.h"
#include "framework/data/ZebDocument.h"
#include "framework/output/VnPrintFile.h"
#include "framework/ui/VnMDIChildWnd.h"
#include "framework/ui/VnMDIFrameWnd.h"
#include "framework/ui/ZebWinApp.h"
#include "platform/base/AppProfile.h"
#include "platform/base/Archive.h"
#include "platform/base/MessageSink.h"
#include "platform/base/StringTable.h"
#include "platform/base/tests/TempConfigHome.h"
#include "platform/gui/Document.h"
#include "platform/gui/MultiDocTemplate.h"
#include "platform/gui/View.h"
#include "platform/gui/tests/TestPlatform.h"

inline void EnsureShellPlatform() { EnsureTestPlatform("qv_framework_ui_tests"); }

// A document of one text line.
// A document of the family with an empty run record; its text is the
// header's contents text.
class CShellTestDocument : public CZebDocument {
  DECLARE_DYNCREATE(CShellTestDocument)

 public:
  CShellTestDocument() {
    auto* root = new CKjoringRecord;
    SetRunRecord(root);
    root->AttachToList(nullptr);
  }
  const std::string& Text() const { return GetContents(); }
  // As the programs' documents do: a new document makes its first frame.
  BOOL OnNewDocument() override {
    return CZebDocument::OnNewDocument() && (!GetDocTemplate() || CreateFirstFrame());
  }
};

class CShellTestView : public CView {
  DECLARE_DYNCREATE(CShellTestView)

 public:
  void OnDraw(CDC*) override {}
};

// An application of module 15 that records what its start does.
class CShellTestApp : public CZebWinApp {
 public:
  CShellTestApp() : CZebWinApp(15, 1, 4) {
    SetFileFormatVersion(622);
    m_pszProfileName = "VNKALB";
  }
  ~CShellTestApp() override {
    if (m_pMainWnd && m_pMainWnd->m_hWnd) m_pMainWnd->DestroyWindow();
  }

  std::vector<std::string> steps;
  std::vector<std::string> messages;
  std::vector<int> answers;

  BOOL InitInstance() override { return InitProgram(1866); }
  int DoMessageBox(const std::string& prompt, UINT nType, UINT) override {
    messages.push_back(prompt);
    if (answers.empty()) return DefaultAnswer(nType);
    int answer = answers.front();
    answers.erase(answers.begin());
    return answer;
  }
  BOOL LoadUserSettings() override {
    steps.push_back("settings");
    return CZebWinApp::LoadUserSettings();
  }
  BOOL InitInstanceExtra() override {
    steps.push_back("extra");
    return CZebWinApp::InitInstanceExtra();
  }
  void RegisterDocTemplates() override {
    steps.push_back("templates");
    AddDocTemplate(std::make_unique<CVnMultiDocTemplate>(
        3, RUNTIME_CLASS(CShellTestDocument), RUNTIME_CLASS(CVnMDIChildWnd), RUNTIME_CLASS(CShellTestView)));
  }
  BOOL CreateMainFrame() override {
    steps.push_back("main frame");
    auto frame = std::make_unique<CVnMDIFrameWnd>();
    if (!frame->LoadFrame(2, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) return FALSE;
    SetMainFrame(std::move(frame));
    return TRUE;
  }
  void OnInitDone() override { steps.push_back("done"); }
  CDocument* OpenDocumentFile(const char* path) override {
    steps.push_back(std::string("open ") + (path ? path : ""));
    return CZebWinApp::OpenDocumentFile(path);
  }
  using CZebWinApp::OnIdle;

  // No program of another module is ever started by a test: the request is
  // noted.
  std::vector<std::pair<int, std::string>> startedModules;
  BOOL StartModule(int module, const std::string& path) override {
    startedModules.emplace_back(module, path);
    return TRUE;
  }
};

// A main frame that notes the status texts it is asked to show, answers the
// print options as told and builds print streams with the test's builder.
class CRecordingMainFrame : public CVnMDIFrameWnd {
 public:
  std::vector<UINT> statusIds;
  BOOL printOptionsAnswer = TRUE;
  int printOptionsAsked = 0;
  std::vector<CDocument*> printFilesBuiltFor;
  std::function<std::unique_ptr<CVnPrintFile>(CDocument*)> buildPrintFile;

  BOOL GetPrintOptions(int& options) override {
    ++printOptionsAsked;
    CVnMDIFrameWnd::GetPrintOptions(options);
    return printOptionsAnswer;
  }
  BOOL BuildPrintFile(CDocument* pDocument, std::unique_ptr<CVnPrintFile>& printFile) override {
    printFilesBuiltFor.push_back(pDocument);
    if (!buildPrintFile) return CVnMDIFrameWnd::BuildPrintFile(pDocument, printFile);
    printFile = buildPrintFile(pDocument);
    return TRUE;
  }

 protected:
  LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam) override {
    if (wParam != 0) statusIds.push_back(static_cast<UINT>(wParam));
    return CVnMDIFrameWnd::OnSetMessageString(wParam, lParam);
  }
};

// The test application whose main frame is a recording one.
class CRecordingFrameApp : public CShellTestApp {
 public:
  CRecordingMainFrame* frame = nullptr;
  BOOL CreateMainFrame() override {
    steps.push_back("main frame");
    auto made = std::make_unique<CRecordingMainFrame>();
    if (!made->LoadFrame(2, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) return FALSE;
    frame = made.get();
    SetMainFrame(std::move(made));
    return TRUE;
  }
};

class ShellTest : public TempConfigHome {
 protected:
  void SetUp() override {
    TempConfigHome::SetUp();
    EnsureShellPlatform();
    SetProgramStringTable("VNKALB");
    char buffer[4096];
    if (::getcwd(buffer, sizeof buffer)) m_cwd = buffer;
  }
  void TearDown() override {
    if (!m_cwd.empty() && ::chdir(m_cwd.c_str()) != 0) ADD_FAILURE() << "cannot return to " << m_cwd;
    ClearApplicationProfile();
    SetProgramStringTable("");
    TempConfigHome::TearDown();
  }
  std::string Path(const std::string& name) const { return Root() + "/" + name; }
  // A document file of the test document class.
  std::string MakeDocument(const std::string& name, const std::string& text) {
    // A file of this program (module 15, design code NS), also before the
    // application exists.
    std::unique_ptr<CVnAppContext> program;
    if (GetAppContext().GetModuleNumber() != 15) {
      program = std::make_unique<CVnAppContext>();
      program->SetModuleNumber(15);
      program->SetDesignCode(CVnAppContext::kDesignCodeNS);
      InstallAppContext(program.get());
    }
    CShellTestDocument doc;
    doc.m_bAutoDelete = FALSE;
    EXPECT_TRUE(doc.OnNewDocument());
    doc.SetContents(text.c_str());
    std::string path = Path(name);
    EXPECT_TRUE(doc.OnSaveDocument(path.c_str()));
    return path;
  }

  std::string m_cwd;
};
