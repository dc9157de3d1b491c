#pragma once
// The change-limits dialog (908 "Endre grenser"): the fixed lower and upper
// limits of one numeric column of a record class (shown only), and its user
// limits and default, each with a check box that switches it on. OK checks
// that the limits are consistent, stores the user limits, the default and
// their flag bits in the column information of the record class (for every
// record of the class at once) and saves them in the per-user settings.
//
// It is run modally on a cell with a record and an int, long, float or
// double column (CVnEditData::EditLimits).

#include "framework/data/VnDataCell.h"
#include "framework/ui/forms/VnDialog.h"

class CVnColInfo;

class CEndreGrenserDialog : public CVnDialog {
  DECLARE_DYNAMIC(CEndreGrenserDialog)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT IDD = 908;
  // Check boxes and their edits.
  static constexpr int kFixedMinBox = 23120;
  static constexpr int kFixedMinEdit = 23121;
  static constexpr int kFixedMaxBox = 23122;
  static constexpr int kFixedMaxEdit = 23123;
  static constexpr int kUserMinBox = 23124;
  static constexpr int kUserMinEdit = 23125;
  static constexpr int kUserMaxBox = 23126;
  static constexpr int kUserMaxEdit = 23127;
  static constexpr int kDefaultBox = 23128;
  static constexpr int kDefaultEdit = 23129;
  // Messages of inconsistent limits.
  static constexpr UINT kFixedOrderMessage = 27155;
  static constexpr UINT kUserOrderMessage = 27156;
  static constexpr UINT kUserBelowFixedMessage = 27157;
  static constexpr UINT kUserAboveFixedMessage = 27158;
  static constexpr UINT kDefaultOutsideMessage = 27159;

  explicit CEndreGrenserDialog(const CVnDataCell& cell);
  ~CEndreGrenserDialog() override;

  BOOL OnInitDialog() override;
  void OnOK() override;

  // The column information the dialog edits (the record class's).
  CVnColInfo* GetColInfo() const;
  const CVnDataCell& GetCell() const { return m_cell; }

 protected:
  // The base's control, then for the five edits the column's format and
  // the value shown.
  LRESULT OnCreateLimitsControl(WPARAM wParam, LPARAM lParam);
  void OnUserMinClicked();
  void OnUserMaxClicked();
  void OnDefaultClicked();
  void OnFixedClicked();
  // The three editable edits follow their boxes.
  void UpdateEnabled();
  template <typename Kind>
  void StoreLimits();

  CVnDataCell m_cell;
};
