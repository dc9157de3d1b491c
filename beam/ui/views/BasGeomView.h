#pragma once
// The base of the cross-section item views: the overview shows the
// cross-section list, and a new cross-section is made by the list's own
// new-record operation and shown.

#include "beam/ui/views/BeamItemView.h"

class CBasGeomView : public CBeamItemView {
  DECLARE_DYNAMIC(CBasGeomView)

 public:
  CBasGeomView(UINT nIDTemplate, int nameEditId);
  ~CBasGeomView() override;

  void OnNavNew() override;

 protected:
  CVnRecord* AsShownRecord(CVnDataSource* source) override;
  CVnRecordList* GetRecordList() override;
};
