/*
 * Draws the report's figures with the same figure classes that the screen uses, falling back to
 * the plain base painter where the root has no document. One load figure serves all load cases of
 * a root: BeginLoadFigures makes it and reads the largest intensities, and LayOutLoads then fits
 * it to the case asked for, both for the height query and for the drawing. The beam figure is
 * built afresh for each drawing.
 */
#include "beam/ui/figures/BeamReportPainter.h"

#include "beam/statics/BeamListIds.h"
#include "beam/ui/figures/BeamFigure.h"
#include "beam/ui/figures/LoadFigure.h"
#include "beam/ui/results/MinMaxFigure.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"

namespace {

CZebDocument* DocumentOf(CVnRecord* root) {
  return root ? dynamic_cast<CZebDocument*>(root->GetDocument()) : nullptr;
}

// The beam length is column 0 of the last node, so the nodes must stand in order along the beam.
// Fewer than two nodes give 0.
float LengthOf(CVnRecord* root) {
  CVnRecordList* nodes = root ? root->GetChildList(BeamListIds::kNodes) : nullptr;
  const int count = nodes ? nodes->GetRecordCount() : 0;
  return count >= 2 ? nodes->GetRecordAt(count - 1)->GetFloat(0) : 0.0f;
}

}  // namespace

CBeamReportPainter::CBeamReportPainter() = default;
CBeamReportPainter::~CBeamReportPainter() = default;

void CBeamReportPainter::BeginLoadFigures(CVnRecord* root) {
  m_pLoads.reset();
  m_pRoot = root;
  CZebDocument* document = DocumentOf(root);
  if (!document) return;
  const float length = LengthOf(root);
  // View width and world width are both the beam length, so x is not scaled.
  m_pLoads = std::make_unique<CLoadFigure>(length, length, 0.0f);
  m_pLoads->SetPrintOwner(document);
  m_pLoads->BindLoadInfo();
  m_pLoads->GetMaxIntensities(m_fMax[0], m_fMax[1], m_fMax[2], m_fMax[3], m_fMax[4]);
}

void CBeamReportPainter::EndLoadFigures() {
  m_pLoads.reset();
  m_pRoot = nullptr;
}

CLoadFigure* CBeamReportPainter::LayOutLoads(CVnRecord* root, CVnRecord* loadCase) {
  // A caller that skips BeginLoadFigures, or changes the root, gets the figure made here.
  if (!m_pLoads || root != m_pRoot) BeginLoadFigures(root);
  if (!m_pLoads) return nullptr;
  if (m_pLoads->GetLoadCase() != loadCase) {
    m_pLoads->SetLoadCase(loadCase);
    // The order matters: SetLoadCase scales to the case alone, this call puts the common scale
    // back and fits the rows, and SetTopPosition uses the total height found here.
    m_pLoads->SetLoadScale(m_fMax[0], m_fMax[1], m_fMax[2], m_fMax[3], m_fMax[4], TRUE);
    m_pLoads->SetTopPosition(CLoadFigure::GetLoadFigureHeight());
  }
  return m_pLoads.get();
}

float CBeamReportPainter::GetLoadFigureHeight(CVnRecord* root, CVnRecord* loadCase) {
  CLoadFigure* figure = LayOutLoads(root, loadCase);
  return figure ? figure->GetWorldSize().cy : CReportFigurePainter::GetLoadFigureHeight(root, loadCase);
}

void CBeamReportPainter::DrawLoads(CVnDrawing* drawing, CVnRecord* root, CVnRecord* loadCase, float length) {
  CLoadFigure* figure = LayOutLoads(root, loadCase);
  if (!figure) {
    CReportFigurePainter::DrawLoads(drawing, root, loadCase, length);
    return;
  }
  figure->Draw(drawing);
}

void CBeamReportPainter::DrawBeam(CVnDrawing* drawing, CVnRecord* root, float length) {
  CZebDocument* document = DocumentOf(root);
  if (!document) {
    CReportFigurePainter::DrawBeam(drawing, root, length);
    return;
  }
  CBeamFigure figure(length, length, 0.0f, 1);
  figure.SetPrintOwner(document);
  figure.CreateInfos();
  figure.RebuildObjects();
  figure.Draw(drawing);
}

void CBeamReportPainter::DrawCurve(CVnDrawing* drawing, CVnRecord* root, Curve curve, int listId, int index,
                                   UINT title, float length) {
  // A curve value outside the three cases is drawn as the moment.
  int kind = CMinMaxFigure::kReportMoment;
  switch (curve) {
    case kMoment:
      kind = CMinMaxFigure::kReportMoment;
      break;
    case kShear:
      kind = CMinMaxFigure::kReportShear;
      break;
    case kDisplacement:
      kind = CMinMaxFigure::kReportDisplacement;
      break;
  }
  CMinMaxFigure::DrawReportCurve(drawing, root, kind, listId, index, title, length);
}
