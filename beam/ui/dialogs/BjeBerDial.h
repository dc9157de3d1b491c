#pragma once
// The base of the calculation dialogs: a beam dialog with the calculation
// option, which paints a check mark beside each kind of result that is
// valid.

#include <vector>

#include "beam/ui/dialogs/BjelkeDialog.h"

class CBjeBerDial : public CBjelkeDialog {
  DECLARE_DYNAMIC(CBjeBerDial)
  DECLARE_MESSAGE_MAP()

 public:
  CBjeBerDial(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  ~CBjeBerDial() override;

  // Repaints the static control; when shown, a check mark is drawn at its
  // top-left corner.
  void DrawCheckMark(int nControlId, BOOL bShow);
  // Whether the last paint showed the control's check mark.
  BOOL IsCheckMarkShown(int nControlId) const;

 protected:
  // An empty paint cycle.
  void OnPaint() override;

 private:
  std::vector<int> m_shownMarks;
};
