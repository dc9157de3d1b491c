#pragma once
// Undo item of the order of a record's back references, which is part of the
// document's stored form: the referrers and columns in the order they stood
// before an action first moved them (CVnRecord::MoveBackReferencesToEnd).
// Replayed, the references take that order again, as far as they are there.

#include "framework/data/VnBackReferences.h"
#include "framework/data/undo/VnUndoItem.h"

class CVnRecord;

class CVnUndoReferenceOrder : public CVnUndoItem {
  DECLARE_DYNAMIC(CVnUndoReferenceOrder)

 public:
  static constexpr int kKind = kReferenceOrder;

  // The order the target's back references stand in now.
  explicit CVnUndoReferenceOrder(CVnRecord* target);

  void Undo() override;
  const CRuntimeClass* GetTargetClass() override;

 private:
  CVnRecord* m_pTarget;
  CVnBackReferences::Order m_order;
};
