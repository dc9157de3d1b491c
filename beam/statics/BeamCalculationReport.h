#pragma once
// How a successful calculation of a beam is shown: the section-force summary
// opens. That is the beam user interface's business, so the beam
// application offers an object of this interface (CBeamAppHooks), which sends
// the summary command (kSectionForceSummaryCommand) to its main window; the
// statics code so stays free of windows. Without such an object a
// successful run shows nothing. A failed run is reported by the statics
// code itself, with a message box through the message sink.

#include "platform/base/Types.h"

// The command of the section-force summary.
constexpr UINT kSectionForceSummaryCommand = 32824;

class CBeamCalculationReport {
 public:
  virtual ~CBeamCalculationReport() = default;

  // A calculation succeeded: show its section-force summary.
  virtual void ShowSectionForceSummary() = 0;
};

// The application's object, or none.
CBeamCalculationReport* GetBeamCalculationReport();
