#pragma once
// The calculation dialog of the timber beam (506 "Beregninger"): the
// switches of the calculation record (statics, deflections, timber design,
// sizing) as check boxes, sizing enabled only while the design is on. The
// document runs it with undo suspended, so Avbryt puts the switches back
// itself.

#include "beam/ui/dialogs/BjeBerDial.h"
#include "programs/VNKALB/grids/KalbrBerInfo.h"

class CKalbrBerDial : public CBjeBerDial {
  DECLARE_DYNAMIC(CKalbrBerDial)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT kDialogId = 506;
  static constexpr int kStaticsBox = 1664;
  static constexpr int kDeflectionsBox = 1668;
  static constexpr int kDesignBox = 3172;
  static constexpr int kSizingBox = 3184;
  static constexpr int kStaticsMark = 2158;
  static constexpr int kDeflectionsMark = 2159;
  static constexpr int kDesignMark = 2160;

  explicit CKalbrBerDial(CWnd* pParentWnd = nullptr);
  ~CKalbrBerDial() override;

  // Binds the four check boxes to the calculation record.
  void InitDialogData() override;
  BOOL OnInitDialog() override;

 protected:
  void OnCancel() override;
  void OnDesignClicked();

  CKalbrBerInfo m_info;
  BOOL m_saved[4] = {TRUE, TRUE, FALSE, FALSE};
};
