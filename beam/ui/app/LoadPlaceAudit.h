#pragma once
// The check of the views' part for a beam document: the places of its
// loads, read from the records, against where they stood at the check's
// last look. A load is in place when it lies on a span of the beam and a
// load placed on its span (a point load, a moment, a trapezoid: not the
// uniform load, which covers its span whole) starts within it, 0 <= x1 <=
// the span's length.
//
// The user may leave a load out of place (the calculation refuses it then
// with its own message): he answers "Nei" when asked whether the loads of
// a span that goes go too, types an x1 beyond the span, sets the load on
// another span or none, makes a load without a span, shortens the span
// below it. What the check finds is a load that goes out of place in
// silence: one that was in place at the last look (or is new) and is out
// of place now, while since then the user gave the load no type, span, x1
// or x2 (nor, when new, made it or gave it any value), gave its span and
// the span's supports no value (CVnUserInputs, which counts what an undo
// or redo puts back as the user's), and, where its span went from the
// beam, did not answer "Nei" in this document's action to whether the
// loads of a span deleted go too (the answer, which the action shares
// among all the spans it deletes, is about their loads alone: a question
// answered leaves no other load to its fate). Such a load stays a finding
// while it stays out of place; one the user left so stays accepted.
//
// It also finds a load that moves on the beam in silence: one whose
// distance from a support of its span (the span's start when the span
// still starts there, else its end, else a support that stood at the last
// look too) changed by more than half a millimetre while the user gave the
// load no place and (where the distance is measured from another support)
// no span or support a value: a value of its own span moves no load on it,
// nor does any answer to a question. A support deleted or set into a span,
// a span deleted or added, keeps the distances of the loads that stay.
// The computed self-weight's loads cover their spans whatever they are
// (its own check looks at them) and are not measured so.
//
// The first look at a document takes what it finds as the user's. A look
// at a document unchanged since the last one finds what that one found.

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
  // The document goes: what the check remembers of it goes too.
  static void Forget(const CDocument* document);
};
