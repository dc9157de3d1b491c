#pragma once
// The base of the timber design's result tables (forms 508, 510, 512): one
// row per span with the span length and columns of the span's member
// results, of the combination the tree shows ("Kombinasjon" names it), or
// of the spans' maxima over every ultimate combination. The result cells
// show values only while the document holds design results; an input change
// empties them (the span lengths stay) until the next design run.
//
// With a combination, previous and next show the ultimate combination
// before or after it at the view's own link index, and stop at the ends;
// the overview shows the list of combinations; the other commands are
// disabled.

#include <vector>

#include "beam/ui/views/TBasKBListAlfaView.h"

class CBeamResultSpreadControl;
class CTResKalbSnittInfo;

class CTBasKalbSnittView : public CTBasKBListAlfaView {
  DECLARE_DYNAMIC(CTBasKalbSnittView)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr int kCaption = 1141;

  // One grid column: its help text (the long text), its header and width.
  struct Column {
    UINT help;
    UINT header;
    double width;
  };

  ~CTBasKalbSnittView() override;

  void OnInitialUpdate() override;
  void BindControls() override;
  // A combination record (link 6, 7 or 8) becomes the view's combination.
  BOOL AttachSource(CVnChangeView* pLink) override;
  void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
  CVnSpreadInfo* GetSpreadInfo() override;
  CWnd* GetGridControl() override;
  CBeamResultSpreadControl* GetGrid() const { return m_pGrid; }

  void OnNavOverview() override;

 protected:
  // The form, its grid, the grid description, the width of the span
  // column and the other columns.
  CTBasKalbSnittView(UINT formId, int gridId, CTResKalbSnittInfo& info, double spanWidth,
                     std::vector<Column> columns);

  // Shows the combination (none: the maxima, where the view has them).
  void ShowCombination(CVnRecord* combination);
  // Without a combination: whether the view shows the maxima, and their
  // caption.
  virtual BOOL ShowsMaxima() const { return FALSE; }
  // Only the ultimate combinations have design pages.
  bool ShowsCombination(CVnRecord* combination) const override;
  LRESULT OnCreateGrid(WPARAM wParam, LPARAM lParam);
  LRESULT OnTreeItemChanged(WPARAM wParam, LPARAM lParam);

  int m_nGridId;
  CTResKalbSnittInfo& m_info;
  double m_dSpanWidth;
  std::vector<Column> m_columns;
  CBeamResultSpreadControl* m_pGrid = nullptr;
};
