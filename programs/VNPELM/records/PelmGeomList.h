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
};
