/*
 * Carries a changed value from a data source to the displays registered for it, and keeps the
 * registrations, bound grid descriptions and view links this needs. NotifyChange builds one cell,
 * tells the sending display, then the registrations of the column, then those for all columns, and
 * ends in OnChangeNotified. Registrations and bound descriptions are allocated on first use and
 * released when empty, so a null pointer means none. View links sit in an array whose position is
 * the view index, so closing one empties its slot and never shifts the others. The remaining
 * virtual methods give neutral answers for derived sources to override.
 */
#include "framework/data/VnDataSource.h"

#include <algorithm>

#include "framework/data/SerializeModeScope.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnDataCell.h"
#include "framework/data/VnDataDestination.h"
#include "framework/data/VnDocument.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/binding/VnSpreadInfoCell.h"
#include "framework/data/binding/ZebTreeNode.h"
#include "framework/data/undo/VnUndoList.h"
#include "platform/base/Archive.h"
#include "platform/gui/OleDataSource.h"

// VERSIONABLE_SCHEMA lets objects stored under another schema number be read; Serialize keeps the
// number that was found.
IMPLEMENT_SERIAL(CVnDataSource, CObject, VERSIONABLE_SCHEMA | 510)

namespace {

// The number the next source will get. After three sources (0, 1, 2) NextBirth gives 3, so a
// source whose GetBirth is at least a remembered NextBirth was made after that moment.
unsigned long long g_nBirths = 0;

}  // namespace

CVnDataSource::CVnDataSource() : m_nBirth(g_nBirths++) {}

unsigned long long CVnDataSource::NextBirth() { return g_nBirths; }

CVnDataSource::~CVnDataSource() {
  // View links outlive the source when something else owns them: they only
  // forget it.
  for (CVnChangeView* link : m_changeViews) {
    // A slot can hold a link that already had another source when it was put here (see
    // SetChangeView); that link must keep its source.
    if (link && link->GetSource() == this) link->SetSource(nullptr);
  }
}

void CVnDataSource::Serialize(CArchive& ar) {
  if (ar.IsLoading()) m_nLoadedSchema = static_cast<int>(ar.GetObjectSchema());
}

BOOL CVnDataSource::IsRecord() const { return FALSE; }
BOOL CVnDataSource::IsList() const { return FALSE; }
CVnRecord* CVnDataSource::GetRecordAt(int) { return nullptr; }
int CVnDataSource::GetRecordCount() const { return 0; }
int CVnDataSource::GetMaxRecordCount() const { return 1; }
BOOL CVnDataSource::CanAddRecord(int) { return FALSE; }
BOOL CVnDataSource::CanDeleteIndex(int) { return FALSE; }
BOOL CVnDataSource::CanEditIndex(int) { return TRUE; }
BOOL CVnDataSource::CanEditRecord(CVnRecord*) { return TRUE; }
// Follows CanDeleteIndex, so a class that overrides only that one changes both answers.
BOOL CVnDataSource::CanRemoveIndex(int index) { return CanDeleteIndex(index); }
POSITION CVnDataSource::GetNodePosition(int) { return nullptr; }
CVnRecord* CVnDataSource::GetNextRecord(POSITION&) { return nullptr; }
POSITION CVnDataSource::InsertRecord(int, BOOL, DWORD, CObject*) { return nullptr; }
POSITION CVnDataSource::AddRecord(BOOL, DWORD, CObject*) { return nullptr; }
void CVnDataSource::DeleteRecordAt(int, DWORD, CObject*) {}
void CVnDataSource::DeleteRecordsAt(int, int, DWORD, CObject*) {}
void CVnDataSource::NotifySelection(int, int, BOOL, BOOL, BOOL, CVnSpreadInfo*) {}

// With no registrations at all, only OnChangeNotified runs. The row may be passed as -1; the cell
// then looks it up when a display first asks for it.
LRESULT CVnDataSource::NotifyChange(CVnRecord* record, DWORD flags, CObject* sender, int column, int row,
                                    BOOL stopAfterSender) {
  if (m_pDestinations) {
    CVnDataCell cell(record, column, row);
    CVnDataDestination* senderDestination = nullptr;
    // The flag alone is not enough: the sender is an arbitrary CObject, and the class test is what
    // makes the cast below valid.
    if ((flags & VNCF_FROM_DISPLAY) && sender && sender->IsKindOf(RUNTIME_CLASS(CVnDataDestination))) {
      senderDestination = static_cast<CVnDataDestination*>(sender);
      senderDestination->OnCellChanged(cell);
    }
    if (stopAfterSender) return 0;
    NotifyEntries(column, cell, senderDestination);
    // Compared as WORD because the lookup also narrows the id: column -1 becomes 0xFFFF, whose
    // registrations the call above has already told, and they must not be told twice.
    if (static_cast<WORD>(column) != kAllColumns) NotifyEntries(kAllColumns, cell, senderDestination);
    if (RefreshesTreeOnChange()) SetTreeItemOnViews(1);
  }
  return OnChangeNotified(record, flags, sender, column, row);
}

void CVnDataSource::NotifyEntries(int column, CVnDataCell& cell, CVnDataDestination* senderDestination) {
  // A display told of the change may register or unregister itself: look the
  // list up again for every entry.
  for (size_t i = 0;; ++i) {
    // Gives null once the last registration of the column is gone, which ends the loop. One
    // appended during the loop is still reached, since the size is read again each time.
    DestinationList* entries = FindDestinations(column);
    if (!entries || i >= entries->size()) break;
    (*entries)[i]->OnChanged(cell, senderDestination);
  }
}

LRESULT CVnDataSource::OnChangeNotified(CVnRecord*, DWORD, CObject*, int, int) { return 0; }
BOOL CVnDataSource::RefreshesTreeOnChange() { return FALSE; }
BOOL CVnDataSource::IncludeTableRow(int, CVnSpreadInfo*) { return TRUE; }

void CVnDataSource::PrepareDelete() {
  // Makes a repeated call harmless. OnAttached clears the flag, so a source that is attached again
  // can be prepared again.
  if (m_dwState & kStatePrepared) return;
  PrepareDeleteChildren();
  OnDelete(CurrentSerializeMode == kSerializeClose || CurrentSerializeMode == kSerializeUndo);
  m_dwState |= kStatePrepared;
}

void CVnDataSource::PrepareDeleteChildren() {}

void CVnDataSource::OnAttached(BOOL) {
  // Drops all state flags, not only the prepared one. During a replacement they are all kept,
  // including kStateReplacing itself, which has to be cleared explicitly.
  if (!(m_dwState & kStateReplacing)) m_dwState = 0;
}

void CVnDataSource::OnDelete(BOOL) {}

CVnChangeView* CVnDataSource::GetChangeView(int index, BOOL existingOnly) {
  if (index < 0) return nullptr;
  const size_t slot = static_cast<size_t>(index);
  if (slot < m_changeViews.size() && m_changeViews[slot]) return m_changeViews[slot];
  if (existingOnly) return nullptr;
  // Index 3 on an empty array makes four slots, the first three null; whoever walks the array must
  // expect empty slots.
  if (slot >= m_changeViews.size()) m_changeViews.resize(slot + 1, nullptr);
  // Kept here until CloseChangeView; a chain that owns its links takes it
  // over when it is put into one (see CVnChangeView).
  auto* link = new CVnChangeView;
  link->SetSource(this);
  m_changeViews[slot] = link;
  return link;
}

BOOL CVnDataSource::GetLoadFlags(DWORD& flags) {
  // Set before the document is asked, so that without a document the caller gets TRUE with no
  // flags rather than an unset value.
  flags = 0;
  return m_pDocument ? m_pDocument->GetArchiveFlags(flags) : TRUE;
}

short CVnDataSource::MapOldColumnId(int) { return 0; }
BOOL CVnDataSource::IsColumnInFile(int) { return TRUE; }
void CVnDataSource::ReadColumnHook(int, CArchive&) {}
BOOL CVnDataSource::IsListInFile(CVnRecordList*) { return TRUE; }
void CVnDataSource::OnListLoaded(CVnRecordList*) {}

CVnRecord* CVnDataSource::GetRunRecord() {
  CZebDocument* document = GetZebDocument();
  return document ? document->GetRunRecord() : nullptr;
}

CVnDocument* CVnDataSource::GetDocument() const { return m_pDocument; }

// Copying, pasting and IsEditableData all lead back to IsInputData by default, so overriding that
// one changes the three together; cutting depends on IsInputRecord instead.
BOOL CVnDataSource::CanCopyForLink(CVnChangeView*) { return IsInputData(); }
BOOL CVnDataSource::IsInputData() { return FALSE; }
BOOL CVnDataSource::CanCutForLink(CVnChangeView*) { return IsInputRecord(); }
BOOL CVnDataSource::IsInputRecord() { return FALSE; }

std::unique_ptr<CZebTreeNode> CVnDataSource::CreateTreeNode(CVnChangeView*) {
  return std::make_unique<CZebTreeNode>();
}

BOOL CVnDataSource::CanPasteForLink(CVnChangeView* link) { return CanCopyForLink(link); }
BOOL CVnDataSource::IsEditableData() { return IsInputData(); }
CObject* CVnDataSource::GetEditTarget(CVnChangeView*) { return this; }
void CVnDataSource::RemoveChild(CVnDataSource*) {}
CVnClipDataPtr CVnDataSource::CreateCopyData() { return nullptr; }
void CVnDataSource::PasteData(COleDataObject*) {}
CVnDataSource* CVnDataSource::GetParent() const { return nullptr; }
DWORD CVnDataSource::GetViewCalcFlags(CVnChangeView*) { return GetCalcFlags(); }

DWORD CVnDataSource::GetCalcFlags() {
  CZebDocument* document = GetZebDocument();
  return document ? document->GetCalcFlags() : 0;
}

LRESULT CVnDataSource::ReservedQuery(int) { return 0; }
void CVnDataSource::OnUndo(CVnUndoItem*, int) {}

CZebDocument* CVnDataSource::GetZebDocument() const {
  CVnDocument* document = GetDocument();
  // Goes through the virtual GetDocument rather than m_pDocument, so a class that finds its
  // document another way is served too.
  return document && document->IsKindOf(RUNTIME_CLASS(CZebDocument)) ? static_cast<CZebDocument*>(document)
                                                                     : nullptr;
}

int CVnDataSource::GetFileVersion() const {
  CVnDocument* document = GetDocument();
  // A source without a document counts as being in the current format, so no conversion for older
  // files applies to it.
  return document ? document->GetFormatVersion() : CVnDocument::kCurrentFormatVersion;
}

// Has to run from the destructors of derived classes: it reaches the document through the virtual
// GetDocument, and in ~CVnDataSource only this class's version would be called. The count spares
// sources that no undo item refers to the search of the history.
void CVnDataSource::ForgetUndoReferences() {
  if (m_nUndoReferences <= 0) return;
  CZebDocument* document = GetZebDocument();
  if (CVnUndoList* undo = document ? document->GetUndoList() : nullptr) undo->ForgetSource(this);
}

// --- Grid descriptions and column destinations ---------------------------------

void CVnDataSource::AddSpreadInfo(CVnSpreadInfo* info) {
  if (!m_pSpreadInfos) m_pSpreadInfos = std::make_unique<std::vector<CVnSpreadInfo*>>();
  // Bound once however many columns it shows, so that DetachSpreadInfos tells it once.
  if (std::find(m_pSpreadInfos->begin(), m_pSpreadInfos->end(), info) == m_pSpreadInfos->end())
    m_pSpreadInfos->push_back(info);
}

void CVnDataSource::RemoveSpreadInfo(CVnSpreadInfo* info) {
  if (!m_pSpreadInfos) return;
  std::erase(*m_pSpreadInfos, info);
  // HasSpreadInfos tests only the pointer, so an empty list must not stay behind.
  if (m_pSpreadInfos->empty()) m_pSpreadInfos.reset();
}

BOOL CVnDataSource::HasDestination(CVnSpreadInfo* info) const {
  if (!m_pDestinations) return FALSE;
  for (const auto& [column, entries] : *m_pDestinations) {
    for (const auto& entry : entries) {
      if (entry->m_pSpreadInfo == info) return TRUE;
    }
  }
  return FALSE;
}

CVnDataSource::DestinationList* CVnDataSource::FindDestinations(int column) const {
  // The id is narrowed to WORD here and in GetDestinations alike, so both reach the same list for
  // a negative id.
  return m_pDestinations ? m_pDestinations->Find(static_cast<WORD>(column)) : nullptr;
}

CVnDataSource::DestinationList& CVnDataSource::GetDestinations(int column) {
  if (!m_pDestinations) m_pDestinations = std::make_unique<DestinationMap>();
  return (*m_pDestinations)[static_cast<WORD>(column)];
}

void CVnDataSource::AddDestination(int column, CVnSpreadInfo* info, int key) {
  GetDestinations(column).push_back(std::make_unique<CVnSpreadInfoCell>(info, key));
  AddSpreadInfo(info);
}

// A duplicate is the same description with the same key. One grid may register for a column with
// keys 1 and 2; a second registration with key 1 is ignored.
void CVnDataSource::AddDestinationOnce(int column, CVnSpreadInfo* info, int key) {
  if (DestinationList* entries = FindDestinations(column)) {
    for (const auto& entry : *entries) {
      if (entry->m_pSpreadInfo == info && entry->m_nKey == key) return;
    }
  }
  AddDestination(column, info, key);
}

void CVnDataSource::RemoveDestination(int column, CVnSpreadInfo* info) {
  if (DestinationList* entries = FindDestinations(column)) {
    // Removes the description's registrations for this column whatever their keys.
    std::erase_if(*entries, [info](const auto& entry) { return entry->m_pSpreadInfo == info; });
    if (entries->empty()) m_pDestinations->RemoveKey(static_cast<WORD>(column));
    if (m_pDestinations->IsEmpty()) m_pDestinations.reset();
  }
  // The description stays bound while another column still has a registration of it.
  if (!HasDestination(info)) RemoveSpreadInfo(info);
}

// Leaves the descriptions bound; only the column registrations go.
void CVnDataSource::RemoveAllDestinations() { m_pDestinations.reset(); }

// The other source must not be this one: adding to a list while it is walked here would invalidate
// the iterator. A null other simply removes the registrations.
void CVnDataSource::MoveDestinations(CVnSpreadInfo* info, CVnDataSource* other) {
  if (m_pDestinations) {
    // Emptied columns are noted and removed after the walk, because removing a key would disturb
    // the map being iterated.
    std::vector<WORD> emptied;
    for (auto& [column, entries] : *m_pDestinations) {
      for (auto it = entries.begin(); it != entries.end();) {
        if ((*it)->m_pSpreadInfo == info) {
          // The key is read before the erase below, which destroys the registration.
          if (other) other->AddDestination(column, info, (*it)->m_nKey);
          it = entries.erase(it);
        } else {
          ++it;
        }
      }
      if (entries.empty()) emptied.push_back(column);
    }
    for (WORD column : emptied) m_pDestinations->RemoveKey(column);
    if (m_pDestinations->IsEmpty()) m_pDestinations.reset();
  }
  RemoveSpreadInfo(info);
  // Binds the description even if it had no registrations to move.
  if (other) other->AddSpreadInfo(info);
}

void CVnDataSource::DetachSpreadInfos() {
  if (!m_pSpreadInfos) return;
  // Each description unbinds itself, which edits the bound list.
  std::vector<CVnSpreadInfo*> bound = *m_pSpreadInfos;
  for (CVnSpreadInfo* info : bound) info->OnSourceDeleted(this);
}

// --- View links -----------------------------------------------------------------

void CVnDataSource::SetChangeView(CVnChangeView* link, int index) {
  if (!link) return;
  // A link that already has a source keeps it; MoveChangeViewsTo relies on this by clearing the
  // source first.
  if (!link->GetSource()) link->SetSource(this);
  if (index < 0 || static_cast<size_t>(index) >= m_changeViews.size()) {
    // Pads so that the append lands on the index: with 2 slots, index 4 grows the array to 4 and
    // the link becomes slot 4. A negative index pads nothing and takes the next slot, here 2.
    if (index > 0) m_changeViews.resize(static_cast<size_t>(index), nullptr);
    m_changeViews.push_back(link);
  } else {
    m_changeViews[static_cast<size_t>(index)] = link;
  }
}

int CVnDataSource::FindChangeView(const CVnChangeView* link) const {
  // Without this test a null link would match the first empty slot.
  if (!link) return -1;
  auto it = std::find(m_changeViews.begin(), m_changeViews.end(), link);
  return it == m_changeViews.end() ? -1 : static_cast<int>(it - m_changeViews.begin());
}

BOOL CVnDataSource::CloseChangeView(CVnChangeView* link, BOOL deleteLink) {
  int index = FindChangeView(link);
  if (index < 0) return FALSE;
  m_changeViews[static_cast<size_t>(index)] = nullptr;
  if (link->GetSource() == this) link->SetSource(nullptr);
  // Pass TRUE only for a link nothing else owns; by now neither the slot nor the link refers to
  // the other.
  if (deleteLink) delete link;
  return TRUE;
}

BOOL CVnDataSource::CloseAllChangeViews(BOOL deleteLinks) {
  BOOL all = TRUE;
  for (size_t i = 0; i < m_changeViews.size(); ++i) {
    if (m_changeViews[i] && !CloseChangeView(m_changeViews[i], deleteLinks)) all = FALSE;
  }
  return all;
}

void CVnDataSource::MoveChangeViewsTo(CVnDataSource* other) {
  for (size_t i = 0; i < m_changeViews.size(); ++i) {
    CVnChangeView* link = m_changeViews[i];
    if (!link) continue;
    m_changeViews[i] = nullptr;
    // Cleared so that SetChangeView on the other source adopts the link, at the same view index.
    // With no other source the link is left without one.
    if (link->GetSource() == this) link->SetSource(nullptr);
    if (other) other->SetChangeView(link, static_cast<int>(i));
  }
}

void CVnDataSource::SetTreeItemOnViews(BOOL flag) {
  for (CVnChangeView* link : m_changeViews) {
    if (link) link->RefreshTreeNodes(flag);
  }
}
