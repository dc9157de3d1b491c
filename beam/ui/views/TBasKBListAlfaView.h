#pragma once
// The base of the result lists of one combination, or of the extremes over
// the combinations: the rows' navigation when no combination is shown
// (previous, edit and next move over the grid's rows; nothing else), and
// previous and next step to the neighbouring combination when one is shown.
// The form and grid are the derived view's.

#include "framework/output/VnShownRecord.h"
#include "framework/ui/forms/ObjectListView.h"

class CTBasKBListAlfaView : public CObjectListView {
  DECLARE_DYNAMIC(CTBasKBListAlfaView)

 public:
  explicit CTBasKBListAlfaView(UINT nIDTemplate);
  ~CTBasKBListAlfaView() override;

  void OnUpdateNavigate(CCmdUI* pCmdUI) override;
  // With a combination shown, the neighbouring combination is shown in the
  // tree (the same view); without one, the rows' navigation.
  void OnNavPrevious() override;
  void OnNavNext() override;
  // The combination shown while it is in the model; none for the extremes.
  CVnRecord* GetCombination() const { return m_combination.Get(); }

  // The combination before (step -1) or after (1) the one shown that the
  // view can show, or none.
  CVnRecord* NeighbourCombination(int step);

 protected:
  // The grid's row count (the grid description's rows), 0 without a grid.
  int GetRowCount();
  // Whether the view can show the combination (every combination here).
  virtual bool ShowsCombination(CVnRecord* combination) const;
  // With a combination shown, whether the navigation command is enabled:
  // previous and next while there is a neighbour, the overview; nothing
  // else here.
  virtual BOOL CombinationCommandEnabled(UINT id);

  CVnShownRecord m_combination;
};
