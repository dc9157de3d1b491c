#pragma once
// The utilisation graphic of the timber design: the four utilisation
// diagrams along the beam (tension and bending, bending less tension,
// compression and bending, shear), either the maxima over every ultimate
// combination or the values of one ultimate combination; none for a
// serviceability combination and none while the document holds no design
// results. The tree's selection decides what is shown ("Utnyttelser": the
// maxima; a combination's design pages: that combination); the diagrams are
// made anew at the end of every deferred update and when the design results
// come or go.

#include <memory>
#include <vector>

#include "beam/ui/results/TKombKBSnittGrafView.h"

class CMinMaxFigure;

class CKalbrResultGrafView : public CTKombKBSnittGrafView {
  DECLARE_DYNCREATE(CKalbrResultGrafView)
  DECLARE_MESSAGE_MAP()

 public:
  // The document's flag of design results.

  CKalbrResultGrafView();
  ~CKalbrResultGrafView() override;

  void OnInitialUpdate() override;
  // A combination shows itself, a member's capacity record its combination,
  // the run record the maxima; anything else as the beam's graphic.
  int OnUpdateObject(CObject* pObject) override;
  void CreateFigures() override;

  // The four diagrams, in their order, on the result list at the row.
  static std::vector<std::unique_ptr<CMinMaxFigure>> MakeUtilisationFigures(float viewWidth, float worldWidth,
                                                                            float worldOffsetX, int listId,
                                                                            int row);
  int GetShownFlag() const { return m_nShown; }

 protected:
  // The document's result flags changed (wparam): the diagrams follow the
  // design flag.
  LRESULT OnCalcFlags(WPARAM wParam, LPARAM lParam);

  // The design flag the diagrams were made for.
  int m_nShown = 0;
};
