#pragma once
// The window of the result diagrams (in the lower pane of the document
// window, or a window of its own): the diagram view, a status bar with the
// cursor's place along the beam and within its span, and a horizontal
// ruler. Its one tool (command 2016) shows the values of a section point.

#include "beam/ui/results/BjelkeGraphicsFrame.h"

class CCmdUI;

class CTKombKBSnittGrafFrame : public CBjelkeGraphicsFrame {
  DECLARE_DYNCREATE(CTKombKBSnittGrafFrame)
  DECLARE_MESSAGE_MAP()

 public:
  // The tool command and its mode.
  static constexpr UINT kCmdSectionTool = 2016;
  static constexpr int kSectionToolMode = 1;
  // The status panes: labels and values of the place along the beam and in
  // the span.
  static constexpr UINT kPaneBeamLabel = 5138;
  static constexpr UINT kPaneBeamValue = 5139;
  static constexpr UINT kPaneSpanLabel = 5136;
  static constexpr UINT kPaneSpanValue = 5137;

  CTKombKBSnittGrafFrame();
  ~CTKombKBSnittGrafFrame() override;

  // The rulers' markers, then the place along the beam and in its span
  // under the cursor (device point of the view) in the status panes.
  void ShowCursorPosition(UINT nFlags, int x, int y) override;
  // The text of a place in a status pane: "%.0f", never "-0".
  static std::string FormatPlace(float value);

 protected:
  int OnCreate(CREATESTRUCT* lpcs) override;
  BOOL OnCreateClient(CREATESTRUCT* lpcs, CCreateContext* pContext) override;
  void OnSectionTool();
  void OnUpdateSectionTool(CCmdUI* pCmdUI);
  void OnUpdatePane(CCmdUI* pCmdUI);
};
