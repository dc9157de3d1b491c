#pragma once
// The calculation dialog of the statics (220 "Beregninger"): the two
// switches of the calculation record (statics, deflections) as check
// boxes. The document runs it with undo suspended, so Avbryt puts the two
// switches back itself.

#include "beam/statics/grids/LodvBerInfo.h"
#include "beam/ui/dialogs/BjeBerDial.h"

class CLodvBerDial : public CBjeBerDial {
  DECLARE_DYNAMIC(CLodvBerDial)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT kDialogId = 220;
  static constexpr int kStaticsBox = 1664;
  static constexpr int kDeflectionsBox = 1668;
  static constexpr int kStaticsMark = 2158;
  static constexpr int kDeflectionsMark = 2159;

  explicit CLodvBerDial(CWnd* pParentWnd = nullptr);
  ~CLodvBerDial() override;

  // Binds the two check boxes to the calculation record.
  void InitDialogData() override;

 protected:
  void OnCancel() override;

  CLodvBerInfo m_info;
  int m_nStatics = 1;
  int m_nDeflections = 1;
};
