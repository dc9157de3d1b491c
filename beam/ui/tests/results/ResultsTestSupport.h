#pragma once
// The result diagrams under test: calculated beam documents, their result
// window in the document window's lower pane or a window of its own, and
// the labels a diagram writes, read from a recording drawing.

#include <string>
#include <vector>

#include "beam/ui/results/MinMaxFigure.h"
#include "beam/ui/results/TKombKBSnittGrafFrame.h"
#include "beam/ui/results/TKombKBSnittGrafView.h"
#include "beam/ui/tests/BeamUiTestSupport.h"

class CVnDataSource;

class ResultsTest : public BeamUiTest {
 protected:
  void TearDown() override;

  // A new document with the model of MakeModel, calculated (statics and
  // deflections).
  CBjelkeDocument* Calculated(const std::vector<double>& lengths, double q, const std::vector<int>& types);
  // Selects the tree item of the source's link at the index: the lower
  // pane shows the result window; that window, or none.
  CTKombKBSnittGrafFrame* ShowInTree(CBjelkeDocument* document, CVnDataSource* source, int index);
  // A result window of its own (template 19) on the document.
  CTKombKBSnittGrafFrame* OpenWindow(CBjelkeDocument* document);
  static CTKombKBSnittGrafView* ViewOf(CTKombKBSnittGrafFrame* frame);
  static CMinMaxFigure* FigureOf(CTKombKBSnittGrafFrame* frame, int index);

  // One label as the diagram writes it: world place and text.
  struct Label {
    float x;
    float y;
    std::string text;
  };
  // The labels of the figure's last drawing into a recording drawing.
  static std::vector<Label> Labels(CMinMaxFigure* figure);
  // The label at the x (within half a millimetre), or none.
  static const Label* LabelAt(const std::vector<Label>& labels, float x, const std::string& text);
};
