#pragma once
// The base of the result diagrams along the beam. It draws straight from the
// statics model (it has no figure objects): one filled band per span on the
// beam axis, dotted support lines between the spans, and what a derived
// figure draws for each span (DrawCurves). Its world is millimetres along
// the beam (0 at the first support) across, and drawing units up and down
// with the axis in the middle.
//
// It follows the span list of the run record through a grid description
// whose column 0 is the span length: a changed length, an inserted or a
// removed span repaints it.

#include <memory>

#include "framework/output/VnFigure.h"
#include "platform/base/GdiTypes.h"

class CStavVnElem;
class CVnRecordList;
class CVnSpreadInfo;

class CBjelkeFigure : public CVnFigure {
  DECLARE_DYNAMIC(CBjelkeFigure)

 public:
  // The figure's height on screen and in its world, and where the axis lies.
  static constexpr float kViewHeight = 300.0f;
  static constexpr float kWorldHeight = 3000.0f;
  static constexpr float kWorldOffsetY = 1500.0f;
  static constexpr float kBandHeight = 100.0f;
  // Colours of the application's colour table.
  static constexpr int kColorGuideLines = 1;
  static constexpr int kColorOutline = 8;
  static constexpr int kColorBand = 9;

  // The width on screen (logical units), the world width and the world x
  // that lies at the figure's left edge (as a negative offset).
  CBjelkeFigure(float viewWidth, float worldWidth, float worldOffsetX);
  // The grid description goes first: nothing tells the figure any more.
  ~CBjelkeFigure() override;

  // --- Operations of the framework -------------------------------------------------
  // A changed value, an inserted or a removed span only repaints.
  void NotifyObjects(CVnDataCell& cell, CVnDataDestination* pDestination) override;
  void OnRecordsInserted(CVnRecordRow& row) override;
  void OnRecordsRemoved(CVnRecordRange& range) override;
  // The spans: support lines, bands and each span's curves. Nothing without
  // spans.
  void Draw(CVnDrawing* pDrawing) override;
  // The centre of what was visible stays in the centre.
  void OnViewChanged(const CVnRect& previousVisible) override;

  // --- Operations of the result figures -------------------------------------------
  // Binds the span list (the grid description with a destination for the
  // whole list and one for the span length) and repaints.
  virtual void SetupFromModel(CVnRecordList* pBars);
  // What is drawn over the band of one span (world rectangle of the band);
  // nothing here.
  virtual void DrawCurves(CVnDrawing* pDrawing, CStavVnElem* pSpan, int spanIndex, const CVnRect& band);

  // The place along the beam of a device point (not snapped: the result
  // views snap on no axis unless told) and the place within the span that
  // holds it: 1 inside a span (ends included); 0 left of the beam (local =
  // beam x) or behind it (local = beam x - the beam's length).
  int LocateOnBeam(CPoint point, float& beamX, float& localX) const;
  // The span that holds the beam x (ends included), with its start and
  // index; none for x < 0, without spans, or behind the end.
  CStavVnElem* FindSpanAt(float x, float& spanStart, int& index) const;

  // The span list, or none before SetupFromModel (or after it went).
  CVnRecordList* GetBars() const;
  // Half the height of the support lines (half the world height without
  // the title's room).
  float GetSupportLineHalf() const { return m_fSupportLineHalf; }

  // Colour n of the application's table (its default without an
  // application).
  static COLORREF GetColor(int n);

 protected:
  float m_fSupportLineHalf = kWorldHeight / 2.0f;

 private:
  std::unique_ptr<CVnSpreadInfo> m_pInfo;
};
