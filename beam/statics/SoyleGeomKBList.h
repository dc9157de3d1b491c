#pragma once
// The columns of the beam (data id 1235 of the run record), in user order,
// referred to by the supports. Deleting a column that supports use asks
// whether they become simple supports; the list copies and pastes all its
// columns as one data group.

#include <vector>

#include "framework/data/VnRecordList.h"

class CArchive;
class CZebPrintFile;

class CSoyleGeomKBList : public CVnRecordList {
  DECLARE_SERIAL(CSoyleGeomKBList)

 public:
  CSoyleGeomKBList();
  ~CSoyleGeomKBList() override;

  // Asked before a column is deleted (FALSE on Cancel).
  BOOL CanEditRecord(CVnRecord* record) override;
  CVnChangeView* GetChangeView(int index, BOOL existingOnly) override;
  std::unique_ptr<CZebTreeNode> CreateTreeNode(CVnChangeView* link) override;
  // Every column under "ZEBW Lodmar Alle Søylegeometrier": int32 count, then
  // each column's row.
  COleDataSource* CreateCopyData() override;
  // The "all" format replaces the list, else the "one" format appends.
  void PasteData(COleDataObject* data) override;
  BOOL CanCopyForLink(CVnChangeView* link) override;
  BOOL CanPasteForLink(CVnChangeView* link) override;
  DWORD GetCalcFlags() override;

  // Appends the column of a one-column stream.
  virtual BOOL PasteColumn(const std::vector<BYTE>& bytes);

  void PrintAll(CZebPrintFile* file);
  // Reads a stream of columns: with all, an int32 count first and the list
  // is replaced; else one column is appended. The stream is read once into
  // scratch records first; only a stream read completely changes the list,
  // in one undo action. FALSE (after the message) otherwise.
  BOOL PasteStream(const std::vector<BYTE>& bytes, BOOL all);

 private:
  void ReadStream(CArchive& ar, BOOL all, BOOL trial);
};
