#pragma once
// The material list of a cross-section document (list 114, one record). It
// copies and pastes its material under "ZEBW Tamvolde Materialdata", names
// the material's view and prints the material's table.

#include "timber/material/TreMaterVnList.h"

class CPelmMaterList : public CTreMaterVnList {
  DECLARE_SERIAL(CPelmMaterList)

 public:
  CPelmMaterList();
  ~CPelmMaterList() override;

  // The input check of the material (CheckInput mode 11).
  BOOL CheckValid();

  CVnChangeView* GetChangeView(int index, BOOL existingOnly) override;
  BOOL CanCopyForLink(CVnChangeView* link) override;
  BOOL CanPasteForLink(CVnChangeView* link) override;
  // The timber type (int32), then the record stream of the material's grid
  // description.
  CVnClipDataPtr CreateCopyData() override;
  // The whole stream is read into a scratch material first; a damaged one
  // shows the paste failure and changes nothing. Then, as one undo step,
  // the type (the record replaced by one of its class) and the values.
  void PasteData(COleDataObject* data) override;
  // The label-and-value table "Materialdata".
  void Print(CZebPrintFile* file) override;
};
