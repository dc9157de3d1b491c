/*
 * Links a geometry to the document's copy of a library profile and keeps its name in step.
 * ChooseProfil may first change the section kind; SelectProfil then remembers the copy and its
 * table and stores the pointer with VNCF_REACT. ValidateEdit answers such an edit by taking the
 * profile's name and telling the views. For the way back, FindTableProfil goes from the copy to
 * the equal row of an open table, and SelectNextProfil moves on from that row through SelectProfil
 * again.
 */
#include "timber/profiles/ProLibGeomVnRec.h"

#include <string>
#include <vector>

#include "beam/statics/BeamListIds.h"
#include "framework/data/FrameworkStrings.h"
#include "framework/data/VnBackReferences.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnDataExchange.h"
#include "framework/data/VnMessages.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/undo/UserAction.h"
#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/library/ProLibUsedProfiles.h"

IMPLEMENT_SERIAL(CProLibGeomVnRec, CTGeomVnRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CProLibGeomVnRec)

CProLibGeomVnRec::CProLibGeomVnRec() : CTGeomVnRec(0) {}
CProLibGeomVnRec::CProLibGeomVnRec(int classKind) : CTGeomVnRec(classKind) {}
CProLibGeomVnRec::~CProLibGeomVnRec() = default;

void CProLibGeomVnRec::DefineColumns(CVnDataExchange& ex) {
  CTGeomVnRec::DefineColumns(ex);
  DeclarePointerColumn(ex, &m_profil, kColProfil, 0);
  DeclareIntColumn(ex, &m_nSectionNumber, kColSectionNumber, CVnColInfo::kDefaultUsed, 0, nullptr, 0, 0, 0, 0,
                   0);
}

BOOL CProLibGeomVnRec::ValidateEdit(void* value, DWORD flags, CObject* sender, int column) {
  // An edit that also carries VNCF_VALIDATE goes to the base, even for the two profile columns, so
  // a mere check neither renames the geometry nor tells the views.
  if ((flags & VNCF_REACT) && !(flags & VNCF_VALIDATE)) {
    if (column == kColProfil) {
      CVnRecord* target = static_cast<CVnRecord*>(value);
      CProLibProfil* profile = target && target->IsKindOf(RUNTIME_CLASS(CProLibProfil))
                                   ? static_cast<CProLibProfil*>(target)
                                   : nullptr;
      // A cleared pointer is accepted and leaves the name as it was. The views are told whatever
      // TakeProfilName answers, with a null profile when there is none.
      const BOOL accepted = profile ? TakeProfilName(profile, flags, sender) : TRUE;
      if (CVnDocument* document = GetDocument())
        document->UpdateAllViews(nullptr, kHintProfilChanged, profile);
      return accepted;
    }
    if (column == kColSectionNumber) return TakeProfilName(nullptr, flags, sender);
  }
  return CTGeomVnRec::ValidateEdit(value, flags, sender, column);
}

CVnRecord* CProLibGeomVnRec::ResolvePointer(int column, int storedIndex) {
  if (column == kColProfil) return ResolveRootListIndex(this, kUsedProfilList, storedIndex);
  return CTGeomVnRec::ResolvePointer(column, storedIndex);
}

std::unique_ptr<CProLibProfil> CProLibGeomVnRec::CreateProfilObject() { return nullptr; }

std::string CProLibGeomVnRec::NameFromProfil(const std::string& profileName) {
  // The spans choose their sections by name: a second section of the same
  // profile is told apart by a number, as a document's second window is
  // ("90x180:2").
  CVnRecordList* list = GetOwnerList();
  // With "90x180" and "90x180:2" both taken by others, the loop tries number 2, then 3, and stops
  // at "90x180:3". Without an owner list the plain name is returned untested.
  std::string name = profileName;
  for (int number = 2; list && list->IsNameTaken(this, kColName, name); ++number)
    name = profileName + ":" + std::to_string(number);
  return name;
}

BOOL CProLibGeomVnRec::TakeProfilName(CProLibProfil* profile, DWORD, CObject* sender) {
  // The edit goes to the name column, which ValidateEdit hands to the base, so it does not lead
  // back into this method.
  if (profile) EditString(NameFromProfil(profile->GetName()), VNCF_REACT, sender, kColName);
  return TRUE;
}

BOOL CProLibGeomVnRec::SelectProfil(CProLibProfil* tableProfil) {
  CProLibProfil* used = AddUsedProfil(GetRunRecord(), tableProfil);
  // This record is still unchanged here, so on failure the earlier choice and its remembered table
  // stand.
  if (!used) return FALSE;
  CProLibProfilTabell* table = tableProfil->GetTable();
  // Both are set before the pointer edit, because views told during that edit may already ask
  // FindTableProfil, which compares the new pointer with this entry.
  m_pChosenEntry = used;
  m_nChosenTable = table ? table->GetSessionId() : 0;
  EditPointer(used, VNCF_REACT, nullptr, kColProfil);
  return TRUE;
}

CProLibGeomVnRec* CProLibGeomVnRec::ChooseProfil(CProLibProfil* tableProfil, CObject* sender, BOOL& chosen) {
  chosen = FALSE;
  CZebDocument* document = GetZebDocument();
  CVnRecordList* list = GetOwnerList();
  // The position must be read before the kind edit: afterwards it is the only way to reach a
  // record put in this one's place.
  const int index = list ? list->IndexOf(this) : -1;
  if (!tableProfil || !document || index < 0) return nullptr;
  CUserAction action(document, CUserAction::kWriteDataName, {CUserAction::kAllViews, nullptr});
  CProLibGeomVnRec* geometry = this;
  const int kind = tableProfil->GetSectionKind();
  if (GetInt(kColKind) != kind) {
    // From here on this record may be out of the list: only the list is
    // asked.
    EditIntOrBool(kind, VNCF_USER_EDIT, sender, kColKind);
    // The cast gives null when the record now at the position is no profile geometry; the call
    // then returns null with chosen FALSE.
    geometry = dynamic_cast<CProLibGeomVnRec*>(list->GetRecordAt(index));
  }
  chosen = geometry && geometry->SelectProfil(tableProfil);
  return geometry;
}

BOOL CProLibGeomVnRec::HasProfil() { return GetProfil() != nullptr; }

CProLibProfil* CProLibGeomVnRec::GetProfil() {
  // A target of another class counts as no profile, so callers need only test for null.
  CVnRecord* target = GetPointer(kColProfil);
  return target && target->IsKindOf(RUNTIME_CLASS(CProLibProfil)) ? static_cast<CProLibProfil*>(target)
                                                                  : nullptr;
}

CProLibProfil* CProLibGeomVnRec::FindTableProfil() {
  CProLibProfil* chosen = GetProfil();
  // The geometry's own memory holds only while it still refers to the copy
  // it chose; an undone choice falls back on the copy's memory.
  return ::FindTableProfil(chosen, chosen && chosen == m_pChosenEntry ? m_nChosenTable : 0);
}

int CProLibGeomVnRec::GetProfilTableIndex() {
  CProLibProfil* table = FindTableProfil();
  return table ? table->GetTableIndex() : -1;
}

void CProLibGeomVnRec::FollowEditedProfil(CProLibProfil* profile) {
  const CVnBackReferences* references = profile ? profile->GetBackReferences() : nullptr;
  if (!references) return;
  // Taken first: the geometries' edits may touch the profile's references.
  std::vector<CProLibGeomVnRec*> geometries;
  for (const auto& reference : *references) {
    auto* geometry = dynamic_cast<CProLibGeomVnRec*>(reference->GetReferrer());
    if (geometry && reference->GetColumn() == kColProfil) geometries.push_back(geometry);
  }
  // Each geometry is tested again, since the edit of an earlier one may have taken it off its list
  // or pointed it at another profile.
  for (CProLibGeomVnRec* geometry : geometries)
    if (geometry->GetOwnerList() && geometry->GetProfil() == profile)
      geometry->TakeProfilName(nullptr, VNCF_REACT, nullptr);
}

BOOL CProLibGeomVnRec::SelectNextProfil() {
  if (!GetProfil()) return FALSE;
  CProLibProfil* table = FindTableProfil();
  if (!table) {
    if (CZebDocument* document = GetZebDocument()) {
      document->EnableMessagesOnce(TRUE);
      document->ShowMessageOnce(kProblemNoTable, TRUE, 0);
      document->EnableMessagesOnce(FALSE);
    }
    return FALSE;
  }
  CProLibProfilTabell* list = table->GetTable();
  // The step starts from the table's own row, not from the document's copy. After the last section
  // there is no next row, and the geometry keeps its section.
  CProLibProfil* next = list ? list->GetNextLargerProfil(table) : nullptr;
  if (!next || !SelectProfil(next)) return FALSE;
  if (CVnDocument* document = GetDocument())
    document->UpdateAllViews(nullptr, kHintSectionIncreased, nullptr);
  return TRUE;
}
