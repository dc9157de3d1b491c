#pragma once
// The check of the views' part for a beam document: the places of its
// loads, read from the records. Every load of every load case lies on a
// span of the beam, and a load placed on its span (a point load, a moment,
// a trapezoid: not the uniform load, which covers its span whole) starts
// within it, 0 <= x1 <= the span's length. Each load that does not is one
// finding.

#include <vector>

#include "framework/ui/VnAuditFinding.h"

class CDocument;

class CLoadPlaceAudit {
 public:
  // The name under which the check is added (CVnViewAudit::HoldBack).
  static constexpr const char* kName = "load places";

  // The findings of the document's loads (none when the document is no
  // beam document).
  static void Check(CDocument* document, std::vector<CVnAuditFinding>& findings);
};
