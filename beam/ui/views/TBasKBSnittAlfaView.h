#pragma once
// The base of the section-result views of one span: it keeps the span's
// description (column 0 the span length), the combination shown (none for
// extremes) and whether the overview command is off. Previous and next
// move over the spans; the form and the results are the derived view's.

#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/output/VnShownRecord.h"
#include "framework/ui/forms/ObjectItemView.h"

class CTBasKBSnittAlfaView : public CObjectItemView {
  DECLARE_DYNAMIC(CTBasKBSnittAlfaView)

 public:
  // The document window's command "Sammendrag s&nittkrefter".
  static constexpr UINT kSectionSummaryCommand = 32824;

  explicit CTBasKBSnittAlfaView(UINT nIDTemplate);
  ~CTBasKBSnittAlfaView() override;

  // Shows the span at the index.
  virtual void ShowSpan(int spanIndex);

  void OnUpdateNavigate(CCmdUI* pCmdUI) override;
  void OnNavPrevious() override;
  void OnNavNext() override;
  void OnNavOverview() override;

  int GetSpanIndex() const { return m_nSpan; }
  // The combination shown while it is in the model; none for the extremes.
  CVnRecord* GetCombination() const { return m_combination.Get(); }
  void SetNoOverview(BOOL on) { m_bNoOverview = on; }

 protected:
  int GetSpanCount();
  // The rows the derived view shows (0 without results).
  virtual int GetShownRowCount();
  // Moves to the span step places away (-1, 1).
  void MoveSpan(int step);

  CVnSpreadInfo m_spanInfo;
  CVnShownRecord m_combination;
  BOOL m_bNoOverview = FALSE;
  int m_nSpan = 0;
};
