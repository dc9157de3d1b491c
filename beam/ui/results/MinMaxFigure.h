#pragma once
// A result diagram along the beam: up to two curves of one record of a
// section point's result list (the largest and the smallest moment, shear
// or displacement of a combination or of the extremes), scaled so that the
// largest magnitude lies 1000 drawing units from the axis, with a vertical
// line from every section point to the axis, labels at the start, the end
// and at every peak and trough, and a title above.
//
// In the utilisation mode (the timber program's utilisation diagrams) the
// values are ratios: the parts of a curve beyond 1.0 are filled in the
// colour "Overskridelser" and the labels get two decimals.
//
// A click of the view's tool shows the values of the nearest section point
// in the view's section dialog (ShowSectionValues).

#include <utility>
#include <vector>

#include "beam/ui/results/BjelkeFigure.h"
#include "beam/ui/results/MinMaxPoint.h"
#include "platform/base/Types.h"

class CVnRecord;
class CVnTverrElem;

class CMinMaxFigure : public CBjelkeFigure {
  DECLARE_DYNAMIC(CMinMaxFigure)

 public:
  // Colours of the application's colour table.
  static constexpr int kColorExceeded = 19;
  static constexpr int kColorMax = 20;
  static constexpr int kColorMin = 21;
  static constexpr int kColorText = 22;
  // The distance from the axis of the largest magnitude.
  static constexpr float kCurveHeight = 1000.0f;
  // Text alignments of the labels (centred above, centred below) and of
  // the title (left, top).
  static constexpr UINT kAlignAbove = 14;
  static constexpr UINT kAlignBelow = 6;
  static constexpr UINT kAlignTitle = 0;

  // The curve kinds of the statics report.
  enum ReportCurve { kReportMoment = 0, kReportShear = 1, kReportDisplacement = 2 };

  // The view's width and world width and world offset x (as for
  // CBjelkeFigure); the section point's result list (134 per combination,
  // 141 extremes, 144 displacements per combination, 147 their extremes)
  // and the row there; the record columns of the curves (-1 none); the
  // sign flag (moments and displacements are labelled with the opposite
  // sign), the utilisation flag and the title's string id (0 none).
  CMinMaxFigure(float viewWidth, float worldWidth, float worldOffsetX, int listId, int row, int firstColumn,
                int secondColumn, int signFlag, int utilisationFlag, UINT titleId);
  ~CMinMaxFigure() override;

  // --- Drawing -----------------------------------------------------------------------
  // The labels and the largest magnitude from every section point (nothing
  // at all is drawn when a point has no result record), the spans with
  // their curves, the labels and the title.
  void Draw(CVnDrawing* pDrawing) override;
  void DrawCurves(CVnDrawing* pDrawing, CStavVnElem* pSpan, int spanIndex, const CVnRect& band) override;
  // The printf format of the labels: "%.2f" in the utilisation mode, else
  // "%.1f".
  virtual const char* GetValueFormat() const;
  // The section dialog of the point nearest the beam x (of two equally
  // near, the later one) in the span that holds it; nothing outside the
  // beam or on a span without section points.
  virtual void ShowSectionValues(float x);

  // --- The rules, as pure functions -----------------------------------------------
  // The labels of one curve through the values (x along the beam, value) in
  // order: the start (0, 0), every peak above 0 and every trough below 0
  // (the last point of a flat top or bottom), and the last point.
  static std::vector<CMinMaxPoint> LabelPoints(const std::vector<std::pair<float, float>>& values);
  // The filled areas of one curve segment in the utilisation mode, in world
  // points: where both ends reach 1.0 in magnitude the quadrilateral between
  // the level k x 1.0 and the segment, where one end does the triangle from
  // the crossing of the level to that end; none below it.
  static std::vector<std::vector<CVnPoint>> ExceededAreas(float x0, float v0, float x1, float v1, float k);
  // The text of a label: the value (negated when asked) with the format and
  // the country settings' decimal character; never "-0".
  static std::string FormatValue(float value, const char* format);

  // The report's curve of one result list record, drawn into the figure area
  // that the caller opened on the drawing: the figure of the kind (a moment
  // figure with title 1843 is the serviceability one, and so is a shear
  // figure with 1844) built with (length, length, 0, list, row, title) on
  // the run record's spans.
  static void DrawReportCurve(CVnDrawing* pDrawing, CVnRecord* pRunRecord, int curve, int listId, int row,
                              UINT titleId, float length);

  // --- Fields -------------------------------------------------------------------------
  // The result record of the point: the figure's row of the point's list,
  // else of its statics object's list; none when neither exists.
  CVnRecord* GetResultRecord(CVnTverrElem* pPoint) const;
  int GetListId() const { return m_nListId; }
  int GetRow() const { return m_nRow; }
  int GetFirstColumn() const { return m_nFirstColumn; }
  int GetSecondColumn() const { return m_nSecondColumn; }
  int GetSignFlag() const { return m_nSignFlag; }
  int GetUtilisationFlag() const { return m_nUtilisationFlag; }
  UINT GetTitleId() const { return m_nTitleId; }
  float GetLargestValue() const { return m_fLargest; }
  // The scale of the curves: 1000 / the largest magnitude (0 below 1e-20),
  // negated when the sign and the utilisation flags are both set.
  float GetScale() const;
  const std::vector<CMinMaxPoint>& GetFirstLabels() const { return m_firstLabels; }
  const std::vector<CMinMaxPoint>& GetSecondLabels() const { return m_secondLabels; }

 protected:
  void DrawLabels(CVnDrawing* pDrawing, const std::vector<CMinMaxPoint>& labels);
  void DrawColumn(CVnDrawing* pDrawing, CStavVnElem* pSpan, float start, int column, COLORREF color);

  int m_nListId;
  int m_nRow;
  int m_nFirstColumn;
  int m_nSecondColumn;
  int m_nSignFlag;
  int m_nUtilisationFlag;
  UINT m_nTitleId;
  float m_fLargest;
  std::vector<CMinMaxPoint> m_firstLabels;
  std::vector<CMinMaxPoint> m_secondLabels;
};
