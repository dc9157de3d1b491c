/*
 * Ties grid columns to the data sources behind them and routes change notices out to the
 * destinations. Register enters a column with its sources and sets a flag on it; SetSource reads
 * that flag to bring the columns to a new source. Notices come in through the Notify methods and
 * leave through the column destinations or the window destination. A registry shared by the
 * descriptions, filled in the constructor and emptied in the destructor, serves the static
 * broadcasts, which walk a copy and test each entry before using it.
 */
#include "framework/data/binding/VnSpreadInfo.h"

#include <algorithm>
#include <unordered_set>

#include "framework/data/VnDataDestination.h"
#include "framework/data/VnDocument.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/VnRecordRange.h"
#include "framework/data/VnRecordRow.h"
#include "framework/data/VnSelectRange.h"
#include "framework/data/binding/VnMessageData.h"
#include "platform/base/MessageTarget.h"

IMPLEMENT_DYNCREATE(CVnSpreadInfo, CObject)

namespace {

// The descriptions that exist, in the order they were made; the same as a
// set, so that a walk over them can tell at once whether one is still
// there; and those that react to list changes.
struct SpreadInfoRegistry {
  std::vector<CVnSpreadInfo*> all;
  std::unordered_set<const CVnSpreadInfo*> alive;
  std::vector<CVnSpreadInfo*> listWatchers;
};

// Built on first use, so a description with static storage finds it ready. It is then complete
// before that description's constructor ends, and so is destroyed after it.
SpreadInfoRegistry& Registry() {
  static SpreadInfoRegistry registry;
  return registry;
}

std::vector<CVnSpreadInfo*>& AllSpreadInfos() { return Registry().all; }

// The windows a description binds to instead of a control inside them.
constexpr DWORD kBindingParents = CMessageTarget::kView | CMessageTarget::kDialog |
                                  CMessageTarget::kControlBar | CMessageTarget::kTreeView |
                                  CMessageTarget::kFrame;

}  // namespace

// The reference is to the live list: a caller that may create or destroy descriptions while
// walking it must copy it first, as the broadcasts below do.
const std::vector<CVnSpreadInfo*>& CVnSpreadInfo::GetAllSpreadInfos() { return AllSpreadInfos(); }

// Looks up the address without dereferencing it, so the question may be asked about a description
// that has already been destroyed.
BOOL CVnSpreadInfo::IsAlive(const CVnSpreadInfo* info) { return Registry().alive.count(info) != 0; }

CVnSpreadInfo::CVnSpreadInfo() {
  SpreadInfoRegistry& registry = Registry();
  registry.all.push_back(this);
  registry.alive.insert(this);
}

// A repeated call adds nothing; a second entry would make OnListChanged run twice for one change.
void CVnSpreadInfo::WatchListChanges() {
  std::vector<CVnSpreadInfo*>& watchers = Registry().listWatchers;
  if (std::find(watchers.begin(), watchers.end(), this) == watchers.end()) watchers.push_back(this);
}

// Leaves the registry first, so that a broadcast under way skips this description. The window and
// its destination go next, and nothing set off by the later steps reaches the window through them.
// The columns go last, because the loop still reads their sources.
CVnSpreadInfo::~CVnSpreadInfo() {
  SpreadInfoRegistry& registry = Registry();
  registry.alive.erase(this);
  std::erase(registry.all, this);
  std::erase(registry.listWatchers, this);
  m_pWindow = nullptr;
  m_pWindowDestination.reset();
  // Each source is collected once: three registered columns on the same other source give one
  // entry and one removal call.
  std::vector<CVnDataSource*> sources;
  if (m_pSource) sources.push_back(m_pSource);
  // Only the sources the columns registered with know the description and
  // tell it when they go; the others are not touched.
  for (const auto& [gridColumn, column] : m_columns) {
    CVnDataSource* other = column->m_pOtherSource;
    if (other && column->m_bRegistered && column->IsSubColumn() &&
        std::find(sources.begin(), sources.end(), other) == sources.end())
      sources.push_back(other);
  }
  for (CVnDataSource* source : sources) source->RemoveDestinationEverywhere(this);
  m_columns.RemoveAll();
}

// --- Operations the layouts override ------------------------------------------------------

void CVnSpreadInfo::Init(CVnDataSource* owner) { m_pOwner = owner; }

CVnDataSource* CVnSpreadInfo::GetOwner() const { return m_pOwner; }

CVnDocument* CVnSpreadInfo::GetDocument() const {
  if (m_pOwner) return m_pOwner->GetDocument();
  return m_pSource ? m_pSource->GetDocument() : nullptr;
}

void CVnSpreadInfo::ReplaceSource(CVnDataSource* source, int) { SetSource(source); }

LRESULT CVnSpreadInfo::Disconnect(CVnDataSource* source) {
  if (!m_pWindow) return 0;
  CVnDisconnectSourceData data(this, source);
  return m_pWindow->SendMessage(VNM_DISCONNECTSOURCE, 0, reinterpret_cast<LPARAM>(&data));
}

CVnRecord* CVnSpreadInfo::GetRowObject(int, CVnRecord*) { return nullptr; }

std::unique_ptr<CVnRecord> CVnSpreadInfo::CreateRecord(int) { return nullptr; }

BOOL CVnSpreadInfo::CanInsertRow(int row) { return m_pSource ? m_pSource->CanAddRecord(row) : FALSE; }

BOOL CVnSpreadInfo::CanDeleteRow(int row) { return m_pSource ? m_pSource->CanDeleteIndex(row) : FALSE; }

int CVnSpreadInfo::RowOfRecord(CVnRecord* record, int gridColumn) {
  if (!record) return -1;
  const int row = record->GetIndex();
  // An index alone proves nothing, since a record of another list can have the same one. A record
  // with index 4 is answered as row 4 only if the column really shows that record there.
  return GetRowSource(gridColumn, row) == record ? row : -1;
}

void CVnSpreadInfo::RowHook(int, int, int) {}

void CVnSpreadInfo::OnListChanged(CVnRecordList*, BOOL) {}

BOOL CVnSpreadInfo::IsCellLocked(int, int) { return FALSE; }

// With 5 records, row 3 inserts before the fourth record, while rows 5 and 9 both append. TRUE
// means that there was a source to ask.
BOOL CVnSpreadInfo::InsertRecord(int, int row, DWORD flags, CObject* sender) {
  if (!m_pSource) return FALSE;
  if (row < m_pSource->GetRecordCount())
    m_pSource->InsertRecord(row, TRUE, flags, sender);
  else
    m_pSource->AddRecord(TRUE, flags, sender);
  return TRUE;
}

void CVnSpreadInfo::Redraw(int argument) {
  if (m_pWindowDestination) m_pWindowDestination->OnReload(argument);
}

CVnRecord* CVnSpreadInfo::GetRecordAt(int, int gridColumn, int row, int& recordColumn) {
  return GetRecord(gridColumn, row, recordColumn);
}

// --- Source, window and columns ---------------------------------------------------------

void CVnSpreadInfo::SetSource(CVnDataSource* source) {
  if (source == m_pSource) return;
  // An existing source moves the registrations, also when the new one is null. Without an old
  // source there is nothing to move, so only the description is entered and the loop below adds
  // the columns.
  if (m_pSource)
    m_pSource->MoveDestinations(this, source);
  else if (source)
    source->AddSpreadInfo(this);
  m_pSource = source;
  // Columns registered while there was no main source (or with another one)
  // are registered with the new one; nothing is registered twice.
  for (auto& [gridColumn, column] : m_columns) {
    // With a null main source the flag still stays set, so the next source picks the column up
    // again.
    if (column->m_bRegistered) Register(column.get(), gridColumn);
  }
}

void CVnSpreadInfo::SetWindow(CMessageTarget* window) {
  CMessageTarget* parent = window ? window->GetParentTarget() : nullptr;
  // Only the direct parent is tested: a grid placed in a dialog binds the dialog, but one inside a
  // parent of none of these kinds is bound itself.
  m_pWindow = parent && (parent->GetTargetKinds() & kBindingParents) ? parent : window;
}

void CVnSpreadInfo::SetWindowDestination(std::unique_ptr<CVnDataDestination> destination) {
  m_pWindowDestination = std::move(destination);
}

CVnSpreadInfoColData* CVnSpreadInfo::SetColumn(int gridColumn, int columnId, int subColumn,
                                               CVnDataSource* other) {
  if (CVnSpreadInfoColData* column = FindColumn(gridColumn)) {
    const BOOL registered = column->m_bRegistered;
    // Must run before the fields change, because Unregister finds the old registrations by them.
    // Changing the id of a plain column from 5 to 7 removes the one under 5, then adds one under
    // 7. The destinations are kept.
    if (registered) Unregister(column);
    column->m_nColumnId = columnId;
    column->m_nSubColumn = subColumn;
    column->m_pOtherSource = other;
    if (registered) Register(column, gridColumn);
    return column;
  }
  return m_columns
      .SetAt(static_cast<short>(gridColumn),
             std::make_unique<CVnSpreadInfoColData>(columnId, subColumn, other))
      .get();
}

CVnSpreadInfoColData* CVnSpreadInfo::SetForeignColumn(int gridColumn, int recordColumn,
                                                      CVnDataSource* source) {
  // The column id -1 keeps Register from entering a sub column with the main source as well.
  return SetColumn(gridColumn, -1, recordColumn, source);
}

CVnSpreadInfoColData* CVnSpreadInfo::FindColumn(int gridColumn) const {
  const auto* found = m_columns.Find(static_cast<short>(gridColumn));
  return found ? found->get() : nullptr;
}

void CVnSpreadInfo::Register(CVnSpreadInfoColData* column, int gridColumn) {
  auto add = [this, gridColumn](CVnDataSource* source, int recordColumn) {
    if (source) source->AddDestinationOnce(recordColumn, this, gridColumn);
  };
  if (!column->IsSubColumn()) {
    add(m_pSource, column->m_nColumnId);
  } else {
    add(column->m_pOtherSource, column->m_nSubColumn);
    // The row record's column with this id can decide which second record is shown, so its changes
    // matter too. With sub column 2, column id 4 and a separate other source, the description is
    // entered there under 2 and in the main source under 4.
    if (column->m_pOtherSource != m_pSource && column->m_nColumnId >= 0) add(m_pSource, column->m_nColumnId);
  }
  // Set even when no source was there to register with; SetSource relies on it to make up for that
  // later.
  column->m_bRegistered = TRUE;
}

void CVnSpreadInfo::Unregister(CVnSpreadInfoColData* column) {
  // A source drops every registration of the description for a record
  // column, whatever grid column made it; the other columns register again.
  if (!column->IsSubColumn()) {
    if (m_pSource) m_pSource->RemoveDestination(column->m_nColumnId, this);
  } else {
    if (column->m_pOtherSource) column->m_pOtherSource->RemoveDestination(column->m_nSubColumn, this);
    if (m_pSource && column->m_pOtherSource != m_pSource && column->m_nColumnId >= 0)
      m_pSource->RemoveDestination(column->m_nColumnId, this);
  }
  column->m_bRegistered = FALSE;
  // If grid columns 1 and 6 both show record column 5, removing column 1 also drops the
  // registration of column 6, which is restored here. Columns that lost nothing are not entered
  // twice, as Register adds a destination only once.
  for (auto& [gridColumn, other] : m_columns) {
    if (other.get() != column && other->m_bRegistered) Register(other.get(), gridColumn);
  }
  // The main source keeps the description bound even without registrations.
  if (m_pSource) m_pSource->AddSpreadInfo(this);
}

BOOL CVnSpreadInfo::SetColumnDestination(int gridColumn, std::unique_ptr<CVnDataDestination> destination) {
  CVnSpreadInfoColData* column = FindColumn(gridColumn);
  if (!column) return FALSE;
  // A null destination is accepted and merely registers the column.
  if (destination) column->m_destinations.push_back(std::move(destination));
  Register(column, gridColumn);
  return TRUE;
}

// Matches by address and destroys the match, so the caller's pointer must not be used afterwards.
void CVnSpreadInfo::RemoveColumnDestination(int gridColumn, const CVnDataDestination* destination) {
  if (CVnSpreadInfoColData* column = FindColumn(gridColumn))
    std::erase_if(column->m_destinations,
                  [destination](const auto& owned) { return owned.get() == destination; });
}

void CVnSpreadInfo::RegisterColumnOnce(int gridColumn) {
  if (CVnSpreadInfoColData* column = FindColumn(gridColumn)) Register(column, gridColumn);
}

void CVnSpreadInfo::RemoveColumn(int gridColumn) {
  CVnSpreadInfoColData* column = FindColumn(gridColumn);
  if (!column) return;
  // Comes before the key is removed, because Unregister reads the column's ids and the description
  // is destroyed with its map entry.
  if (column->m_bRegistered) Unregister(column);
  m_columns.RemoveKey(static_cast<short>(gridColumn));
}

// --- Notifications ------------------------------------------------------------------------

void CVnSpreadInfo::SelectRange(int first, int count, BOOL adding, BOOL firstOfBatch, BOOL lastOfBatch) {
  if (m_pSource) m_pSource->NotifySelection(first, count, adding, firstOfBatch, lastOfBatch, this);
}

// The names change on the way out: an insertion arrives at the destination as OnRecordChanged, a
// removal as OnRowsChanged and a selection as OnSelectRange.
void CVnSpreadInfo::NotifyInserted(CVnRecordRow& row) {
  if (m_pWindowDestination) m_pWindowDestination->OnRecordChanged(row);
}

void CVnSpreadInfo::NotifyRemoved(CVnRecordRange& range) {
  if (m_pWindowDestination) m_pWindowDestination->OnRowsChanged(range);
}

void CVnSpreadInfo::NotifyChanged(CVnSelectRange& range) {
  if (m_pWindowDestination) m_pWindowDestination->OnSelectRange(range);
}

void CVnSpreadInfo::NotifyListSorted() {
  if (m_pWindowDestination) m_pWindowDestination->OnReload(0);
}

void CVnSpreadInfo::OnSourceDeleted(CVnDataSource* source) {
  // A null source would otherwise equal an unset main source, and the window would be sent a
  // disconnect message for nothing.
  if (!source) return;
  if (source == m_pSource)
    SetSource(nullptr);
  else
    source->RemoveDestinationEverywhere(this);
  for (auto& [gridColumn, column] : m_columns) {
    if (column->m_pOtherSource == source) column->m_pOtherSource = nullptr;
  }
  // Sent last, so the window finds the main source and the columns' other sources already cleared
  // of this pointer.
  Disconnect(source);
}

void CVnSpreadInfo::NotifyColumnChange(CVnDataCell& cell, CVnDataDestination* senderDestination,
                                       int gridColumn) {
  CObject* senderTarget = senderDestination ? senderDestination->GetTarget() : nullptr;
  // Comparing addresses is not enough, because a grid sends its edits with a temporary destination
  // that is in no column. An equal target marks the sender as well; a null target matches nothing,
  // so destinations without one are not mistaken for each other.
  auto isSender = [senderDestination, senderTarget](CVnDataDestination* destination) {
    return senderDestination &&
           (destination == senderDestination || (senderTarget && destination->GetTarget() == senderTarget));
  };
  if (GetColumnCount() == 0) {
    if (m_pWindowDestination && !isSender(m_pWindowDestination.get()))
      m_pWindowDestination->OnCellChanged(cell);
    return;
  }
  CVnSpreadInfoColData* column = FindColumn(gridColumn);
  if (!column) return;
  // A destination's window may unbind others while it is told: each one is
  // looked up again before it is called.
  std::vector<CVnDataDestination*> destinations;
  // Of destinations A, B and C, if telling A removes B, then B is skipped and C is still told. One
  // added meanwhile is not in this copy and is not told of this change.
  for (const auto& destination : column->m_destinations) destinations.push_back(destination.get());
  for (CVnDataDestination* destination : destinations) {
    column = FindColumn(gridColumn);
    if (!column || std::none_of(column->m_destinations.begin(), column->m_destinations.end(),
                                [destination](const auto& owned) { return owned.get() == destination; }))
      continue;
    if (!isSender(destination)) destination->OnCellChanged(cell);
  }
}

void CVnSpreadInfo::NotifyListChangedInAll(CVnDocument* document, CVnRecordList* list, BOOL inserted) {
  if (Registry().listWatchers.empty()) return;
  // Copied because an OnListChanged override may create or destroy descriptions, which would
  // change the list during the walk.
  const std::vector<CVnSpreadInfo*> infos = Registry().listWatchers;
  for (CVnSpreadInfo* info : infos) {
    if (!IsAlive(info)) continue;
    // The list is not compared with the main source: an override hears of changes to other lists
    // of its document too and must check which one it was given.
    if (info->m_pSource && info->GetColumnCount() > 0 && info->GetDocument() == document)
      info->OnListChanged(list, inserted);
  }
}

void CVnSpreadInfo::ReplaceMainSourceInAll(CVnDocument* document, CVnRecord* oldRecord, CVnRecord* newRecord,
                                           int argument) {
  if (!oldRecord) return;
  const std::vector<CVnSpreadInfo*> infos = AllSpreadInfos();
  for (CVnSpreadInfo* info : infos) {
    if (!IsAlive(info)) continue;
    if (!info->m_pSource || info->m_pSource != oldRecord || info->GetColumnCount() == 0 ||
        info->GetDocument() != document)
      continue;
    // Records of one class have the same columns, so the column ids stay valid and moving the
    // registrations is enough. A null new record takes the other path, where the window or
    // ReplaceSource must deal with it.
    if (newRecord && oldRecord->GetRuntimeClass() == newRecord->GetRuntimeClass()) {
      info->SetSource(newRecord);
      continue;
    }
    LRESULT handled = 0;
    if (info->m_pWindow) {
      CVnReplaceMainSourceData data(info, newRecord, argument);
      handled = info->m_pWindow->SendMessage(VNM_REPLACESOURCE, 0, reinterpret_cast<LPARAM>(&data));
    }
    // Tested again because the window may have destroyed the description while handling the
    // message.
    if (!handled && IsAlive(info)) info->ReplaceSource(newRecord, argument);
  }
}
