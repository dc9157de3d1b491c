// Documents: loading through the archive, the atomic save, the questions
// before closing, templates opening documents in MDI frames, and the routing
// of commands from the view through the document and frames to the
// application. Two documents of one file: the lock of the first makes the
// second read-only, and a save over a file another program changed asks.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Archive.h"
#include "platform/base/DocumentLock.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MessageSink.h"
#include "platform/base/StringTable.h"
#include "platform/base/tests/TempConfigHome.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/CreateContext.h"
#include "platform/gui/DocManager.h"
#include "platform/gui/Document.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/MDIFrameWnd.h"
#include "platform/gui/MultiDocTemplate.h"
#include "platform/gui/View.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/tests/GuiTestSupport.h"

// A document of one text, with switches that make it fail half-way.
class CTextDocument : public CDocument {
  DECLARE_DYNCREATE(CTextDocument)
  DECLARE_MESSAGE_MAP()

 public:
  std::string m_text;
  bool m_failHalfway = false;
  int m_deleted = 0;
  std::vector<std::string>* m_log = nullptr;

  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar << m_text;
      if (m_failHalfway) ThrowArchiveException(CArchiveException::genericException);
      ar << std::string("end");
    } else {
      ar >> m_text;
      if (m_failHalfway) ThrowArchiveException(CArchiveException::badSchema);
      std::string end;
      ar >> end;
      if (end != "end") ThrowArchiveException(CArchiveException::badSchema);
    }
  }
  // What becomes of the document as it closes.
  std::vector<std::string>* m_lifeLog = nullptr;

  ~CTextDocument() override {
    if (m_lifeLog) m_lifeLog->push_back("document destroyed");
  }
  void DeleteContents() override {
    m_text.clear();
    ++m_deleted;
    if (m_lifeLog) m_lifeLog->push_back("document emptied");
  }
  void OnShared() {
    if (m_log) m_log->push_back("document");
  }
  void OnDocumentOnly() {
    if (m_log) m_log->push_back("document only");
  }
};
IMPLEMENT_DYNCREATE(CTextDocument, CDocument)
BEGIN_MESSAGE_MAP(CTextDocument, CDocument)
ON_COMMAND(40001, OnShared)
ON_COMMAND(40002, OnDocumentOnly)
END_MESSAGE_MAP()

// A text document that locks its file while it is open.
class CLockedTextDocument : public CTextDocument {
  DECLARE_DYNCREATE(CLockedTextDocument)

 public:
  CLockedTextDocument() { m_bLockFile = TRUE; }
};
IMPLEMENT_DYNCREATE(CLockedTextDocument, CTextDocument)

class CTextView : public CView {
  DECLARE_DYNCREATE(CTextView)
  DECLARE_MESSAGE_MAP()

 public:
  std::vector<LPARAM> m_hints;
  int m_initialUpdates = 0;
  std::vector<std::string>* m_log = nullptr;
  std::vector<std::string>* m_lifeLog = nullptr;

  void OnDraw(CDC*) override {}
  void OnInitialUpdate() override { ++m_initialUpdates; }
  void OnUpdate(CView*, LPARAM lHint, CObject*) override { m_hints.push_back(lHint); }
  void OnShared() {
    if (m_log) m_log->push_back("view");
  }

 protected:
  void OnDestroy() override {
    // A view going still sees its document whole.
    auto* document = dynamic_cast<CTextDocument*>(GetDocument());
    if (m_lifeLog)
      m_lifeLog->push_back(document ? "view destroyed on \"" + document->m_text + "\"" : "view destroyed");
    CView::OnDestroy();
  }
};
IMPLEMENT_DYNCREATE(CTextView, CView)
BEGIN_MESSAGE_MAP(CTextView, CView)
ON_COMMAND(40001, OnShared)
END_MESSAGE_MAP()

class CTextFrame : public CMDIChildWnd {
  DECLARE_DYNCREATE(CTextFrame)
  DECLARE_MESSAGE_MAP()

 public:
  std::vector<std::string>* m_log = nullptr;
  // Runs at the end of the frame's own close, still inside it.
  std::function<void()> m_afterClose;
  void OnFrameCommand() {
    if (m_log) m_log->push_back("child frame");
  }

 protected:
  void OnClose() override {
    CMDIChildWnd::OnClose();
    if (m_afterClose) m_afterClose();
  }
};
IMPLEMENT_DYNCREATE(CTextFrame, CMDIChildWnd)
BEGIN_MESSAGE_MAP(CTextFrame, CMDIChildWnd)
ON_COMMAND(40002, OnFrameCommand)
ON_COMMAND(40003, OnFrameCommand)
END_MESSAGE_MAP()

namespace {

class RecordingSink : public CMessageSink {
 public:
  int ShowMessageBox(const std::string& text, UINT type, UINT) override {
    texts.push_back(text);
    types.push_back(type);
    return answers.empty() ? DefaultAnswer(type) : [&] {
      int a = answers.front();
      answers.erase(answers.begin());
      return a;
    }();
  }
  std::vector<std::string> texts;
  std::vector<UINT> types;
  std::vector<int> answers;
};

class DocumentTest : public TempConfigHome {
 protected:
  void SetUp() override {
    TempConfigHome::SetUp();
    EnsureGuiPlatform();
    m_oldSink = GetMessageSink();
    SetMessageSink(&m_sink);
  }
  void TearDown() override {
    SetMessageSink(m_oldSink);
    TempConfigHome::TearDown();
  }
  std::string Path(const std::string& name) const { return Root() + "/" + name; }
  static std::vector<std::string> FilesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
      names.push_back(e.path().filename().string());
    return names;
  }

  RecordingSink m_sink;
  CMessageSink* m_oldSink = nullptr;
};

}  // namespace

TEST_F(DocumentTest, SaveThenOpenGivesTheTextBackAndClearsTheModifiedFlag) {
  CTextDocument doc;
  doc.m_bAutoDelete = FALSE;
  doc.m_text = "Kalbro æøå";
  doc.SetModifiedFlag(TRUE);
  ASSERT_TRUE(doc.OnSaveDocument(Path("a.vnf").c_str()));
  EXPECT_FALSE(doc.IsModified());

  CTextDocument read;
  read.m_bAutoDelete = FALSE;
  ASSERT_TRUE(read.OnOpenDocument(Path("a.vnf").c_str()));
  EXPECT_EQ(read.m_text, "Kalbro æøå");
  EXPECT_FALSE(read.IsModified());
  EXPECT_TRUE(m_sink.texts.empty());
}

// A save that fails - half-way through the archive, or because the folder
// cannot take the file - leaves the old file as it was, says so, and leaves
// no stray file behind.
TEST_F(DocumentTest, FailedSaveLeavesTheOldFileAndSaysSo) {
  struct Case {
    const char* what;
    bool failHalfway;
    bool readOnlyFolder;
  };
  const Case cases[] = {{"archive fails half-way", true, false}, {"folder cannot be written", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string dir = Path(std::string("dir") + (c.failHalfway ? "1" : "2"));
    std::filesystem::create_directories(dir);
    std::string file = dir + "/doc.vnf";
    {
      CTextDocument old;
      old.m_bAutoDelete = FALSE;
      old.m_text = "old contents";
      ASSERT_TRUE(old.OnSaveDocument(file.c_str()));
    }
    std::string before = ReadBytes(file);
    if (c.readOnlyFolder) ::chmod(dir.c_str(), 0500);
    if (c.readOnlyFolder && ::access((dir + "/.").c_str(), W_OK) == 0) {
      // Running with rights that ignore folder permissions: this case cannot fail.
      ::chmod(dir.c_str(), 0700);
      continue;
    }
    CTextDocument doc;
    doc.m_bAutoDelete = FALSE;
    doc.m_text = "new contents that must not land";
    doc.m_failHalfway = c.failHalfway;
    doc.SetModifiedFlag(TRUE);
    m_sink.texts.clear();
    EXPECT_FALSE(doc.OnSaveDocument(file.c_str()));
    ::chmod(dir.c_str(), 0700);
    EXPECT_EQ(ReadBytes(file), before);
    EXPECT_TRUE(doc.IsModified()) << "the changes are still unsaved";
    ASSERT_EQ(m_sink.texts.size(), 1u);
    EXPECT_EQ(m_sink.texts[0].rfind(LoadString(61698), 0), 0u) << m_sink.texts[0];
    EXPECT_NE(m_sink.texts[0].find(file), std::string::npos);
    EXPECT_EQ(FilesIn(dir), std::vector<std::string>{"doc.vnf"});
  }
}

TEST_F(DocumentTest, FailedOpenReportsAndLeavesNothingHalfLoaded) {
  {
    CTextDocument writer;
    writer.m_bAutoDelete = FALSE;
    writer.m_text = "half";
    ASSERT_TRUE(writer.OnSaveDocument(Path("b.vnf").c_str()));
  }
  CTextDocument doc;
  doc.m_bAutoDelete = FALSE;
  doc.m_text = "before";
  doc.m_failHalfway = true;
  EXPECT_FALSE(doc.OnOpenDocument(Path("b.vnf").c_str()));
  EXPECT_EQ(doc.m_text, "") << "the text read before the failure is gone again";
  EXPECT_FALSE(doc.IsModified());
  ASSERT_EQ(m_sink.texts.size(), 1u);
  EXPECT_EQ(m_sink.texts[0].rfind(LoadString(61697), 0), 0u);

  // A file that is not there: reported, the document untouched.
  CTextDocument other;
  other.m_bAutoDelete = FALSE;
  other.m_text = "kept";
  EXPECT_FALSE(other.OnOpenDocument(Path("missing.vnf").c_str()));
  EXPECT_EQ(other.m_text, "kept");
  EXPECT_EQ(other.m_deleted, 0);
  EXPECT_EQ(m_sink.texts.size(), 2u);
  // A truncated file is refused like a damaged one.
  WriteBytes(Path("short.vnf"), std::string("\x05", 1));
  EXPECT_FALSE(other.OnOpenDocument(Path("short.vnf").c_str()));
  EXPECT_EQ(other.m_text, "");
}

TEST_F(DocumentTest, SaveModifiedAsksAndFollowsTheAnswer) {
  struct Case {
    int answer;
    BOOL result;
    bool saved;
  };
  const Case cases[] = {{IDCANCEL, FALSE, false}, {IDNO, TRUE, false}, {IDYES, TRUE, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    std::string file = Path("ask" + std::to_string(c.answer) + ".vnf");
    CTextDocument doc;
    doc.m_bAutoDelete = FALSE;
    doc.SetPathName(file, FALSE);
    doc.m_text = "x";
    doc.SetModifiedFlag(TRUE);
    m_sink.texts.clear();
    m_sink.answers = {c.answer};
    EXPECT_EQ(doc.SaveModified(), c.result);
    ASSERT_EQ(m_sink.texts.size(), 1u);
    EXPECT_EQ(m_sink.texts[0], FormatString(61699, {file}));
    EXPECT_EQ(m_sink.types[0] & MB_TYPEMASK, MB_YESNOCANCEL);
    EXPECT_EQ(std::filesystem::exists(file), c.saved);
  }
  CTextDocument clean;
  clean.m_bAutoDelete = FALSE;
  m_sink.texts.clear();
  EXPECT_TRUE(clean.SaveModified());
  EXPECT_TRUE(m_sink.texts.empty()) << "an unchanged document asks nothing";
}

namespace {

// The text of a document file as a document reads it.
std::string TextOf(const std::string& path) {
  CTextDocument reader;
  reader.m_bAutoDelete = FALSE;
  return reader.OnOpenDocument(path.c_str()) ? reader.m_text : "<unreadable>";
}

}  // namespace

// A save over the file the document was read from, which another program
// has saved since (or removed): asked first, default No; the answer
// decides.
TEST_F(DocumentTest, ASaveOverAFileChangedOnDiskSinceItWasReadAsksFirst) {
  enum Change { none, savedByAnother, removed };
  struct Case {
    const char* what;
    Change change;
    int answer;
    bool asked;
    bool saved;
  };
  const Case cases[] = {
      {"unchanged", none, 0, false, true},
      {"saved by another, No", savedByAnother, IDNO, true, false},
      {"saved by another, Yes", savedByAnother, IDYES, true, true},
      {"removed meanwhile", removed, 0, false, true},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = Path("endret" + std::to_string(++n) + ".vnf");
    {
      CTextDocument writer;
      writer.m_bAutoDelete = FALSE;
      writer.m_text = "først";
      ASSERT_TRUE(writer.OnSaveDocument(path.c_str()));
    }
    CTextDocument doc;
    doc.m_bAutoDelete = FALSE;
    ASSERT_TRUE(doc.OnOpenDocument(path.c_str()));
    if (c.change == savedByAnother) {
      CTextDocument another;
      another.m_bAutoDelete = FALSE;
      another.m_text = "den andres";
      ASSERT_TRUE(another.OnSaveDocument(path.c_str()));
    } else if (c.change == removed) {
      std::filesystem::remove(path);
    }
    doc.m_text = "mine endringer";
    doc.SetModifiedFlag(TRUE);
    m_sink.texts.clear();
    m_sink.types.clear();
    if (c.asked) m_sink.answers = {c.answer};
    EXPECT_EQ(doc.OnSaveDocument(path.c_str()), c.saved ? TRUE : FALSE);
    if (c.asked) {
      ASSERT_EQ(m_sink.texts.size(), 1u);
      EXPECT_EQ(m_sink.texts[0], FormatString(27115, {path}));
      EXPECT_EQ(m_sink.types[0] & (MB_TYPEMASK | MB_DEFMASK), static_cast<UINT>(MB_YESNO | MB_DEFBUTTON2));
    } else {
      EXPECT_TRUE(m_sink.texts.empty()) << m_sink.texts.front();
    }
    EXPECT_EQ(TextOf(path), c.saved ? "mine endringer" : "den andres");
    EXPECT_EQ(doc.IsModified(), c.saved ? FALSE : TRUE);
    if (!c.saved) continue;
    // Its own save is what is on disk now: the next save asks nothing.
    m_sink.texts.clear();
    doc.SetModifiedFlag(TRUE);
    EXPECT_TRUE(doc.OnSaveDocument(path.c_str()));
    EXPECT_TRUE(m_sink.texts.empty());
  }
}

// The temporary files that killed saves of a document left beside it go
// when the document is opened or saved; those of other files stay.
TEST_F(DocumentTest, OpeningOrSavingADocumentRemovesWhatKilledSavesOfItLeft) {
  const std::string path = Path("bjelke.vnf");
  {
    CTextDocument writer;
    writer.m_bAutoDelete = FALSE;
    writer.m_text = "bjelke";
    ASSERT_TRUE(writer.OnSaveDocument(path.c_str()));
  }
  WriteBytes(Path(".bjelke.vnf.Qw12Er"), "halv");
  WriteBytes(Path(".annen.vnf.Qw12Er"), "en annens");
  CTextDocument doc;
  doc.m_bAutoDelete = FALSE;
  ASSERT_TRUE(doc.OnOpenDocument(path.c_str()));
  EXPECT_FALSE(std::filesystem::exists(Path(".bjelke.vnf.Qw12Er")));
  EXPECT_TRUE(std::filesystem::exists(Path(".annen.vnf.Qw12Er")));
  WriteBytes(Path(".bjelke.vnf.Zx98Yt"), "halv");
  ASSERT_TRUE(doc.OnSaveDocument(path.c_str()));
  EXPECT_FALSE(std::filesystem::exists(Path(".bjelke.vnf.Zx98Yt")));
  EXPECT_EQ(TextOf(path), "bjelke");
  EXPECT_TRUE(m_sink.texts.empty());
}

TEST(DocumentTemplate, MatchesFilePatterns) {
  struct Case {
    const char* name;
    const char* patterns;
    BOOL match;
  };
  const Case cases[] = {
      {"bjelke.vnf", "*.vnf", TRUE}, {"bjelke.vnf", "*.vn?", TRUE},       {"bjelke.vne", "*.vn?", TRUE},
      {"bjelke.vn", "*.vn?", FALSE}, {"bjelke.tpr", "*.vnf;*.tpr", TRUE}, {"vnf", "*.vnf", FALSE},
      {"a.VNF", "*.vnf", FALSE},     {"x.vnfx", "*.vnf", FALSE},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MatchFilePattern(c.name, c.patterns), c.match) << c.name << " " << c.patterns;
}

namespace {

class DocApp : public CWinApp {
 public:
  std::vector<std::string>* m_log = nullptr;
  void OnAppCommand() {
    if (m_log) m_log->push_back("application");
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(DocApp, CWinApp)
ON_COMMAND(40001, OnAppCommand)
ON_COMMAND(40002, OnAppCommand)
ON_COMMAND(40003, OnAppCommand)
ON_COMMAND(40004, OnAppCommand)
END_MESSAGE_MAP()

class MdiTest : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    m_app = std::make_unique<DocApp>();
    m_frame = std::make_unique<CMDIFrameWnd>();
    ASSERT_TRUE(m_frame->Create(nullptr, "Hoved", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 600)));
    m_app->m_pMainWnd = m_frame.get();
    auto t = std::make_unique<CMultiDocTemplate>(3, RUNTIME_CLASS(CTextDocument), RUNTIME_CLASS(CTextFrame),
                                                 RUNTIME_CLASS(CTextView));
    m_template = t.get();
    m_app->AddDocTemplate(std::move(t));
    m_frame->ShowWindow(SW_SHOW);
  }
  void TearDown() override {
    m_app->CloseAllDocuments(TRUE);
    m_frame->DestroyWindow();
    m_app->m_pMainWnd = nullptr;
    m_frame.reset();
    m_app.reset();
    DocumentTest::TearDown();
  }
  CTextDocument* OpenNew() { return dynamic_cast<CTextDocument*>(m_template->OpenDocumentFile(nullptr)); }

  std::unique_ptr<DocApp> m_app;
  std::unique_ptr<CMDIFrameWnd> m_frame;
  CMultiDocTemplate* m_template = nullptr;
};

}  // namespace

TEST_F(MdiTest, TemplateOpensDocumentsInChildFramesWithTheirViews) {
  CTextDocument* first = OpenNew();
  CTextDocument* second = OpenNew();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(m_template->GetDocumentCount(), 2);
  EXPECT_EQ(first->GetTitle(), LoadString(61443)) << "no document name: \"Untitled\"";
  ASSERT_EQ(first->GetViews().size(), 1u);
  auto* view = dynamic_cast<CTextView*>(first->GetViews()[0]);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->m_initialUpdates, 1);
  auto* frame = dynamic_cast<CTextFrame*>(view->GetParentFrame());
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->GetActiveView(), view);
  CMessageTarget* target = view;
  EXPECT_EQ(target->GetTargetKinds(), CMessageTarget::kView);
  EXPECT_EQ(target->GetParentTarget()->GetTargetKinds(), CMessageTarget::kFrame);
  EXPECT_EQ(m_frame->GetChildFrames().size(), 2u);

  // A hint reaches every view but the sender.
  first->UpdateAllViews(nullptr, 32809);
  first->UpdateAllViews(view, 32771);
  EXPECT_EQ(view->m_hints, std::vector<LPARAM>{32809});

  // The document goes with its frame when nothing is unsaved.
  frame->SendMessage(WM_CLOSE);
  EXPECT_EQ(m_template->GetDocumentCount(), 1);
  EXPECT_EQ(m_frame->GetChildFrames().size(), 1u);

  // With unsaved changes the question decides: Cancel keeps everything.
  second->SetModifiedFlag(TRUE);
  CFrameWnd* secondFrame = second->GetViews()[0]->GetParentFrame();
  m_sink.answers = {IDCANCEL};
  secondFrame->SendMessage(WM_CLOSE);
  EXPECT_EQ(m_template->GetDocumentCount(), 1);
  m_sink.answers = {IDNO};
  secondFrame->SendMessage(WM_CLOSE);
  EXPECT_EQ(m_template->GetDocumentCount(), 0);
  EXPECT_TRUE(m_frame->GetChildFrames().empty());
}

// A document closed from its window's own close (the close button): the
// window waits for the close to return, hidden, and the document, no longer
// one of its template's, ends when its views have gone: the views go first,
// seeing their document whole, then the document is emptied and destroyed.
TEST_F(MdiTest, ADocumentClosedFromItsWindowsOwnCloseEndsWhenItsViewsHaveGone) {
  std::vector<std::string> log;
  CTextDocument* doc = OpenNew();
  ASSERT_NE(doc, nullptr);
  doc->m_text = "bjelke";
  doc->m_lifeLog = &log;
  auto* view = dynamic_cast<CTextView*>(doc->GetViews()[0]);
  ASSERT_NE(view, nullptr);
  view->m_lifeLog = &log;
  auto* frame = dynamic_cast<CTextFrame*>(view->GetParentFrame());
  ASSERT_NE(frame, nullptr);
  const HWND frameHandle = frame->m_hWnd;
  const HWND viewHandle = view->m_hWnd;
  bool waited = false, hidden = false, leftTheTemplate = false, viewsThere = false;
  std::vector<std::string> inside;
  frame->m_afterClose = [&] {
    waited = CWnd::FromHandle(frameHandle) == frame && CWnd::FromHandle(viewHandle) == view &&
             frame->IsDestroyPending();
    hidden = !frame->IsWindowVisible();
    leftTheTemplate = m_template->GetDocumentCount() == 0 && m_template->GetDocuments().empty();
    viewsThere = doc->GetViews().size() == 1;
    inside = log;
  };
  frame->SendMessage(WM_CLOSE);
  EXPECT_TRUE(waited) << "the frame and its view wait for the close to return";
  EXPECT_TRUE(hidden);
  EXPECT_TRUE(leftTheTemplate);
  EXPECT_TRUE(viewsThere) << "the document keeps its view while it waits";
  EXPECT_TRUE(inside.empty()) << ::testing::PrintToString(inside);
  EXPECT_EQ(CWnd::FromHandle(frameHandle), nullptr);
  EXPECT_EQ(log, std::vector<std::string>(
                     {"view destroyed on \"bjelke\"", "document emptied", "document destroyed"}));
  EXPECT_TRUE(m_frame->GetChildFrames().empty());

  // Closed from outside its windows (Fil -> Lukk from the main window's
  // menu), a document ends at once, its views first.
  log.clear();
  CTextDocument* second = OpenNew();
  ASSERT_NE(second, nullptr);
  second->m_text = "søyle";
  second->m_lifeLog = &log;
  dynamic_cast<CTextView*>(second->GetViews()[0])->m_lifeLog = &log;
  second->OnCloseDocument();
  EXPECT_EQ(log, std::vector<std::string>(
                     {"view destroyed on \"søyle\"", "document emptied", "document destroyed"}));
  EXPECT_EQ(m_template->GetDocumentCount(), 0);
}

TEST_F(MdiTest, CommandsGoFromTheViewThroughTheDocumentAndFramesToTheApplication) {
  std::vector<std::string> log;
  m_app->m_log = &log;
  CTextDocument* doc = OpenNew();
  ASSERT_NE(doc, nullptr);
  doc->m_log = &log;
  auto* view = dynamic_cast<CTextView*>(doc->GetViews()[0]);
  view->m_log = &log;
  dynamic_cast<CTextFrame*>(view->GetParentFrame())->m_log = &log;
  m_frame->MDIActivate(view->GetParentFrame());

  struct Case {
    UINT id;
    const char* handledBy;
  };
  // 40001: view, document and application have it; 40002: document, child
  // frame and application; 40003: child frame and application; 40004: only
  // the application.
  const Case cases[] = {
      {40001, "view"}, {40002, "document only"}, {40003, "child frame"}, {40004, "application"}};
  for (const Case& c : cases) {
    log.clear();
    m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(c.id, 0), 0);
    EXPECT_EQ(log, std::vector<std::string>{c.handledBy}) << c.id;
  }
  // The document's own Save command: with no path yet it asks for one.
  std::string asked;
  CFileDialog::SetResponder([&](CFileDialog& dialog) {
    asked = dialog.m_strFilter;
    dialog.SetPathName(Path("saved.vnf"));
    return IDOK;
  });
  doc->m_text = "lagret";
  doc->SetModifiedFlag(TRUE);
  m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_FILE_SAVE, 0), 0);
  CFileDialog::SetResponder(nullptr);
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(doc->GetPathName(), Path("saved.vnf"));
  EXPECT_EQ(doc->GetTitle(), "saved.vnf");
  EXPECT_NE(asked.find("*.*"), std::string::npos) << asked;
  CTextDocument check;
  check.m_bAutoDelete = FALSE;
  ASSERT_TRUE(check.OnOpenDocument(Path("saved.vnf").c_str()));
  EXPECT_EQ(check.m_text, "lagret");
}

// Two documents of one file, as two instances of a program have them: the
// second opens read-only and says who holds the file; the first saves its
// change; the second's save asks for a name, refuses the first's file while
// the first holds it, and saves under another name, whose lock it then
// holds. Closing a document removes its lock.
TEST_F(MdiTest, ASecondDocumentOfAnOpenFileIsReadOnlyAndSavesOnlyUnderAnotherName) {
  const std::string path = Path("bjelke.vnf"), copy = Path("kopi.vnf");
  const std::string lock = Path(".~lock.bjelke.vnf#"), copyLock = Path(".~lock.kopi.vnf#");
  {
    CTextDocument writer;
    writer.m_bAutoDelete = FALSE;
    writer.m_text = "to spenn";
    ASSERT_TRUE(writer.OnSaveDocument(path.c_str()));
  }
  CLockedTextDocument first, second;
  first.m_bAutoDelete = second.m_bAutoDelete = FALSE;
  ASSERT_TRUE(first.OnOpenDocument(path.c_str()));
  first.SetPathName(path, FALSE);
  EXPECT_FALSE(first.IsReadOnly());
  ASSERT_TRUE(std::filesystem::exists(lock));
  EXPECT_TRUE(m_sink.texts.empty());
  DocumentLockOwner holder;
  ASSERT_TRUE(CDocumentLock::ReadOwner(lock, holder));
  const std::string who = FormatString(27116, {holder.user, holder.host, holder.time});

  ASSERT_TRUE(second.OnOpenDocument(path.c_str()));
  second.SetPathName(path, FALSE);
  EXPECT_TRUE(second.IsReadOnly());
  EXPECT_EQ(second.m_text, "to spenn");
  ASSERT_EQ(m_sink.texts.size(), 1u);
  EXPECT_EQ(m_sink.texts[0], FormatString(27113, {path, who}));

  first.m_text = "spenn 1 endret";
  first.SetModifiedFlag(TRUE);
  ASSERT_TRUE(first.DoFileSave());

  std::vector<std::string> offered;
  std::deque<std::string> chosen = {path, copy};
  CFileDialog::SetResponder([&](CFileDialog& dialog) {
    offered.push_back(dialog.GetPathName());
    dialog.SetPathName(chosen.front());
    chosen.pop_front();
    return IDOK;
  });
  second.m_text = "spenn 2 endret";
  second.SetModifiedFlag(TRUE);
  m_sink.texts.clear();
  m_sink.answers = {IDYES};  // the file dialog's "replace it?"
  EXPECT_FALSE(second.DoFileSave()) << "the first's file is not saved over";
  EXPECT_EQ(offered.size(), 1u) << "the save asks for a name";
  ASSERT_EQ(m_sink.texts.size(), 2u);
  EXPECT_EQ(m_sink.texts[1], FormatString(27114, {path, who}));
  EXPECT_TRUE(second.IsModified());
  EXPECT_TRUE(second.IsReadOnly());
  EXPECT_TRUE(second.DoFileSave());
  CFileDialog::SetResponder(nullptr);
  EXPECT_EQ(offered.size(), 2u);
  EXPECT_FALSE(second.IsReadOnly());
  EXPECT_EQ(second.GetPathName(), copy);
  EXPECT_TRUE(std::filesystem::exists(copyLock));
  EXPECT_EQ(TextOf(path), "spenn 1 endret") << "the first's change is kept";
  EXPECT_EQ(TextOf(copy), "spenn 2 endret");

  first.OnCloseDocument();
  EXPECT_FALSE(std::filesystem::exists(lock));
  second.OnCloseDocument();
  EXPECT_FALSE(std::filesystem::exists(copyLock));
}

// A document whose file the user has not made writable (its folder would
// let a save replace it): the save says so, naming the file, and offers
// another name; No leaves the file as it was, byte for byte and with its
// rights; Yes asks for a name, a read-only one is refused again, another
// is saved. A direct save over the file is refused as well.
TEST_F(MdiTest, AWriteProtectedFileIsNeverReplacedAndItsSaveOffersAnotherName) {
  const std::string path = Path("lest.vnf"), copy = Path("kopi.vnf");
  {
    CTextDocument writer;
    writer.m_bAutoDelete = FALSE;
    writer.m_text = "skrivebeskyttet";
    ASSERT_TRUE(writer.OnSaveDocument(path.c_str()));
  }
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  const std::string before = ReadBytes(path);
  CTextDocument doc;
  doc.m_bAutoDelete = FALSE;
  ASSERT_TRUE(doc.OnOpenDocument(path.c_str()));
  doc.SetPathName(path, FALSE);
  doc.m_text = "endret";
  doc.SetModifiedFlag(TRUE);
  const std::string refused = FormatString(27118, {path});
  const std::string question = refused + "\n" + LoadString(27119);
  auto unchanged = [&] {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    EXPECT_EQ(ReadBytes(path), before);
    for (const std::string& name : FilesIn(Root())) EXPECT_NE(name.rfind(".lest.vnf", 0), 0u) << name;
  };

  int asked = 0;
  std::deque<std::string> chosen = {path, copy};
  CFileDialog::SetResponder([&](CFileDialog& dialog) {
    ++asked;
    dialog.SetPathName(chosen.front());
    chosen.pop_front();
    return IDOK;
  });
  m_sink.answers = {IDNO};
  EXPECT_FALSE(doc.DoFileSave());
  ASSERT_EQ(m_sink.texts.size(), 1u);
  EXPECT_EQ(m_sink.texts[0], question);
  EXPECT_EQ(m_sink.types[0] & 0xF, static_cast<UINT>(MB_YESNO));
  EXPECT_EQ(asked, 0);
  EXPECT_TRUE(doc.IsModified());
  unchanged();

  m_sink.texts.clear();
  EXPECT_FALSE(doc.OnSaveDocument(path.c_str()));
  EXPECT_EQ(m_sink.texts, std::vector<std::string>{refused});
  unchanged();

  // Yes, the same name again (replace it? yes): asked again; Yes, another.
  m_sink.texts.clear();
  m_sink.answers = {IDYES, IDYES, IDYES};
  EXPECT_TRUE(doc.DoFileSave());
  CFileDialog::SetResponder(nullptr);
  EXPECT_EQ(asked, 2);
  ASSERT_EQ(m_sink.texts.size(), 3u) << ::testing::PrintToString(m_sink.texts);
  EXPECT_EQ(m_sink.texts[0], question);
  EXPECT_EQ(m_sink.texts[2], question);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(doc.GetPathName(), copy);
  EXPECT_EQ(TextOf(copy), "endret");
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0444u);
  EXPECT_EQ(ReadBytes(path), before);
}
