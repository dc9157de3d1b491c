/*
 * Gives a load case its child lists and carries its loads through the statics. ForEachLoadPart is
 * the walk shared by the passes: it hands each load, or each piece of a load that crosses a span
 * end, to an operation together with the bar it acts on. AddEndTerms has to run first, because the
 * section pass and the transfer to the nodes both build on the end forces it sums up. Attaching
 * and deleting a case are announced through the run record.
 */
#include "beam/statics/loads/LastVnRec.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/TekKjoringRec.h"
#include "beam/statics/VnMatrise.h"
#include "beam/statics/loads/EnkLastKBList.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/JevnLastKBRec.h"
#include "beam/statics/loads/KnutLastVnRec.h"
#include "beam/statics/loads/LoadPart.h"
#include "beam/statics/loads/MomentLastKBRec.h"
#include "beam/statics/loads/PunktLastKBRec.h"
#include "beam/statics/loads/TrapesLastKBRec.h"
#include "beam/statics/model/KnuteOpplElem.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/VnEndKreftRec.h"
#include "beam/statics/results/OpplLKreftRec.h"
#include "framework/data/VnDataExchange.h"

IMPLEMENT_SERIAL(CLastVnRec, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CLastVnRec)

CLastVnRec::CLastVnRec() = default;
CLastVnRec::~CLastVnRec() = default;

void CLastVnRec::DefineColumns(CVnDataExchange& ex) {
  CVnRecord::DefineColumns(ex);
  DeclarePointerColumn(ex, &m_combination, kColCombination, 0);
  DeclarePointerColumn(ex, &m_source, kColSource, 0);
  DeclareStringColumn(ex, &m_strName, kColName, 0, 0, nullptr);
}

void CLastVnRec::OnAttached(BOOL loadingOrUndoing) {
  // A case read into no list (a trial read of the clipboard) is no case of
  // the beam.
  if (!loadingOrUndoing && !HasState(kStateReplacing) && GetOwnerList()) {
    if (CTekKjoringRec* root = GetBeamRunRecord(this)) root->BroadcastLoadCaseAdded(this, -1);
    // A case that is newly added must not keep references brought along from its origin. On
    // loading or undoing the stored pointers have to survive, so the whole block is skipped then.
    SetPointer(nullptr, kColCombination);
    SetPointer(nullptr, kColSource);
  }
  CVnRecord::OnAttached(loadingOrUndoing);
}

void CLastVnRec::OnDelete(BOOL closingOrUndoing) {
  if (!closingOrUndoing && !HasState(kStateReplacing)) {
    // Announced before the base class deletes the record, while the case is still whole for those
    // who look up their results by it.
    if (CTekKjoringRec* root = GetBeamRunRecord(this)) root->BroadcastLoadCaseRemoved(this, -1);
  }
  CVnRecord::OnDelete(closingOrUndoing);
}

// The file stores a position in a list instead of a pointer. Each of the two columns is looked up
// in its own root list, so that list has to keep its stored order.
CVnRecord* CLastVnRec::ResolvePointer(int column, int storedIndex) {
  if (column == kColCombination) return ResolveRootListIndex(this, BeamListIds::kCombinations, storedIndex);
  if (column == kColSource) return ResolveRootListIndex(this, BeamListIds::kLoadCases, storedIndex);
  return CVnRecord::ResolvePointer(column, storedIndex);
}

CVnRecordList* CLastVnRec::MakeList(int dataId) {
  std::unique_ptr<CVnRecordList> list;
  // The list also stays empty when the case hangs under no run record; the fallback below then
  // makes sure that a list comes back.
  if (CTekKjoringRec* root = GetBeamRunRecord(this)) list = root->CreateList(dataId);
  // The run record makes no list of node loads.
  if (!list) {
    if (dataId == kNodeLoads)
      list = std::make_unique<CVnRecordList>();
    else
      list = std::make_unique<CEnkLastKBList>();
  }
  list->SetOwned(TRUE);
  CVnRecordList* made = list.release();  // owned through the child lists from here
  AddChildList(made);
  return made;
}

// Until this has run the three list pointers are null, which the walks over the loads treat as a
// case without loads.
void CLastVnRec::InitNew() {
  CVnRecord::InitNew();
  m_pLoads = MakeList(kLoads);
  m_pSplitParts = MakeList(kSplitParts);
  m_pNodeLoads = MakeList(kNodeLoads);
}

std::unique_ptr<CVnRecord> CLastVnRec::CreateListRecord(CVnRecordList* list, int type, int column) {
  // Split parts are records of the same classes as the loads themselves, so a statics pass can run
  // one operation on either.
  if (list && (list == m_pLoads || list == m_pSplitParts)) {
    switch (type) {
      case CEnkLastVnRec::kPoint:
        return std::make_unique<CPunktLastKBRec>();
      case CEnkLastVnRec::kMoment:
        return std::make_unique<CMomentLastKBRec>();
      case CEnkLastVnRec::kTrapezoid:
        return std::make_unique<CTrapesLastKBRec>();
      default:
        return std::make_unique<CJevnLastKBRec>();
    }
  }
  if (list && list == m_pNodeLoads) return std::make_unique<CKnutLastVnRec>();
  return CVnRecord::CreateListRecord(list, type, column);
}

CVnRecordList* CLastVnRec::GetChildList(int dataId) {
  CVnRecordList* list = nullptr;
  switch (dataId) {
    case kLoads:
      list = m_pLoads;
      break;
    case kSplitParts:
      list = m_pSplitParts;
      break;
    case kNodeLoads:
      list = m_pNodeLoads;
      break;
    default:
      break;
  }
  return list ? list : CVnRecord::GetChildList(dataId);
}

int CLastVnRec::GetChildListId(CVnRecordList* list) {
  // Without this test a null argument would match a list pointer that is still null and be given
  // its id.
  if (!list) return 0;
  if (list == m_pLoads) return kLoads;
  if (list == m_pSplitParts) return kSplitParts;
  if (list == m_pNodeLoads) return kNodeLoads;
  return CVnRecord::GetChildListId(list);
}

// --- Statics passes ---------------------------------------------------------------------------

template <typename Op>
void CLastVnRec::ForEachLoadPart(Op op) {
  if (!m_pLoads) return;
  for (POSITION p = m_pLoads->GetHeadPosition(); p;) {
    auto* load = dynamic_cast<CEnkLastVnRec*>(m_pLoads->GetNext(p));
    CStavVnElem* bar = load ? load->GetSpan() : nullptr;
    // A load that stands on no span contributes nothing to the statics.
    if (!bar) continue;
    POSITION first = nullptr;
    // The pieces are put into m_pSplitParts and `first` is set to the first of them. If it stays
    // null the load ends within its span and is used whole.
    load->SplitAtSpanEnd(bar->GetLength(), first, TRUE);
    if (!first) {
      op(load, bar);
      continue;
    }
    for (POSITION q = first; q;) {
      auto* part = dynamic_cast<CEnkLastVnRec*>(m_pSplitParts->GetNext(q));
      // A piece brings its own bar: a load that starts on span 1 and reaches into span 2 leads to
      // one call with each of the two bars.
      if (CStavVnElem* partBar = part ? part->GetSpan() : nullptr) op(part, partBar);
    }
    // The pieces live only until the next load is taken, so an operation must not keep a pointer
    // to one.
    if (m_pSplitParts->GetRecordCount() > 0) m_pSplitParts->RemoveAll(0, nullptr);
  }
}

void CLastVnRec::CollectParts(const std::vector<CStavVnElem*>& spans, const std::vector<double>& lengths,
                              std::vector<CLoadPart>& parts) {
  for (POSITION p = m_pLoads ? m_pLoads->GetHeadPosition() : nullptr; p;) {
    auto* load = dynamic_cast<CEnkLastVnRec*>(m_pLoads->GetNext(p));
    CStavVnElem* span = load ? load->GetSpan() : nullptr;
    if (!span) continue;
    // `spans` and `lengths` have to run in parallel, as the index found here is what SplitValues
    // uses to find the lengths: a load on spans[1] passes 1. Unlike ForEachLoadPart this makes no
    // records but adds to `parts`, which is not cleared first.
    for (size_t i = 0; i < spans.size(); ++i) {
      if (spans[i] != span) continue;
      load->SplitValues(load->GetValues(), static_cast<int>(i), FALSE, lengths, parts);
      break;
    }
  }
}

int CLastVnRec::AddLoadSections(CStavVnElem*, double, CTGeomVnRec*) { return 1; }

int CLastVnRec::AddEndTerms() {
  CTekKjoringRec* root = GetBeamRunRecord(this);
  // The loads add to the records, so without this reset a second run would pile its terms on top
  // of the first.
  if (root) root->ResetEndForces(this);
  ForEachLoadPart([this](CEnkLastVnRec* load, CStavVnElem* bar) {
    double length = 0.0;
    int codes = 0;
    // The call also fills in length and codes, which the load needs for its terms.
    CVnEndKreftRec* endForces = bar->GetEndForceRecord(length, codes, this);
    load->AddEndTerms(codes, length, endForces);
  });
  return 1;
}

int CLastVnRec::AddSectionTerms() {
  // The sections take the end forces before the loads add their own share at each point, so
  // AddEndTerms must be complete for this case by now.
  if (CTekKjoringRec* root = GetBeamRunRecord(this)) {
    root->PrepareSectionLoadCase(this);
    root->ApplyEndForcesToSections(this);
  }
  ForEachLoadPart([this](CEnkLastVnRec* load, CStavVnElem* bar) {
    double length = 0.0;
    int codes = 0;
    const int count = bar->GetSectionCount(length, codes);
    for (int i = 0; i < count; ++i) {
      double x = 0.0;
      // The call sets x to the place of section i as well as returning the record that takes the
      // terms.
      CVnRecord* result = bar->GetSectionLoadCaseResult(x, this, i);
      load->AddSectionTerms(codes, length, x, result);
    }
  });
  return 1;
}

// Prepares no records of its own, unlike the two passes above, and works on the section results as
// they stand.
int CLastVnRec::AddShearReductionTerms() {
  ForEachLoadPart([this](CEnkLastVnRec* load, CStavVnElem* bar) {
    double length = 0.0;
    int codes = 0;
    const int count = bar->GetSectionCount(length, codes);
    for (int i = 0; i < count; ++i) {
      double x = 0.0;
      CVnRecord* result = bar->GetSectionLoadCaseResult(x, this, i);
      load->AddShearReductionTerms(codes, length, x, result);
    }
  });
  return 1;
}

void CLastVnRec::BookEndForces(int count, const double* selector) {
  CVnRecordList* bars = GetBeamList(this, BeamListIds::kSpans);
  for (POSITION p = bars ? bars->GetHeadPosition() : nullptr; p;) {
    auto* bar = dynamic_cast<CStavVnElem*>(bars->GetNext(p));
    double length = 0.0;
    int codes = 0;
    CVnMatrise* forces =
        bar ? bar->GetEndForceMatrix(length, codes, this, CVnEndKreftRec::kEndForces) : nullptr;
    // One row for each bar end and `count` columns are needed; a bar without such results is
    // passed over and the others still count.
    if (!forces || forces->GetRows() < 2 || forces->GetColumns() < count) continue;
    const int nodeColumns[2] = {CStavVnElem::kColStartNode, CStavVnElem::kColEndNode};
    for (int row = 0; row < 2; ++row) {
      auto* node = dynamic_cast<CKnuteOpplElem*>(bar->GetPointer(nodeColumns[row]));
      auto* reaction = node ? dynamic_cast<COpplLKreftRec*>(node->FindLoadCaseReaction(this)) : nullptr;
      // A node that has no reaction record for this case takes nothing from the bar.
      if (!reaction) continue;
      double values[3] = {0.0, 0.0, 0.0};
      for (int column = 0; column < count && column < 3; ++column) values[column] = (*forces)(row, column);
      reaction->AddEndForces(count, values, selector);
    }
  }
}

int CLastVnRec::AddEndForcesToNodes() { return 0; }

int CLastVnRec::DistributeEndForces() {
  // The bars of the continuous beam hand the nodes three end values, of
  // which the first goes through.
  const double selector[3] = {1.0, 0.0, 0.0};
  BookEndForces(3, selector);
  return 1;
}

int CLastVnRec::CopySpanLoads(CStavVnElem* bar, CLastVnRec* target) {
  CVnRecordList* targetLoads = target ? target->GetLoads() : nullptr;
  if (!targetLoads) return 1;
  // The target is emptied before this case's loads are read, so it has to be another case than
  // this one.
  if (targetLoads->GetRecordCount() > 0) targetLoads->RemoveAll(0, nullptr);
  ForEachLoadPart([&](CEnkLastVnRec* load, CStavVnElem* loadBar) {
    // The test uses the bar of the piece, not that of the original load, so a load from the span
    // before contributes just what lies on this bar.
    if (loadBar != bar) return;
    // The record is made from the load's type first, so that the copy has the right class before
    // it takes over the values.
    POSITION position =
        targetLoads->AddTail(targetLoads->CreateRecord(load->GetInt(CEnkLastVnRec::kColType), 0), 0, nullptr);
    if (CVnRecord* copy = targetLoads->GetAt(position)) copy->CopyValues(load, -1, FALSE);
  });
  // OnAttached clears this column for a new case, so the target has to be in its list before the
  // copy is made.
  target->SetPointer(this, kColSource);
  return 1;
}

UINT CLastVnRec::CheckLoads() {
  for (POSITION p = m_pLoads ? m_pLoads->GetHeadPosition() : nullptr; p;) {
    auto* load = dynamic_cast<CEnkLastVnRec*>(m_pLoads->GetNext(p));
    if (UINT message = load ? load->Check() : 0) return message;
  }
  for (POSITION p = m_pNodeLoads ? m_pNodeLoads->GetHeadPosition() : nullptr; p;) {
    auto* load = dynamic_cast<CKnutLastVnRec*>(m_pNodeLoads->GetNext(p));
    if (UINT message = load ? load->Check() : 0) return message;
  }
  return 0;
}
