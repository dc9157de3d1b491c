#pragma once
// The options of one draw view (dialog 909, "Grafikk alternativer"): zoom,
// grid spacing, snapping, grid and crosshair visibility (the crosshair box is
// hidden; its value still travels), and the visibility of the main tool bar,
// the status bar and the rulers. The view fills the values and their limits
// and applies the result (CVnDrawOptions). Zoom and grid spacing are framework
// edits with both limits on: a text that is not a number, or a value outside
// the limits, keeps the dialog open with the focus on that field.

#include "framework/output/VnDrawOptions.h"
#include "framework/ui/forms/VnDialog.h"

class CGrafikkOpsjonerDialog : public CVnDialog {
  DECLARE_DYNAMIC(CGrafikkOpsjonerDialog)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT kTemplateId = 909;
  static constexpr int kShowToolLine = 23169;
  static constexpr int kShowStatusBar = 23170;
  static constexpr int kShowRulers = 23171;
  static constexpr int kShowCrosshair = 23172;
  static constexpr int kShowGrid = 23173;
  static constexpr int kSnapToGrid = 23174;
  static constexpr int kGridSpacing = 23175;
  static constexpr int kZoom = 23176;

  explicit CGrafikkOpsjonerDialog(CWnd* pParentWnd = nullptr);
  ~CGrafikkOpsjonerDialog() override;

  // The values of a view's options, and back.
  void SetOptions(const CVnDrawOptions& options);
  void GetOptions(CVnDrawOptions& options) const;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  // Reads the two numbers; a text that is no valid value keeps the dialog
  // open on its field. Otherwise the data exchange and IDOK.
  void OnOK() override;

  int m_nFrameToolBarVisible = 0;
  int m_nShowToolLine = 0;
  int m_nShowStatusBar = 0;
  int m_nShowRulers = 0;
  int m_nShowCrosshair = 0;
  int m_nShowGrid = 0;
  int m_nSnapToGrid = 0;
  int m_nFrameToolBarExists = 1;
  int m_enabled[CVnDrawOptions::kControlCount] = {1, 1, 1, 1, 1, 1, 1, 1};
  float m_fGridSpacing = 100.0f;
  float m_fGridSpacingMin = 1.0f;
  float m_fGridSpacingMax = 1000.0f;
  float m_fZoom = 100.0f;
  float m_fZoomMin = 50.0f;
  float m_fZoomMax = 500.0f;

 protected:
  // The edits of the grid spacing and the zoom: float, "%.0f", their limits
  // and value, enabled by their flags.
  LRESULT OnGetEditData(WPARAM wParam, LPARAM lParam);
};
