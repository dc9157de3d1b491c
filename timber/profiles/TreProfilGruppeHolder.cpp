/*
 * Ties a timber group to its path, picks the holder class for its tables and prepares its view
 * link. SetFromPath turns a path into the group index that GetGroupIndex and the link image rely
 * on. Paths are compared with their prefix stripped, so a group is recognised whichever table kind
 * the prefix stands for.
 */
#include "timber/profiles/TreProfilGruppeHolder.h"

#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/VnChangeView.h"
#include "platform/base/StringTable.h"
#include "timber/TimberStrings.h"
#include "timber/library/ProLibPath.h"
#include "timber/profiles/TreProfilTabellHolder.h"
#include "timber/profiles/_Rekt_Tre_TabellHolder.h"

IMPLEMENT_SERIAL(CTreProfilGruppeHolder, CProLibProfilGruppeHolder, VERSIONABLE_SCHEMA | 510)

namespace {

constexpr UINT kUserGroupPath = 21651;         // "/TIM/X"
constexpr UINT kRectGroupDescription = 21640;  // "Rektangulært virke"
constexpr UINT kUserGroupDescription = 21641;  // "Egendefinerte tverrsnitt"
constexpr UINT kFirstRetiredTable = 21680;     // "/TIM/RH/LR708-00" ... "/TIM/R/FANER"
constexpr UINT kLastRetiredTable = 21686;

// Only the remainder is wanted here; the prefix and kind that StripPathPrefix also delivers are
// dropped.
std::string WithoutPrefix(const std::string& path) {
  std::string rest;
  std::string prefix;
  int kind = -1;
  StripPathPrefix(path, rest, prefix, kind, -1);
  return rest;
}

}  // namespace

CTreProfilGruppeHolder::CTreProfilGruppeHolder() = default;
CTreProfilGruppeHolder::~CTreProfilGruppeHolder() = default;

std::unique_ptr<CVnRecord> CTreProfilGruppeHolder::CreateListRecord(CVnRecordList* list, int type,
                                                                    int column) {
  // Only the group's own table list gets timber holders; requests for other lists go to the base.
  if (list && list == m_pTables) {
    if (type == 0) return std::make_unique<C_Rekt_Tre_TabellHolder>();
    return std::make_unique<CTreProfilTabellHolder>();
  }
  return CProLibProfilGruppeHolder::CreateListRecord(list, type, column);
}

CVnChangeView* CTreProfilGruppeHolder::GetChangeView(int index, BOOL existingOnly) {
  // Asking for an existing link first shows whether the call below creates one, so SetupLink runs
  // once at creation and not on each request.
  CVnChangeView* link = CProLibProfilGruppeHolder::GetChangeView(index, TRUE);
  if (link || existingOnly) return link;
  link = CProLibProfilGruppeHolder::GetChangeView(index, FALSE);
  if (index == 0) SetupLink(0, link);
  return link;
}

// An unknown path is still stored, with index -1 and the unknown-table description, and only the
// return value reports it. The comparison is exact, so a table path below a group path does not
// match.
BOOL CTreProfilGruppeHolder::SetFromPath(const std::string& path) {
  const std::string rest = WithoutPrefix(path);
  int index = -1;
  UINT description = TimberStrings::kUnknownTable;
  if (rest == LoadString(TimberStrings::kRectGroupPath)) {
    index = 0;
    description = kRectGroupDescription;
  } else if (rest == LoadString(kUserGroupPath)) {
    index = 1;
    description = kUserGroupDescription;
  }
  SetInt(index, kColIndex);
  SetString(path, kColPath);
  EditString(LoadString(description), VNCF_USER_EDIT, nullptr, kColDescription);
  return index >= 0;
}

BOOL CTreProfilGruppeHolder::IsRetiredTablePath(const std::string& path) {
  const std::string rest = WithoutPrefix(path);
  // The range includes both ends, seven string ids in all, so these texts must stay consecutive in
  // the string table.
  for (UINT id = kFirstRetiredTable; id <= kLastRetiredTable; ++id) {
    if (rest == LoadString(id)) return TRUE;
  }
  return FALSE;
}

// Answers TRUE even when there is nothing to set up, so the result does not tell whether the link
// was changed.
BOOL CTreProfilGruppeHolder::SetupLink(int index, CVnChangeView* link) {
  if (index != 0 || !link) return TRUE;
  if (m_pTables && m_pTables->GetRecordCount() > 0) link->SetViewFlags(CVnChangeView::kNoEditTarget, TRUE);
  const int group = GetGroupIndex();
  // Group 0 gets image 5 and group 1 gets image 14.
  link->SetImage(group == -1 ? 41 : 9 * group + 5);
  return TRUE;
}
