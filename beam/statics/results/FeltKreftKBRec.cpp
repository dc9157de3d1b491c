/*
 * Condenses the section points of one span into six figures and a marker. Reset sets the start
 * values, then AddSection takes the points in order from index 0 at the left end to count - 1 at
 * the right, comparing each with what the previous one left in m_dPrevious and m_bRising. The
 * right-end values and the marker come only with the last point. View 0 of the record leads to the
 * section-force graphic.
 */
#include "beam/statics/results/FeltKreftKBRec.h"

#include <cmath>

#include "beam/statics/BeamCalcFlags.h"
#include "beam/statics/BeamViewClasses.h"
#include "beam/statics/combinations/KombVnRec.h"
#include "framework/data/VnDataExchange.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/binding/ZebListItemNode.h"

IMPLEMENT_SERIAL(CFeltKreftKBRec, CFeltKreftVnRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CFeltKreftKBRec)

CFeltKreftKBRec::CFeltKreftKBRec() = default;
CFeltKreftKBRec::~CFeltKreftKBRec() = default;

void CFeltKreftKBRec::DefineColumns(CVnDataExchange& ex) {
  // The base declares column 0, the combination. The slot in m_values equals the column number,
  // and AddSection reads the members by column constant, so the two must stay in step; slot 0 is
  // unused.
  CFeltKreftVnRec::DefineColumns(ex);
  DeclareFloatColumn(ex, &m_values[1], kColPosition, 0, 2, "%.0f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  DeclareFloatColumn(ex, &m_values[2], kColSpanMoment, CVnColInfo::kNegated, 2, "%.1f", 0.0f, 0.0f, 0.0f,
                     0.0f, 0.0f);
  DeclareFloatColumn(ex, &m_values[3], kColLeftMoment, CVnColInfo::kNegated, 2, "%.1f", 0.0f, 0.0f, 0.0f,
                     0.0f, 0.0f);
  DeclareFloatColumn(ex, &m_values[4], kColLeftShear, 0, 2, "%.1f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  DeclareFloatColumn(ex, &m_values[5], kColRightMoment, CVnColInfo::kNegated, 2, "%.1f", 0.0f, 0.0f, 0.0f,
                     0.0f, 0.0f);
  DeclareFloatColumn(ex, &m_values[6], kColRightShear, 0, 2, "%.1f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  DeclareStringColumn(ex, &m_strMarker, kColMarker, 0, 2, nullptr);
}

CVnChangeView* CFeltKreftKBRec::GetChangeView(int index, BOOL existingOnly) {
  // Looks for an existing view first, so that the beam link is set just once, on a view 0 created
  // below.
  CVnChangeView* link = CFeltKreftVnRec::GetChangeView(index, TRUE);
  if (link || existingOnly || index != 0)
    return link ? link : CFeltKreftVnRec::GetChangeView(index, existingOnly);
  link = CFeltKreftVnRec::GetChangeView(index, FALSE);
  SetBeamLink(link, kSectionForceView, kGraphicResultFrame, BeamFrameFlags::kGraphicFrame);
  return link;
}

std::unique_ptr<CZebTreeNode> CFeltKreftKBRec::CreateTreeNode(CVnChangeView* link) {
  if (link && link->GetIndex() == 0) return std::make_unique<CZebListItemNode>();
  return nullptr;
}

DWORD CFeltKreftKBRec::GetViewCalcFlags(CVnChangeView* link) {
  if (link && link->GetIndex() == 0) {
    CVnRecord* combination = GetCombination();
    const CombinationKind kind = CKombVnRec::KindOfRecord(combination);
    // View 0 has no calculation flags for a combination that is neither ultimate nor gives
    // deflections; otherwise it has at most the document's kStaticsDone bit.
    if (!IsUltimate(kind) && !GivesDeflections(kind)) return 0;
    CZebDocument* document = GetZebDocument();
    return document ? (document->GetCalcFlags() & BeamCalcFlags::kStaticsDone) : 0;
  }
  return GetCalcFlags();
}

void CFeltKreftKBRec::Reset() {
  CVnRecord* combination = GetCombination();
  if (!combination || IsCalculated(CKombVnRec::KindOfRecord(combination))) {
    // A start value above any real moment, so that the first point replaces it. A combination that
    // is not calculated gets 0 instead, which keeps 1e20 out of its column.
    SetFloat(1.0e20f, kColSpanMoment);
    m_dPeak = -1.0e20;
  } else {
    SetFloat(0.0f, kColSpanMoment);
  }
  for (int column : {kColPosition, kColLeftMoment, kColLeftShear, kColRightMoment, kColRightShear})
    SetFloat(0.0f, column);
  m_dPrevious = 0.0;
  m_bRising = FALSE;
}

BOOL CFeltKreftKBRec::AddSection(CVnRecord* section, int index, int count, double x) {
  if (!section) return FALSE;
  const double h = section->GetFloat(1);
  if (index > 0) {
    // A peak is known only one point later, when the moment falls again: 2, 5, 3 gives the peak 5.
    // A rise that lasts to the end leaves no peak, and equal values do not end a rise. NaN
    // compares false with everything, hence its own test.
    if (m_bRising && (h < m_dPrevious || std::isnan(h))) {
      m_bRising = FALSE;
      if (m_dPrevious > m_dPeak) m_dPeak = m_dPrevious;
    } else if (!m_bRising && h > m_dPrevious) {
      m_bRising = TRUE;
    }
  } else {
    SetFloat(static_cast<float>(h), kColLeftMoment);
    SetFloat(section->GetFloat(7), kColLeftShear);
    m_bRising = FALSE;
  }
  m_dPrevious = h;
  const float smallest = section->GetFloat(4);
  // The column is negated for display, so the smallest stored value is the largest span moment
  // shown. Of equal values the first keeps its position: -3, -8, -8 at 0, 1000, 2000 gives -8 at
  // 1000.
  if (m_values[kColSpanMoment] > smallest) {
    SetFloat(smallest, kColSpanMoment);
    SetFloat(static_cast<float>(x), kColPosition);
  }
  if (index == count - 1) {
    SetFloat(static_cast<float>(h), kColRightMoment);
    SetFloat(section->GetFloat(10), kColRightShear);
    // Both ends must reach the interior peak for blanks: ends 2 and 3 with peak 5 give the two
    // stars. Without a peak the start value -1e20 makes the test true.
    const BOOL atEnds = h >= m_dPeak && m_values[kColLeftMoment] >= m_dPeak;
    SetString(atEnds ? "  " : "**", kColMarker);
  }
  return TRUE;
}
