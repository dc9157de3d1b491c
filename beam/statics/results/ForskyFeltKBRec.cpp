/*
 * Gathers the extreme displacements of a span from the displacement records of its section points.
 * Reset must come before the first Update; after that the order of the records does not matter,
 * since each call only widens the largest and smallest values and lowers the full-load one.
 */
#include "beam/statics/results/ForskyFeltKBRec.h"

#include <algorithm>

#include "beam/statics/model/RecordOfKind.h"
#include "beam/statics/results/TverrForskyKBRec.h"
#include "framework/data/VnDataExchange.h"
#include "framework/data/VnValueWrite.h"

IMPLEMENT_SERIAL(CForskyFeltKBRec, CGenForskyFeltRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CForskyFeltKBRec)

CForskyFeltKBRec::CForskyFeltKBRec() = default;
CForskyFeltKBRec::~CForskyFeltKBRec() = default;

void CForskyFeltKBRec::DefineColumns(CVnDataExchange& ex) {
  CGenForskyFeltRec::DefineColumns(ex);
  for (int i = 1; i <= 3; ++i)
    DeclareFloatColumn(ex, &m_values[i], i, CVnColInfo::kNegated, 4, "%.1f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
}

// Each start value lies on the far side of any real displacement, so the first record replaces all
// three.
void CForskyFeltKBRec::Reset() {
  SetFloat(-1.0e20f, kColLargest);
  SetFloat(1.0e20f, kColFull);
  SetFloat(1.0e20f, kColSmallest);
}

BOOL CForskyFeltKBRec::Update(CVnRecord* d) {
  if (!d) return FALSE;
  // A record of the expected class is read through its own GetColumnValue, any other through the
  // general GetFloat by the same column numbers.
  const CTverrForskyKBRec* own = RecordOfKind<CTverrForskyKBRec>(d);
  auto value = [&](int column) { return own ? own->GetColumnValue(column) : d->GetFloat(column); };
  const float d1 = value(CTverrForskyKBRec::kColLargest);
  const float d2 = value(CTverrForskyKBRec::kColSmallest);
  const float d7 = value(7);
  // Both d1 and d2 enter both extremes, so it does not matter which of them is larger. After
  // Reset, d1 = 2, d2 = -5 and d7 = -3 give 2, -3 and -5.
  const float largest = std::max({m_values[kColLargest], d1, d2});
  const float full = std::min(m_values[kColFull], d7);
  const float smallest = std::min({m_values[kColSmallest], d1, d2});
  // Every section point of every serviceability combination passes here:
  // the members, told once.
  CVnValueWrite write(this);
  write.Store(m_values[kColLargest], largest, kColLargest);
  write.Store(m_values[kColFull], full, kColFull);
  write.Store(m_values[kColSmallest], smallest, kColSmallest);
  return TRUE;
}
