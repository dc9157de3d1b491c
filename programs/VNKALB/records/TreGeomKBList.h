#pragma once
// The cross-section list of the timber beam (list 112). A new section is
// made without asking for its kind: a generic one in a statics document, a
// timber section (kind 28) in a design document, as one undo step "Sett
// inn". That holds for every way a new section comes (the tree's command,
// the section form's and the section list's "new" buttons).

#include <memory>

#include "beam/statics/model/TverrGeomKBList.h"

class CTreGeomKBList : public CTverrGeomKBList {
  DECLARE_SERIAL(CTreGeomKBList)

 public:
  CTreGeomKBList();
  ~CTreGeomKBList() override;

  CTGeomVnRec* NewGeometry() override;
  // An undone or redone change of kind puts a section of the other class
  // back in its place: its tree item takes the picture of its kind.
  void OnUndo(CVnUndoItem* item, int kind) override;
  // A new record with no kind asked for is a section of the document's
  // kind (above).
  std::unique_ptr<CVnRecord> CreateRecord(int type, int column) override;

 protected:
  // In a design document every section of a pasted stream must be a
  // timber section (kind 28-31); another kind is foreign data. A statics
  // document reads as the beam's.
  void ReadStream(CArchive& ar, BOOL all, BOOL trial) override;
};
