#pragma once
// The geometry list of a cross-section document (list 112, one record). It
// copies and pastes its geometry under "ZEBW Tamvolde En geometri", keeps
// the geometry's tree image up to date and names the geometry's view.

#include "framework/data/VnRecordList.h"

class CPelmGeomRec;

class CPelmGeomList : public CVnRecordList {
  DECLARE_SERIAL(CPelmGeomList)

 public:
  CPelmGeomList();
  ~CPelmGeomList() override;

  CPelmGeomRec* GetGeometry();
  // The input check of the geometry (CheckInput mode 14).
  BOOL CheckValid();

  CVnChangeView* GetChangeView(int index, BOOL existingOnly) override;
  void OnRecordChanged(CVnRecord* record, POSITION position, int kind, DWORD flags, CObject* sender) override;
  BOOL CanCopyForLink(CVnChangeView* link) override;
  BOOL CanPasteForLink(CVnChangeView* link) override;
  // The geometry type (int32), then the record stream of the geometry's
  // grid description (the section's name and the member's lengths and
  // checks), the profile's table index (int32, -1 for none) and, with a
  // profile, the record stream of the profile's grid description.
  CVnClipDataPtr CreateCopyData() override;
  // The whole stream is read into scratch records first; a damaged one
  // shows the paste failure and changes nothing. Then, as one undo step, the
  // geometry type, the values and the profile (taken into the document's
  // used profiles); the open tables are asked for the document's profiles.
  void PasteData(COleDataObject* data) override;
};
