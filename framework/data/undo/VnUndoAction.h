#pragma once
// The undo items of one user operation, with its name and the document's
// modified flag and calculation flags of when it began.

#include <memory>
#include <vector>

#include "platform/base/Object.h"

class CVnDataSource;
class CVnUndoItem;
class CZebDocument;

class CVnUndoAction : public CObject {
  DECLARE_DYNAMIC(CVnUndoAction)

 public:
  CVnUndoAction(CZebDocument* document, UINT nameId);
  ~CVnUndoAction() override;

  // Takes the item as the newest. FALSE (the item left with the caller) when
  // memory ran out, after telling the user that this change cannot be undone.
  BOOL AddItem(std::unique_ptr<CVnUndoItem>& item);
  // Replays the items newest first (as an undo replay), then restores the
  // calculation flags and the modified flag of the action's start.
  void Undo(CZebDocument* document);

  // Lets every item release the sources it counts (before the action and
  // the records it holds are deleted).
  void ReleaseReferences();
  // Deletes the items that refer to the source (their places stay empty).
  void DropItemsReferringTo(const CVnDataSource* source);

  BOOL HasItems() const { return !m_items.empty(); }
  int GetItemCount() const { return static_cast<int>(m_items.size()); }
  // The items, oldest first (an item dropped from the history leaves an
  // empty place).
  const std::vector<std::unique_ptr<CVnUndoItem>>& GetItems() const { return m_items; }
  UINT GetNameId() const { return m_nNameId; }
  // Numbers the actions of the process in the order they are made (never
  // 0), so that a record can tell whether it already kept its state for the
  // action being recorded.
  unsigned long long GetSerial() const { return m_nSerial; }
  BOOL GetModifiedFlag() const { return m_bModified; }
  DWORD GetCalcFlags() const { return m_dwCalcFlags; }

 private:
  std::vector<std::unique_ptr<CVnUndoItem>> m_items;  // oldest first
  UINT m_nNameId;
  unsigned long long m_nSerial;
  BOOL m_bModified = FALSE;
  DWORD m_dwCalcFlags = 0;
};
