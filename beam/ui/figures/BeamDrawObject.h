#pragma once
// The band of one span in the beam figure: a rectangle from (start, 0) to
// (end, -150), selectable, without handles and not movable (a span's length
// changes through its supports). Spans are selected only with spans.

#include "framework/output/RectDrawObject.h"

class CBeamDrawObject : public CRectDrawObject {
  DECLARE_DYNAMIC(CBeamDrawObject)

 public:
  static constexpr float kBandDepth = 150.0f;

  CBeamDrawObject(float start, float end);

  // The span row of the band's span.
  CVnRecord* GetRecord() override;
  const CRuntimeClass* GetObjectClass() const override;
};
