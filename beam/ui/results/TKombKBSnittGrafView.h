#pragma once
// The result diagrams of a beam document: one diagram per quantity stacked
// top to bottom, either the extremes over all combinations (moment and
// shear of the ultimate combinations, or of the serviceability ones when
// there is no ultimate one, and the displacements of the serviceability
// combinations) or the curves of one combination, as far as the document's
// calculation state has results. The diagrams are made anew when the tree
// shows another data group and at the end of every deferred update. The
// view's tool shows the values of a section point in dialog 219.

#include <memory>

#include "beam/ui/results/BjelkeGraphicsView.h"
#include "framework/output/VnShownRecord.h"

class CDialog;
class CBeamModel;
class CVnRecord;
class CVnTverrElem;

class CTKombKBSnittGrafView : public CBjelkeGraphicsView {
  DECLARE_DYNCREATE(CTKombKBSnittGrafView)
  DECLARE_MESSAGE_MAP()

 public:
  // The settings of the view: no snapping axis (the grid commands are
  // disabled), the crosshair command enabled.
  static constexpr int kAxisFlags = 0x30;
  static constexpr float kGridSpacing = 50.0f;
  // The diagrams' width on screen, world width and world offset.
  static constexpr float kFigureViewWidth = 5000.0f;
  static constexpr float kFigureWorldWidth = 50000.0f;
  static constexpr float kFigureWorldOffsetX = 500.0f;

  CTKombKBSnittGrafView();
  ~CTKombKBSnittGrafView() override;

  // The diagrams, then the framework's initial update.
  void OnInitialUpdate() override;
  // The combination shown becomes the object's record when that is a
  // combination, the combination of a span-force record, else none; the
  // diagrams are made anew. 1.
  int OnUpdateObject(CObject* pObject) override;
  // The frame.
  CWnd* GetOwnerWindow() override;

  // The section dialog of the point of the span (index): the values of the
  // combination shown, else of the ultimate extremes when there is an
  // ultimate combination, else of the serviceability extremes.
  virtual std::unique_ptr<CDialog> CreateSectionDialog(CVnTverrElem* pPoint, int spanIndex);
  // The view's settings and its diagrams for the document's results.
  virtual void CreateFigures();

  // The combination shown, or none (the extremes).
  CVnRecord* GetCombination() const;
  CBeamModel* GetModel() const;

 protected:
  // The end of a deferred update: the diagrams anew, then the framework's.
  LRESULT OnEndDeferredUpdate(WPARAM wParam, LPARAM lParam);
  // The diagrams anew and the world to their size.
  void RemakeFigures();

  CVnShownRecord m_combination;
};
