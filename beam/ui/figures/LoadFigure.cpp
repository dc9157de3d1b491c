/*
 * Shows the loads of one load case as draw objects and writes edits made on them back to the rows.
 * The list behind m_info is the source, and a draw object's index in figure object 0 is its row
 * number, on which nearly all methods here build. Outside changes arrive through NotifyObjects,
 * OnRecordsInserted and OnRecordsRemoved; the figure's own writes are followed by Refresh instead.
 * Both ways end in UpdateScale where intensities or rows may have changed. A report calls
 * SetLoadScale and SetTopPosition after SetLoadCase, to use a scale common to several cases.
 */
#include "beam/ui/figures/LoadFigure.h"

#include <algorithm>
#include <cmath>

#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamModel.h"
#include "beam/statics/BeamViewClasses.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastVnRec.h"
#include "beam/statics/model/KnuteVnElem.h"
#include "beam/statics/model/StavKBList.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/ui/figures/JevnLastDrawObject.h"
#include "beam/ui/figures/LoadFigObj.h"
#include "beam/ui/figures/MomentLastDrawObject.h"
#include "beam/ui/figures/PunktLastDrawObject.h"
#include "beam/ui/figures/TrapesLastDrawObject.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnDataCell.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/VnRecordRange.h"
#include "framework/data/VnRecordRow.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnFigDestination.h"
#include "framework/output/VnDrawView.h"
#include "platform/base/MessageSink.h"

IMPLEMENT_DYNAMIC(CLoadFigure, CVnFigure)

namespace {

// Record-list changes of the figure: from a display, validated.
constexpr DWORD kListEditFlags = VNCF_FIGURE_ROWS;
// Grid columns of the single loads.
constexpr int kTypeColumn = CEnkLastKBInfo::kGridType;
constexpr int kSpanColumn = CEnkLastKBInfo::kGridSpan;
constexpr int kDistanceColumn = CEnkLastKBInfo::kGridDistance;
constexpr int kExtentColumn = CEnkLastKBInfo::kGridExtent;
constexpr int kIntensity1Column = CEnkLastKBInfo::kGridIntensity1;
constexpr int kIntensity2Column = CEnkLastKBInfo::kGridIntensity2;
constexpr float kDefaultIntensity = 10.0f;

// The height of a row: at least the smallest symbol when it is not 0.
float RowHeight(float maximum, float scale) {
  const float height = maximum * scale;
  return height > 0.0f && height < CLoadFigure::GetMinSymbolHeight() ? CLoadFigure::GetMinSymbolHeight()
                                                                     : height;
}

// A kind of load that is absent, or has only zero values, takes neither height nor gap.
float Gap(float maximum) { return maximum > 0.0f ? CLoadFigure::GetLoadRowGap() : 0.0f; }

// The span list of the model, or none.
CStavKBList* SpansOf(CBeamModel* model) {
  return model ? dynamic_cast<CStavKBList*>(model->GetModelList(BeamListIds::kSpans)) : nullptr;
}

}  // namespace

CLoadFigure::CLoadFigure(float viewWidth, float worldWidth, float worldOffsetX) {
  SetSize(CVnSize(viewWidth, 430.0f));
  SetWorldSize(CVnSize(worldWidth, GetLoadFigureHeight()));
  SetWorldOrigin(CVnPoint(worldOffsetX, GetLoadFigureGap()));
}

CLoadFigure::~CLoadFigure() {
  // The objects go before the description they read.
  m_bDestroying = TRUE;
  DeleteAllObjects();
}

CBeamModel* CLoadFigure::GetModel() const {
  CZebDocument* document = GetDocument();
  return document ? AsBeamModel(document->GetRunRecord()) : nullptr;
}

// A load case that is no longer in a list counts as none, so callers do not go on with a removed
// record.
CVnRecord* CLoadFigure::GetLoadCase() const {
  auto* loads = dynamic_cast<CVnRecordList*>(m_info.GetSource());
  CVnRecord* loadCase = loads ? loads->GetOwnerRecord() : nullptr;
  return loadCase && loadCase->GetOwnerList() ? loadCase : nullptr;
}

CVnRecordList* CLoadFigure::GetLoads() const {
  return IsBound() ? dynamic_cast<CVnRecordList*>(m_info.GetSource()) : nullptr;
}

void CLoadFigure::BeginUpdateLevel() {
  if (m_pView) m_pView->BeginUpdate();
}

void CLoadFigure::EndUpdateLevel() {
  if (m_pView) m_pView->EndUpdate();
}

// --- Framework operations ------------------------------------------------------------------

int CLoadFigure::IsEditable() {
  // Without a view, as in a report, the answer is yes, so that Draw is not held back by window
  // flags.
  if (!m_pView) return 1;
  return m_pDataSource && (m_pView->GetLinkFlags() & BeamFrameFlags::kLoadsEditable) && IsBound();
}

int CLoadFigure::IsShowingLoads() {
  if (!m_pView) return 1;
  return m_pDataSource && IsBound() && (m_pView->GetLinkFlags() & BeamFrameFlags::kLoadsShown);
}

CVnDrawObject* CLoadFigure::FindDrawObject(CObject* pKey) {
  CVnRecordList* loads = GetLoads();
  auto* record = dynamic_cast<CVnRecord*>(pKey);
  if (!loads || !record) return nullptr;
  const int row = loads->IndexOf(record);
  CLoadDrawObject* object = GetLoadObject(row);
  // The record is compared again after the lookup by row, so an object that does not belong to the
  // record is not returned.
  return object && GetLoadRecord(row) == record ? object : nullptr;
}

void CLoadFigure::SetDataSource(CVnSpreadInfo* pInfo) {
  if (!pInfo || !pInfo->GetSource()) return;
  CVnFigure::SetDataSource(pInfo);
  // The destinations are set up once; later calls only pass the source to the base class.
  if (m_bObserving) return;
  m_bObserving = TRUE;
  pInfo->SetWindowDestination(std::make_unique<CVnFigDestination>(this, -1));
  // Relies on the grid columns from type to intensity 2 having ascending numbers. NotifyObjects
  // prefers the destination's key to the cell's own column.
  for (int column = kTypeColumn; column <= kIntensity2Column; ++column)
    pInfo->SetColumnDestination(column, std::make_unique<CVnFigDestination>(this, column));
}

void CLoadFigure::BindLoadInfo() {
  CBeamModel* model = GetModel();
  if (!model) return;
  // Initialised only while it has no owner, so that a repeated call keeps the load case already
  // chosen.
  if (!m_info.GetOwner()) m_info.CVnSpreadInfo::Init(model->GetModelRecord());
  SetDataSource(&m_info);
}

void CLoadFigure::SetLoadCase(CVnRecord* loadCase) {
  BeginUpdateLevel();
  m_info.SetLoadCase(loadCase);
  // SetDataSource returns early as long as the info has no source. A figure bound before its first
  // load case therefore gets its destinations here, after the case is set.
  if (!m_pDataSource || !m_bObserving) SetDataSource(&m_info);
  RebuildObjects();
  EndUpdateLevel();
}

std::unique_ptr<CLoadDrawObject> CLoadFigure::MakeDrawObject(int row) {
  CVnRecord* load = GetLoadRecord(row);
  if (!load) return nullptr;
  std::unique_ptr<CLoadDrawObject> object;
  switch (load->GetInt(CEnkLastVnRec::kColType)) {
    case CEnkLastVnRec::kPoint:
      object = std::make_unique<CPunktLastDrawObject>();
      break;
    case CEnkLastVnRec::kMoment:
      object = std::make_unique<CMomentLastDrawObject>();
      break;
    case CEnkLastVnRec::kTrapezoid:
      object = std::make_unique<CTrapesLastDrawObject>();
      break;
    // Uniform loads come here, and so does any type value that the cases above do not name.
    default:
      object = std::make_unique<CJevnLastDrawObject>();
      break;
  }
  object->ReadRecord(load);
  return object;
}

void CLoadFigure::RebuildObjects() {
  if (!IsBound()) return;
  // The old objects go first, so that the new container becomes figure object 0, where
  // GetLoadObject looks for it.
  DeleteAllObjects();
  auto owner = std::make_unique<CLoadFigObj>();
  CLoadFigObj* loads = owner.get();
  // Added even for a case without loads: AddLoad takes a missing figure object 0 to mean that
  // there is no load case and refuses.
  AddFigureObject(std::move(owner));
  const int rows = GetLoads() ? GetLoads()->GetRecordCount() : 0;
  for (int row = 0; row < rows; ++row) {
    if (std::unique_ptr<CLoadDrawObject> object = MakeDrawObject(row))
      loads->AddDrawObject(std::move(object));
  }
  if (rows > 0) UpdateScale();
  const int spans = GetSpanCount();
  // The world box reaches to the end of the last span, even when the loads end earlier: a last
  // span from 6000 with length 4000 gives 10000.
  if (spans > 0) ExtendWorldBox(0.0f, GetSpanStart(spans - 1) + GetSpanLength(spans - 1), 0.0f, 0.0f, FALSE);
}

// Brings one changed cell into the draw object of its row. Only type and intensities lead to a new
// scale, since the maxima are taken from these. A span change needs just the repaint, because the
// span is looked up through the record when the load is drawn.
void CLoadFigure::NotifyObjects(CVnDataCell& cell, CVnDataDestination* pDestination) {
  const int column = pDestination ? pDestination->m_nKey : cell.GetColumn();
  const int row = cell.GetRow();
  CLoadDrawObject* object = GetLoadObject(row);
  if (!object) return;
  // The earlier flag is put back at the end, so a notification inside another does not clear it
  // too soon.
  const BOOL wasUpdating = m_bUpdatingFromData;
  m_bUpdatingFromData = TRUE;
  BeginUpdateLevel();
  switch (column) {
    case kTypeColumn:
      if (object->GetType() != cell.GetInt()) {
        // The type decides the object's class, so a new object takes the old one's place at the
        // same index.
        if (auto fresh = MakeDrawObject(row)) GetFigureObject(0)->ReplaceDrawObject(row, std::move(fresh));
      }
      UpdateScale();
      break;
    case kDistanceColumn:
      object->SetDistance(cell.GetFloat());
      break;
    case kExtentColumn:
      object->SetExtent(cell.GetFloat());
      break;
    case kIntensity1Column:
      object->SetIntensity1(cell.GetFloat());
      UpdateScale();
      break;
    case kIntensity2Column:
      object->SetIntensity2(cell.GetFloat());
      UpdateScale();
      break;
    default:
      break;
  }
  RepaintObject();
  EndUpdateLevel();
  m_bUpdatingFromData = wasUpdating;
}

void CLoadFigure::Draw(CVnDrawing* pDrawing) {
  CVnRecordList* loads = GetLoads();
  if (loads && loads->GetRecordCount() > 0 && (IsEditable() || IsShowingLoads())) {
    CVnFigure::Draw(pDrawing);
    return;
  }
  m_pDrawing = nullptr;
}

// Removes the load's record from the list and leaves the draw object alone here. An object whose
// row lies outside the list is ignored.
void CLoadFigure::DeleteObject(CVnDrawObject* pObject) {
  auto* load = dynamic_cast<CLoadDrawObject*>(pObject);
  CVnRecordList* loads = GetLoads();
  if (!load || !loads) return;
  const int row = load->GetRow();
  if (row < 0 || row >= loads->GetRecordCount()) return;
  BeginUpdateLevel();
  loads->RemoveRecordAt(row, kListEditFlags, this);
  EndUpdateLevel();
}

void CLoadFigure::OnRecordsInserted(CVnRecordRow& row) {
  CVnFigureObject* owner = GetFigureObject(0);
  // An index equal to the object count is valid and means appending. Any other mismatch between
  // rows and objects is settled by rebuilding.
  if (!owner || row.m_nIndex < 0 || row.m_nIndex > owner->GetDrawObjectCount()) {
    Rebuild(0);
    return;
  }
  BeginUpdateLevel();
  if (auto object = MakeDrawObject(row.m_nIndex)) owner->InsertDrawObject(row.m_nIndex, std::move(object));
  UpdateScale();
  EndUpdateLevel();
}

void CLoadFigure::OnRecordsRemoved(CVnRecordRange& range) {
  CVnFigureObject* owner = GetFigureObject(0);
  if (!owner) return;
  BeginUpdateLevel();
  // The objects behind a removed one move up, so the same index is removed each time: for two rows
  // from row 1, index 1 is removed twice. The count check ends the loop when there are fewer
  // objects than rows.
  for (int i = 0; i < range.m_nCount && range.m_nFirst < owner->GetDrawObjectCount(); ++i)
    owner->RemoveDrawObject(range.m_nFirst);
  UpdateScale();
  EndUpdateLevel();
}

void CLoadFigure::OnViewChanged(const CVnRect& previousVisible) {
  if (!m_pView) return;
  const CVnPoint centre((previousVisible.p1.x + previousVisible.p2.x) / 2,
                        (previousVisible.p1.y + previousVisible.p2.y) / 2);
  ScrollTo(ViewToFigure(centre), 4);
}

int CLoadFigure::GetSelectionRow(CVnDrawObject* pObject) const { return pObject ? pObject->GetIndex() : -1; }

void CLoadFigure::BeginMoveSelection(CVnDrawObject* pObject, BOOL bAdding) {
  CVnFigure::BeginMoveSelection(pObject, bAdding);
  for (CVnDrawObject* object : m_selection)
    if (auto* load = dynamic_cast<CLoadDrawObject*>(object)) load->BeginDrag();
}

void CLoadFigure::EndMoveSelection(CVnDrawObject* pObject, CSize offset) {
  CVnFigure::EndMoveSelection(pObject, offset);
  for (CVnDrawObject* object : m_selection)
    if (auto* load = dynamic_cast<CLoadDrawObject*>(object)) load->EndDrag();
}

void CLoadFigure::BeginHandleDrag(CVnDrawObject* pObject) {
  // Uniform loads are included, as their class derives from the trapezoid's; they note their span
  // here for the widening.
  if (auto* load = dynamic_cast<CTrapesLastDrawObject*>(pObject)) load->OnHandleDragStart();
}

void CLoadFigure::EndHandleDrag(CVnDrawObject* pObject, int, CPoint) {
  if (auto* load = dynamic_cast<CLoadDrawObject*>(pObject)) load->EndDrag();
}

// --- Scale and layout ------------------------------------------------------------------------

void CLoadFigure::GetCaseMaxima(CVnRecord* loadCase, float& overall, float& point, float& moment,
                                float& uniform, float& trapezoid) {
  // Works on magnitudes, so loads of opposite sign count alike. A null record, or one that is not
  // a load case, leaves all five values at 0.
  overall = point = moment = uniform = trapezoid = 0.0f;
  auto* lastCase = dynamic_cast<CLastVnRec*>(loadCase);
  CVnRecordList* loads = lastCase ? lastCase->GetLoads() : nullptr;
  for (POSITION p = loads ? loads->GetHeadPosition() : nullptr; p;) {
    CVnRecord* load = loads->GetNext(p);
    const float q1 = load->GetFloat(CEnkLastVnRec::kColIntensity1);
    const float q2 = load->GetFloat(CEnkLastVnRec::kColIntensity2);
    switch (load->GetInt(CEnkLastVnRec::kColType)) {
      case CEnkLastVnRec::kUniform:
        uniform = std::max(uniform, std::fabs(q1));
        break;
      case CEnkLastVnRec::kPoint:
        point = std::max(point, std::fabs(q1));
        break;
      case CEnkLastVnRec::kMoment:
        moment = std::max(moment, std::fabs(q1));
        break;
      case CEnkLastVnRec::kTrapezoid:
        // The difference matters when the ends have opposite signs: 10 and -5 need a height for
        // 15, more than either value alone.
        trapezoid = std::max({trapezoid, std::fabs(q1 - q2), std::fabs(q1), std::fabs(q2)});
        break;
      default:
        break;
    }
  }
  overall = std::max({point, moment, uniform, trapezoid});
}

// Takes the maxima over all load cases of the model, not just the bound one, for a scale under
// which the cases can be compared.
void CLoadFigure::GetMaxIntensities(float& overall, float& point, float& moment, float& uniform,
                                    float& trapezoid) {
  overall = point = moment = uniform = trapezoid = 0.0f;
  CBeamModel* model = GetModel();
  CVnRecordList* cases = model ? model->GetModelList(BeamListIds::kLoadCases) : nullptr;
  for (POSITION p = cases ? cases->GetHeadPosition() : nullptr; p;) {
    float o = 0.0f, pt = 0.0f, m = 0.0f, u = 0.0f, t = 0.0f;
    GetCaseMaxima(cases->GetNext(p), o, pt, m, u, t);
    overall = std::max(overall, o);
    point = std::max(point, pt);
    moment = std::max(moment, m);
    uniform = std::max(uniform, u);
    trapezoid = std::max(trapezoid, t);
  }
}

void CLoadFigure::UpdateScale() {
  if (!IsBound()) return;
  float overall = 0.0f, point = 0.0f, moment = 0.0f, uniform = 0.0f, trapezoid = 0.0f;
  GetCaseMaxima(GetLoadCase(), overall, point, moment, uniform, trapezoid);
  SetLoadScale(overall, point, moment, uniform, trapezoid, FALSE);
}

// Turns intensities into row heights and stacks the rows. The scale comes from overall, while the
// other four maxima set the row heights; with recompute they are replaced by those of the bound
// case.
void CLoadFigure::SetLoadScale(float overall, float point, float moment, float uniform, float trapezoid,
                               BOOL recompute) {
  // The largest load gets the reference height. With a common maximum of 40, a load of 10 gets a
  // quarter of it, unless the smallest symbol height is larger. Without loads the scale is 0 and
  // so are the rows.
  m_fLoadScale = overall > 0.0f ? GetLoadRefHeight() / overall : 0.0f;
  if (recompute) {
    // The scale is common to the cases given; the rows fit this case.
    float own = 0.0f;
    GetCaseMaxima(GetLoadCase(), own, point, moment, uniform, trapezoid);
  }
  const float s = m_fLoadScale;
  const float hPoint = RowHeight(point, s), hMoment = RowHeight(moment, s);
  const float hUniform = RowHeight(uniform, s), hTrapezoid = RowHeight(trapezoid, s);
  // The rows are stacked upwards: uniform loads at 0, trapezoids above them, then points and
  // moments together on one level. In a case with point loads alone the lower rows are empty, so
  // the points start at 0.
  m_fUniformLevel = 0.0f;
  m_fTrapezoidLevel = hUniform + Gap(uniform);
  const float top = m_fTrapezoidLevel + hTrapezoid + Gap(trapezoid);
  m_fPointLevel = m_fMomentLevel = std::max(top, m_fTrapezoidLevel);
  m_fTotalHeight = std::max(m_fPointLevel + hPoint + Gap(point), m_fMomentLevel + hMoment + Gap(moment));
}

// Replaces the nominal height of the rows within h by the height they really take. If h were 500,
// the nominal rows 400 and the total 250, the world height would become 350. Needs the total
// height from an earlier SetLoadScale.
void CLoadFigure::SetTopPosition(float h) {
  const float height = h - GetLoadRowsHeight() + m_fTotalHeight;
  SetWorldSize(CVnSize(GetWorldSize().cx, height));
  SetSize(CVnSize(GetSize().cx, GetLoadViewHeight(height)));
}

// --- Rows --------------------------------------------------------------------------------------

CVnRecord* CLoadFigure::GetLoadRecord(int row) const {
  CVnRecordList* loads = GetLoads();
  return loads && row >= 0 ? loads->GetRecordAt(row) : nullptr;
}

CVnRecord* CLoadFigure::GetSpanRecord(int row) const {
  CVnRecord* load = GetLoadRecord(row);
  return load ? load->GetPointer(CEnkLastVnRec::kColSpan) : nullptr;
}

// Returns -1 when the row, its span or the model is missing; the start is then read as 0 and the
// length as 1000, so an object still has a size to draw with.
int CLoadFigure::GetRowSpanIndex(int row) const {
  CBeamModel* model = GetModel();
  CVnRecord* span = GetSpanRecord(row);
  return model && span && SpansOf(model) ? SpansOf(model)->IndexOf(span) : -1;
}

float CLoadFigure::GetRowSpanStart(int row) const { return GetSpanStart(GetRowSpanIndex(row)); }

float CLoadFigure::GetRowSpanLength(int row) const {
  const int index = GetRowSpanIndex(row);
  return index >= 0 ? GetSpanLength(index) : 1000.0f;
}

float CLoadFigure::GetRowSpanEnd(int row) const { return GetRowSpanStart(row) + GetRowSpanLength(row); }

int CLoadFigure::GetSpanCount() const {
  CStavKBList* spans = SpansOf(GetModel());
  return spans ? spans->GetRecordCount() : 0;
}

CVnRecord* CLoadFigure::GetSpan(int index) const {
  CStavKBList* spans = SpansOf(GetModel());
  return spans && index >= 0 ? spans->GetRecordAt(index) : nullptr;
}

// Read from the x of the span's start node rather than summed from the lengths before it.
float CLoadFigure::GetSpanStart(int index) const {
  CVnRecord* span = GetSpan(index);
  CVnRecord* node = span ? span->GetPointer(CStavVnElem::kColStartNode) : nullptr;
  return node ? node->GetFloat(CKnuteVnElem::kColX) : 0.0f;
}

float CLoadFigure::GetSpanLength(int index) const {
  CVnRecord* span = GetSpan(index);
  return span ? span->GetFloat(CStavVnElem::kColLength) : 1000.0f;
}

CLoadDrawObject* CLoadFigure::GetLoadObject(int row) const {
  CVnFigureObject* owner = GetFigureObject(0);
  return owner ? dynamic_cast<CLoadDrawObject*>(owner->GetDrawObject(row)) : nullptr;
}

int CLoadFigure::GetLoadObjectCount() const {
  CVnFigureObject* owner = GetFigureObject(0);
  return owner ? owner->GetDrawObjectCount() : 0;
}

// The write methods go through the grid columns of m_info, not through the record columns. They do
// not update the draw object or the scale, so callers finish with Refresh(row).
BOOL CLoadFigure::WriteSpan(int row, CVnRecord* span) {
  return SetCellPointer(&m_info, span, kSpanColumn, row, 0);
}
BOOL CLoadFigure::WriteType(int row, int type) { return SetCellInt(&m_info, type, kTypeColumn, row, 0); }
BOOL CLoadFigure::WriteDistance(int row, float value) {
  return SetCellFloat(&m_info, value, kDistanceColumn, row, 0);
}
BOOL CLoadFigure::WriteExtent(int row, float value) {
  return SetCellFloat(&m_info, value, kExtentColumn, row, 0);
}
BOOL CLoadFigure::WriteIntensity1(int row, float value) {
  return SetCellFloat(&m_info, value, kIntensity1Column, row, 0);
}
BOOL CLoadFigure::WriteIntensity2(int row, float value) {
  return SetCellFloat(&m_info, value, kIntensity2Column, row, 0);
}

void CLoadFigure::Refresh(int row) {
  // The figure's own writes are not told back to it: the object of the row
  // reads its record again (made anew when the type changed).
  CVnRecord* load = GetLoadRecord(row);
  CVnFigureObject* owner = GetFigureObject(0);
  if (!load || !owner) return;
  CLoadDrawObject* object = GetLoadObject(row);
  // A row just added may have no object yet, in which case one is inserted below.
  if (!object || object->GetType() != load->GetInt(CEnkLastVnRec::kColType)) {
    if (auto fresh = MakeDrawObject(row)) {
      if (object) {
        owner->ReplaceDrawObject(row, std::move(fresh));
      } else {
        owner->InsertDrawObject(row, std::move(fresh));
      }
    }
  } else {
    // With an unchanged type the object stays the same one, which keeps its drag state while a
    // drag writes the row at each step.
    object->ReadRecord(load);
  }
  UpdateScale();
  RepaintObject();
}

// --- Edits -------------------------------------------------------------------------------------

float CLoadFigure::SnapX(float x) const {
  // Snapping belongs to the view; without one the position is used as it is.
  if (!m_pView) return x;
  CVnPoint point(x, 0.0f);
  m_pView->SnapPoint(point);
  return point.x;
}

BOOL CLoadFigure::AddLoad(int span, int type, float distance, float extent, float q1, float q2) {
  CVnRecordList* loads = GetLoads();
  CVnRecord* bar = GetSpan(span);
  // Without a container object or load list there is nothing to add to, so the user is told and
  // nothing is changed.
  if (!GetFigureObject(0) || !loads) {
    MessageBox(kIdsNoLoadCase, MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  BeginUpdateLevel();
  loads->AddRecord(TRUE, kListEditFlags, this);
  // The new record is looked for at the end of the list, and all the writes below go to that row.
  const int row = loads->GetRecordCount() - 1;
  WriteType(row, type);
  WriteSpan(row, bar);
  WriteIntensity1(row, q1);
  // A uniform load fills its span and gets no distance; extent and second intensity are written
  // for a trapezoid only.
  if (type != CEnkLastVnRec::kUniform) WriteDistance(row, distance);
  if (type == CEnkLastVnRec::kTrapezoid) {
    WriteExtent(row, extent);
    WriteIntensity2(row, q2);
  }
  Refresh(row);
  EndUpdateLevel();
  return TRUE;
}

// Adds a load at a point or between two points of the beam. A negative x2 means that there is no
// second point. The points may come in either order, and the left one decides the span; a point
// outside the beam adds nothing.
BOOL CLoadFigure::AddLoadAt(int type, float x, float x2) {
  CBeamModel* model = GetModel();
  if (!model || !SpansOf(model)) return FALSE;
  x = SnapX(x);
  if (x2 >= 0.0f) x2 = SnapX(x2);
  const float left = x2 < 0.0f ? x : std::min(x, x2);
  const float right = x2 < 0.0f ? x : std::max(x, x2);
  double local = 0.0;
  // FindSpanAt also gives the position within the span, which becomes the load's distance.
  const int span = SpansOf(model)->FindSpanAt(left, local);
  if (span < 0) return FALSE;

  // The intensity of the last load of the type, else the new record's
  // default, else of the last load of any type, else 10.
  CVnRecordList* loads = GetLoads();
  // Searches backwards, so the latest row wins; a negative type accepts any load.
  auto lastOf = [loads](int wanted) -> CVnRecord* {
    for (int row = loads ? loads->GetRecordCount() - 1 : -1; row >= 0; --row) {
      CVnRecord* load = loads->GetRecordAt(row);
      if (wanted < 0 || load->GetInt(CEnkLastVnRec::kColType) == wanted) return load;
    }
    return nullptr;
  };
  CVnRecord* same = lastOf(type);
  float q1 = same ? same->GetFloat(CEnkLastVnRec::kColIntensity1) : 0.0f;
  if (q1 == 0.0f && loads) {
    std::unique_ptr<CVnRecord> fresh = loads->CreateRecord(type, CEnkLastVnRec::kColType);
    if (fresh) q1 = fresh->GetColumnDefaultFloat(CEnkLastVnRec::kColIntensity1);
  }
  // Kept before the general fallbacks, because a trapezoid may have to return to a start value of
  // 0 below.
  const float ownKind = q1;
  if (q1 == 0.0f) {
    CVnRecord* last = lastOf(-1);
    q1 = last ? last->GetFloat(CEnkLastVnRec::kColIntensity1) : 0.0f;
    if (q1 == 0.0f) q1 = kDefaultIntensity;
  }
  const float distance = type == CEnkLastVnRec::kUniform ? 0.0f : static_cast<float>(local);
  float extent = 0.0f, q2 = 0.0f;
  if (type == CEnkLastVnRec::kTrapezoid) {
    extent = right - left;
    // A click without a real width makes the trapezoid reach to the end of the span: at 1500 in a
    // span of 5000 the extent becomes 3500.
    if (extent < 1.0f) extent = GetSpanLength(span) - distance;
    CVnRecord* trapezoid = lastOf(CEnkLastVnRec::kTrapezoid);
    q2 = trapezoid ? trapezoid->GetFloat(CEnkLastVnRec::kColIntensity2) : 0.0f;
    // A last trapezoid from 0 to 12 is meant to start at 0. If the type's default is 0 as well,
    // the fallback has made q1 something else, and this puts the 0 back.
    if (std::fabs(q2) > 0.01f) q1 = ownKind;
  }
  return AddLoad(span, type, distance, extent, q1, q2);
}

void CLoadFigure::ChangeLoadType(CLoadDrawObject* pObject, int type) {
  if (!pObject || pObject->GetType() == type) return;
  // The row is taken first, since Refresh replaces the draw object when the type has changed.
  const int row = pObject->GetRow();
  BeginUpdateLevel();
  WriteType(row, type);
  Refresh(row);
  EndUpdateLevel();
}

// Distance a counts from the start of span index, so the span is written along with it when it
// differs.
void CLoadFigure::PlaceLoad(int row, int index, float a) {
  if (GetSpan(index) != GetSpanRecord(row)) WriteSpan(row, GetSpan(index));
  WriteDistance(row, a);
  Refresh(row);
}

// Moves a load by dx along the beam, carrying it into neighbouring spans where needed. A load
// without a known span stays where it is.
void CLoadFigure::MoveLoad(CLoadDrawObject* pObject, float dx) {
  if (!pObject) return;
  const int row = pObject->GetRow();
  int index = GetRowSpanIndex(row);
  const int spans = GetSpanCount();
  if (index < 0 || spans == 0) return;
  float a = pObject->GetDistance() + dx;
  const BOOL trapezoid = pObject->GetType() == CEnkLastVnRec::kTrapezoid;
  if (trapezoid) {
    // The whole trapezoid stays on the beam, or the step is ignored.
    const float start = GetSpanStart(index) + a;
    const float beamEnd = GetSpanStart(spans - 1) + GetSpanLength(spans - 1);
    // The extent may run over several spans, so it is checked against the whole beam and not
    // against the load's own span.
    if (start < 0.0f || start > beamEnd - pObject->GetExtent()) return;
  }
  // With spans of 4000 and 6000, a distance of 5000 in the first becomes 1000 in the second. A
  // distance equal to the length stays at the end of the earlier span.
  while (a > GetSpanLength(index) && index + 1 < spans) {
    a -= GetSpanLength(index);
    ++index;
  }
  // Going left, the length of the span entered is added: -500 in the second span becomes 3500 in a
  // first span of 4000.
  while (a < 0.0f && index > 0) {
    --index;
    a += GetSpanLength(index);
  }
  // What is still outside after the loops lies beyond the beam, so a point load or moment stops at
  // the beam end. A trapezoid has had its upper limit checked above.
  a = trapezoid ? std::max(a, 0.0f) : std::clamp(a, 0.0f, GetSpanLength(index));
  BeginUpdateLevel();
  PlaceLoad(row, index, a);
  EndUpdateLevel();
}

void CLoadFigure::MoveUniformLoad(CJevnLastDrawObject* pObject, float x) {
  CBeamModel* model = GetModel();
  if (!pObject || !model || !SpansOf(model)) return;
  double local = 0.0;
  const int index = SpansOf(model)->FindSpanAt(x, local);
  const int row = pObject->GetRow();
  // Nothing is written while the mouse stays over the load's own span or is outside the beam.
  if (index < 0 || GetSpan(index) == GetSpanRecord(row)) return;
  BeginUpdateLevel();
  WriteSpan(row, GetSpan(index));
  Refresh(row);
  EndUpdateLevel();
}

// Moves the start while the end stays put: a load from 1000 with extent 3000, moved to 1500, gets
// extent 2500. The start may enter another span, and the distance then counts from there.
void CLoadFigure::MoveLoadStart(CTrapesLastDrawObject* pObject, float x) {
  CBeamModel* model = GetModel();
  if (!pObject || !model || !SpansOf(model)) return;
  // Read before the writes, because Refresh loads the new values into the object. A start at or
  // beyond this end is ignored.
  const float oldEnd = pObject->GetBeamX() + pObject->GetExtent();
  if (x < 0.0f || x >= oldEnd) return;
  double local = 0.0;
  const int index = SpansOf(model)->FindSpanAt(x, local);
  if (index < 0) return;
  const int row = pObject->GetRow();
  const float a = std::max(static_cast<float>(local), 0.0f);
  BeginUpdateLevel();
  if (GetSpan(index) != GetSpanRecord(row)) WriteSpan(row, GetSpan(index));
  WriteDistance(row, a);
  WriteExtent(row, std::max(oldEnd - (GetSpanStart(index) + a), 0.0f));
  Refresh(row);
  EndUpdateLevel();
}

// Changes the extent only; span and distance stay. The end may pass the load's own span but not
// the beam: with a load starting at 4500 and a beam ending at 10000, a mouse at 12000 gives 5500.
void CLoadFigure::MoveLoadEnd(CTrapesLastDrawObject* pObject, float x) {
  if (!pObject) return;
  const int row = pObject->GetRow();
  const int spans = GetSpanCount();
  if (spans == 0 || GetRowSpanIndex(row) < 0) return;
  const float start = GetRowSpanStart(row);
  const float localEnd = SnapX(x) - start;
  const float distance = pObject->GetDistance();
  // An end at or before the load's start is ignored, so the extent stays positive.
  if (localEnd <= distance) return;
  const float beamEnd = GetSpanStart(spans - 1) + GetSpanLength(spans - 1);
  const float extent = std::min(localEnd - distance, beamEnd - (start + distance));
  BeginUpdateLevel();
  WriteExtent(row, extent);
  Refresh(row);
  EndUpdateLevel();
}

// Adds copies of the load to the spans passed and returns the last one filled, which the caller
// hands in again at the next step. With spans of 4000 and the load in span 0, an edge at 7000
// passes the middle of span 1 at 6000 and returns 1; the next step then begins with span 2. Moving
// the edge back removes nothing.
int CLoadFigure::WidenUniformLoad(CJevnLastDrawObject* pObject, float x, BOOL end, int ownSpan,
                                  int lastCopy) {
  const int spans = GetSpanCount();
  if (!pObject || ownSpan < 0) return lastCopy;
  const float q1 = pObject->GetIntensity1();
  auto middle = [this](int j) { return GetSpanStart(j) + GetSpanLength(j) / 2; };
  BeginUpdateLevel();
  if (!end) {
    // Each span whose middle the start edge passed gets one copy.
    int j = (lastCopy >= 0 && lastCopy < ownSpan ? lastCopy : ownSpan) - 1;
    for (; j >= 0 && x < middle(j); --j) {
      AddLoad(j, CEnkLastVnRec::kUniform, 0.0f, 0.0f, q1, 0.0f);
      lastCopy = j;
    }
  } else {
    // A last copy on the other side of the load's own span does not count here, so the search
    // begins right beside the own span.
    int j = (lastCopy > ownSpan ? lastCopy : ownSpan) + 1;
    for (; j < spans && x > middle(j); ++j) {
      AddLoad(j, CEnkLastVnRec::kUniform, 0.0f, 0.0f, q1, 0.0f);
      lastCopy = j;
    }
  }
  EndUpdateLevel();
  return lastCopy;
}
