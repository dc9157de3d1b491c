#pragma once
// The graphic input window of a beam document (in the lower pane of the
// document window, or a window of its own): the view in which the beam and
// the loads of one load case are drawn and edited, the choice of the drawing
// tool (the tool mode), and a status bar that shows where the cursor lies
// along the beam and in its span, and the extent of a load being drawn.
//
// Supports and the cross-section tool may be used where the view may edit
// the geometry, the load tools where it may edit the loads of a load case;
// the edit tool where either is allowed.

#include <string>

#include "beam/ui/results/BjelkeGraphicsFrame.h"

class CBeamFigure;
class CCmdUI;
class CLoadFigure;

class CKnuteOpplKBGrafFrame : public CBjelkeGraphicsFrame {
  DECLARE_DYNCREATE(CKnuteOpplKBGrafFrame)
  DECLARE_MESSAGE_MAP()

 public:
  // The tool commands.
  static constexpr UINT kCmdEdit = 2016;
  static constexpr UINT kCmdCantilever = 2017;
  static constexpr UINT kCmdSimple = 2018;
  static constexpr UINT kCmdFixed = 2019;
  static constexpr UINT kCmdColumnBelow = 2020;
  static constexpr UINT kCmdColumnAbove = 2021;
  static constexpr UINT kCmdColumnBoth = 2022;
  static constexpr UINT kCmdStandardSection = 2023;
  static constexpr UINT kCmdPointLoad = 2028;
  static constexpr UINT kCmdMomentLoad = 2029;
  static constexpr UINT kCmdUniformLoad = 2030;
  static constexpr UINT kCmdTrapezoidLoad = 2031;
  // The status panes, in their order on the bar.
  static constexpr UINT kPaneBeamLabel = 5138;
  static constexpr UINT kPaneBeamValue = 5139;
  static constexpr UINT kPaneSpanLabel = 5136;
  static constexpr UINT kPaneSpanValue = 5137;
  static constexpr UINT kPaneExtentLabel = 5140;
  static constexpr UINT kPaneExtentValue = 5141;
  static constexpr int kBeamValueIndex = 1;
  static constexpr int kSpanValueIndex = 3;
  static constexpr int kExtentValueIndex = 5;

  CKnuteOpplKBGrafFrame();
  ~CKnuteOpplKBGrafFrame() override;

  // The tool mode of a tool command (1 to 12), 0 for another command.
  static int ModeOfCommand(UINT nID);

  // The view's permissions: geometry editing (supports and sections), load
  // editing (the load figure bound to a load case that may be edited).
  BOOL CanEditGeometry() const;
  BOOL CanEditLoads() const;
  // The view's permissions changed: without any, the tool is dropped; with
  // one and no tool, the edit tool is chosen when selectTool is set.
  void OnEditPermissionChanged(BOOL selectTool);

  // The rulers' markers, then the place along the beam and in its span
  // under the cursor (device point of the view).
  void ShowCursorPosition(UINT nFlags, int x, int y) override;
  // The length of a load being drawn, or nothing, in the extent pane.
  void SetExtent(float value);
  void ClearExtent();
  // A place or a length as the panes show it: "%.0f", never "-0".
  static std::string FormatPlace(float value);
  // The text of a status pane (its index on the bar).
  std::string GetPaneText(int index) const;

  void SetLoadFigure(CLoadFigure* figure) { m_pLoadFigure = figure; }
  void SetBeamFigure(CBeamFigure* figure) { m_pBeamFigure = figure; }
  CLoadFigure* GetLoadFigure() const { return m_pLoadFigure; }
  CBeamFigure* GetBeamFigure() const { return m_pBeamFigure; }

  // The view activated itself: the tool follows its permissions.
  void OnViewActivated(CBjelkeGraphicsView* pView) override;

 protected:
  int OnCreate(CREATESTRUCT* lpcs) override;
  BOOL OnCreateClient(CREATESTRUCT* lpcs, CCreateContext* pContext) override;
  void OnTool(UINT nID);
  void OnUpdateTool(CCmdUI* pCmdUI);
  void OnUpdatePane(CCmdUI* pCmdUI);

  // Whether the status bar is there and shown.
  BOOL IsStatusBarShown() const;

  CLoadFigure* m_pLoadFigure = nullptr;
  CBeamFigure* m_pBeamFigure = nullptr;
};
