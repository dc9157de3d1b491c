#pragma once
// Page 907 "Blanke linjer" of the page-setup sheet: the places of the
// printout where blank lines go, in a list, and the selected place's number
// of blank lines (0 to 99) in a field. A typed number goes to the selected
// place when the field loses the focus; a double click on a place moves the
// focus to the field. The page works on its own copy of the counts.

#include <vector>

#include "framework/ui/pagesetup/UtskriftPropPage.h"

class CBlankeLinjerPage : public CUtskriftPropPage {
  DECLARE_DYNAMIC(CBlankeLinjerPage)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT IDD = 907;
  static constexpr int kPlaceList = 23104;
  static constexpr int kCount = 23105;
  // The name of place i is string kFirstPlaceName + i.
  static constexpr UINT kFirstPlaceName = 27328;

  CBlankeLinjerPage();
  ~CBlankeLinjerPage() override;

  void LoadFromInfo() override;
  void StoreToInfo() override;
  void InitControls() override;
  // The list is filled the first time; each time the first row is selected
  // and its count shown.
  void UpdateControls() override;
  // The count in the field goes to the selected row.
  BOOL ReadControls() override;

  int GetSelection() const;
  const std::vector<short>& GetCounts() const { return m_counts; }

 protected:
  void OnSelChange();
  void OnDoubleClick();
  void OnCountKillFocus();
  // The selected row's count in the field.
  void ShowSelectedCount();

  std::vector<short> m_counts;
  BOOL m_bFilled = FALSE;
  // The row the field shows.
  int m_nShown = -1;
};
