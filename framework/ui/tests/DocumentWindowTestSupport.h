#pragma once
// A small document shown in the document window (C3WaySplitterFrame) for
// the tests of the window, its tree and the tree nodes:
//
//   Bjelke            the root (a grouping item)
//     Geometri        a record's view (upper) over the default lower view
//     Staver          the bar list (a grouping item that takes pasted bars)
//       <bars>        one item per bar: renamable, copied and cut as data
//                     groups, a bar view over a graphic frame with its own
//                     tool bar
//     Tom gruppe      an empty list (a grouping item without items)
//     Resultater      a record's view of results
//
// with an application, a main frame and the document template, and a log of
// the views and frames made and destroyed.

#include <memory>
#include <string>
#include <vector>

#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/output/VnDrawView.h"
#include "framework/ui/3WaySplitterFrame.h"
#include "framework/ui/TreeViewEx.h"
#include "framework/ui/tests/ShellTestSupport.h"
#include "platform/gui/Edit.h"
#include "platform/gui/ImageList.h"
#include "platform/gui/ToolBar.h"
#include "platform/gui/View.h"

// What was made and destroyed, in order.
std::vector<std::string>& WindowLog();
// The clipboard format of a bar's data group.
UINT BarClipboardFormat();

inline constexpr int kBarName = 0;
inline constexpr int kBarLength = 1;
// A command of the graphic frame (its tool bar's zoom).
inline constexpr UINT kZoomCommand = 33001;

class CWindowTestBar : public CVnRecord {
  DECLARE_SERIAL(CWindowTestBar)
  DECLARE_VN_RECORDINFO()

 public:
  void DefineColumns(CVnDataExchange& exchange) override;
  CVnChangeView* GetChangeView(int index, BOOL existingOnly) override;
  // A bar's item shows its name and renames it.
  std::unique_ptr<CZebTreeNode> CreateTreeNode(CVnChangeView* link) override;
  BOOL IsInputData() override { return TRUE; }
  BOOL IsInputRecord() override { return TRUE; }
  // The bar's name as its data group; none without a name.
  CVnClipDataPtr CreateCopyData() override;

  std::string m_name;
  int m_length = 0;
};

// The bars: a pasted data group becomes a new bar at the end; a group
// without a name is refused whole.
class CWindowTestBarList : public CVnRecordList {
  DECLARE_SERIAL(CWindowTestBarList)

 public:
  CVnChangeView* GetChangeView(int index, BOOL existingOnly) override;
  std::unique_ptr<CZebTreeNode> CreateTreeNode(CVnChangeView* link) override;
  BOOL IsInputData() override { return TRUE; }
  void PasteData(COleDataObject* data) override;
};

class CWindowTestRoot : public CVnRecord {
  DECLARE_SERIAL(CWindowTestRoot)
  DECLARE_VN_RECORDINFO()

 public:
  ~CWindowTestRoot() override;
  void DefineColumns(CVnDataExchange& exchange) override;
  void InitNew() override;
  std::unique_ptr<CVnRecord> CreateListRecord(CVnRecordList* list, int type, int column) override;
  // 0 the root (grouping), 1 the geometry, 2 the results.
  CVnChangeView* GetChangeView(int index, BOOL existingOnly) override;

  int m_count = 0;
  CWindowTestBarList* m_pBars = nullptr;
  CWindowTestBarList* m_pEmpty = nullptr;
};

class CWindowTestDocument : public CZebDocument {
  DECLARE_DYNCREATE(CWindowTestDocument)

 public:
  CWindowTestDocument();
  // The root's link owns the chain of links the tree made: it goes with
  // the document.
  ~CWindowTestDocument() override;
  BOOL OnNewDocument() override;
  CWindowTestRoot* Root() const { return static_cast<CWindowTestRoot*>(GetRunRecord()); }
  CWindowTestBarList* Bars() const { return Root()->m_pBars; }
  CWindowTestBar* AddBar(const std::string& name);
  std::vector<std::string> BarNames() const;
};

// The tree of the test document.
class CWindowTestTreeView : public CTreeViewEx {
  DECLARE_DYNCREATE(CWindowTestTreeView)

 public:
  void OnInitialUpdate() override;
  BOOL LoadContextMenu(CMenu& menu) override;
  CWindowTestDocument* Document() const { return dynamic_cast<CWindowTestDocument*>(GetDocument()); }
  CTreeItemRef ItemNamed(const std::string& text);

  CImageList m_images;
};

// The plain views of the panes: each notes its making and going.
class CWindowTestView : public CView {
  DECLARE_DYNCREATE(CWindowTestView)

 public:
  void OnDraw(CDC* pDC) override;
  virtual const char* Name() const { return "view"; }

 protected:
  int OnCreate(CREATESTRUCT* lpCreateStruct) override;
  void OnDestroy() override;
};

class CWindowTestGeometryView : public CWindowTestView {
  DECLARE_DYNCREATE(CWindowTestGeometryView)

 public:
  const char* Name() const override { return "geometry view"; }
};

class CWindowTestResultView : public CWindowTestView {
  DECLARE_DYNCREATE(CWindowTestResultView)

 public:
  const char* Name() const override { return "result view"; }
};

class CWindowTestSketchView : public CWindowTestView {
  DECLARE_DYNCREATE(CWindowTestSketchView)

 public:
  const char* Name() const override { return "sketch view"; }
};

// The view of a bar: an input field. As a data group's form, its F1 help
// is its form id + 0x20000.
class CWindowTestBarView : public CWindowTestView {
  DECLARE_DYNCREATE(CWindowTestBarView)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr int kFormId = 201;
  const char* Name() const override { return "bar view"; }
  CEdit* Field() { return m_pField.get(); }

 protected:
  int OnCreate(CREATESTRUCT* lpCreateStruct) override;
  void OnSize(UINT nType, int cx, int cy) override;
  LRESULT OnCommandHelp(WPARAM wParam, LPARAM lParam);

  std::unique_ptr<CEdit> m_pField;
};

// The drawing view of the graphic frame: it notes what the document window
// tells it.
class CWindowTestDrawView : public CVnDrawView {
  DECLARE_DYNCREATE(CWindowTestDrawView)

 public:
  int OnUpdateObject(CObject* pObject) override {
    m_updates.push_back(pObject);
    return 1;
  }
  void OnPlacedInPane() override { ++m_nPlaced; }
  std::vector<CObject*> m_updates;
  int m_nPlaced = 0;

 protected:
  int OnCreate(CREATESTRUCT* lpCreateStruct) override;
  void OnDestroy() override;
};

// A frame with its own tool bar and view, for the lower pane.
class CWindowTestGraphicFrame : public CFrameWnd {
  DECLARE_DYNCREATE(CWindowTestGraphicFrame)
  DECLARE_MESSAGE_MAP()

 public:
  static int s_nZooms;
  CToolBar m_wndToolBar;

 protected:
  BOOL OnCreateClient(CREATESTRUCT* lpcs, CCreateContext* pContext) override;
  void OnDestroy() override;
  void OnZoom() { ++s_nZooms; }
  void OnUpdateZoom(CCmdUI* pCmdUI);
};

// The document window of the test document.
class CWindowTestFrame : public C3WaySplitterFrame {
  DECLARE_DYNCREATE(CWindowTestFrame)

 public:
  const CRuntimeClass* GetUpperViewClass() override;
  const CRuntimeClass* GetLowerViewClass() override;
  CWindowTestTreeView* Tree() const { return dynamic_cast<CWindowTestTreeView*>(GetTreeView()); }

 protected:
  void OnDestroy() override;
};

// The application with the main frame and the document template; it notes
// its message boxes.
class CWindowTestApp : public CShellTestApp {
 public:
  CWindowTestApp();
  ~CWindowTestApp() override;
  CVnMDIFrameWnd* Main() const { return m_pMain; }
  // A new document in its own window.
  CWindowTestDocument* NewDocument();
  CWindowTestFrame* FrameOf(CDocument* document) const;

 private:
  CVnMDIFrameWnd* m_pMain = nullptr;
};

class DocumentWindowTest : public ShellTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new document in its window; the window and tree of the test.
  void Open();
  std::string Selected();
  // The names of the views in the upper and lower pane.
  std::string UpperName();
  std::string LowerName();
  // A point on the item's label in the tree.
  CPoint LabelPoint(const std::string& text);
  // The user clicks the item, or presses a key in the tree.
  void Click(const std::string& text);
  void Key(UINT vk, UINT modifiers = 0);

  std::unique_ptr<CWindowTestApp> m_app;
  CWindowTestDocument* m_doc = nullptr;
  CWindowTestFrame* m_frame = nullptr;
  CWindowTestTreeView* m_tree = nullptr;
};
