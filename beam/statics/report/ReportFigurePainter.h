#pragma once
// The figures of the statics report: the beam, the loads of one load case
// and the envelope curves of the results, each drawn into a figure area of
// the print stream that the report has opened. The beam user interface
// offers its painter (CBeamAppHooks), which draws its beam figures; without one the
// report draws plain figures with the drawing interface: the beam axis with
// its supports, the loads as arrows and bars, the curves as polylines. The
// root passed to each figure is the beam's run record, whose lists
// (BeamListIds.h) hold what is drawn.

#include <string>

#include "platform/base/Types.h"

class CVnDrawing;
class CVnRecord;

class CReportFigurePainter {
 public:
  // Curves of the report (what a curve figure shows).
  enum Curve { kMoment, kShear, kDisplacement };

  CReportFigurePainter() = default;
  virtual ~CReportFigurePainter() = default;

  // The load figures of one report come between these two calls, so that a
  // painter can lay them out once for all load cases; nothing here.
  virtual void BeginLoadFigures(CVnRecord* root);
  virtual void EndLoadFigures();
  // The world height of the load figure of the case (the load figure's own
  // height, in world units, after it has been scaled to the loads of every
  // case and its rows fitted to this case's loads).
  virtual float GetLoadFigureHeight(CVnRecord* root, CVnRecord* loadCase);
  // The beam of length L: axis from 0 to L at y 0, the supports below it.
  virtual void DrawBeam(CVnDrawing* drawing, CVnRecord* root, float length);
  // The loads of the case above the axis, scaled to the largest intensities
  // of all cases.
  virtual void DrawLoads(CVnDrawing* drawing, CVnRecord* root, CVnRecord* loadCase, float length);
  // The envelope of one result along the beam: the largest and smallest
  // value of every section point, from the section's result list and the
  // record at the index there; the title above it.
  virtual void DrawCurve(CVnDrawing* drawing, CVnRecord* root, Curve curve, int listId, int index, UINT title,
                         float length);
};

// The application's painter, or the plain one.
CReportFigurePainter& GetReportFigurePainter();
