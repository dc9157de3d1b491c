#pragma once
// A small graphic editor for the tests of the draw view: boxes (records with
// four figure-world sides) in two lists of a document, a figure per list
// whose draw objects move and resize their boxes through the figure's grid
// description, a view that shows both figures with the selection tool, a
// frame that records what the view tells it, an application that answers as
// the views' host, and a plain view that records the messages the document
// sends its other views.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/output/VnDrawFrameHost.h"
#include "framework/output/VnDrawObject.h"
#include "framework/output/VnDrawOptions.h"
#include "framework/output/VnDrawView.h"
#include "framework/output/VnDrawViewData.h"
#include "framework/output/VnDrawViewHost.h"
#include "framework/output/VnFigure.h"
#include "framework/output/VnFigureObject.h"
#include "platform/base/MessageSink.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/View.h"
#include "platform/gui/WinApp.h"

// Columns of a box: its sides in the figure world (y up), the draw object's
// flags and snap flags, whether it is a mark (an object of another selection
// class), and its name.
enum BoxColumn : int {
  kBoxLeft = 0,
  kBoxBottom = 1,
  kBoxRight = 2,
  kBoxTop = 3,
  kBoxFlags = 4,
  kBoxSnapFlags = 5,
  kBoxMark = 6,
  kBoxName = 7,
  kBoxColumnCount = 8,
};

// The data ids of the two lists of boxes.
enum BoxList : int { kUpperBoxes = 1, kLowerBoxes = 2 };

// Selectable, movable every way, all eight handles.
inline constexpr int kFreeBox = 0x1000 | 0x0F00 | 0xFF;

class CBoxRecord : public CVnRecord {
  DECLARE_SERIAL(CBoxRecord)
  DECLARE_VN_RECORDINFO()

 public:
  void DefineColumns(CVnDataExchange& exchange) override;

  float m_left = 0.0f;
  float m_bottom = 0.0f;
  float m_right = 0.0f;
  float m_top = 0.0f;
  int m_flags = kFreeBox;
  int m_snapFlags = 0;
  int m_mark = 0;
  std::string m_name;
};

class CBoxRoot : public CVnRecord {
  DECLARE_SERIAL(CBoxRoot)
  DECLARE_VN_RECORDINFO()

 public:
  void DefineColumns(CVnDataExchange& exchange) override;
  void InitNew() override;
  std::unique_ptr<CVnRecord> CreateListRecord(CVnRecordList* list, int type, int column) override;
  CVnRecordList* GetChildList(int dataId) override;

  int m_count = 0;
  CVnRecordList* m_pUpper = nullptr;
  CVnRecordList* m_pLower = nullptr;
};

class CBoxDocument : public CZebDocument {
  DECLARE_DYNCREATE(CBoxDocument)

 public:
  CBoxDocument();
  CBoxRoot* Root() const { return static_cast<CBoxRoot*>(GetRunRecord()); }
  CVnRecordList* List(int dataId) const { return Root()->GetChildList(dataId); }
  // Appends a box (no undo).
  CBoxRecord* AddBox(int dataId, float left, float bottom, float right, float top, int flags = kFreeBox,
                     const std::string& name = {}, int mark = 0, int snapFlags = 0);
};

// A box drawn as a rectangle of its record's sides; moving and resizing
// write the sides through the figure.
class CBoxObject : public CVnDrawObject {
  DECLARE_DYNAMIC(CBoxObject)

 public:
  explicit CBoxObject(CBoxRecord* record);
  void DrawShape(CVnDrawing* pDrawing) override;
  void DragBy(const CVnSize& offset) override;
  void ResizeBy(const CVnSize& topLeft, const CVnSize& bottomRight) override;
  BOOL CanShowProperties() override { return m_bProperties; }
  void ShowProperties() override { ++m_nPropertiesShown; }
  CBoxRecord* Box() const { return m_pBox; }

  BOOL m_bProperties = FALSE;
  int m_nPropertiesShown = 0;

 private:
  CBoxRecord* m_pBox;
};

// A box of another selection class.
class CMarkObject : public CBoxObject {
  DECLARE_DYNAMIC(CMarkObject)

 public:
  using CBoxObject::CBoxObject;
  const CRuntimeClass* GetObjectClass() const override;
};

// The figure of one list of boxes: one figure object (with one draw object)
// per box, rebuilt when boxes are inserted, removed one by one.
class CBoxFigure : public CVnFigure {
  DECLARE_DYNAMIC(CBoxFigure)

 public:
  CBoxFigure(CVnRecordList* list, float height);
  ~CBoxFigure() override;

  void RebuildObjects() override;
  CVnDrawObject* FindDrawObject(CObject* pKey) override;
  void DeleteObject(CVnDrawObject* pObject) override;
  void NotifyObjects(CVnDataCell& cell, CVnDataDestination* pDestination) override;
  void OnRecordsInserted(CVnRecordRow& row) override;
  void OnRecordsRemoved(CVnRecordRange& range) override;
  BOOL CanInsertHere() override { return m_bCanInsert; }
  void InsertObject() override { ++m_nInserted; }

  // The box of a row moves and changes its sides by figure-world offsets.
  void ChangeBox(int row, float dLeft, float dBottom, float dRight, float dTop);
  // The draw object of a row.
  CBoxObject* Object(int row) const;
  CVnRecordList* List() const { return m_pList; }
  CVnSpreadInfo* Info() const { return m_pInfo.get(); }

  BOOL m_bCanInsert = FALSE;
  int m_nInserted = 0;
  int m_nRebuilt = 0;  // times its objects were built anew
  // Boxes write their names into the drawing (the printout).
  BOOL m_bLabels = FALSE;

 private:
  CVnRecordList* m_pList;
  std::unique_ptr<CVnSpreadInfo> m_pInfo;
};

// The view of the boxes: the upper list's figure (1000 x 1000) above the
// lower list's (1000 x 500), the selection tool, grid and crosshair on both
// axes.
class CBoxView : public CVnDrawView {
  DECLARE_DYNCREATE(CBoxView)

 public:
  CBoxView();
  void OnInitialUpdate() override;
  CBoxFigure* Upper() const { return static_cast<CBoxFigure*>(GetFigure(0)); }
  CBoxFigure* Lower() const { return static_cast<CBoxFigure*>(GetFigure(1)); }

  // Messages of the framework the view received.
  std::vector<UINT> m_received;
  // The options of the next view made.
  static int s_nextOptions;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// A frame around a draw view that records what the view tells it; with
// bars when asked.
class CBoxFrame : public CFrameWnd, public CVnDrawFrameHost {
  DECLARE_DYNCREATE(CBoxFrame)

 public:
  CBoxFrame();
  ~CBoxFrame() override;

  void SetView(CVnDrawView* pView) override;
  void OnViewLButtonDown(UINT nFlags, int x, int y) override;
  void OnViewRButtonDown(UINT nFlags, int x, int y) override;
  void ShowCursorPosition(UINT nFlags, int x, int y) override;
  void HideCursorMarks() override;
  void RepaintHorzRuler(int value) override;
  void RepaintVertRuler(int value) override;
  CWnd* GetFrameToolBar() override { return m_pToolBar.get(); }
  CWnd* GetFrameStatusBar() override { return m_pStatusBar.get(); }
  CWnd* GetHorzRuler() override { return m_pRuler.get(); }
  CWnd* GetVertRuler() override { return nullptr; }

  // Makes a status bar and a ruler (plain child windows).
  void MakeBars();

  CVnDrawView* m_pDrawView = nullptr;
  std::vector<std::string> m_log;

 protected:
  void OnDestroy() override;

 private:
  std::unique_ptr<CWnd> m_pToolBar;
  std::unique_ptr<CWnd> m_pStatusBar;
  std::unique_ptr<CWnd> m_pRuler;
};

// A view of the document that records the framework messages it is sent.
class CProbeView : public CView {
 public:
  void OnDraw(CDC*) override {}
  struct Received {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
  };
  std::vector<Received> m_received;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// The application as the draw views' host: settings per template, colours,
// and the options dialog answered by a responder.
class CDrawTestApp : public CWinApp, public CVnDrawViewHost {
 public:
  CDrawTestApp();
  ~CDrawTestApp() override;

  CVnDrawViewData* LookupDrawViewData(UINT templateId) const override;
  void SetDrawViewData(UINT templateId, std::unique_ptr<CVnDrawViewData> data) override;
  CDocTemplate* FindDocTemplate(const CRuntimeClass* pFrameClass,
                                const CRuntimeClass* pViewClass) const override;
  COLORREF GetDrawBackgroundColor() override { return m_background; }
  COLORREF GetDrawGuideLineColor() override { return m_guide; }
  CControlBar* GetMainToolBar() override { return nullptr; }
  void ShowMainToolBar(BOOL) override {}
  void EditDrawColors() override { ++m_nColorsEdited; }
  BOOL CanEditDrawOptions() override { return m_optionsResponder != nullptr; }
  BOOL EditDrawOptions(CVnDrawOptions& options) override;

  // The template of the box frame and view.
  static constexpr UINT kBoxTemplateId = 4711;

  COLORREF m_background = RGB(255, 255, 255);
  COLORREF m_guide = RGB(0, 128, 255);
  int m_nColorsEdited = 0;
  // What the options dialog got, and how it answers.
  std::vector<CVnDrawOptions> m_optionsShown;
  std::function<BOOL(CVnDrawOptions&)> m_optionsResponder;

 private:
  std::map<UINT, std::unique_ptr<CVnDrawViewData>> m_data;
  std::unique_ptr<CDocTemplate> m_pTemplate;
};

// A box frame with its view on a document, shown offscreen in the client
// size asked.
struct BoxWindow {
  BoxWindow(CBoxDocument& document, int width, int height, BOOL bars = FALSE);
  ~BoxWindow();
  CBoxView* View() const { return static_cast<CBoxView*>(frame->GetActiveView()); }
  // Closes the window (the view stores its settings).
  void Close();

  std::unique_ptr<CBoxFrame> frame;
};

// Records the message boxes shown while it lives (answering with the
// default button) instead of showing them.
class CMessageLog : public CMessageSink {
 public:
  CMessageLog() : m_pOld(GetMessageSink()) { SetMessageSink(this); }
  ~CMessageLog() override { SetMessageSink(m_pOld); }
  CMessageLog(const CMessageLog&) = delete;
  CMessageLog& operator=(const CMessageLog&) = delete;
  int ShowMessageBox(const std::string& text, UINT type, UINT) override {
    m_texts.push_back(text);
    return DefaultAnswer(type);
  }
  std::vector<std::string> m_texts;

 private:
  CMessageSink* m_pOld;
};

// Starts the platform of the test program once.
bool EnsureDrawTestPlatform();
