#include "beam/statics/model/SectionReferenceOrder.h"

#include <iterator>
#include <set>
#include <unordered_map>

#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/VnTverrElem.h"
#include "framework/data/VnBackReferences.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/VnRecordRef.h"

namespace {

bool Is(const CVnRecordRef& ref, const std::pair<CVnRecord*, int>& reference) {
  return ref.m_pReferrer == reference.first && static_cast<WORD>(ref.m_nColumn) == reference.second;
}

// The span whose displacement summaries (list 145) hold the record, or none.
CStavVnElem* SummarySpan(CVnRecord* record) {
  CVnRecordList* list = record ? record->GetOwnerList() : nullptr;
  auto* span = list ? dynamic_cast<CStavVnElem*>(list->GetOwnerRecord()) : nullptr;
  return span && span->GetDisplacementList() == list ? span : nullptr;
}

}  // namespace

CSectionReferenceOrder::CSectionReferenceOrder() = default;
CSectionReferenceOrder::~CSectionReferenceOrder() = default;

void CSectionReferenceOrder::MoveToEnd(CVnRecord* target, const std::vector<Reference>& references) {
  target->MoveBackReferencesToEnd(references);
}

void CSectionReferenceOrder::Arrange(const std::vector<Reference>& references, bool deflectionsFollow) {
  m_pending.clear();
  // The points' references grouped by target, each group in order.
  std::unordered_map<CVnRecord*, size_t> groupOf;
  std::vector<std::pair<CVnRecord*, std::vector<Reference>>> groups;
  CVnRecord* lastTarget = nullptr;
  size_t lastGroup = 0;
  for (const Reference& reference : references) {
    CVnRecord* target = reference.first->GetPointer(reference.second);
    if (target != lastTarget || groups.empty()) {
      auto [found, made] = groupOf.try_emplace(target, groups.size());
      if (made) groups.emplace_back(target, std::vector<Reference>());
      lastTarget = target;
      lastGroup = found->second;
    }
    groups[lastGroup].second.push_back(reference);
  }

  for (auto& [target, points] : groups) {
    // After the first of the points' references: the points' references in
    // their order, with others between or after them.
    const auto* all = target->GetBackReferences();
    if (!all) continue;
    size_t next = 0;
    std::vector<Summary> summaries;
    bool onlySummaries = true;
    for (const auto& ref : *all) {
      if (next < points.size() && Is(*ref, points[next])) {
        ++next;
      } else if (next > 0) {
        CStavVnElem* span = SummarySpan(ref->m_pReferrer);
        if (span)
          summaries.push_back(
              {{ref->m_pReferrer, static_cast<WORD>(ref->m_nColumn)}, span, span->GetDisplacementRound()});
        else
          onlySummaries = false;
      }
    }
    const bool inOrder = next == points.size();
    if (inOrder && onlySummaries && summaries.empty()) continue;
    if (inOrder && onlySummaries && deflectionsFollow) {
      m_pending.push_back({target, std::move(points), std::move(summaries)});
      continue;
    }
    // As new points would: after every other reference.
    MoveToEnd(target, points);
  }
}

void CSectionReferenceOrder::Settle() {
  for (const Pending& pending : m_pending) {
    // The summaries of spans whose deflections did not replace them stand
    // where new points would have put them after: before the points'
    // references, and so do the references added since.
    std::vector<Reference> kept;
    for (const Summary& summary : pending.summaries) {
      if (summary.span->GetDisplacementRound() == summary.round) kept.push_back(summary.reference);
    }
    if (kept.empty()) continue;
    const auto* all = pending.target->GetBackReferences();
    if (!all) continue;
    // What was added since stands after the last of the points' and kept
    // summaries' references.
    std::set<Reference> known(pending.points.begin(), pending.points.end());
    known.insert(kept.begin(), kept.end());
    auto last = all->begin();
    for (auto it = all->begin(); it != all->end(); ++it) {
      if (known.count({(*it)->m_pReferrer, static_cast<WORD>((*it)->m_nColumn)})) last = std::next(it);
    }
    std::vector<Reference> added;
    for (auto it = last; it != all->end(); ++it)
      added.emplace_back((*it)->m_pReferrer, static_cast<WORD>((*it)->m_nColumn));
    MoveToEnd(pending.target, pending.points);
    MoveToEnd(pending.target, added);
  }
  m_pending.clear();
}

void CSectionReferenceOrder::Forget() { m_pending.clear(); }
