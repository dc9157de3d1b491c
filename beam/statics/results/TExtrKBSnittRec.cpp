/*
 * Keeps running extremes of a section point's forces over combinations. Each TakeExtremes call
 * widens the stored values to doubles, lets CResultGroups compare them with one combination's
 * columns, and stores the result back, so extremes accumulate from call to call until Reset. The
 * column methods declare the values and leave out those that older files lack.
 */
#include "beam/statics/results/TExtrKBSnittRec.h"

#include "beam/statics/StaticsFormat.h"
#include "beam/statics/model/RecordOfKind.h"
#include "beam/statics/results/GroupedResultMembers.h"
#include "beam/statics/results/ResultColumns.h"
#include "beam/statics/results/ResultGroups.h"
#include "beam/statics/results/TKombKBSnittRec.h"
#include "framework/data/VnDataExchange.h"

IMPLEMENT_SERIAL(CTExtrKBSnittRec, CTExtrBDSnittRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CTExtrKBSnittRec)

CTExtrKBSnittRec::CTExtrKBSnittRec() = default;
CTExtrKBSnittRec::~CTExtrKBSnittRec() = default;

CGroupedResultMembers CTExtrKBSnittRec::GroupedValues() {
  return CGroupedResultMembers(this, m_values, kValueCount, kGroupWidth);
}

void CTExtrKBSnittRec::DefineColumns(CVnDataExchange& ex) {
  CTExtrBDSnittRec::DefineColumns(ex);
  for (int i = 1; i <= kValueCount; ++i) {
    // Groups A and B lead with the moment (1, 4); C and D lead with the shear, so their moment
    // comes second (7 + 1 = 8, 10 + 1 = 11).
    const bool moment = i == 1 || i == 4 || i == 8 || i == 11;
    DeclareFloatColumn(ex, &m_values[i], i, moment ? CVnColInfo::kNegated : 0, 2, "%.1f", 0.0f, 0.0f, 0.0f,
                       0.0f, 0.0f);
  }
}

BOOL CTExtrKBSnittRec::GetLoadFlags(DWORD& flags) {
  if (!CTExtrBDSnittRec::GetLoadFlags(flags)) return FALSE;
  return ApplyVersionRules(this, flags, kSharesVersion);
}

BOOL CTExtrKBSnittRec::IsColumnInFile(int column) {
  if (column >= 13 && column <= 16 && IsFileOlderThan(this, kSharesVersion)) return FALSE;
  return CTExtrBDSnittRec::IsColumnInFile(column);
}

void CTExtrKBSnittRec::Reset() { GroupedValues().ResetExtremes(); }

BOOL CTExtrKBSnittRec::TakeExtremes(CTKombSnittRec* combination) {
  if (!combination) return FALSE;
  double columns[kValueCount + 1];
  double theirs[CTKombKBSnittRec::kValueCount + 1];
  LoadResultMembers(m_values, kValueCount, columns);
  // A CTKombKBSnittRec gives its members directly; another record type is read through its
  // columns.
  if (const CTKombKBSnittRec* own = RecordOfKind<CTKombKBSnittRec>(combination))
    LoadResultMembers(own->GetValues(), CTKombKBSnittRec::kValueCount, theirs);
  else
    ReadResultColumns(combination, CTKombKBSnittRec::kValueCount, theirs);
  const int taken = CResultGroups(kGroupWidth).TakeExtremes(columns, theirs, true);
  // Bit 0 stands for group A, bit 1 for group B. Share and factor must come from the combination
  // that gave the group, so they are replaced only with it; the numbering differs, 15 and 16 there
  // becoming 13 and 14 here.
  if (taken & 1) {
    columns[13] = theirs[CTKombKBSnittRec::kColShareA];
    columns[14] = theirs[CTKombKBSnittRec::kColFactorA];
  }
  if (taken & 2) {
    columns[15] = theirs[CTKombKBSnittRec::kColShareB];
    columns[16] = theirs[CTKombKBSnittRec::kColFactorB];
  }
  StoreResultMembers(this, m_values, kValueCount, columns);
  return TRUE;
}
