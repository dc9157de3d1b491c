#pragma once
// The figures of the statics report drawn by the beam's own figures: the
// beam figure with its symbols scaled to the beam length, and the load
// figure of each load case, one figure for all cases of a report, scaled to
// the largest loads of all of them with its rows fitted to each case. The
// curves stay the report's plain ones.

#include <memory>

#include "beam/statics/report/ReportFigurePainter.h"

class CLoadFigure;

class CBeamReportPainter : public CReportFigurePainter {
 public:
  CBeamReportPainter();
  ~CBeamReportPainter() override;

  void BeginLoadFigures(CVnRecord* root) override;
  void EndLoadFigures() override;
  // The load figure's world height for the case: 100 + its drawn height.
  float GetLoadFigureHeight(CVnRecord* root, CVnRecord* loadCase) override;
  void DrawBeam(CVnDrawing* drawing, CVnRecord* root, float length) override;
  void DrawLoads(CVnDrawing* drawing, CVnRecord* root, CVnRecord* loadCase, float length) override;
  // The result diagram of the kind on the run record's spans; a diagram
  // one of whose section points lacks its results draws nothing.
  void DrawCurve(CVnDrawing* drawing, CVnRecord* root, Curve curve, int listId, int index, UINT title,
                 float length) override;

 private:
  // The load figure laid out for the case (made first when needed).
  CLoadFigure* LayOutLoads(CVnRecord* root, CVnRecord* loadCase);

  std::unique_ptr<CLoadFigure> m_pLoads;
  CVnRecord* m_pRoot = nullptr;
  // The largest intensities of all cases of the report.
  float m_fMax[5] = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
};
