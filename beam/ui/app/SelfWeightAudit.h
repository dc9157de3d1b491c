#pragma once
// The check of the views' part for a beam document: the computed
// self-weight load case's loads derived afresh from the sections and the
// material. Every span with a cross-section carries one uniform load of
// density (kg/m3, of the first material) x area (mm2) x 1e-8 kN/m, a span
// without one (or a beam without a density) none, and there is no other
// load. Each span that differs is one finding.

#include <vector>

#include "framework/ui/VnAuditFinding.h"

class CDocument;

class CSelfWeightAudit {
 public:
  // The findings of the document's self-weight load case (none when the
  // document is no beam document or has no such case).
  static void Check(CDocument* document, std::vector<CVnAuditFinding>& findings);
};
