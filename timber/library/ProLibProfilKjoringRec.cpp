/*
 * Holds a document's groups and passes searches down from group to table holder to profile list.
 * The document has one table kind at a time, and FindOrCreateGroup brings prefixes into line with
 * it, either by raising the document or by rewriting the incoming path. Lookup by path and ASCII
 * import both go through that method and must go on with the path it resolves, not the one they
 * were given. Lists come from CreateList, which groups reach through CreateProLibList.
 */
#include "timber/library/ProLibProfilKjoringRec.h"

#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnDataExchange.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/ZebListNode.h"
#include "timber/library/ProLibAsciiLine.h"
#include "timber/library/ProLibPath.h"
#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibProfilGruppeHolder.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/library/ProLibProfilTabellHolder.h"

IMPLEMENT_SERIAL(CProLibProfilKjoringRec, CTekKjoringRec, VERSIONABLE_SCHEMA | 520)
IMPLEMENT_VN_RECORDINFO(CProLibProfilKjoringRec)

namespace {

std::unique_ptr<CVnRecordList> BaseList(int dataId) {
  switch (dataId) {
    case CProLibProfilKjoringRec::kGroupList:
    case CProLibProfilKjoringRec::kTableList:
      return std::make_unique<CVnRecordList>();
    case CProLibProfilKjoringRec::kProfilList:
      return std::make_unique<CProLibProfilTabell>();
    // An unknown id gives null, which the InitNew methods take as having no list.
    default:
      return nullptr;
  }
}

CProLibProfilGruppeHolder* AsGroup(CVnRecord* record) {
  return record && record->IsKindOf(RUNTIME_CLASS(CProLibProfilGruppeHolder))
             ? static_cast<CProLibProfilGruppeHolder*>(record)
             : nullptr;
}

// A computed change of a path column.
void RewritePath(CVnRecord* record, int column, int newKind, int oldKind) {
  std::string path = record->GetString(column);
  // With old kind -1 the first prefix found is the one replaced. A path without a prefix is left
  // alone and no edit is made.
  if (ReplacePathPrefix(path, newKind, oldKind)) record->EditString(path, VNCF_USER_EDIT, nullptr, column);
}

}  // namespace

std::unique_ptr<CVnRecordList> CreateProLibList(CVnRecord* record, int dataId) {
  // The run record is asked first, so that an override of CreateList also decides the lists of the
  // groups below it. A null record, or a run record of another class, gets the base lists.
  CProLibProfilKjoringRec* root =
      CProLibProfilKjoringRec::FromObject(record ? record->GetRunRecord() : nullptr);
  return root ? root->CreateList(dataId) : BaseList(dataId);
}

CProLibProfilKjoringRec::CProLibProfilKjoringRec() = default;
CProLibProfilKjoringRec::~CProLibProfilKjoringRec() = default;

CProLibProfilKjoringRec* CProLibProfilKjoringRec::FromObject(CObject* object) {
  return object && object->IsKindOf(RUNTIME_CLASS(CProLibProfilKjoringRec))
             ? static_cast<CProLibProfilKjoringRec*>(object)
             : nullptr;
}

// --- Overrides ---------------------------------------------------------------------------------

void CProLibProfilKjoringRec::DefineColumns(CVnDataExchange& ex) {
  CProLibProfilKjoringRecBase::DefineColumns(ex);
  DeclareIntColumn(ex, &m_nTableKind, kColTableKind, CVnColInfo::kTypeColumn, 0, nullptr, 0, 0, 0, 0, 0);
}

void CProLibProfilKjoringRec::InitNew() {
  CProLibProfilKjoringRecBase::InitNew();
  std::unique_ptr<CVnRecordList> list = CreateList(kGroupList);
  if (!list) return;
  list->SetOwned(TRUE);
  m_pGroups = list.release();  // owned through the child lists
  AddChildList(m_pGroups);
}

void CProLibProfilKjoringRec::OnAttached(BOOL loadingOrUndoing) {
  CProLibProfilKjoringRecBase::OnAttached(loadingOrUndoing);
  // Loading and undoing bring their own table kind, which a reset here would wipe out.
  if (!loadingOrUndoing) m_nTableKind = kTableKindUnknown;
}

CVnRecordList* CProLibProfilKjoringRec::GetChildList(int dataId) {
  return dataId == kGroupList ? m_pGroups : CProLibProfilKjoringRecBase::GetChildList(dataId);
}

int CProLibProfilKjoringRec::GetChildListId(CVnRecordList* list) {
  // A null list must not match a group list that was never created.
  return list && list == m_pGroups ? kGroupList : CProLibProfilKjoringRecBase::GetChildListId(list);
}

std::unique_ptr<CVnRecord> CProLibProfilKjoringRec::CreateListRecord(CVnRecordList* list, int, int) {
  if (list && list == m_pGroups) return std::make_unique<CProLibProfilGruppeHolder>();
  return nullptr;
}

BOOL CProLibProfilKjoringRec::CanPasteForLink(CVnChangeView*) { return IsEditingAllowed(); }

DWORD CProLibProfilKjoringRec::GetViewCalcFlags(CVnChangeView* link) {
  // A document without groups answers FALSE; the loop alone would give TRUE.
  if (!m_pGroups || m_pGroups->GetRecordCount() == 0) return FALSE;
  for (POSITION position = m_pGroups->GetHeadPosition(); position;) {
    if (!m_pGroups->GetNext(position)->GetViewCalcFlags(link)) return FALSE;
  }
  return TRUE;
}

std::unique_ptr<CVnRecordList> CProLibProfilKjoringRec::CreateList(int dataId) { return BaseList(dataId); }

void CProLibProfilKjoringRec::OnNewDocument() {
  CProLibProfilKjoringRecBase::OnNewDocument();
  // Kind 1 makes a new document modifiable at once, without the editing permission that
  // IsEditingAllowed asks for.
  SetInt(kTableKindUser, kColTableKind);
}

CProLibProfilTabell* CProLibProfilKjoringRec::CreateTable(int, int, BOOL) { return nullptr; }

BOOL CProLibProfilKjoringRec::WriteAscii(CArchive& ar) {
  BOOL ok = TRUE;
  if (!m_pGroups) return ok;
  for (POSITION p = m_pGroups->GetHeadPosition(); p;) {
    // The group writes before the && looks at ok, so a failed group does not keep the later ones
    // out of the file.
    if (auto* group = dynamic_cast<CProLibProfilGruppeHolder*>(m_pGroups->GetNext(p)))
      ok = group->WriteAscii(ar) && ok;
  }
  return ok;
}

BOOL CProLibProfilKjoringRec::ParseAsciiLine(const std::string& line) {
  CProLibAsciiLine fields;
  fields.Split(line);
  BOOL created = FALSE;
  std::string path;
  // This call also creates a missing group and table, so a line may name a table the document does
  // not have yet. In a document of kind 1 a line for "//STD/NOR/TIM/R/KSAW" is resolved to
  // "//OPS/NOR/TIM/R/KSAW", and the table must be searched under that path.
  CProLibProfilGruppeHolder* group = FindOrCreateGroup(fields.m_path, created, &path);
  if (!group) return FALSE;
  CProLibProfilTabell* table = nullptr;
  if (CVnRecordList* tables = group->GetTables()) {
    // The path must match exactly. FindTableListByPath is more lenient, since it gives the first
    // table for an empty path.
    for (POSITION p = tables->GetHeadPosition(); p && !table;) {
      auto* holder = dynamic_cast<CProLibProfilTabellHolder*>(tables->GetNext(p));
      if (holder && holder->GetTablePath() == path) table = holder->GetProfilList();
    }
  }
  // Reached, for example, when the table path is retired: the group is there, but no table was
  // made in it.
  if (!table) return FALSE;
  return table->SetProfilFromAscii(fields.m_name, fields.m_secondName, fields.m_valueText,
                                   fields.GetNumber());
}
BOOL CProLibProfilKjoringRec::IsRetiredGroupPath(const std::string&) { return FALSE; }
void CProLibProfilKjoringRec::SetEditingAllowed(BOOL) {}

// --- Permissions ----------------------------------------------------------------------------------

BOOL CProLibProfilKjoringRec::IsEditingAllowed() const {
  return m_nTableKind == kTableKindEdited && m_bEditingAllowed;
}

BOOL CProLibProfilKjoringRec::IsUserTable() const { return m_nTableKind == kTableKindUser; }

// Kinds 1 and 2 are modifiable whatever the editing flag says; kinds 0 and -1 depend on
// IsEditingAllowed.
BOOL CProLibProfilKjoringRec::IsModifiable() const { return m_nTableKind > 0 ? TRUE : IsEditingAllowed(); }

// --- Lookup ------------------------------------------------------------------------------------------

CProLibProfil* CProLibProfilKjoringRec::FindProfil(CProLibProfil* profile) {
  // A null profile stops here, so the groups are not searched with it.
  if (!m_pGroups || !profile) return nullptr;
  for (POSITION position = m_pGroups->GetHeadPosition(); position;) {
    CProLibProfilGruppeHolder* group = AsGroup(m_pGroups->GetNext(position));
    if (CProLibProfil* found = group ? group->FindProfil(profile) : nullptr) return found;
  }
  return nullptr;
}

CProLibProfilGruppeHolder* CProLibProfilKjoringRec::FindGroup(int groupIndex) {
  if (!m_pGroups) return nullptr;
  POSITION position = nullptr;
  CProLibProfilGruppeHolder* group =
      AsGroup(m_pGroups->FindRecordByInt(CProLibProfilGruppeHolder::kColIndex, groupIndex, position));
  // As with the tables, only index -1 falls back to the first entry; any other unknown index gives
  // null.
  if (!group && groupIndex == -1) group = AsGroup(m_pGroups->GetRecordAt(0));
  return group;
}

CProLibProfilTabell* CProLibProfilKjoringRec::FindTableList(int tableIndex) {
  if (!m_pGroups) return nullptr;
  for (POSITION position = m_pGroups->GetHeadPosition(); position;) {
    CProLibProfilGruppeHolder* group = AsGroup(m_pGroups->GetNext(position));
    // With index -1 each group offers its own first table, so the first group that yields a list
    // answers.
    if (CProLibProfilTabell* list = group ? group->FindTableList(tableIndex) : nullptr) return list;
  }
  return nullptr;
}

CProLibProfilTabell* CProLibProfilKjoringRec::GetFirstTableList(int groupIndex) {
  CProLibProfilGruppeHolder* group = FindGroup(groupIndex);
  // Passing -1 uses the group's fallback to its first table, unless a holder really has the index
  // -1.
  return group ? group->FindTableList(-1) : nullptr;
}

CProLibProfil* CProLibProfilKjoringRec::GetFirstProfil(int groupIndex) {
  CProLibProfilGruppeHolder* group = FindGroup(groupIndex);
  return group ? group->GetFirstProfil() : nullptr;
}

CProLibProfilTabell* CProLibProfilKjoringRec::FindTableListByPath(const std::string& path) {
  BOOL created = FALSE;
  std::string filed;
  // Not a pure lookup: it can add a group and a table and can raise the document's kind. The
  // search then uses the resolved path, because the tables are filed under the document's prefix.
  CProLibProfilGruppeHolder* group = FindOrCreateGroup(path, created, &filed);
  return group ? group->FindTableListByPath(filed) : nullptr;
}

// --- Creation ---------------------------------------------------------------------------------------

CProLibProfilGruppeHolder* CProLibProfilKjoringRec::FindOrCreateGroup(const std::string& path, BOOL& created,
                                                                      std::string* resolvedPath) {
  created = FALSE;
  std::string filed = path;
  // The old kind is kept here because the rewriting below needs it to find the prefixes to
  // replace.
  const int kind = m_nTableKind;
  const int pathKind = GetPathKind(filed);
  // Kinds are compared as numbers, so user (1) outranks standard (0) and edited (2) outranks both.
  // A path "//OPS/NOR/TIM/R/KSAW" entering a document of kind 0 turns its "//STD/NOR" paths into
  // "//OPS/NOR" and then sets the kind to 1.
  if (pathKind > kind) {
    // A higher prefix raises the whole document to its kind.
    if (m_pGroups) {
      for (POSITION g = m_pGroups->GetHeadPosition(); g;) {
        CProLibProfilGruppeHolder* group = AsGroup(m_pGroups->GetNext(g));
        if (!group) continue;
        RewritePath(group, CProLibProfilGruppeHolder::kColPath, pathKind, kind);
        // Group and table paths each carry the prefix, so both have to change; otherwise the group
        // would be found under the new path but its tables would not.
        if (CVnRecordList* tables = group->GetTables()) {
          for (POSITION t = tables->GetHeadPosition(); t;)
            RewritePath(tables->GetNext(t), CProLibProfilTabellHolder::kColPath, pathKind, kind);
        }
      }
    }
    EditIntOrBool(pathKind, VNCF_USER_EDIT, nullptr, kColTableKind);
  } else if (pathKind < kind) {
    // The document's kind wins over a lower one: in a document of kind 2, "//STD/NOR/TIM/R/KSAW"
    // becomes "//EDI/NOR/TIM/R/KSAW". A path without a prefix has kind -1 and stays unchanged, as
    // there is nothing to replace.
    ReplacePathPrefix(filed, kind, pathKind);
  }
  // Handed out before the checks below, so the caller has the resolved path even when no group is
  // returned.
  if (resolvedPath) *resolvedPath = filed;

  const std::string groupPath = GetGroupPath(filed);
  // A raise of the document's kind made above stays in force when this returns null.
  if (IsRetiredGroupPath(groupPath) || !m_pGroups) return nullptr;
  POSITION position = nullptr;
  CProLibProfilGruppeHolder* group =
      AsGroup(m_pGroups->FindRecordByText(CProLibProfilGruppeHolder::kColPath, groupPath, position));
  // Remembered now because group is filled in below, and only a new group needs its root link set
  // up.
  const BOOL isNew = group == nullptr;
  if (isNew) {
    std::unique_ptr<CVnRecord> record = m_pGroups->CreateRecord(-1, -1);
    if (!AsGroup(record.get())) return nullptr;
    group = AsGroup(m_pGroups->GetAt(m_pGroups->AddTail(std::move(record), 0, nullptr)));
    if (!group) return nullptr;
    // Must come before the table is created: FindOrCreateTable passes the group's index on as the
    // record type, and the path column is what the next search for this group compares.
    group->SetFromPath(groupPath);
  }
  // Here created tells about the table, not the group. A retired table path leaves it FALSE, and
  // the group is returned all the same.
  group->FindOrCreateTable(filed, created);
  // Done last, so that the group already has its first table when its link is set up.
  if (isNew) group->SetupRootLink(0);
  return group;
}

std::unique_ptr<CZebTreeNode> CProLibProfilKjoringRec::CreateTreeNode(CVnChangeView*) {
  return std::make_unique<CZebListNode>();
}
