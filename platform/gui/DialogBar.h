#pragma once
// A dialog bar: a bar whose contents are the controls of a dialog template.
// The controls' commands go to the bar's frame.

#include <memory>
#include <vector>

#include "platform/gui/ControlBar.h"

class CDialogBar : public CControlBar {
  DECLARE_DYNAMIC(CDialogBar)
  DECLARE_MESSAGE_MAP()

 public:
  CDialogBar();
  ~CDialogBar() override;

  BOOL Create(CWnd* pParentWnd, UINT nIDTemplate, DWORD nStyle, UINT nID);
  QWidget* GetBarWidget() const override;
  // Commands of the controls the bar does not handle go to its frame.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  std::vector<std::unique_ptr<CWnd>> m_controls;
  struct BarState;
  std::unique_ptr<BarState> m_pBar;
};
