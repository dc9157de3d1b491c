#pragma once
// The load-case list (form 233): the names of every load case; a row opens
// its load case. The button 1145 computes the self-weight load case, or
// deletes it when there is one; its caption says which, after every change
// of the document's lists (a press, a row deleted, undo and redo, in any
// window of the document).

#include "beam/statics/grids/LasterKBListInfo.h"
#include "beam/ui/views/BeamListView.h"

class CLasterKBListView : public CBeamListView {
  DECLARE_DYNCREATE(CLasterKBListView)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT kFormId = 233;
  static constexpr int kSelfWeightButton = 1145;
  static constexpr LPARAM kControlHint = 0x8011;

  CLasterKBListView();
  ~CLasterKBListView() override;

  void OnInitialUpdate() override;
  void BindControls() override;
  void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
  CVnSpreadInfo* GetSpreadInfo() override { return &m_info; }
  // "Beregne egenvekt" without a self-weight load case, "Slett egenvekt"
  // with one.
  void UpdateSelfWeightCaption();
  void OnSelfWeight();

 protected:
  // A list of the document changed: the self-weight case may have come or
  // gone.
  LRESULT OnListsChanged(WPARAM wParam, LPARAM lParam);

  CLasterKBListInfo m_info;
};
