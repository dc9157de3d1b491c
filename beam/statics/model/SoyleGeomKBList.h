#pragma once
// The columns of the beam (data id 1235 of the run record), in user order,
// referred to by the supports. Deleting a column that supports use asks
// whether they become simple supports; the list copies and pastes all its
// columns as one data group.

#include <vector>

#include "beam/statics/clipboard/BeamClipList.h"

class CArchive;
class CZebPrintFile;

class CSoyleGeomKBList : public CBeamClipList {
  DECLARE_SERIAL(CSoyleGeomKBList)

 public:
  CSoyleGeomKBList();
  ~CSoyleGeomKBList() override;

  // Asked before a column is deleted (FALSE on Cancel).
  BOOL CanEditRecord(CVnRecord* record) override;
  // Every column under "ZEBW Lodmar Alle Søylegeometrier": int32 count, then
  // each column's row.
  CVnClipDataPtr CreateCopyData() override;
  // The "all" format replaces the list, else the "one" format appends.
  void PasteData(COleDataObject* data) override;

  // Appends the column of a one-column stream.
  virtual BOOL PasteColumn(const std::vector<BYTE>& bytes);

  void PrintAll(CZebPrintFile* file);

 private:
  void AddClipFormats(CVnChangeView* link) override;
  void ReadStream(CArchive& ar, BOOL all, BOOL trial) override;
};
