/*
 * Builds calculated beam documents, gets at their result windows and reads back the labels a
 * diagram draws. A test normally starts with Calculated, opens a window through ShowInTree or
 * OpenWindow, then passes that frame to FigureOf, which goes through ViewOf. Failed lookups come
 * back as null, so a null frame passes down the chain without a crash.
 */
#include "beam/ui/tests/results/ResultsTestSupport.h"

#include <cmath>
#include <cstdlib>

#include "beam/statics/LodviVnRec.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/output/tests/RecordingDrawing.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/InputSimulation.h"

// A test's hook may capture the fixture itself, so it is removed before the fixture goes away.
void ResultsTest::TearDown() {
  CDialog::SetModalHook(nullptr);
  BeamUiTest::TearDown();
}

CBjelkeDocument* ResultsTest::Calculated(const std::vector<double>& lengths, double q,
                                         const std::vector<int>& types) {
  CBjelkeDocument* document = Open();
  if (!document) return nullptr;
  MakeModel(document, lengths, q, types);
  document->SetCalcFlags(document->RunCalculation());
  // The history of the model's making goes, as after the calculation command.
  document->GetUndoList()->Clear();
  return document;
}

CTKombKBSnittGrafFrame* ResultsTest::ShowInTree(CBjelkeDocument* document, CVnDataSource* source, int index) {
  CLodvi3WaySplitter* frame = FrameOf(document);
  if (!frame || !frame->ShowSource(source, index)) return nullptr;
  ProcessPendingEvents();
  // The cast gives null when the lower pane holds another kind of frame.
  return dynamic_cast<CTKombKBSnittGrafFrame*>(frame->GetBottomFrame());
}

CTKombKBSnittGrafFrame* ResultsTest::OpenWindow(CBjelkeDocument* document) {
  CDocTemplate* results = m_app->GetGraphicResultTemplate();
  CFrameWnd* frame = results ? results->CreateNewFrame(document, nullptr) : nullptr;
  if (!frame) return nullptr;
  results->InitialUpdateFrame(frame, document, TRUE);
  ProcessPendingEvents();
  return dynamic_cast<CTKombKBSnittGrafFrame*>(frame);
}

CTKombKBSnittGrafView* ResultsTest::ViewOf(CTKombKBSnittGrafFrame* frame) {
  return frame ? dynamic_cast<CTKombKBSnittGrafView*>(frame->GetDrawView()) : nullptr;
}

CMinMaxFigure* ResultsTest::FigureOf(CTKombKBSnittGrafFrame* frame, int index) {
  CTKombKBSnittGrafView* view = ViewOf(frame);
  return view ? dynamic_cast<CMinMaxFigure*>(view->GetFigure(index)) : nullptr;
}

std::vector<ResultsTest::Label> ResultsTest::Labels(CMinMaxFigure* figure) {
  std::vector<Label> labels;
  if (!figure) return labels;
  CRecordingDrawing drawing;
  figure->Draw(&drawing);
  for (const std::string& call : drawing.Calls("TextOut(")) {
    // TextOut(x,y,"text")
    const size_t open = call.find('(');
    const size_t comma = call.find(',', open);
    const size_t second = call.find(',', comma + 1);
    const size_t quote = call.find('"', second);
    Label label;
    label.x = std::strtof(call.substr(open + 1, comma - open - 1).c_str(), nullptr);
    label.y = std::strtof(call.substr(comma + 1, second - comma - 1).c_str(), nullptr);
    // The length runs to the end of the call, less the closing quote and bracket: in
    // TextOut(1,2,"ab") the size is 17 and the quote at 12, leaving 2. Commas inside the text, as
    // in "20,0", are therefore kept.
    label.text = call.substr(quote + 1, call.size() - quote - 3);
    labels.push_back(label);
  }
  return labels;
}

// Returns the first match as a pointer into the caller's vector, which must outlive it.
const ResultsTest::Label* ResultsTest::LabelAt(const std::vector<Label>& labels, float x,
                                               const std::string& text) {
  for (const Label& label : labels) {
    if (std::fabs(label.x - x) <= 0.5f && label.text == text) return &label;
  }
  return nullptr;
}
