#pragma once
// The order in which the records of the section points stand among the
// references of the load cases, combinations and geometries they refer to.
// New section points, made span by span, add their references at the end of
// each target's references, in the order of their making, and a stored
// document writes the referring records in that order. Section points that a
// solution keeps keep their references where they are; this brings them into
// the order new points would have given.
//
// Moving references is slow for a target with many of them, and the usual
// cause of disorder is the span displacement summaries of the last solution,
// which stand after the points' references and which the deflections made
// next replace at the end anyway. Such a target waits (pending) until the
// solution ends; if the summaries were replaced by then, nothing needs to
// move.

#include <utility>
#include <vector>

class CStavVnElem;
class CVnRecord;
class CVnTverrElem;

class CSectionReferenceOrder {
 public:
  CSectionReferenceOrder();
  ~CSectionReferenceOrder();
  CSectionReferenceOrder(const CSectionReferenceOrder&) = delete;
  CSectionReferenceOrder& operator=(const CSectionReferenceOrder&) = delete;

  // The references of the section points of every span just generated or
  // kept (CVnTverrElem::CollectReferences), span by span, each span's points
  // in the order of their making. Targets whose references from them are
  // not in that order at the end are put right, or, when only span
  // displacement summaries stand in the way and the deflections follow,
  // kept pending.
  void Arrange(const std::vector<std::pair<CVnRecord*, int>>& references, bool deflectionsFollow);
  // Puts right what is pending: summaries that were not replaced since
  // Arrange stand before the points' references, as they would have.
  void Settle();
  // Drops what is pending without looking at it (a solution that was
  // broken off).
  void Forget();

 private:
  using Reference = std::pair<CVnRecord*, int>;  // referring record, column
  // A span displacement summary standing after a point's reference, with
  // the replacement round of its span when it was seen.
  struct Summary {
    Reference reference;
    CStavVnElem* span;
    int round;
  };
  struct Pending {
    CVnRecord* target;
    std::vector<Reference> points;
    std::vector<Summary> summaries;
  };

  // Moves the references to the end of the target's, in their order.
  static void MoveToEnd(CVnRecord* target, const std::vector<Reference>& references);

  std::vector<Pending> m_pending;
};
