/*
 * Builds a small document with its records, tree, views, frames and application, so tests can
 * drive a real document window. The fixture's SetUp makes the application, which loads the main
 * frame and registers the template; Open then makes a document through that template and finds its
 * frame and tree. The tree's OnInitialUpdate asks the records for their links, and each link names
 * the view and frame classes that belong to its item. Views and frames write to one shared log as
 * they come and go. SetUp must run before Open, and Open before the helpers that use the tree or
 * the panes.
 */
#include "framework/ui/tests/DocumentWindowTestSupport.h"

#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnDataExchange.h"
#include "framework/data/VnMultiDocTemplate.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/binding/ZebListNode.h"
#include "platform/base/Exceptions.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/Brush.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/CreateContext.h"
#include "platform/gui/DC.h"
#include "platform/gui/DialogBuilder.h"
#include "platform/gui/DialogTemplate.h"
#include "platform/gui/HelpViewer.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/Menu.h"
#include "platform/gui/OleDataObject.h"
#include "platform/gui/OleDataSource.h"

// The template and the links create these classes through RUNTIME_CLASS, so each needs its entry
// here. The base named in an entry must match the C++ base, because run-time kind tests follow
// that chain.
IMPLEMENT_SERIAL(CWindowTestBar, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CWindowTestBar)
IMPLEMENT_SERIAL(CWindowTestBarList, CVnRecordList, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_SERIAL(CWindowTestRoot, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CWindowTestRoot)
IMPLEMENT_DYNCREATE(CWindowTestDocument, CZebDocument)
IMPLEMENT_DYNCREATE(CWindowTestTreeView, CTreeViewEx)
IMPLEMENT_DYNCREATE(CWindowTestView, CView)
IMPLEMENT_DYNCREATE(CWindowTestGeometryView, CWindowTestView)
IMPLEMENT_DYNCREATE(CWindowTestResultView, CWindowTestView)
IMPLEMENT_DYNCREATE(CWindowTestSketchView, CWindowTestView)
IMPLEMENT_DYNCREATE(CWindowTestBarView, CWindowTestView)
IMPLEMENT_DYNCREATE(CWindowTestDrawView, CVnDrawView)
IMPLEMENT_DYNCREATE(CWindowTestGraphicFrame, CFrameWnd)
IMPLEMENT_DYNCREATE(CWindowTestFrame, C3WaySplitterFrame)

BEGIN_MESSAGE_MAP(CWindowTestGraphicFrame, CFrameWnd)
ON_COMMAND(kZoomCommand, OnZoom)
ON_UPDATE_COMMAND_UI(kZoomCommand, OnUpdateZoom)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CWindowTestBarView, CWindowTestView)
ON_MESSAGE(WM_COMMANDHELP, OnCommandHelp)
END_MESSAGE_MAP()

int CWindowTestGraphicFrame::s_nZooms = 0;

// The log is a function-local static: it is made at the first call and then shared by the whole
// test process, so SetUp has to clear it between tests.
std::vector<std::string>& WindowLog() {
  static std::vector<std::string> log;
  return log;
}

// Windows gives the same number for the same name, so copy, paste and the links can each call this
// without keeping the result.
UINT BarClipboardFormat() { return RegisterClipboardFormat("ZEBW Test Stang"); }

// --- Records -----------------------------------------------------------------------------

void CWindowTestBar::DefineColumns(CVnDataExchange& ex) {
  // The column numbers given here are the ones EditString and SetTextColumn use later, so kBarName
  // must stay bound to m_name.
  DeclareStringColumn(ex, &m_name, kBarName, 0, 0, nullptr);
  DeclareIntColumn(ex, &m_length, kBarLength, 0, 0, nullptr, 0, 0, 0, 0, 0);
}

// The base supplies the link and this override configures it. With existingOnly the link is
// returned as found, null included, without any setup; an index other than 0 gives null.
CVnChangeView* CWindowTestBar::GetChangeView(int index, BOOL existingOnly) {
  if (index != 0) return nullptr;
  CVnChangeView* link = CVnRecord::GetChangeView(index, existingOnly);
  if (!link || existingOnly) return link;
  link->SetView(RUNTIME_CLASS(CWindowTestBarView));
  // The lower class here is a frame window, not a plain view, and kFrameClass says so. The root's
  // links pass a view class to SetFrame and leave the flag out.
  const DWORD frameFlags = CVnChangeView::kFrameClass;
  link->SetFrame(RUNTIME_CLASS(CWindowTestGraphicFrame), &frameFlags);
  link->SetLinkFlags(CVnChangeView::kRenamable | CVnChangeView::kAttachView);
  // This setup runs again on each call without existingOnly, so the count check keeps the format
  // from being added twice.
  if (link->GetClipboardFormatCount() == 0) link->AddClipboardFormat(BarClipboardFormat());
  link->SetImage(8);
  return link;
}

std::unique_ptr<CZebTreeNode> CWindowTestBar::CreateTreeNode(CVnChangeView*) {
  return std::make_unique<CZebListItemNode>();
}

CVnClipDataPtr CWindowTestBar::CreateCopyData() {
  // A bar without a name has no data group to give.
  if (m_name.empty()) return nullptr;
  CVnClipDataPtr data(new COleDataSource);
  // The data is the characters of the name without a closing zero: "S1" is stored as two bytes.
  // PasteData rebuilds the string from the full byte range, so both sides must keep to this.
  data->CacheData(BarClipboardFormat(), std::vector<BYTE>(m_name.begin(), m_name.end()));
  return data;
}

// Unlike a bar's link, this one sets neither a frame class nor the rename flag. It carries the
// bars' clipboard format, which is the one PasteData reads.
CVnChangeView* CWindowTestBarList::GetChangeView(int index, BOOL existingOnly) {
  if (index != 0) return nullptr;
  CVnChangeView* link = CVnRecordList::GetChangeView(index, existingOnly);
  if (!link || existingOnly) return link;
  // A grouping item whose bars have its view class.
  const DWORD viewFlags = CVnChangeView::kNoEditTarget;
  link->SetView(RUNTIME_CLASS(CWindowTestBarView), &viewFlags);
  if (link->GetClipboardFormatCount() == 0) link->AddClipboardFormat(BarClipboardFormat());
  link->SetImage(6);
  return link;
}

std::unique_ptr<CZebTreeNode> CWindowTestBarList::CreateTreeNode(CVnChangeView*) {
  return std::make_unique<CZebListNode>();
}

void CWindowTestBarList::PasteData(COleDataObject* data) {
  // Null data and data without the bar format both end as an empty vector and so take the throw
  // below. That happens before AddTail, so a refused paste leaves the list as it was.
  std::vector<BYTE> bytes = data ? data->GetData(BarClipboardFormat()) : std::vector<BYTE>();
  // A data group without a name is damaged.
  if (bytes.empty()) throw CArchiveException(CArchiveException::badIndex);
  // No record is passed in; the new bar is fetched back by its position. Its name then goes
  // through EditString as a user edit, as in AddBar, instead of straight into m_name.
  POSITION position = AddTail(nullptr, 0, nullptr);
  if (CVnRecord* bar = position ? GetAt(position) : nullptr)
    bar->EditString(std::string(bytes.begin(), bytes.end()), VNCF_USER_EDIT, nullptr, kBarName);
}

CWindowTestRoot::~CWindowTestRoot() = default;

void CWindowTestRoot::DefineColumns(CVnDataExchange& ex) {
  DeclareIntColumn(ex, &m_count, 0, 0, 0, nullptr, 0, 0, 0, 0, 0);
}

// Until this has run both list pointers are null, and Bars() and the tree rely on them. They are
// raw pointers the defaulted destructor does not free, so each list is marked as owned before it
// joins the root.
void CWindowTestRoot::InitNew() {
  CVnRecord::InitNew();
  m_pBars = new CWindowTestBarList;
  m_pBars->SetOwned(TRUE);
  AddChildList(m_pBars);
  m_pEmpty = new CWindowTestBarList;
  m_pEmpty->SetOwned(TRUE);
  AddChildList(m_pEmpty);
}

// The arguments are ignored: whichever of the root's lists asks, it gets a bar. BarNames depends
// on this when it casts without a check.
std::unique_ptr<CVnRecord> CWindowTestRoot::CreateListRecord(CVnRecordList*, int, int) {
  return std::make_unique<CWindowTestBar>();
}

// Index 0 has no view class and is no edit target. Indexes 1 and 2 differ in their upper view but
// share the sketch view below. Other indexes give null.
CVnChangeView* CWindowTestRoot::GetChangeView(int index, BOOL existingOnly) {
  if (index < 0 || index > 2) return nullptr;
  CVnChangeView* link = CVnRecord::GetChangeView(index, existingOnly);
  if (!link || existingOnly) return link;
  if (index == 0) {
    const DWORD viewFlags = CVnChangeView::kNoEditTarget;
    link->SetView(nullptr, &viewFlags);
    link->SetImage(2);
  } else if (index == 1) {
    link->SetView(RUNTIME_CLASS(CWindowTestGeometryView));
    link->SetFrame(RUNTIME_CLASS(CWindowTestSketchView));
    link->SetImage(4);
  } else {
    link->SetView(RUNTIME_CLASS(CWindowTestResultView));
    link->SetFrame(RUNTIME_CLASS(CWindowTestSketchView));
    link->SetImage(4);
  }
  return link;
}

// --- Document -----------------------------------------------------------------------------

CWindowTestDocument::CWindowTestDocument() {
  auto* root = new CWindowTestRoot;
  // Root() casts the run record without a check, so the record set here must be a CWindowTestRoot.
  SetRunRecord(root);
  root->AttachToList(nullptr);
}

CWindowTestDocument::~CWindowTestDocument() {
  // TRUE asks for an existing link only; otherwise a document never shown in a tree would make a
  // link just to delete it. This must happen here, while the run record can still be reached.
  if (GetRunRecord()) delete Root()->GetChangeView(0, TRUE);
}

BOOL CWindowTestDocument::OnNewDocument() {
  // A document made without a template has no window to create and succeeds on the base result
  // alone.
  return CZebDocument::OnNewDocument() && (!GetDocTemplate() || CreateFirstFrame());
}

// Gives null when the list adds no bar.
CWindowTestBar* CWindowTestDocument::AddBar(const std::string& name) {
  POSITION position = Bars()->AddTail(nullptr, 0, nullptr);
  auto* bar = position ? dynamic_cast<CWindowTestBar*>(Bars()->GetAt(position)) : nullptr;
  if (bar) bar->EditString(name, VNCF_USER_EDIT, nullptr, kBarName);
  return bar;
}

std::vector<std::string> CWindowTestDocument::BarNames() const {
  std::vector<std::string> names;
  for (int i = 0; i < Bars()->GetRecordCount(); ++i)
    names.push_back(static_cast<CWindowTestBar*>(Bars()->GetRecordAt(i))->m_name);
  return names;
}

// --- Tree ------------------------------------------------------------------------------------

void CWindowTestTreeView::OnInitialUpdate() {
  CTreeViewEx::OnInitialUpdate();
  // TVS_EDITLABELS allows renaming in place, and TVS_SHOWSELALWAYS keeps the selection visible
  // while a pane has the focus.
  ModifyTreeStyle(TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_EDITLABELS | TVS_SHOWSELALWAYS, TRUE);
  // Ten images of 16 x 16 in shades the test can tell apart.
  if (!m_images.IsCreated()) {
    CBitmap strip;
    strip.CreateBitmap(160, 16);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&strip);
    for (int i = 0; i < 10; ++i) {
      // Each cell is white with a 12 x 12 square inside a 2 pixel border. Cell 3 starts at x = 48,
      // its square at x = 50, in RGB(60, 120, 195). White is the mask colour given to Add, so the
      // border becomes transparent.
      dc.FillSolidRect(i * 16, 0, 16, 16, RGB(255, 255, 255));
      dc.FillSolidRect(i * 16 + 2, 2, 12, 12, RGB(20 * i, 120, 255 - 20 * i));
    }
    // A bitmap still selected into a device context cannot be used reliably by the image list, so
    // it is taken out before Add.
    dc.SelectObject(old);
    m_images.Create(16, 16, ILC_MASK, 10, 0);
    m_images.Add(&strip, RGB(255, 255, 255));
  }
  // The tree control refers to the image list without owning it, which is why m_images is a member
  // and not a local.
  SetImageList(&m_images, TVSIL_NORMAL);
  CWindowTestDocument* document = Document();
  if (!document) return;
  CWindowTestRoot* root = document->Root();
  CVnChangeView* rootLink = root->GetChangeView(0, FALSE);
  rootLink->SetOwnsChain(TRUE);
  CTreeItemRef rootItem, geometry, bars, empty, results;
  InsertItem(rootItem, "Bjelke", 1, 2, rootLink, CTreeItemRef());
  InsertItem(geometry, "Geometri", 3, 4, root->GetChangeView(1, FALSE), rootItem);
  InsertItem(bars, "Staver", 5, 6, root->m_pBars->GetChangeView(0, FALSE), rootItem);
  InsertItem(empty, "Tom gruppe", 5, 6, root->m_pEmpty->GetChangeView(0, FALSE), rootItem);
  InsertItem(results, "Resultater", 3, 4, root->GetChangeView(2, FALSE), rootItem);
  // The four links join the root link's chain, since the document's destructor deletes the root
  // link alone.
  for (const CTreeItemRef& item : {geometry, bars, empty, results})
    CVnChangeView::InsertLink(rootLink, item.GetObject(), nullptr);
  for (const CTreeItemRef& list : {bars, empty}) {
    // The list nodes come from CWindowTestBarList::CreateTreeNode. Each is told its records and
    // its text column before BuildChildren makes the items, so a bar's item can show its name.
    if (auto* node = dynamic_cast<CZebListNode*>(list.GetNode())) {
      CVnRecordList* records = list == bars ? static_cast<CVnRecordList*>(root->m_pBars) : root->m_pEmpty;
      node->CreateSpreadInfo(root, records);
      node->SetTextColumn(kBarName, 0);
      node->BuildChildren(7, TRUE, 0, -1);
    }
  }
  Expand(rootItem.GetHandle(), TVE_EXPAND);
  Expand(bars.GetHandle(), TVE_EXPAND);
  UpdateAllImages();
  // Selected last, when items, links and images are in place. The window thus starts on an item
  // with views; the root's link has no view class.
  geometry.Select();
}

BOOL CWindowTestTreeView::LoadContextMenu(CMenu& menu) {
  // The commands sit one level down, in a popup inside the menu. The popup is moved into the menu
  // and must not be used afterwards.
  auto popup = std::make_unique<CMenu>();
  popup->CreatePopupMenu();
  popup->AppendMenu(MF_STRING, ID_EDIT_CUT, "Klipp &ut");
  popup->AppendMenu(MF_STRING, ID_EDIT_COPY, "&Kopier");
  popup->AppendMenu(MF_STRING, ID_EDIT_PASTE, "&Lim inn");
  menu.CreateMenu();
  menu.AppendSubMenu(std::move(popup), "Tre");
  return TRUE;
}

// Searches depth first, a parent before its children and those before the next sibling. The first
// exact match ends the loops at all levels, so of two bars with the same name the upper one is
// found. Without a match the reference stays null.
CTreeItemRef CWindowTestTreeView::ItemNamed(const std::string& text) {
  CTreeItemRef found;
  std::function<void(CTreeItemRef)> visit = [&](CTreeItemRef item) {
    for (; !item.IsNull() && found.IsNull(); item = item.GetNextSibling()) {
      if (item.GetText() == text) found = item;
      visit(item.GetChild());
    }
  };
  visit(GetRootItemRef());
  return found;
}

// --- Views and frames -------------------------------------------------------------------

void CWindowTestView::OnDraw(CDC* pDC) {
  CRect r;
  GetClientRect(&r);
  pDC->FillSolidRect(&r, RGB(255, 255, 255));
}

int CWindowTestView::OnCreate(CREATESTRUCT* lpCreateStruct) {
  if (CView::OnCreate(lpCreateStruct) == -1) return -1;
  // Logged after the base has succeeded, so a "+" entry means the window was made. Name() is
  // virtual and gives the derived view's text.
  WindowLog().push_back(std::string("+") + Name());
  return 0;
}

void CWindowTestView::OnDestroy() {
  WindowLog().push_back(std::string("-") + Name());
  CView::OnDestroy();
}

int CWindowTestBarView::OnCreate(CREATESTRUCT* lpCreateStruct) {
  if (CWindowTestView::OnCreate(lpCreateStruct) == -1) return -1;
  // One input field, built as a form's controls are.
  CDialogTemplate form;
  form.m_strFaceName = "MS Sans Serif";
  form.m_nPointSize = 8;
  CDialogItemTemplate field;
  field.m_strClass = "Edit";
  field.m_nID = 1001;
  field.m_rect = CRect(8, 8, 108, 20);
  field.m_styles = {"BORDER", "TABSTOP"};
  form.m_items.push_back(field);
  std::vector<std::unique_ptr<CWnd>> controls = BuildDialogControls(this, form);
  // Ownership moves from the vector to m_pField; a control left in the vector would be destroyed
  // on return. Field() is null if no control was built.
  if (!controls.empty()) m_pField.reset(dynamic_cast<CEdit*>(controls.front().release()));
  return 0;
}

void CWindowTestBarView::OnSize(UINT nType, int cx, int cy) { CWindowTestView::OnSize(nType, cx, cy); }

LRESULT CWindowTestBarView::OnCommandHelp(WPARAM, LPARAM) {
  CWinApp* app = AfxGetApp();
  // The help context is 0x20000 + 201 = 131273. The nonzero result below reports the request as
  // handled.
  if (app) app->WinHelp(0x20000 + kFormId, HELP_CONTEXT);
  return app != nullptr;
}

// This view does not derive from CWindowTestView, so it writes its own log entries.
int CWindowTestDrawView::OnCreate(CREATESTRUCT* lpCreateStruct) {
  if (CVnDrawView::OnCreate(lpCreateStruct) == -1) return -1;
  WindowLog().push_back("+draw view");
  return 0;
}

void CWindowTestDrawView::OnDestroy() {
  WindowLog().push_back("-draw view");
  CVnDrawView::OnDestroy();
}

BOOL CWindowTestGraphicFrame::OnCreateClient(CREATESTRUCT* lpcs, CCreateContext* pContext) {
  // The base creates the client view from this class, so it must be set before the call. The log
  // therefore shows "+draw view" ahead of "+graphic frame".
  if (pContext) pContext->m_pNewViewClass = RUNTIME_CLASS(CWindowTestDrawView);
  if (!CFrameWnd::OnCreateClient(lpcs, pContext)) return FALSE;
  static const UINT buttons[] = {kZoomCommand};
  if (!m_wndToolBar.Create(this) || !m_wndToolBar.SetButtons(buttons, 1)) return FALSE;
  WindowLog().push_back("+graphic frame");
  return TRUE;
}

void CWindowTestGraphicFrame::OnDestroy() {
  WindowLog().push_back("-graphic frame");
  CFrameWnd::OnDestroy();
}

void CWindowTestGraphicFrame::OnUpdateZoom(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

const CRuntimeClass* CWindowTestFrame::GetUpperViewClass() { return RUNTIME_CLASS(CWindowTestGeometryView); }

const CRuntimeClass* CWindowTestFrame::GetLowerViewClass() { return RUNTIME_CLASS(CWindowTestSketchView); }

void CWindowTestFrame::OnDestroy() {
  WindowLog().push_back("-document frame");
  C3WaySplitterFrame::OnDestroy();
}

// --- Application -------------------------------------------------------------------------

CWindowTestApp::CWindowTestApp() {
  auto frame = std::make_unique<CVnMDIFrameWnd>();
  if (frame->LoadFrame(2, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) {
    // The raw pointer is kept before the application takes over the frame. If loading fails it
    // stays null, and SetUp stops there.
    m_pMain = frame.get();
    SetMainFrame(std::move(frame));
    m_pMain->SetWindowPos(nullptr, 0, 0, 1000, 800, SWP_NOZORDER);
    m_pMain->ShowWindow(SW_SHOW);
  }
  // The template's view class is the tree; the classes for the two panes come from the frame's own
  // overrides.
  AddDocTemplate(std::make_unique<CVnMultiDocTemplate>(3, RUNTIME_CLASS(CWindowTestDocument),
                                                       RUNTIME_CLASS(CWindowTestFrame),
                                                       RUNTIME_CLASS(CWindowTestTreeView)));
}

CWindowTestApp::~CWindowTestApp() {
  // Documents close first, while the main window that holds their frames still exists. The handle
  // is then checked, as the window may already be gone.
  CloseAllDocuments(TRUE);
  if (m_pMain && m_pMain->m_hWnd) m_pMain->DestroyWindow();
}

CWindowTestDocument* CWindowTestApp::NewDocument() {
  CDocTemplate* docTemplate = GetFirstDocTemplate();
  // A null path asks the template for a new, empty document.
  return docTemplate ? dynamic_cast<CWindowTestDocument*>(docTemplate->OpenDocumentFile(nullptr)) : nullptr;
}

CWindowTestFrame* CWindowTestApp::FrameOf(CDocument* document) const {
  if (!document) return nullptr;
  for (CView* view : document->GetViews()) {
    // The views sit inside panes, so the search climbs the parents. The cast passes over other
    // frames on the way, such as a bar's graphic frame.
    for (CWnd* w = view->GetParent(); w; w = w->GetParent()) {
      if (auto* frame = dynamic_cast<CWindowTestFrame*>(w)) return frame;
    }
  }
  return nullptr;
}

void DocumentWindowTest::SetUp() {
  ShellTest::SetUp();
  SetApplicationProfile("KVL\\QVINT\\Duvaru\\VNKALB_32", "VNKALB");
  // Cleared before the application is made, so the log holds entries of this test only.
  WindowLog().clear();
  m_app = std::make_unique<CWindowTestApp>();
  ASSERT_NE(m_app->Main(), nullptr);
}

void DocumentWindowTest::TearDown() {
  // The application goes first, closing its documents and main window while the base fixture is
  // still set up. The document, frame and tree pointers are not valid after this.
  m_app.reset();
  ShellTest::TearDown();
}

// A failed ASSERT leaves this helper but not the calling test, so later pointers may still be
// null. A second call points the helpers at the newer document.
void DocumentWindowTest::Open() {
  m_doc = m_app->NewDocument();
  ASSERT_NE(m_doc, nullptr);
  m_frame = m_app->FrameOf(m_doc);
  ASSERT_NE(m_frame, nullptr);
  m_tree = m_frame->Tree();
  ASSERT_NE(m_tree, nullptr);
  ProcessPendingEvents();
}

std::string DocumentWindowTest::Selected() { return m_tree->GetSelectedItemRef().GetText(); }

std::string DocumentWindowTest::UpperName() {
  auto* view = dynamic_cast<CWindowTestView*>(m_frame->GetTopView());
  return view ? view->Name() : "none";
}

std::string DocumentWindowTest::LowerName() {
  // A bar's graphic frame is no CWindowTestView, so "none" can mean that frame as well as an empty
  // pane.
  auto* view = dynamic_cast<CWindowTestView*>(m_frame->GetBottomView());
  return view ? view->Name() : "none";
}

CPoint DocumentWindowTest::LabelPoint(const std::string& text) {
  CRect r;
  EXPECT_TRUE(m_tree->ItemNamed(text).GetRect(&r, TRUE)) << text;
  // The point is 4 pixels inside the text's left edge, at half height: a label with left 40, top
  // 32 and bottom 48 gives (44, 40). The item must be visible, so its parents must be expanded.
  return CPoint(r.left + 4, (r.top + r.bottom) / 2);
}

void DocumentWindowTest::Click(const std::string& text) {
  SimulateClick(m_tree, LabelPoint(text));
  ProcessPendingEvents();
}

void DocumentWindowTest::Key(UINT vk, UINT modifiers) {
  // Keys go to the window with the focus. This moves it to the tree even from a child such as a
  // label's edit box, so text for such a box cannot be sent this way.
  if (CWnd::GetFocus() != m_tree) m_tree->SetFocus();
  SimulateKey(vk, modifiers);
  ProcessPendingEvents();
}
