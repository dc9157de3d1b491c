#pragma once
// What a figure of the graphic framework offers its data destination
// (CVnFigDestination): the figure is told of changed values, inserted,
// removed and selected rows, and asked to rebuild. The graphic framework's
// figure implements it.

class CVnDataCell;
class CVnDataDestination;
class CVnRecordRange;
class CVnRecordRow;
class CVnSelectRange;

class CVnFigureTarget {
 public:
  CVnFigureTarget() = default;
  CVnFigureTarget(const CVnFigureTarget&) = delete;
  CVnFigureTarget& operator=(const CVnFigureTarget&) = delete;

  // A value changed: passed on to every figure object (the destination that
  // forwards it comes with it).
  virtual void NotifyObjects(CVnDataCell& cell, CVnDataDestination* destination) = 0;
  // A record was inserted into the list the figure shows.
  virtual void OnRecordsInserted(CVnRecordRow& row) = 0;
  // Rows were removed from the list the figure shows.
  virtual void OnRecordsRemoved(CVnRecordRange& range) = 0;
  // Rows were selected in another display of the list.
  virtual void OnRecordsChanged(CVnSelectRange& range) = 0;
  // Everything shown must be made again.
  virtual void Rebuild(int argument) = 0;

 protected:
  virtual ~CVnFigureTarget() = default;
};
