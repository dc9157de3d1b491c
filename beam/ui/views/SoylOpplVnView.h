#pragma once
// One column (form 203): its name, kind, length, stiffness values and the
// dimensions of its kind. A rectangular column shows h and b and its sketch,
// a circular one dy and di and its sketch, a general one neither; "I&s:" is
// editable only for a general column, whose inertia is given.

#include <memory>

#include "beam/statics/grids/SoylOpplVnInfo.h"
#include "beam/ui/views/BeamItemView.h"

class CTegneInfo;

class CSoylOpplVnView : public CBeamItemView {
  DECLARE_DYNCREATE(CSoylOpplVnView)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT kFormId = 203;
  static constexpr int kName = 1870;
  static constexpr int kKind = 1698;
  static constexpr int kInertia = 1088;

  CSoylOpplVnView();
  ~CSoylOpplVnView() override;

  void OnInitialUpdate() override;
  void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
  CVnSpreadInfo* GetSpreadInfo() override { return &m_info; }
  // Shows the fields and the sketch of the column's kind (a missing kind
  // counts as general).
  void UpdateKind();
  int GetShownKind() const { return m_nShownKind; }

 protected:
  CVnRecord* AsShownRecord(CVnDataSource* source) override;
  CVnRecordList* GetRecordList() override;
  void BindRecord(CVnRecord* record) override;
  BOOL IsNameUnchanged() override;
  void OnKindChanged();

  CSoylOpplVnInfo m_info;
  BOOL m_bBound = FALSE;
  int m_nShownKind = -1;
  std::shared_ptr<CTegneInfo> m_sketches[3];
};
