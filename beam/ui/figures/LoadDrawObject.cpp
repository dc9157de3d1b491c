/*
 * Holds the values of one load row and turns sideways drags into moves along the beam. Reading
 * goes from the figure's record into the members; a drag goes the other way, through the figure's
 * MoveLoad, which writes the row and has the object read it again. The object's index in its
 * figure object is its row number, so both must stay in step.
 */
#include "beam/ui/figures/LoadDrawObject.h"

#include <string>

#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/ui/figures/FigureColor.h"
#include "beam/ui/figures/LoadFigure.h"
#include "framework/data/settings/VnCountrySettings.h"
#include "framework/output/VnDrawing.h"

IMPLEMENT_DYNAMIC(CLoadDrawObject, CVnDrawObject)

namespace {

constexpr int kLabelColor = 22;
constexpr UINT kCentreBottom = 14;

}  // namespace

CLoadDrawObject::CLoadDrawObject(int type, int colorIndex, int flags)
    : CVnDrawObject(flags, 0), m_nType(type), m_nColorIndex(colorIndex) {}

CLoadFigure* CLoadDrawObject::GetLoadFigure() const { return dynamic_cast<CLoadFigure*>(GetFigure()); }

const CRuntimeClass* CLoadDrawObject::GetObjectClass() const { return RUNTIME_CLASS(CLoadDrawObject); }

void CLoadDrawObject::ReadRow() {
  CLoadFigure* figure = GetLoadFigure();
  ReadRecord(figure ? figure->GetLoadRecord(GetRow()) : nullptr);
}

void CLoadDrawObject::ReadRecord(CVnRecord* load) {
  // Without a record the values read before are kept.
  if (!load) return;
  m_fDistance = load->GetFloat(CEnkLastVnRec::kColDistance);
  m_fExtent = load->GetFloat(CEnkLastVnRec::kColExtent);
  m_fIntensity1 = load->GetFloat(CEnkLastVnRec::kColIntensity1);
  m_fIntensity2 = load->GetFloat(CEnkLastVnRec::kColIntensity2);
}

// The stored distance counts from the span's start: 500 in a span starting at 4000 gives 4500.
float CLoadDrawObject::GetBeamX() const {
  CLoadFigure* figure = GetLoadFigure();
  return (figure ? figure->GetRowSpanStart(GetRow()) : 0.0f) + m_fDistance;
}

void CLoadDrawObject::Draw(CVnDrawing* pDrawing) {
  if (!pDrawing) return;
  pDrawing->PushPen(PS_SOLID, 0, GetFigureColor(m_nColorIndex), TRUE);
  CVnDrawObject::Draw(pDrawing);
  pDrawing->PopPen();
}

void CLoadDrawObject::DrawLabel(CVnDrawing* pDrawing, float x, float y, float value) {
  std::string text;
  CVnCountrySettings::Instance().FormatFloat(value, text, "%.1f");
  pDrawing->PushTextColor(GetFigureColor(kLabelColor), TRUE);
  pDrawing->PushTextAlign(kCentreBottom, TRUE);
  pDrawing->PushBkMode(TRANSPARENT, TRUE);
  pDrawing->TextOut(x, y, text);
  // The pops run in the reverse order of the pushes.
  pDrawing->PopBkMode();
  pDrawing->PopTextAlign();
  pDrawing->PopTextColor();
}

void CLoadDrawObject::BeginDrag() { m_bDragging = TRUE; }

// The position is snapped, not the offset, so a load that stood off the snap points lands on one.
float CLoadDrawObject::DragTarget(float offset) {
  const float target = GetBeamX() + offset;
  CLoadFigure* figure = GetLoadFigure();
  return figure ? figure->SnapX(target) : target;
}

void CLoadDrawObject::DragBy(const CVnSize& offset) {
  CLoadFigure* figure = GetLoadFigure();
  if (!figure || offset.cx == 0.0f) return;
  const float target = DragTarget(offset.cx);
  // MoveLoad wants a step, so the snapped position is turned back into a difference.
  figure->MoveLoad(this, target - GetBeamX());
}
