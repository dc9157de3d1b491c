#pragma once
// The load dialog (228 "Last egenskaper"): the load type, the number of its
// span, the distance from the span start, the intensities and the extent.
// A uniform load covers its whole span, so its distance is not asked; the
// extent and the second intensity belong to a trapezoidal load only. In a
// multi-edit the type, the span and the distance stay as they are.
//
// OK reads the span number first (a number that cannot be read keeps the
// dialog open), clamps it to the spans there are, writes 0 into the fields
// that do not apply to the type (distance and second intensity of a uniform
// load, second intensity of a point or moment load), commits the fields and
// only then moves the load to the span, so that a failed OK leaves the load
// as it was.

#include "beam/ui/dialogs/BjelkePropDialog.h"
#include "framework/data/binding/VnSpreadInfo.h"

class CEnkLastKBProp : public CBjelkePropDialog {
  DECLARE_DYNAMIC(CEnkLastKBProp)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT kDialogId = 228;
  static constexpr int kType = 1124;
  static constexpr int kSpan = 1120;
  static constexpr int kDistance = 1132;
  static constexpr int kIntensity1 = 1136;
  static constexpr int kExtent = 1144;
  static constexpr int kIntensity2 = 1148;

  CEnkLastKBProp(CVnRecord* pLoad, BOOL bMultiEdit, CWnd* pParentWnd = nullptr);
  ~CEnkLastKBProp() override;

  void InitDialogData() override;
  BOOL OnInitDialog() override;
  CVnSpreadInfo& GetInfo() { return m_info; }
  // The type chosen in the list (-1 when none is).
  int GetChosenType();

 protected:
  void BlankDifferingFields() override;
  void UpdateControls() override;
  BOOL BeforeCommit() override;
  // The type last: a load of a new type is a new record, which takes the
  // values stored before it along.
  BOOL CommitFields() override;
  void AfterCommit() override;
  void OnTypeChanged();
  // The load's record was replaced by one of another class (a new type):
  // the fields go on with the new record.
  LRESULT OnReplaceSource(WPARAM wParam, LPARAM lParam);
  int GetSpanCount() const;

  CVnSpreadInfo m_info;
  // The span chosen by the OK that runs (0-based).
  int m_nSpan = -1;
};
