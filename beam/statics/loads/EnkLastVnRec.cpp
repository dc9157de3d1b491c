/*
 * Holds what single loads have in common: their columns, their link to a span, the edits that keep
 * them in place when spans change, and the route by which their terms reach the results. The Add
 * methods pass the load's own values to the GetTermsOf overrides of the load kinds and add the
 * matrix only when these return TRUE. The defaults here contribute no terms, so a kind takes part
 * in the statics by overriding them. The position checks likewise end in the overridable
 * CheckPlace.
 */
#include "beam/statics/loads/EnkLastVnRec.h"

#include <limits>

#include "beam/statics/BeamListIds.h"
#include "beam/statics/TekKjoringRec.h"
#include "beam/statics/VnMatrise.h"
#include "beam/statics/loads/LoadPart.h"
#include "beam/statics/model/KnuteVnElem.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/VnEndKreftRec.h"
#include "beam/statics/results/TLastSnittRec.h"
#include "framework/data/SerializeModeScope.h"
#include "framework/data/VnDataExchange.h"

IMPLEMENT_SERIAL(CEnkLastVnRec, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CEnkLastVnRec)

CEnkLastVnRec::CEnkLastVnRec() : CEnkLastVnRec(kUniform) {}
// The class type stays fixed while the type is an editable column; both start equal, and
// OnAttached compares them later.
CEnkLastVnRec::CEnkLastVnRec(int classType) : m_nClassType(classType), m_nType(classType) {}
CEnkLastVnRec::~CEnkLastVnRec() = default;

// Unpacks start code + 256 x end code. With 257 both codes are 1, giving kRestrained; 1 has end
// code 0, giving kFreeEnd; 256 has start code 0, giving kFreeStart. The start is tested first, so
// 0, with both ends free, also gives kFreeStart.
CEnkLastVnRec::SupportCase CEnkLastVnRec::GetSupportCase(int codes) {
  const int start = codes % 256;
  const int end = codes / 256;
  if (start == 0) return kFreeStart;
  return end == 0 ? kFreeEnd : kRestrained;
}

void CEnkLastVnRec::DefineColumns(CVnDataExchange& ex) {
  CVnRecord::DefineColumns(ex);
  DeclareIntColumn(ex, &m_nType, kColType, CVnColInfo::kTypeColumn, 0, nullptr, m_nClassType, 0, 0, 0, 0);
  DeclarePointerColumn(ex, &m_span, kColSpan, 0);
  DeclareIntColumn(ex, &m_nValue2, kColValue2, CVnColInfo::kDefaultUsed, 0, nullptr, 1, 0, 0, 0, 0);
  DeclareIntColumn(ex, &m_nValue3, kColValue3, CVnColInfo::kDefaultUsed, 0, nullptr, 1, 0, 0, 0, 0);
  // The same declarations as the run record's for the list, so that the
  // schema is the same whichever record of the class is made first.
  DeclareFloatColumn(ex, &m_fDistance, kColDistance, CVnColInfo::kFixedMin | CVnColInfo::kUserLimits, 0,
                     "%.0f", 0.0f, 0.0f, 0.0f, 0.0f, 99000.0f);
  DeclareFloatColumn(ex, &m_fExtent, kColExtent, CVnColInfo::kFixedMin | CVnColInfo::kUserLimits, 0, "%.0f",
                     0.0f, 0.0f, 0.0f, 0.0f, 99000.0f);
  DeclareFloatColumn(ex, &m_fIntensity1, kColIntensity1, CVnColInfo::kUserLimits, 0, "%.1f", 0.0f, 0.0f, 0.0f,
                     -9000.0f, 9000.0f);
  DeclareFloatColumn(ex, &m_fIntensity2, kColIntensity2, CVnColInfo::kUserLimits, 0, "%.1f", 0.0f, 0.0f, 0.0f,
                     -9000.0f, 9000.0f);
  if (CTekKjoringRec* root = GetBeamRunRecord(this)) root->DeclareSubRecordFields(ex, this, kRecordType);
}

void CEnkLastVnRec::OnAttached(BOOL loadingOrUndoing) {
  // While loading or undoing, the type is left as it is; only a newly attached load is brought to
  // its class's type.
  if (!loadingOrUndoing && m_nType != m_nClassType) SetInt(m_nClassType, kColType);
  CVnRecord::OnAttached(loadingOrUndoing);
}

CVnRecord* CEnkLastVnRec::ResolvePointer(int column, int storedIndex) {
  if (column == kColSpan) return ResolveRootListIndex(this, BeamListIds::kSpans, storedIndex);
  return CVnRecord::ResolvePointer(column, storedIndex);
}

CStavVnElem* CEnkLastVnRec::GetSpan() { return dynamic_cast<CStavVnElem*>(GetPointer(kColSpan)); }

void CEnkLastVnRec::ZeroColumns(std::initializer_list<int> columns) {
  if (CurrentSerializeMode == kSerializeUndo) return;  // the replay restores the values itself
  for (int column : columns) {
    // Columns already at 0 are skipped, so they cause no edit.
    if (GetFloat(column) != 0.0f) EditFloat(0.0f, 0, nullptr, column);
  }
}

// The distance is shifted by the offset so that the place on the beam stays the same: x1 = 1000 on
// a span whose start lies 4000 mm after the new span's start becomes 5000. Each column is edited
// only if it changes.
void CEnkLastVnRec::MoveOntoSpan(CStavVnElem* span, double offset) {
  if (offset != 0.0) EditFloat(static_cast<float>(m_fDistance + offset), 0, nullptr, kColDistance);
  if (GetPointer(kColSpan) != span) EditPointer(span, 0, nullptr, kColSpan);
}

void CEnkLastVnRec::FollowSpanCut(CStavVnElem* beyond, double cut) {
  // A load exactly at the cut moves too and gets distance 0; with a cut at 4000, one at 5000 lands
  // at 1000 on the new span. A load starting before the cut stays, and its extent is not touched
  // here.
  if (beyond && m_fDistance >= cut) MoveOntoSpan(beyond, -cut);
}

UINT CEnkLastVnRec::CheckSpan() { return GetSpan() ? 0 : kSpanDeleted; }

UINT CEnkLastVnRec::CheckOnSpan() {
  CStavVnElem* span = GetSpan();
  // A missing span counts as passed here, because CheckSpan is the check that reports it.
  if (!span) return 0;
  auto* start = dynamic_cast<CKnuteVnElem*>(span->GetPointer(CStavVnElem::kColStartNode));
  CVnRecordList* nodes = GetBeamList(this, BeamListIds::kNodes);
  auto* last = nodes ? dynamic_cast<CKnuteVnElem*>(nodes->GetRecordAt(nodes->GetRecordCount() - 1)) : nullptr;
  // Without a start node the span is taken to begin at 0; without a last node the beam end is
  // infinite, so a comparison against it cannot fail.
  return CheckPlace(start ? start->GetX() : 0.0, span->GetLength(),
                    last ? last->GetX() : std::numeric_limits<double>::infinity());
}

UINT CEnkLastVnRec::CheckPlace(double, double spanLength, double) {
  // A load exactly at the span's end passes: on a span of 5000, a distance of 5000 is accepted and
  // 5001 is not.
  return spanLength < m_fDistance ? kOutsideSpan : 0;
}

// --- Operations --------------------------------------------------------------------------------

int CEnkLastVnRec::AddEndTerms(int codes, double length, CVnEndKreftRec* endForces) {
  // Two rows for the span ends, three columns for the terms; the matrix is added only if the load
  // fills it.
  CVnMatrise terms(2, 3);
  if (endForces && GetEndTerms(codes, length, terms)) endForces->AddTerms(CVnEndKreftRec::kEndForces, terms);
  return 1;
}

int CEnkLastVnRec::AddSectionTerms(int codes, double length, double x, CVnRecord* sectionResult) {
  auto* result = dynamic_cast<CTLastSnittRec*>(sectionResult);
  CVnMatrise terms(1, 3);
  if (result && GetSectionTerms(codes, length, x, terms)) result->AddSectionTerms(3, terms);
  return 1;
}

int CEnkLastVnRec::AddShearReductionTerms(int, double, double, CVnRecord*) { return 1; }

int CEnkLastVnRec::SplitAtSpanEnd(double, POSITION& firstPart, BOOL) {
  firstPart = nullptr;
  return 1;
}

UINT CEnkLastVnRec::Check() { return 0; }

BOOL CEnkLastVnRec::GetEndTerms(int codes, double length, CVnMatrise& terms) {
  return GetEndTermsOf(GetValues(), codes, length, terms);
}

BOOL CEnkLastVnRec::GetSectionTerms(int codes, double length, double x, CVnMatrise& terms) {
  return GetSectionTermsOf(GetValues(), codes, length, x, terms);
}

BOOL CEnkLastVnRec::GetEndTermsOf(const Values&, int, double, CVnMatrise&) { return FALSE; }
BOOL CEnkLastVnRec::GetSectionTermsOf(const Values&, int, double, double, CVnMatrise&) { return FALSE; }

void CEnkLastVnRec::SplitValues(const Values& values, int span, BOOL, const std::vector<double>&,
                                std::vector<CLoadPart>& parts) {
  // By default the values stay whole on the given span, as one part that points back to this load.
  parts.push_back({this, span, values});
}
