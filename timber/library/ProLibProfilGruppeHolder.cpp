/*
 * Keeps a group's tables as an owned child list of holders and finds, creates and writes them.
 * InitNew gets the list from the document's factory, and CreateListRecord supplies the holders put
 * into it. Lookups search the holders by index or path, or walk them in list order, and then pass
 * on to the profile list behind the holder. A new table needs its columns filled from the path
 * before its view link is set up.
 */
#include "timber/library/ProLibProfilGruppeHolder.h"

#include "framework/data/VnDataExchange.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/VnChangeView.h"
#include "platform/base/StringTable.h"
#include "timber/library/ProLibAsciiLine.h"
#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/library/ProLibProfilTabellHolder.h"
#include "timber/library/ProfilGruppeNode.h"

IMPLEMENT_SERIAL(CProLibProfilGruppeHolder, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CProLibProfilGruppeHolder)

namespace {

// Undo item kind of a replayed int change.
constexpr int kUndoIntChange = 4;

// Null or a record of another class gives null, so the result of a search or of GetAt can be
// passed in directly.
CProLibProfilTabellHolder* AsHolder(CVnRecord* record) {
  return record && record->IsKindOf(RUNTIME_CLASS(CProLibProfilTabellHolder))
             ? static_cast<CProLibProfilTabellHolder*>(record)
             : nullptr;
}

}  // namespace

CProLibProfilGruppeHolder::CProLibProfilGruppeHolder() = default;
CProLibProfilGruppeHolder::~CProLibProfilGruppeHolder() = default;

void CProLibProfilGruppeHolder::DefineColumns(CVnDataExchange& ex) {
  CVnRecord::DefineColumns(ex);
  DeclareIntColumn(ex, &m_nIndex, kColIndex, CVnColInfo::kDefaultUsed, 0, nullptr, -1, 0, 0, 0, 0);
  DeclareStringColumn(ex, &m_strPath, kColPath, 0, 0, "");
  DeclareStringColumn(ex, &m_strDescription, kColDescription, 0, 0, "");
}

void CProLibProfilGruppeHolder::InitNew() {
  CVnRecord::InitNew();
  std::unique_ptr<CVnRecordList> list = CreateProLibList(this, kTableList);
  // Without a list the group stays usable but empty, which is why the methods below test m_pTables
  // first.
  if (!list) return;
  list->SetOwned(TRUE);
  m_pTables = list.release();  // owned through the child lists
  AddChildList(m_pTables);
}

CVnRecordList* CProLibProfilGruppeHolder::GetChildList(int dataId) {
  return dataId == kTableList ? m_pTables : CVnRecord::GetChildList(dataId);
}

int CProLibProfilGruppeHolder::GetChildListId(CVnRecordList* list) {
  // The test for null matters: without it a null list would equal a missing m_pTables and be
  // answered with the id of the table list.
  return list && list == m_pTables ? kTableList : CVnRecord::GetChildListId(list);
}

std::unique_ptr<CVnRecord> CProLibProfilGruppeHolder::CreateListRecord(CVnRecordList* list, int type,
                                                                       int column) {
  if (list && list == m_pTables) return std::make_unique<CProLibProfilTabellHolder>();
  return CVnRecord::CreateListRecord(list, type, column);
}

DWORD CProLibProfilGruppeHolder::GetViewCalcFlags(CVnChangeView* link) {
  // An empty group must answer here, since the loop below would otherwise run through and give
  // TRUE. The result is a plain yes or no, not a set of flags.
  if (!m_pTables || m_pTables->GetRecordCount() == 0) return FALSE;
  for (POSITION position = m_pTables->GetHeadPosition(); position;) {
    if (!m_pTables->GetNext(position)->GetViewCalcFlags(link)) return FALSE;
  }
  return TRUE;
}

void CProLibProfilGruppeHolder::OnUndo(CVnUndoItem* item, int kind) {
  CVnRecord::OnUndo(item, kind);
  // Runs after the base has handled the item. The index is the one int column declared here, so an
  // undone int change is taken as a change of the index.
  if (kind == kUndoIntChange) SetupRootLink(0);
}

BOOL CProLibProfilGruppeHolder::SetFromPath(const std::string&) { return FALSE; }
BOOL CProLibProfilGruppeHolder::IsRetiredTablePath(const std::string&) { return FALSE; }
BOOL CProLibProfilGruppeHolder::SetupLink(int, CVnChangeView*) { return FALSE; }

CProLibProfilTabellHolder* CProLibProfilGruppeHolder::FindOrCreateTable(const std::string& path,
                                                                        BOOL& created) {
  // Cleared first, so that an early return and a table that was already there both report FALSE.
  created = FALSE;
  if (IsRetiredTablePath(path) || !m_pTables) return nullptr;
  POSITION position = nullptr;
  if (CProLibProfilTabellHolder* holder = AsHolder(m_pTables->FindRecordByText(kColPath, path, position)))
    return holder;
  // The group's index goes along as the record type, so it must be set before tables are created;
  // the factory here ignores it, an override may choose the holder class by it.
  std::unique_ptr<CVnRecord> record = m_pTables->CreateRecord(m_nIndex, -1);
  // Checked before the list gets the record: one of another class is destroyed with the unique_ptr
  // and never shows up among the tables.
  if (!AsHolder(record.get())) return nullptr;
  // The move leaves record empty, so the holder is fetched back from the list by the position
  // AddTail returns.
  CProLibProfilTabellHolder* holder =
      AsHolder(m_pTables->GetAt(m_pTables->AddTail(std::move(record), 0, nullptr)));
  if (!holder) return nullptr;
  // Later searches compare the path column, so without this step the next call with the same path
  // would add a second holder.
  holder->SetFromPath(path);
  // A link that the views already hold is set up now; one made later is set
  // up when it is made (the holder's GetChangeView).
  CProLibProfilTabell* list = holder->GetProfilList();
  if (CVnChangeView* link = holder->GetChangeView(0, TRUE); link && list)
    list->SetupTableLink(link, m_nIndex);
  created = TRUE;
  return holder;
}

CProLibProfilTabell* CProLibProfilGruppeHolder::FindTableList(int tableIndex) {
  if (!m_pTables) return nullptr;
  POSITION position = nullptr;
  CProLibProfilTabellHolder* holder = AsHolder(m_pTables->FindRecordByInt(kColIndex, tableIndex, position));
  // The fallback is for -1 alone: an unmatched index 5 gives null, while an unmatched -1 gives the
  // first table.
  if (!holder && tableIndex == -1) holder = AsHolder(m_pTables->GetRecordAt(0));
  return holder ? holder->GetProfilList() : nullptr;
}

CProLibProfilTabell* CProLibProfilGruppeHolder::FindTableListByPath(const std::string& path) {
  if (!m_pTables) return nullptr;
  POSITION position = nullptr;
  CProLibProfilTabellHolder* holder = AsHolder(m_pTables->FindRecordByText(kColPath, path, position));
  // Only an empty path falls back to the first table; an unknown path gives null, so a caller is
  // not handed a wrong table.
  if (!holder && path.empty()) holder = AsHolder(m_pTables->GetRecordAt(0));
  return holder ? holder->GetProfilList() : nullptr;
}

CProLibProfil* CProLibProfilGruppeHolder::FindProfil(CProLibProfil* profile) {
  if (!m_pTables) return nullptr;
  for (POSITION position = m_pTables->GetHeadPosition(); position;) {
    CProLibProfilTabellHolder* holder = AsHolder(m_pTables->GetNext(position));
    // Tables are asked in list order, so when two of them hold the same section the earlier
    // table's profile is returned.
    if (CProLibProfil* found = holder ? holder->FindProfil(profile) : nullptr) return found;
  }
  return nullptr;
}

CProLibProfil* CProLibProfilGruppeHolder::GetFirstProfil() {
  if (!m_pTables) return nullptr;
  for (POSITION position = m_pTables->GetHeadPosition(); position;) {
    CProLibProfilTabellHolder* holder = AsHolder(m_pTables->GetNext(position));
    CProLibProfilTabell* list = holder ? holder->GetProfilList() : nullptr;
    // Tables without profiles are passed over, so the answer may come from a later table than the
    // first.
    if (list && list->GetRecordCount() > 0) {
      CVnRecord* first = list->GetRecordAt(0);
      if (first && first->IsKindOf(RUNTIME_CLASS(CProLibProfil))) return static_cast<CProLibProfil*>(first);
    }
  }
  return nullptr;
}

void CProLibProfilGruppeHolder::SetupRootLink(int index) {
  // Only a link the views hold: the source does not own its links, and one
  // made later is set up when it is made (the group's GetChangeView).
  if (CVnChangeView* link = GetChangeView(index, TRUE)) SetupLink(index, link);
}

BOOL CProLibProfilGruppeHolder::WriteAscii(CArchive& ar) {
  WriteAsciiBlock(ar, m_strDescription);
  BOOL ok = TRUE;
  if (!m_pTables) return ok;
  for (POSITION p = m_pTables->GetHeadPosition(); p;) {
    // The table's WriteAscii stands to the left of the &&, so the remaining tables are still
    // written after one has failed. With answers TRUE, FALSE, TRUE all three are written and the
    // result is FALSE.
    if (auto* holder = dynamic_cast<CProLibProfilTabellHolder*>(m_pTables->GetNext(p)))
      ok = holder->WriteAscii(ar) && ok;
  }
  return ok;
}

void WriteAsciiBlock(CArchive& ar, const std::string& description) {
  // The same bar goes out before and after the description line, so a change of this resource
  // alters both edges of the block.
  const std::string bar = LoadString(21505);
  CProLibAsciiLine::WriteText(ar, bar);
  CProLibAsciiLine::WriteText(ar, CProLibAsciiLine::Printf(LoadString(21506), {description}));
  CProLibAsciiLine::WriteText(ar, bar);
}

std::unique_ptr<CZebTreeNode> CProLibProfilGruppeHolder::CreateTreeNode(CVnChangeView*) {
  return std::make_unique<CProfilGruppeNode>();
}
