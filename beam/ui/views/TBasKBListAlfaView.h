#pragma once
// The base of the result lists of one combination, or of the extremes over
// the combinations: the rows' navigation when no combination is shown
// (previous, edit and next move over the grid's rows; nothing else). The
// form and grid are the derived view's.

#include "framework/ui/forms/ObjectListView.h"

class CTBasKBListAlfaView : public CObjectListView {
  DECLARE_DYNAMIC(CTBasKBListAlfaView)

 public:
  explicit CTBasKBListAlfaView(UINT nIDTemplate);
  ~CTBasKBListAlfaView() override;

  void OnUpdateNavigate(CCmdUI* pCmdUI) override;
  CVnRecord* GetCombination() const { return m_pCombination; }

 protected:
  // The grid's row count (the grid description's rows), 0 without a grid.
  int GetRowCount();

  CVnRecord* m_pCombination = nullptr;
};
