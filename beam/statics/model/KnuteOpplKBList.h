#pragma once
// The supports of the beam (data id 115 of the run record) in axis order:
// the main geometry. The spans follow it whenever a support is inserted or
// removed. It copies and pastes the main geometry (spans and supports) as one
// data group, and asks whether supports become simple supports when a column
// they use is deleted.

#include <vector>

#include "framework/data/VnRecordList.h"

class CArchive;
class CSoylOpplVnElem;
class CZebPrintFile;

class CKnuteOpplKBList : public CVnRecordList {
  DECLARE_SERIAL(CKnuteOpplKBList)

 public:
  CKnuteOpplKBList();
  ~CKnuteOpplKBList() override;

  CVnChangeView* GetChangeView(int index, BOOL existingOnly) override;
  // The main geometry under "ZEBW Lodmar Hovedgeometri": the span block,
  // int32 support count, then each support's row.
  CVnClipDataPtr CreateCopyData() override;
  void PasteData(COleDataObject* data) override;
  BOOL CanCopyForLink(CVnChangeView* link) override;
  BOOL CanPasteForLink(CVnChangeView* link) override;
  DWORD GetViewCalcFlags(CVnChangeView* link) override;

  virtual void PrintGeometry(CZebPrintFile* file);
  virtual void PrintHook1(CZebPrintFile* file);
  virtual void PrintHook2(CZebPrintFile* file);
  virtual void PrintSupportForces(CZebPrintFile* file, CVnRecord* combination, int extremesIndex,
                                  BOOL& firstTable);
  // Asked before a column is deleted: when supports use it the user is asked
  // (once) whether they become simple supports. FALSE on Cancel.
  virtual BOOL ReleaseColumn(CSoylOpplVnElem* column);

  // Writes (reads) the main-geometry stream.
  void WriteMainGeometry(CArchive& ar);
  void ReadMainGeometry(CArchive& ar);
  // The stream is read into a scratch beam first; only one read completely
  // changes the model, in one undo action. FALSE (after the message)
  // otherwise. The pasted span of a number takes over the loads of the
  // span of that number, each at its place on it; a load whose span goes,
  // or which its span no longer holds, is asked about before anything
  // changes as the loads of a deleted span are (FALSE on Cancel).
  BOOL PasteMainGeometry(const std::vector<BYTE>& bytes);
};
