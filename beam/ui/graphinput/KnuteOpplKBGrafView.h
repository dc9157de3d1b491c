#pragma once
// The graphic input view: the loads of the chosen load case (the load
// figure) above the beam (the beam figure), edited with the tools the frame
// chooses. The table views select the matching object with message 0x8037
// and their grid's id: 2000 and 2001 (supports and spans) the beam's, 2012
// (the single loads) the load figure's, whichever of the two may be edited.

#include "beam/ui/results/BjelkeGraphicsView.h"

class CBeamFigure;
class CLoadFigure;

class CKnuteOpplKBGrafView : public CBjelkeGraphicsView {
  DECLARE_DYNCREATE(CKnuteOpplKBGrafView)
  DECLARE_MESSAGE_MAP()

 public:
  // Settings of the view: snapping along x only and the crosshair command;
  // the grid; the rulers' steps.
  static constexpr int kAxisFlags = 54;
  static constexpr float kGridSpacing = 50.0f;
  static constexpr float kRulerStep = 1000.0f;
  // Both figures' width on screen, world width and world offset.
  static constexpr float kFigureViewWidth = 5000.0f;
  static constexpr float kFigureWorldWidth = 50000.0f;
  static constexpr float kFigureWorldOffsetX = 500.0f;
  // The grids whose rows select objects here.
  static constexpr int kNodeGridId = 2000;
  static constexpr int kSpanGridId = 2001;
  static constexpr int kLoadGridId = 2012;
  // Room kept beside the beam's labels when it is scrolled into sight.
  static constexpr int kLabelMargin = 3;
  // The hint of a repaint without erasing.
  static constexpr LPARAM kHintRepaint = 32871;

  CKnuteOpplKBGrafView();
  ~CKnuteOpplKBGrafView() override;

  // The two figures, built from the document, then the framework's; the
  // frame learns the figures.
  void OnInitialUpdate() override;
  void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
  // A load case (or the link of one): the load figure shows its loads, 1;
  // anything else 0. The frame's tool follows the permissions either way.
  int OnUpdateObject(CObject* pObject) override;
  // The frame.
  CWnd* GetOwnerWindow() override;
  // In the lower pane of the document window: scrolled to the beam again.
  void OnPlacedInPane() override;
  // The loads of the load case shown and the beam, made anew from the
  // document as the view makes them when it opens.
  std::vector<std::unique_ptr<CVnFigure>> MakeFiguresAnew() override;

  CBeamFigure* GetBeamFigure() const { return m_pBeam; }
  CLoadFigure* GetLoadFigure() const { return m_pLoads; }

 protected:
  void OnSize(UINT nType, int cx, int cy) override;
  // Once the view has a size after its initial update: scrolled to the beam.
  void ShowBeam();
  // After the view's height changed: a beam that went out of sight (in part)
  // is scrolled back to the bottom edge with its labels, or, when the view is
  // lower than that, its band to the top edge. The scroll across stays.
  void KeepBeamInSight();
  // 0x8037: wParam the record (or none), lParam the grid's id.
  LRESULT OnSelectObjectMessage(WPARAM wParam, LPARAM lParam);

  CBeamFigure* m_pBeam = nullptr;
  CLoadFigure* m_pLoads = nullptr;
  BOOL m_bShowBeamPending = FALSE;
};
