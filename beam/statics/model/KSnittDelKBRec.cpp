/*
 * Keeps the display mode of a span's section points and turns it into a shown flag per point. A
 * user's change of the mode is copied to the spans after this one, while Apply walks one span's
 * sections and sets their flags by what IsShown works out from mode, index and count.
 */
#include "beam/statics/model/KSnittDelKBRec.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/TekKjoringRec.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/VnTverrElem.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnDataExchange.h"

IMPLEMENT_SERIAL(CKSnittDelKBRec, CKSnittDelRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CKSnittDelKBRec)

CKSnittDelKBRec::CKSnittDelKBRec() = default;
CKSnittDelKBRec::~CKSnittDelKBRec() = default;

void CKSnittDelKBRec::DefineColumns(CVnDataExchange& ex) {
  CKSnittDelRec::DefineColumns(ex);
  DeclareIntColumn(ex, &m_nMode, kColMode, 0, 0, nullptr, 0, 0, 0, 0, 0);
}

DWORD CKSnittDelKBRec::GetKeptCalcFlags(int) { return 0xFFFF; }

BOOL CKSnittDelKBRec::ValidateEdit(void* value, DWORD flags, CObject*, int column) {
  // Only the reaction to a mode change is passed on; a replayed change does not start new edits of
  // the following spans.
  if (column != kColMode || !(flags & VNCF_REACT) || (flags & VNCF_REPLAY)) return TRUE;
  const int mode = *static_cast<int*>(value);
  auto* span = dynamic_cast<CStavVnElem*>(GetParentRecord());
  CTekKjoringRec* root = span ? GetBeamRunRecord(this) : nullptr;
  if (!root) return TRUE;
  for (CStavVnElem* next = root->GetNextBar(span); next; next = root->GetNextBar(next)) {
    if (CVnRecord* division = next->GetSectionDivision()) {
      if (division->GetInt(kColMode) != mode) division->EditIntOrBool(mode, 0, nullptr, kColMode);
    }
  }
  return TRUE;
}

BOOL CKSnittDelKBRec::IsShown(int mode, int index, int count) {
  switch (mode) {
    case 1:
      return index % 2 == 0;
    case 2:
      // Hides odd points from 4 to count - 5, so the first four and the last four stay. With 13
      // points, 5 and 7 are hidden; below 10 points none is.
      return !(index % 2 == 1 && index >= 4 && index <= count - 5);
    default:
      return TRUE;
  }
}

BOOL CKSnittDelKBRec::IsShownAt(int index, int count, BOOL) { return IsShown(m_nMode, index, count); }

void CKSnittDelKBRec::Apply(CStavVnElem* span) {
  CVnRecordList* sections = span ? span->GetSectionList() : nullptr;
  if (!sections) return;
  const int count = sections->GetRecordCount();
  int index = 0;
  POSITION position = sections->GetHeadPosition();
  while (position) {
    CVnRecord* section = sections->GetNext(position);
    const BOOL shown = IsShown(m_nMode, index++, count);
    // Both sides are compared as truth values, and only a differing flag is written.
    if ((section->GetInt(CVnTverrElem::kColShown) != 0) != (shown != 0))
      section->SetBool(shown, CVnTverrElem::kColShown);
  }
}
