#pragma once
// One load case (form 208): its name and the grid 2012 of its single loads
// (span, type, x1, q1/P/M, x2, q2). The loads of the computed self-weight
// case are shown read-only: its link lacks the load-editing frame flag.

#include <vector>

#include "beam/statics/grids/EnkLastKBInfo.h"
#include "beam/statics/grids/LastKBInfo.h"
#include "beam/ui/views/BeamItemView.h"

class CSpreadControl;

class CLastKBAlfaView : public CBeamItemView {
  DECLARE_DYNCREATE(CLastKBAlfaView)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT kFormId = 208;
  static constexpr int kName = 1108;
  static constexpr int kLoadGrid = 2012;

  CLastKBAlfaView();
  explicit CLastKBAlfaView(UINT nIDTemplate);
  ~CLastKBAlfaView() override;

  // The first update leaves an unmodified document unmodified.
  void OnInitialUpdate() override;
  BOOL AttachSource(CVnChangeView* pLink) override;
  void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
  CVnSpreadInfo* GetSpreadInfo() override { return &m_caseInfo; }
  CSpreadControl* GetLoadGrid() const { return m_pGrid; }
  CEnkLastKBInfo& GetLoadInfo() { return m_loadInfo; }

 protected:
  CVnRecord* AsShownRecord(CVnDataSource* source) override;
  CVnRecordList* GetRecordList() override;
  void BindRecord(CVnRecord* record) override;
  BOOL IsNameUnchanged() override;
  LRESULT OnCreateGrid(WPARAM wParam, LPARAM lParam);
  LRESULT OnSelectObject(WPARAM wParam, LPARAM lParam);
  // A list of the document changed (a record in or out, by any command,
  // undo and redo included): when the spans are others or in another order
  // than the grid shows, the loads' span numbers are shown anew.
  LRESULT OnListsChanged(WPARAM wParam, LPARAM lParam);
  // The load types (static when read-only) and the span numbers offered.
  void FormatGrid();
  // The span numbers offered and every row shown anew.
  void RefreshSpanList();
  // The spans in the model's order.
  std::vector<const CVnRecord*> CurrentSpans();

  CLastKBInfo m_caseInfo;
  CEnkLastKBInfo m_loadInfo;
  CSpreadControl* m_pGrid = nullptr;
  BOOL m_bBound = FALSE;
  int m_nSpanCount = -1;
  // The spans whose numbers the grid shows.
  std::vector<const CVnRecord*> m_shownSpans;
};
