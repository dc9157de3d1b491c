#pragma once
// Base of the objects that show one value of the data model and send the
// user's edits back (tree nodes, figures, windows, grids). The data source
// tells the sender of an edit first, through OnCellChanged, so that it shows
// the value that was really stored.

#include "platform/base/Object.h"

class CVnDataCell;
class CVnRecordRow;
class CVnRecordRange;
class CVnSelectRange;

class CVnDataDestination : public CObject {
  DECLARE_DYNAMIC(CVnDataDestination)

 public:
  explicit CVnDataDestination(int key = 0) : m_nKey(key) {}

  // The object that shows the value (node, figure, window), or none.
  virtual CObject* GetTarget();
  // A value changed: show the cell's stored value again.
  virtual void OnCellChanged(CVnDataCell& cell);
  // A record was inserted into the list shown.
  virtual void OnRecordChanged(CVnRecordRow& row);
  // Rows of the list shown were removed.
  virtual void OnRowsChanged(CVnRecordRange& range);
  // Rows were selected in another display of the list.
  virtual void OnSelectRange(CVnSelectRange& range);
  // Everything shown must be loaded again.
  virtual void OnReload(int reason);

  int m_nKey;
};
