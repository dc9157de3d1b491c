/*
 * Gives one span of the beam figure its selectable band. GetRecord goes from the band to its span
 * object, takes that object's index in the figure and returns the model's span row there, or null
 * outside a beam figure.
 */
#include "beam/ui/figures/BeamDrawObject.h"

#include "beam/ui/figures/BeamFigObj.h"
#include "beam/ui/figures/BeamFigure.h"

IMPLEMENT_DYNAMIC(CBeamDrawObject, CRectDrawObject)

CBeamDrawObject::CBeamDrawObject(float start, float end)
    : CRectDrawObject(CVnRect(CVnPoint(start, 0.0f), CVnPoint(end, -kBandDepth)), 0) {
  // Selectable only: no handle, no drag.
  SetFlags(kSelectable);
}

CVnRecord* CBeamDrawObject::GetRecord() {
  auto* figure = dynamic_cast<CBeamFigure*>(GetFigure());
  auto* span = dynamic_cast<CBeamFigObj*>(GetFigureObject());
  return figure && span ? figure->GetBarRecord(figure->IndexOfSpan(span)) : nullptr;
}

const CRuntimeClass* CBeamDrawObject::GetObjectClass() const { return RUNTIME_CLASS(CBeamDrawObject); }
