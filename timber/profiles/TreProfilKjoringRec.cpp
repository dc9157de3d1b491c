/*
 * Runs a timber table document: it supplies the timber list and group classes, creates tables by
 * index, accepts pasted timber data and controls whether the table may be edited. CreateTable
 * builds a path from the table kind's prefix, lets FindOrCreateGroup file it, and then finds the
 * list again by the filed path. The table kind is shared state: it selects the prefix, decides
 * whether SetEditingAllowed must ask, and selects the warning after loading.
 */
#include "timber/profiles/TreProfilKjoringRec.h"

#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnDocument.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/VnChangeView.h"
#include "platform/base/MessageSink.h"
#include "platform/base/StringTable.h"
#include "timber/TimberStrings.h"
#include "timber/library/ProLibPath.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/library/ProLibProfilTabellHolder.h"
#include "timber/profiles/TimberClipboard.h"
#include "timber/profiles/TreProfilGruppeHolder.h"
#include "timber/profiles/TreProfilTabell.h"
#include "timber/profiles/TreProfilTransfer.h"
#include "timber/profiles/_Rekt_Tre_Tabell.h"

IMPLEMENT_SERIAL(CTreProfilKjoringRec, CProLibProfilKjoringRec, VERSIONABLE_SCHEMA | 520)

namespace {

constexpr UINT kUserComponent = 21655;      // + 5: "/EGENK%i", + 6: "/EGENL%i"
constexpr UINT kFirstRetiredGroup = 21690;  // "/TIM/RH", "/TIM/I"
constexpr UINT kAllowEditingQuestion = 22410;

std::string WithNumber(const std::string& component, const std::string& number) {
  return FormatPlaces(component, {number});
}

}  // namespace

CTreProfilKjoringRec::CTreProfilKjoringRec() = default;
CTreProfilKjoringRec::~CTreProfilKjoringRec() = default;

std::unique_ptr<CVnRecord> CTreProfilKjoringRec::CreateListRecord(CVnRecordList* list, int type, int column) {
  if (list && list == m_pGroups) return std::make_unique<CTreProfilGruppeHolder>();
  return CProLibProfilKjoringRec::CreateListRecord(list, type, column);
}

CVnChangeView* CTreProfilKjoringRec::GetChangeView(int index, BOOL existingOnly) {
  // The lookup without creation comes first so that the flag and the clipboard formats are added
  // only once, when link 0 is made.
  CVnChangeView* link = CProLibProfilKjoringRec::GetChangeView(index, TRUE);
  if (link || existingOnly) return link;
  link = CProLibProfilKjoringRec::GetChangeView(index, FALSE);
  if (index != 0 || !link) return link;
  if (FindTableList(-1)) link->SetViewFlags(CVnChangeView::kNoEditTarget, TRUE);
  for (int f = 0; f < kTimberClipFormatCount; ++f) {
    // A format whose id is 0 is left out.
    if (UINT id = GetTimberClipFormat(static_cast<TimberClipFormat>(f))) link->AddClipboardFormat(id);
  }
  return link;
}

// The initial format is only a placeholder for the call, which fills in format and bytes; when it
// answers FALSE nothing is pasted.
void CTreProfilKjoringRec::PasteData(COleDataObject* data) {
  TimberClipFormat format = kClipSawnTable;
  std::vector<BYTE> bytes;
  if (GetTimberClipBytes(data, format, bytes)) CTreProfilTransfer::Paste(this, format, bytes);
}

std::unique_ptr<CVnRecordList> CTreProfilKjoringRec::CreateList(int dataId) {
  switch (dataId) {
    case 710:
    case 720:
      return std::make_unique<CTreProfilTabell>();
    case 721:
      return std::make_unique<C_Rekt_Tre_Tabell>();
    default:
      return CProLibProfilKjoringRec::CreateList(dataId);
  }
}

// Returns null for a table index outside the known paths, for a user table in a group other than 0
// or 1, and when no group can be found or made. Fixed tables and numbered user tables are returned
// under the path they were filed with; only an unnumbered user table goes on to be renamed.
CProLibProfilTabell* CTreProfilKjoringRec::CreateTable(int groupIndex, int tableIndex, BOOL numbered) {
  if (tableIndex < 0 || tableIndex >= TimberStrings::kTablePathCount) return nullptr;
  // A kind that is neither standard nor user is treated as edited, so the path gets a prefix in
  // each case.
  const int kind =
      m_nTableKind == kTableKindStandard || m_nTableKind == kTableKindUser ? m_nTableKind : kTableKindEdited;
  const std::string prefix = GetPathPrefix(kind);
  const BOOL userTable = tableIndex == kUserSawnTable || tableIndex == kUserGlulamTable;
  if (userTable && (groupIndex < 0 || groupIndex > 1)) return nullptr;  // a group without a path
  const std::string groupPath = LoadString(TimberStrings::kFirstGroupPath + static_cast<UINT>(groupIndex));
  // For the user tables 5 and 6 this loads ids 21660 and 21661.
  const std::string component = LoadString(kUserComponent + static_cast<UINT>(tableIndex));
  std::string path;
  if (!userTable)
    path = prefix + LoadString(TimberStrings::kFirstTablePath + static_cast<UINT>(tableIndex));
  else
    path = prefix + groupPath + (numbered ? WithNumber(component, "0") : component);

  BOOL created = FALSE;
  std::string filed;
  CProLibProfilGruppeHolder* group = FindOrCreateGroup(path, created, &filed);
  if (!group) return nullptr;
  CProLibProfilTabell* list = group->FindTableListByPath(filed);
  if (!list || !userTable || numbered) return list;

  // A new user table each time: numbered by its position in the group, or,
  // when a table of the group has that path already, the next free number.
  CVnRecordList* tables = group->GetTables();
  // The new table is already in the list, hence the subtraction: as the third table of its group
  // it tries number 2 first. If the path with 2 is taken it tries 3, and so on; the list is
  // finite, so a free number is reached.
  int number = tables ? tables->GetRecordCount() : 0;
  if (number > 0) --number;
  std::string renamed;
  for (;; ++number) {
    renamed = prefix + groupPath + WithNumber(component, std::to_string(number));
    POSITION position = nullptr;
    if (!tables || !tables->FindRecordByText(CProLibProfilTabellHolder::kColPath, renamed, position)) break;
  }
  // The path is changed through the holder because that is where the search above looks, in
  // kColPath.
  if (CProLibProfilTabellHolder* holder = list->GetHolder())
    holder->EditString(renamed, VNCF_USER_EDIT, nullptr, CProLibProfilTabellHolder::kColPath);
  return list;
}

// The two retired paths have consecutive string ids, and the prefix is stripped first so that it
// plays no part in the match.
BOOL CTreProfilKjoringRec::IsRetiredGroupPath(const std::string& path) {
  std::string rest;
  std::string prefix;
  int kind = -1;
  StripPathPrefix(path, rest, prefix, kind, -1);
  return rest == LoadString(kFirstRetiredGroup) || rest == LoadString(kFirstRetiredGroup + 1);
}

// Cancel returns before anything changes, the flag included. Switching off leaves the kind as
// edited, so switching on again does not ask a second time.
void CTreProfilKjoringRec::SetEditingAllowed(BOOL allowed) {
  if (allowed && m_nTableKind != kTableKindEdited) {
    if (MessageBox(kAllowEditingQuestion, MB_OKCANCEL | MB_ICONWARNING) != IDOK) return;
    SetInt(kTableKindEdited, kColTableKind);
  }
  m_bEditingAllowed = allowed ? TRUE : FALSE;
}

void CTreProfilKjoringRec::OnDocumentLoaded(const std::string& path) {
  // The base handles the load before the kind is read for the warnings.
  CProLibProfilKjoringRec::OnDocumentLoaded(path);
  constexpr UINT kEditedStandard = 22404;
  constexpr UINT kOlderTable = 22407;
  constexpr UINT kNewerTable = 22408;
  const int kind = GetTableKind();
  if (kind == 2) {
    MessageBox(kEditedStandard, MB_OK | MB_ICONWARNING);
  } else if (kind == 0) {
    CVnDocument* document = GetDocument();
    // Without a document the current version is assumed, so no version warning appears.
    const int version = document ? document->GetFormatVersion() : CVnDocument::kCurrentFormatVersion;
    if (version < CVnDocument::kCurrentFormatVersion)
      MessageBox(kOlderTable, MB_OK | MB_ICONWARNING);
    else if (version > CVnDocument::kCurrentFormatVersion)
      MessageBox(kNewerTable, MB_OK | MB_ICONWARNING);
  }
}
