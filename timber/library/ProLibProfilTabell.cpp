/*
 * Keeps the profiles of one table in row order and handles lookup by name, the step to the next
 * larger section, change notices and the ASCII form. What the list does not store it asks of its
 * owners: index and path of the holder, the group index of the holder's group, permission to
 * change of the run record. SetProfilFromAscii brings a line in by updating or appending a row,
 * and WriteAscii sends the rows out in list order.
 */
#include "timber/library/ProLibProfilTabell.h"

#include "platform/base/MessageSink.h"
#include "timber/library/ProLibOpenTables.h"
#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibProfilGruppeHolder.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/library/ProLibProfilTabellHolder.h"

IMPLEMENT_SERIAL(CProLibProfilTabell, CVnRecordList, VERSIONABLE_SCHEMA | 510)

namespace {

constexpr const char* kReadFailureText = "Dette gikk til @&* @@£$!";

CProLibProfil* AsProfil(CVnRecord* record) {
  return record && record->IsKindOf(RUNTIME_CLASS(CProLibProfil)) ? static_cast<CProLibProfil*>(record)
                                                                  : nullptr;
}

}  // namespace

CProLibProfilTabell::CProLibProfilTabell() {
  // The user-interface thread makes every table.
  static DWORD s_nLastSessionId = 0;
  // Counting up before the assignment gives the first table 1, so 0 stays free to mean no chosen
  // table, as in FindTableProfil. The counter has no lock and relies on the single thread.
  m_nSessionId = ++s_nLastSessionId;
}

CProLibProfilTabell::~CProLibProfilTabell() = default;

BOOL CProLibProfilTabell::CanCopyForLink(CVnChangeView*) { return TRUE; }
BOOL CProLibProfilTabell::CanCutForLink(CVnChangeView*) { return FALSE; }
BOOL CProLibProfilTabell::CanPasteForLink(CVnChangeView*) { return IsTableModifiable(); }

DWORD CProLibProfilTabell::GetViewCalcFlags(CVnChangeView* link) {
  // Without this test an empty list would skip the loop and answer TRUE.
  if (GetRecordCount() == 0) return FALSE;
  for (POSITION position = GetHeadPosition(); position;) {
    if (!GetNext(position)->GetViewCalcFlags(link)) return FALSE;
  }
  return TRUE;
}

BOOL CProLibProfilTabell::SetupTableLink(CVnChangeView*, int) { return FALSE; }

void CProLibProfilTabell::ReadProfilFromArchive(CArchive&) { MessageBox(kReadFailureText, MB_OK); }

CProLibProfil* CProLibProfilTabell::FindProfilByName(const std::string& name, POSITION& position) {
  // The position is handed through, so a caller can call again to reach further rows of the same
  // name.
  return AsProfil(FindRecordByText(CProLibProfil::kColName, name, position));
}

CProLibProfil* CProLibProfilTabell::GetNextLargerProfil(CProLibProfil* profile) {
  if (!profile) return nullptr;
  // Equal rows are one section: the step goes past the last of them. So the
  // row reached is always later than every row of the current section, and
  // a walk through the table ends even where equal rows are not adjacent.
  int last = -1;
  int index = 0;
  for (POSITION position = GetHeadPosition(); position; ++index) {
    CProLibProfil* row = AsProfil(GetNext(position));
    if (row && (row == profile || profile->IsEqualProfil(row))) last = index;
  }
  // With rows A, B, B, C and the first B given, last becomes 1 and then 2, so row 3, C, is
  // returned. For C itself the index is one past the end, and the answer none rests on GetRecordAt
  // giving null there.
  return last < 0 ? nullptr : AsProfil(GetRecordAt(last + 1));
}

CProLibProfilTabellHolder* CProLibProfilTabell::GetHolder() const {
  CVnRecord* owner = GetOwnerRecord();
  return owner && owner->IsKindOf(RUNTIME_CLASS(CProLibProfilTabellHolder))
             ? static_cast<CProLibProfilTabellHolder*>(owner)
             : nullptr;
}

int CProLibProfilTabell::GetTableIndex() const {
  CProLibProfilTabellHolder* holder = GetHolder();
  return holder ? holder->GetTableIndex() : -1;
}

std::string CProLibProfilTabell::GetTablePath() const {
  CProLibProfilTabellHolder* holder = GetHolder();
  return holder ? holder->GetTablePath() : std::string();
}

int CProLibProfilTabell::GetGroupIndex() const {
  CProLibProfilTabellHolder* holder = GetHolder();
  CProLibProfilGruppeHolder* group = holder ? holder->GetGroup() : nullptr;
  return group ? group->GetGroupIndex() : -1;
}

void CProLibProfilTabell::OnRecordChanged(CVnRecord* record, POSITION position, int kind, DWORD flags,
                                          CObject* sender) {
  CVnRecordList::OnRecordChanged(record, position, kind, flags, sender);
  NotifyProfilesChanged(this);
}

void CProLibProfilTabell::OnRecordsRemoved(int first, int count, DWORD flags, CObject* sender) {
  CVnRecordList::OnRecordsRemoved(first, count, flags, sender);
  NotifyProfilesChanged(this);
}

BOOL CProLibProfilTabell::IsTableModifiable() const {
  CProLibProfilKjoringRec* root =
      CProLibProfilKjoringRec::FromObject(const_cast<CProLibProfilTabell*>(this)->GetRunRecord());
  return root ? root->IsModifiable() : FALSE;
}

BOOL CProLibProfilTabell::SetProfilFromAscii(const std::string& name, const std::string& secondName,
                                             const std::string& valueText, int number) {
  // A null position starts the search at the head, so with repeated names the first row is the one
  // updated.
  POSITION position = nullptr;
  CProLibProfil* profile = FindProfilByName(name, position);
  BOOL appended = FALSE;
  if (!profile) {
    POSITION added = AddTail(nullptr, 0, nullptr);
    profile = AsProfil(GetAt(added));
    if (!profile) {
      // The factory made a record of another class; it is already in the list and has to come out
      // before the failure is reported.
      if (added) RemoveRecord(added, 0, nullptr);
      return FALSE;
    }
    appended = TRUE;
  }
  const BOOL taken = profile->SetFromAscii(name, secondName, valueText, number);
  // Only a row appended by this call is taken back; a row that was there before stays in the table
  // when its new values are refused.
  if (!taken && appended) RemoveRecordAt(IndexOf(profile), 0, nullptr);
  return taken;
}

BOOL CProLibProfilTabell::WriteAscii(CArchive& ar) {
  BOOL ok = TRUE;
  for (POSITION p = GetHeadPosition(); p;) {
    // The write stands left of the && so that a failed row does not stop the later ones: answers
    // TRUE, FALSE, TRUE still write three rows and give FALSE.
    if (CProLibProfil* profile = AsProfil(GetNext(p))) ok = profile->WriteAsciiLine(ar) && ok;
  }
  return ok;
}
