#pragma once
// One combination of the timber beam (form 505): the beam's name,
// calculation type and factor grid, and for an ultimate combination the
// lateral-buckling grid 2157 of its spans (Leff/L and zg). The grid shows
// only while the calculation type is "Brudd".

#include "beam/ui/views/KombKBAlfaView.h"
#include "programs/VNKALB/grids/KalbroVipFaktInfo.h"

class CSpreadControl;

class CKombKalbrAlfaView : public CKombKBAlfaView {
  DECLARE_DYNCREATE(CKombKalbrAlfaView)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT kFormId = 505;
  static constexpr int kBucklingGrid = 2157;
  static constexpr int kBucklingLabel = 2156;

  CKombKalbrAlfaView();
  ~CKombKalbrAlfaView() override;

  BOOL AttachSource(CVnChangeView* pLink) override;
  void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
  CSpreadControl* GetBucklingGrid() const { return m_pBucklingGrid; }
  CKalbroVipFaktInfo& GetBucklingInfo() { return m_bucklingInfo; }
  // The grid shows for an ultimate combination only.
  void ShowBucklingGrid();

 protected:
  void BindRecord(CVnRecord* record) override;
  LRESULT OnCreateGrids(WPARAM wParam, LPARAM lParam);
  void OnTypeChanged();

  CKalbroVipFaktInfo m_bucklingInfo;
  CSpreadControl* m_pBucklingGrid = nullptr;
  BOOL m_bBucklingBound = FALSE;
};
