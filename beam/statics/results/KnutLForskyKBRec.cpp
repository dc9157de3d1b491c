/*
 * Adds two float values to the load-case reference declared by the base, and clears them through
 * the shared store helper, so that a reset is one value write.
 */
#include "beam/statics/results/KnutLForskyKBRec.h"

#include "beam/statics/results/ResultColumns.h"
#include "framework/data/VnDataExchange.h"

IMPLEMENT_SERIAL(CKnutLForskyKBRec, CKnutLForskyRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CKnutLForskyKBRec)

CKnutLForskyKBRec::CKnutLForskyKBRec() = default;
CKnutLForskyKBRec::~CKnutLForskyKBRec() = default;

void CKnutLForskyKBRec::DefineColumns(CVnDataExchange& ex) {
  CKnutLForskyRec::DefineColumns(ex);
  // Element 0 of the array stays unused, so that index and column id agree.
  for (int i = 1; i <= kValueCount; ++i)
    DeclareFloatColumn(ex, &m_values[i], i, 0, 0, nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
}

void CKnutLForskyKBRec::Reset() {
  const double zero[kValueCount + 1] = {};
  StoreResultMembers(this, m_values, kValueCount, zero);
}
