#pragma once
// The span dialog (229 "Felt egenskaper"): the span length, the distance of
// its statics object to the axis, and its cross-section chosen by name from
// the run record's cross-sections. OK gives the span the chosen
// cross-section after the fields are stored and tells the views (hint
// 32809 with the cross-section).

#include "beam/ui/dialogs/BjelkePropDialog.h"
#include "framework/data/binding/VnSpreadInfo.h"

class CStavVnElem;
class CTGeomVnRec;

class CStavVnProp : public CBjelkePropDialog {
  DECLARE_DYNAMIC(CStavVnProp)

 public:
  static constexpr UINT kDialogId = 229;
  static constexpr int kLength = 1036;
  static constexpr int kAxisDistance = 1084;
  static constexpr int kGeometry = 1694;
  // The update hint of a changed cross-section.
  static constexpr LPARAM kHintGeometry = 32809;

  CStavVnProp(CVnRecord* pSpan, BOOL bMultiEdit, CWnd* pParentWnd = nullptr);
  ~CStavVnProp() override;

  void InitDialogData() override;
  CVnSpreadInfo& GetInfo() { return m_info; }
  // The cross-section chosen in the list (none when nothing is chosen).
  CTGeomVnRec* GetChosenGeometry();
  // The span's cross-section: that of its first segment, or none.
  static CTGeomVnRec* GeometryOf(CVnRecord* span);
  // The distance of the span's statics object to the axis.
  static float AxisDistanceOf(CVnRecord* span);

 protected:
  void BlankDifferingFields() override;
  void AfterCommit() override;

  CVnSpreadInfo m_info;
};
