/*
 * Collects the largest and smallest displacement over a series of records. Reset comes first, then
 * one TakeExtremes for each record; the members start at 0, which would hide a largest value below
 * 0 or a smallest above it.
 */
#include "beam/statics/results/TverrForskyExtKBRec.h"

#include <cmath>

#include "framework/data/VnDataExchange.h"

IMPLEMENT_SERIAL(CTverrForskyExtKBRec, CGenForskyRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CTverrForskyExtKBRec)

CTverrForskyExtKBRec::CTverrForskyExtKBRec() = default;
CTverrForskyExtKBRec::~CTverrForskyExtKBRec() = default;

void CTverrForskyExtKBRec::DefineColumns(CVnDataExchange& ex) {
  CGenForskyRec::DefineColumns(ex);
  DeclareFloatColumn(ex, &m_fLargest, kColLargest, CVnColInfo::kNegated, 4, "%.1f", 0.0f, 0.0f, 0.0f, 0.0f,
                     0.0f);
  DeclareFloatColumn(ex, &m_fSmallest, kColSmallest, CVnColInfo::kNegated, 4, "%.1f", 0.0f, 0.0f, 0.0f, 0.0f,
                     0.0f);
}

void CTverrForskyExtKBRec::Reset() {
  SetFloat(-1.0e19f, kColLargest);
  SetFloat(1.0e19f, kColSmallest);
}

BOOL CTverrForskyExtKBRec::TakeExtremes(CGenForskyRec* combination) {
  if (!combination) return FALSE;
  const float largest = combination->GetFloat(kColLargest);
  const float smallest = combination->GetFloat(kColSmallest);
  // A comparison with NaN is false, so without the isnan test a NaN in column 1 would never be
  // replaced.
  if (largest > m_fLargest || std::isnan(m_fLargest)) SetFloat(largest, kColLargest);
  if (smallest < m_fSmallest) SetFloat(smallest, kColSmallest);
  return TRUE;
}
