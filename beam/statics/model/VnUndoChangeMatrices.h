#pragma once
// The undo item of a record's matrices (the stiffness of a span, the end
// forces of a span for a load case): they are stored with the record but are
// no columns, so no setter records them. Before a matrix is written, the
// record keeps all of its matrices once per action being recorded
// (KeepMatricesForUndo); the replay puts them back as they were.

#include <initializer_list>
#include <vector>

#include "beam/statics/VnMatrise.h"
#include "framework/data/undo/VnUndoItem.h"

class CVnRecord;

class CVnUndoChangeMatrices : public CVnUndoItem {
  DECLARE_DYNAMIC(CVnUndoChangeMatrices)

 public:
  CVnUndoChangeMatrices(CVnRecord* record, std::initializer_list<CVnMatrise*> matrices);

  void Undo() override;
  const CRuntimeClass* GetTargetClass() override;

 private:
  CVnRecord* m_pRecord;
  std::vector<CVnMatrise*> m_targets;
  std::vector<CVnMatrise> m_kept;
};

// Keeps the record's matrices for the action its document records now, once
// per action (`keptFor` holds the serial of the last action they were kept
// for); nothing when no action records the record's changes.
void KeepMatricesForUndo(CVnRecord* record, std::initializer_list<CVnMatrise*> matrices,
                         unsigned long long& keptFor);
