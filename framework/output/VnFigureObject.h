#pragma once
// The graphic counterpart of one model element in a figure (a span, a
// support, a load): it belongs to its figure and owns the selectable draw
// objects that show the element. Derived figure objects make their draw
// objects and react to changed values of their records.

#include <memory>
#include <vector>

#include "framework/output/VnSize.h"
#include "platform/base/Object.h"
#include "platform/base/Rect.h"

class CDocument;
class CVnDataCell;
class CVnDataDestination;
class CVnDrawObject;
class CVnDrawView;
class CVnDrawing;
class CVnFigure;

class CVnFigureObject : public CObject {
  DECLARE_DYNAMIC(CVnFigureObject)

 public:
  CVnFigureObject() = default;
  // Deletes the draw objects.
  ~CVnFigureObject() override;

  // Position in the figure (-1 when it is in none).
  virtual int GetIndex() const;
  // Nothing in the base.
  virtual void RebuildDrawObjects();
  virtual void OnCellChanged(CVnDataCell& cell, CVnDataDestination* pDestination);
  // Every draw object draws.
  virtual void Draw(CVnDrawing* pDrawing);
  // Moves the whole figure object so that its bounding rectangle's top-left
  // corner is at the device point, or to the device rectangle.
  virtual void MoveTo(CPoint point);
  virtual void SetRect(const CRect& rect);
  // A figure-world offset as a device offset.
  virtual void OffsetWorld(const CVnSize& offset);
  // Every draw object moves by the device offset (nothing for none).
  virtual void OffsetBy(CSize offset);
  // A copy (Clone) with copies of the draw objects, appended to the figure;
  // none when Clone gives none.
  virtual CVnFigureObject* Duplicate();
  virtual std::unique_ptr<CVnFigureObject> Clone();
  // The first draw object's answer that is not 0 (-1 without any).
  virtual int HitTest(CPoint point, BOOL bHandles);
  virtual BOOL IntersectsRect(const CRect& rect);

  int IndexOfDrawObject(const CVnDrawObject* pObject) const;
  CVnDrawObject* GetDrawObject(int index) const;
  int GetDrawObjectCount() const { return static_cast<int>(m_drawObjects.size()); }
  CVnFigure* GetFigure() const { return m_pFigure; }
  void SetFigure(CVnFigure* pFigure) { m_pFigure = pFigure; }
  CVnDrawView* GetView() const;
  CDocument* GetDocument() const;
  // Appends, inserts before the position, replaces the object at the
  // position (appends past the end); each sets the object's owner. Answers
  // the object.
  CVnDrawObject* AddDrawObject(std::unique_ptr<CVnDrawObject> object);
  CVnDrawObject* InsertDrawObject(int index, std::unique_ptr<CVnDrawObject> object);
  CVnDrawObject* ReplaceDrawObject(int index, std::unique_ptr<CVnDrawObject> object);
  void RemoveDrawObject(int index);
  void DeleteAllDrawObjects();
  // The union of the draw objects' device rectangles (empty without any).
  CRect GetBoundingRect() const;

 protected:
  CVnFigure* m_pFigure = nullptr;
  std::vector<std::unique_ptr<CVnDrawObject>> m_drawObjects;
};
