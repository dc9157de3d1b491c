#pragma once
// The drawing of a timber cross-section's profile below its form, turned
// by the section's rotation about the bar axis (quarter turns). It follows
// the shown section: a change of its profile draws the new one, a change
// of its kind (the record replaced by one of another class) follows the
// new record, and a change of its rotation turns the drawing.

#include "framework/data/binding/VnSpreadInfo.h"
#include "timber/ui/views/ProLibBibGrafView.h"

class CTreGeomKBRec;

class CTverrGeomKBGrafView : public CProLibBibGrafView {
  DECLARE_DYNCREATE(CTverrGeomKBGrafView)
  DECLARE_MESSAGE_MAP()

 public:
  CTverrGeomKBGrafView();
  ~CTverrGeomKBGrafView() override;

  // A link of a section makes it the one shown (forced).
  int OnUpdateObject(CObject* pHintObject) override;
  void OnDraw(CDC* pDC) override;
  // The section shown: forced, or when there is none, or when the one shown
  // is no longer in a list.
  void SetGeometry(CTreGeomKBRec* geometry, BOOL force);
  // The section shown (the watched record: a replacement of the same class
  // is followed by the description itself).
  CTreGeomKBRec* GetGeometry() const;
  // The quarter turns the drawing is turned by (0-3).
  int GetRotation() const;

 protected:
  LRESULT OnGeometryUpdated(WPARAM wParam, LPARAM lParam);
  LRESULT OnShowRecord(WPARAM wParam, LPARAM lParam);
  LRESULT OnControlStored(WPARAM wParam, LPARAM lParam);
  LRESULT OnReplaceSource(WPARAM wParam, LPARAM lParam);
  LRESULT OnGeometryGone(WPARAM wParam, LPARAM lParam);

  // The profile, rotation and kind of the section, reporting to the view.
  CVnSpreadInfo m_watch;
};
