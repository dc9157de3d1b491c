/*
 * Builds a small working program around boxes kept in two record lists, for the drawing tests to
 * run against. The document's root record holds the lists; each list feeds one figure, which makes
 * one draw object per record, and the view shows both figures. A drag or resize goes from the draw
 * object to its figure, which writes the changed sides through the grid description's cells, and
 * the figure repaints when told of the change. Row number, figure object index and record index
 * must stay equal throughout. Frame, view and application also log what reaches them, for tests to
 * compare.
 */
#include "framework/output/tests/DrawTestSupport.h"

#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnDataCell.h"
#include "framework/data/VnMessages.h"
#include "framework/data/VnRecordInfo.h"
#include "framework/data/VnRecordRange.h"
#include "framework/data/binding/VnFigDestination.h"
#include "framework/output/SelectDrawTool.h"
#include "framework/output/VnDrawing.h"
#include "platform/gui/CreateContext.h"
#include "platform/gui/MultiDocTemplate.h"
#include "platform/gui/tests/TestPlatform.h"

// The document, view and frame are created from their runtime classes and need DYNCREATE; the draw
// objects and the figure take constructor arguments, so DYNAMIC is enough for them.
IMPLEMENT_SERIAL(CBoxRecord, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CBoxRecord)
IMPLEMENT_SERIAL(CBoxRoot, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CBoxRoot)
IMPLEMENT_DYNCREATE(CBoxDocument, CZebDocument)
IMPLEMENT_DYNAMIC(CBoxObject, CVnDrawObject)
IMPLEMENT_DYNAMIC(CMarkObject, CBoxObject)
IMPLEMENT_DYNAMIC(CBoxFigure, CVnFigure)
IMPLEMENT_DYNCREATE(CBoxView, CVnDrawView)
IMPLEMENT_DYNCREATE(CBoxFrame, CFrameWnd)

bool EnsureDrawTestPlatform() { return EnsureTestPlatform("qv_framework_output_tests"); }

// ---------------------------------------------------------------------------
// Records and document

void CBoxRecord::DefineColumns(CVnDataExchange& ex) {
  // The kBox constants number the columns here and are used again as grid columns in ChangeBox, so
  // both places must agree.
  DeclareFloatColumn(ex, &m_left, kBoxLeft, 0, 0, "%.1f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  DeclareFloatColumn(ex, &m_bottom, kBoxBottom, 0, 0, "%.1f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  DeclareFloatColumn(ex, &m_right, kBoxRight, 0, 0, "%.1f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  DeclareFloatColumn(ex, &m_top, kBoxTop, 0, 0, "%.1f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  DeclareIntColumn(ex, &m_flags, kBoxFlags, 0, 0, nullptr, kFreeBox, 0, 0, 0, 0);
  DeclareIntColumn(ex, &m_snapFlags, kBoxSnapFlags, 0, 0, nullptr, 0, 0, 0, 0, 0);
  DeclareIntColumn(ex, &m_mark, kBoxMark, 0, 0, nullptr, 0, 0, 0, 0, 0);
  DeclareStringColumn(ex, &m_name, kBoxName, 0, 0, "");
}

void CBoxRoot::DefineColumns(CVnDataExchange& ex) {
  DeclareIntColumn(ex, &m_count, 0, 0, 0, nullptr, 0, 0, 0, 0, 0);
}

// The lists exist only from here on; GetChildList hands out these same pointers.
void CBoxRoot::InitNew() {
  CVnRecord::InitNew();
  m_pUpper = new CVnRecordList;
  m_pUpper->SetOwned(TRUE);
  AddChildList(m_pUpper);
  m_pLower = new CVnRecordList;
  m_pLower->SetOwned(TRUE);
  AddChildList(m_pLower);
}

// Both lists hold the same kind of record, so the arguments do not matter.
std::unique_ptr<CVnRecord> CBoxRoot::CreateListRecord(CVnRecordList*, int, int) {
  return std::make_unique<CBoxRecord>();
}

CVnRecordList* CBoxRoot::GetChildList(int dataId) {
  if (dataId == kUpperBoxes) return m_pUpper;
  if (dataId == kLowerBoxes) return m_pLower;
  return CVnRecord::GetChildList(dataId);
}

CBoxDocument::CBoxDocument() {
  // Tests hold the document as an object of their own, so it must not delete itself when its last
  // view closes.
  m_bAutoDelete = FALSE;
  auto* root = new CBoxRoot;
  SetRunRecord(root);
  root->AttachToList(nullptr);
}

// The list owns the box, and the returned pointer is good only while the record stays in it. The
// fields are written directly and not through cells, so their values reach no figure as cell
// changes.
CBoxRecord* CBoxDocument::AddBox(int dataId, float left, float bottom, float right, float top, int flags,
                                 const std::string& name, int mark, int snapFlags) {
  CVnRecordList* list = List(dataId);
  POSITION position = list->AddTail(std::make_unique<CBoxRecord>(), 0, nullptr);
  // The values after the insertion, which gives a new record its defaults.
  auto* box = static_cast<CBoxRecord*>(list->GetAt(position));
  box->m_left = left;
  box->m_bottom = bottom;
  box->m_right = right;
  box->m_top = top;
  box->m_flags = flags;
  box->m_name = name;
  box->m_mark = mark;
  box->m_snapFlags = snapFlags;
  return box;
}

// ---------------------------------------------------------------------------
// Draw objects

CBoxObject::CBoxObject(CBoxRecord* record)
    : CVnDrawObject(record->m_flags, record->m_snapFlags), m_pBox(record) {}

// The sides are read from the record at each draw, so a moved box needs only a repaint. Flags are
// handed over at construction, so changing them takes a new object. Without a figure the box is
// drawn without its label.
void CBoxObject::DrawShape(CVnDrawing* pDrawing) {
  // Top-left corner first: the device rectangle runs from left to right
  // and from top to bottom.
  pDrawing->Rectangle(m_pBox->m_left, m_pBox->m_top, m_pBox->m_right, m_pBox->m_bottom);
  auto* figure = static_cast<CBoxFigure*>(GetFigure());
  if (figure && figure->m_bLabels) pDrawing->TextOut(m_pBox->m_left, m_pBox->m_top, m_pBox->m_name);
}

// The same offset goes to opposite sides, so the box keeps its size. The figure object's index
// serves as the row.
void CBoxObject::DragBy(const CVnSize& offset) {
  if (auto* figure = static_cast<CBoxFigure*>(GetFigure()))
    figure->ChangeBox(GetFigureObject()->GetIndex(), offset.cx, offset.cy, offset.cx, offset.cy);
}

// ChangeBox wants left, bottom, right, top, so the corners are taken crosswise. Pulling the right
// side by 10 gives topLeft (0, 0) and bottomRight (10, 0), and only the right side changes.
void CBoxObject::ResizeBy(const CVnSize& topLeft, const CVnSize& bottomRight) {
  if (auto* figure = static_cast<CBoxFigure*>(GetFigure()))
    figure->ChangeBox(GetFigureObject()->GetIndex(), topLeft.cx, bottomRight.cy, bottomRight.cx, topLeft.cy);
}

const CRuntimeClass* CMarkObject::GetObjectClass() const { return RUNTIME_CLASS(CMarkObject); }

// ---------------------------------------------------------------------------
// Figure

namespace {

class CBoxFigObj : public CVnFigureObject {};

}  // namespace

// The grid description is filled in completely before it becomes the data source, and the objects
// are made last. World size equals figure size.
CBoxFigure::CBoxFigure(CVnRecordList* list, float height)
    : m_pList(list), m_pInfo(std::make_unique<CVnSpreadInfo>()) {
  SetSize(CVnSize(1000.0f, height));
  SetWorldSize(CVnSize(1000.0f, height));
  m_pInfo->SetSource(list);
  // Grid column n shows list column n, and each has a destination that knows its number; the one
  // with -1 below serves the window as a whole.
  for (int column = 0; column < kBoxColumnCount; ++column) {
    m_pInfo->SetColumn(column, column, -1, nullptr);
    m_pInfo->SetColumnDestination(column, std::make_unique<CVnFigDestination>(this, column));
  }
  m_pInfo->SetWindowDestination(std::make_unique<CVnFigDestination>(this, -1));
  SetDataSource(m_pInfo.get());
  RebuildObjects();
}

CBoxFigure::~CBoxFigure() {
  // The grid description goes first: nothing tells this figure any more.
  m_pInfo.reset();
}

// Objects are added in list order, which makes figure object i stand for record i; Object,
// DeleteObject and the dragging rely on it. The constructor's call counts in m_nRebuilt too.
void CBoxFigure::RebuildObjects() {
  CVnFigure::RebuildObjects();
  ++m_nRebuilt;
  for (int row = 0; row < m_pList->GetRecordCount(); ++row) {
    auto* box = static_cast<CBoxRecord*>(m_pList->GetRecordAt(row));
    auto owner = std::make_unique<CBoxFigObj>();
    if (box->m_mark) {
      owner->AddDrawObject(std::make_unique<CMarkObject>(box));
    } else {
      owner->AddDrawObject(std::make_unique<CBoxObject>(box));
    }
    AddFigureObject(std::move(owner));
  }
}

// The cast holds because RebuildObjects puts nothing but box objects and marks in first place. A
// row without a figure object gives null.
CBoxObject* CBoxFigure::Object(int row) const {
  CVnFigureObject* owner = GetFigureObject(row);
  return owner ? static_cast<CBoxObject*>(owner->GetDrawObject(0)) : nullptr;
}

// The key is the record itself, compared by address; an unknown one gives null.
CVnDrawObject* CBoxFigure::FindDrawObject(CObject* pKey) {
  for (int row = 0; row < GetFigureObjectCount(); ++row) {
    if (Object(row)->Box() == pKey) return Object(row);
  }
  return nullptr;
}

// Only the record is removed here; its figure object goes in OnRecordsRemoved, so pObject must not
// be used afterwards.
void CBoxFigure::DeleteObject(CVnDrawObject* pObject) {
  const int row = IndexOfFigureObject(pObject->GetFigureObject());
  if (row >= 0) m_pList->RemoveRecordAt(row, VNCF_FROM_DISPLAY, nullptr);
}

void CBoxFigure::NotifyObjects(CVnDataCell& cell, CVnDataDestination* pDestination) {
  CVnFigure::NotifyObjects(cell, pDestination);
  RepaintObject();
}

// New rows shift the ones after them, so the objects are made to match the rows again before the
// base class handles the insertion.
void CBoxFigure::OnRecordsInserted(CVnRecordRow& row) {
  Rebuild(0);
  CVnFigure::OnRecordsInserted(row);
}

void CBoxFigure::OnRecordsRemoved(CVnRecordRange& range) {
  // The figure objects of the rows go; the others keep their selection.
  for (int i = 0; i < range.m_nCount && range.m_nFirst < GetFigureObjectCount(); ++i) {
    // Each pass takes the same index, as the later objects move down: first 1, count 2 of A, B, C,
    // D removes B, then C. The object is moved out first, so it is destroyed when m_objects is
    // already in order.
    std::unique_ptr<CVnFigureObject> gone = std::move(m_objects[static_cast<size_t>(range.m_nFirst)]);
    m_objects.erase(m_objects.begin() + range.m_nFirst);
    gone.reset();
  }
  CVnFigure::OnRecordsRemoved(range);
}

void CBoxFigure::ChangeBox(int row, float dLeft, float dBottom, float dRight, float dTop) {
  auto* box = static_cast<CBoxRecord*>(m_pList->GetRecordAt(row));
  if (!box) return;
  // All four results are worked out before the first cell is set, so no notification on the way
  // can affect them.
  const float left = box->m_left + dLeft, bottom = box->m_bottom + dBottom;
  const float right = box->m_right + dRight, top = box->m_top + dTop;
  // Sides that do not move are not written and cause no change. Offsets of 100, 0, 100, 0 on a box
  // from 100 to 300 write left 200 and right 400 only.
  if (dLeft != 0.0f) SetCellFloat(m_pInfo.get(), left, kBoxLeft, row, 0);
  if (dBottom != 0.0f) SetCellFloat(m_pInfo.get(), bottom, kBoxBottom, row, 0);
  if (dRight != 0.0f) SetCellFloat(m_pInfo.get(), right, kBoxRight, row, 0);
  if (dTop != 0.0f) SetCellFloat(m_pInfo.get(), top, kBoxTop, row, 0);
}

// ---------------------------------------------------------------------------
// View

int CBoxView::s_nextOptions = CVnDrawView::kOptionGridX | CVnDrawView::kOptionGridY |
                              CVnDrawView::kOptionCrosshairHorz | CVnDrawView::kOptionCrosshairVert;

// The view is created from its runtime class without arguments, so a test sets s_nextOptions
// before opening the window.
CBoxView::CBoxView() { SetViewOptions(s_nextOptions); }

void CBoxView::OnInitialUpdate() {
  // A repeated initial update must not add the figures again or replace the tool.
  if (GetFigureCount() == 0) {
    if (auto* document = dynamic_cast<CBoxDocument*>(GetDocument())) {
      AddFigure(std::make_unique<CBoxFigure>(document->List(kUpperBoxes), 1000.0f));
      AddFigure(std::make_unique<CBoxFigure>(document->List(kLowerBoxes), 500.0f));
      // The figure's constructor set this source before the figure was in a view; it is set again
      // now that the view holds it.
      for (int i = 0; i < GetFigureCount(); ++i) GetFigure(i)->SetDataSource(GetFigure(i)->GetDataSource());
    }
    SetTool(std::make_unique<CSelectDrawTool>());
  }
  // The base class comes last, so it finds the figures and the tool in place.
  CVnDrawView::OnInitialUpdate();
}

LRESULT CBoxView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Noted before handling, so the log keeps the order of arrival even when one message sends
  // another. Both ends of the range count.
  if (message >= 0x8000 && message <= 0x8037) m_received.push_back(message);
  return CVnDrawView::WindowProc(message, wParam, lParam);
}

// Keeps the parameters as well, and passes on to plain CView, so no drawing view behaviour
// answers.
LRESULT CProbeView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message >= 0x8000 && message <= 0x8037) m_received.push_back({message, wParam, lParam});
  return CView::WindowProc(message, wParam, lParam);
}

// ---------------------------------------------------------------------------
// Frame

CBoxFrame::CBoxFrame() = default;

CBoxFrame::~CBoxFrame() = default;

// The pointer is not owned; HideCursorMarks and OnDestroy use it.
void CBoxFrame::SetView(CVnDrawView* pView) {
  m_pDrawView = pView;
  m_log.push_back("view");
}

void CBoxFrame::OnViewLButtonDown(UINT nFlags, int x, int y) {
  m_log.push_back("press " + std::to_string(nFlags) + " " + std::to_string(x) + "," + std::to_string(y));
}

void CBoxFrame::OnViewRButtonDown(UINT, int x, int y) {
  m_log.push_back("right " + std::to_string(x) + "," + std::to_string(y));
}

void CBoxFrame::ShowCursorPosition(UINT, int x, int y) {
  m_log.push_back("cursor " + std::to_string(x) + "," + std::to_string(y));
}

void CBoxFrame::HideCursorMarks() {
  m_log.push_back("hide marks");
  if (m_pDrawView) m_pDrawView->HideCrosshair();
}

void CBoxFrame::RepaintHorzRuler(int) { m_log.push_back("horz ruler"); }

void CBoxFrame::RepaintVertRuler(int) { m_log.push_back("vert ruler"); }

// The frame is the parent of both windows, so it must have been created already.
void CBoxFrame::MakeBars() {
  m_pStatusBar = std::make_unique<CWnd>();
  m_pStatusBar->Create(nullptr, "Status", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), this, 59645);
  m_pRuler = std::make_unique<CWnd>();
  m_pRuler->Create(nullptr, "Linjal", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), this, 59644);
}

// A parent gets WM_DESTROY before its children are destroyed, so the view can still save its
// settings here. The pointer is then cleared, and a late HideCursorMarks only logs.
void CBoxFrame::OnDestroy() {
  if (m_pDrawView) m_pDrawView->SaveViewSettings();
  m_pDrawView = nullptr;
  CFrameWnd::OnDestroy();
}

// ---------------------------------------------------------------------------
// Application

CDrawTestApp::CDrawTestApp()
    : CWinApp("Tegnetest"),
      m_pTemplate(std::make_unique<CMultiDocTemplate>(kBoxTemplateId, RUNTIME_CLASS(CBoxDocument),
                                                      RUNTIME_CLASS(CBoxFrame), RUNTIME_CLASS(CBoxView))) {}

CDrawTestApp::~CDrawTestApp() = default;

CVnDrawViewData* CDrawTestApp::LookupDrawViewData(UINT templateId) const {
  auto it = m_data.find(templateId);
  return it == m_data.end() ? nullptr : it->second.get();
}

// Data already stored for the template is freed, and pointers to it from LookupDrawViewData end
// with it.
void CDrawTestApp::SetDrawViewData(UINT templateId, std::unique_ptr<CVnDrawViewData> data) {
  m_data[templateId] = std::move(data);
}

// Both classes must match exactly; a derived class gives null.
CDocTemplate* CDrawTestApp::FindDocTemplate(const CRuntimeClass* pFrameClass,
                                            const CRuntimeClass* pViewClass) const {
  return m_pTemplate->GetFrameClass() == pFrameClass && m_pTemplate->GetViewClass() == pViewClass
             ? m_pTemplate.get()
             : nullptr;
}

BOOL CDrawTestApp::EditDrawOptions(CVnDrawOptions& options) {
  // The options are kept as they were offered, before the responder can change them. Without a
  // responder the answer is FALSE.
  m_optionsShown.push_back(options);
  return m_optionsResponder ? m_optionsResponder(options) : FALSE;
}

// ---------------------------------------------------------------------------
// Window

BoxWindow::BoxWindow(CBoxDocument& document, int width, int height, BOOL bars)
    : frame(std::make_unique<CBoxFrame>()) {
  // The frame creates its view from this context during Create, so the view is there to be found
  // by its pane id afterwards.
  CCreateContext context;
  context.m_pNewViewClass = RUNTIME_CLASS(CBoxView);
  context.m_pCurrentDoc = &document;
  frame->Create(nullptr, "Tegning", WS_OVERLAPPEDWINDOW, CRect(0, 0, width, height), nullptr, 0, &context);
  if (bars) frame->MakeBars();
  if (auto* view = dynamic_cast<CView*>(frame->GetDescendantWindow(AFX_IDW_PANE_FIRST)))
    frame->SetActiveView(view, FALSE);
  // This leads to the view's OnInitialUpdate, which makes the figures, so the view must already
  // have its document.
  frame->InitialUpdateFrame(&document, TRUE);
  frame->RecalcLayout();
  // Painted at once, so a test starts from a finished picture.
  if (CBoxView* view = View()) view->UpdateWindow();
}

BoxWindow::~BoxWindow() { Close(); }

// May be called again, as the destructor does: without a window nothing happens. The frame object
// itself stays, so its log can be read after closing.
void BoxWindow::Close() {
  if (frame && frame->m_hWnd) frame->DestroyWindow();
}
