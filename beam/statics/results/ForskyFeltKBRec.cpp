#include "beam/statics/results/ForskyFeltKBRec.h"

#include <algorithm>

#include "beam/statics/results/TverrForskyKBRec.h"
#include "framework/data/VnDataExchange.h"

IMPLEMENT_SERIAL(CForskyFeltKBRec, CGenForskyFeltRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CForskyFeltKBRec)

CForskyFeltKBRec::CForskyFeltKBRec() = default;
CForskyFeltKBRec::~CForskyFeltKBRec() = default;

void CForskyFeltKBRec::DefineColumns(CVnDataExchange& ex) {
  CGenForskyFeltRec::DefineColumns(ex);
  for (int i = 1; i <= 3; ++i)
    DeclareFloatColumn(ex, &m_values[i], i, 0x40, 4, "%.1f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
}

void CForskyFeltKBRec::Reset() {
  SetFloat(-1.0e20f, kColLargest);
  SetFloat(1.0e20f, kColFull);
  SetFloat(1.0e20f, kColSmallest);
}

BOOL CForskyFeltKBRec::Update(CVnRecord* d) {
  if (!d) return FALSE;
  const float d1 = d->GetFloat(CTverrForskyKBRec::kColLargest);
  const float d2 = d->GetFloat(CTverrForskyKBRec::kColSmallest);
  const float d7 = d->GetFloat(7);
  SetFloat(std::max({m_values[kColLargest], d1, d2}), kColLargest);
  SetFloat(std::min(m_values[kColFull], d7), kColFull);
  SetFloat(std::min({m_values[kColSmallest], d1, d2}), kColSmallest);
  return TRUE;
}
