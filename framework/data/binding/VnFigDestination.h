#pragma once
// The data destination of a figure: changed values go to the figure's
// objects, inserted, removed and selected rows and reloads to the figure.
// Removed rows are not passed on while a document is being closed, so that a
// closing document does not repaint its figures once per record.

#include "framework/data/VnDataDestination.h"

class CVnFigureTarget;

class CVnFigDestination : public CVnDataDestination {
  DECLARE_DYNAMIC(CVnFigDestination)

 public:
  CVnFigDestination(CVnFigureTarget* figure, int column) : CVnDataDestination(column), m_pFigure(figure) {}

  CVnFigureTarget* GetFigure() const { return m_pFigure; }

  // The figure as an object (none when the figure is no CObject).
  CObject* GetTarget() override;
  void OnCellChanged(CVnDataCell& cell) override;
  void OnRecordChanged(CVnRecordRow& row) override;
  void OnRowsChanged(CVnRecordRange& range) override;
  void OnSelectRange(CVnSelectRange& range) override;
  void OnReload(int reason) override;

 private:
  CVnFigureTarget* m_pFigure;
};
