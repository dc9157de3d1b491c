#pragma once
// What the beam statics ask of the application above them: the clipboard of
// the beam's data groups, the figures of the statics report, how a finished
// calculation is shown, and the choice of a new cross-section's kind. They
// belong to the beam user interface, so the beam application derives from
// this class beside its application context (CVnAppContext) and fills it in
// when it is made; a test fixture's context does the same. The statics find
// it through the installed context: without it there are no clipboard
// formats, the report draws plain figures, a finished run shows nothing and
// no new cross-section kind can be chosen.

#include "platform/base/Types.h"

class CBeamCalculationReport;
class CBeamClipboard;
class CReportFigurePainter;
class CTverrGeomKBList;

// Asks the user for the kind of a new cross-section (the dialog of the beam
// program); FALSE when cancelled. The kind is preselected on entry.
using GeometryKindChooser = BOOL (*)(int& kind, CTverrGeomKBList* list);

class CBeamAppHooks {
 public:
  CBeamAppHooks() = default;
  virtual ~CBeamAppHooks() = default;
  CBeamAppHooks(const CBeamAppHooks&) = delete;
  CBeamAppHooks& operator=(const CBeamAppHooks&) = delete;

  // The data-group formats and the platform clipboard (BeamClipboard.h).
  CBeamClipboard* m_pClipboard = nullptr;
  // The figures of the statics report; none: the plain figures.
  CReportFigurePainter* m_pReportPainter = nullptr;
  // Shows a successful calculation's section-force summary.
  CBeamCalculationReport* m_pCalculationReport = nullptr;
  GeometryKindChooser m_pChooseGeometryKind = nullptr;
};

// The hooks of the installed application context, or a set without any.
const CBeamAppHooks& GetBeamAppHooks();
