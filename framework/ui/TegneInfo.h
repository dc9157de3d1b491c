#pragma once
// The help source of a form (a drawing info): the help pane tells it the
// form's help context (title id), the focused control and the id the
// control reported, and itself; the pane's three views ask it for the
// form's text, the field's text and the sketch. The sketches are the
// program layers' (classes derived from this one); the base draws none. A
// help source that goes away is forgotten by its pane.

#include "platform/base/Object.h"

class CHelpDockingWnd;
class CVnDataSource;
class CVnDrawing;
class CWnd;

class CTegneInfo : public CObject {
  DECLARE_DYNCREATE(CTegneInfo)

 public:
  CTegneInfo();
  // The pane that shows this info forgets it.
  ~CTegneInfo() override;
  CTegneInfo(const CTegneInfo&) = delete;
  CTegneInfo& operator=(const CTegneInfo&) = delete;

  // The window's text becomes the string of the title id.
  virtual void ShowTitle(CWnd* pWnd);
  // The window's text becomes the string of the sub id, or of the control
  // id when the sub id is -1.
  virtual void ShowText(CWnd* pWnd);
  // Draws the sketch into the window; nothing in the base.
  virtual void Draw(CWnd* pWnd);
  // A hook before a group of labels of a sketch; nothing in the base.
  virtual void PrepareGroup(CVnDrawing* pDrawing, int group);

  // The highlight switch of the labels of a sketch: when not highlighting
  // and (a, b) names the focused element (a the control id and b negative
  // or the sub id; or b the control id when the control reported itself),
  // the highlight colour becomes the pen (width 2) and the text colour;
  // when highlighting and keep is 0, they are taken back. So each label
  // calls it with keep 0 before it is drawn (further calls with keep 1 name
  // more elements of the same label), and Highlight(-1, -1, 0) after the
  // last closes an open highlight.
  void Highlight(CVnDrawing* pDrawing, int a, int b, BOOL keep);

  // What the help pane tells it when the focus moves.
  void SetFocusInfo(int titleId, int controlId, int subId, CHelpDockingWnd* pane);
  int GetTitleId() const { return m_nTitleId; }
  int GetControlId() const { return m_nControlId; }
  int GetSubId() const { return m_nSubId; }
  CHelpDockingWnd* GetHelpWindow() const { return m_pHelpWindow; }
  // The pane let it go (another info is shown, or the pane went).
  void ForgetHelpWindow(const CHelpDockingWnd* pane) {
    if (m_pHelpWindow == pane) m_pHelpWindow = nullptr;
  }

  // The data source of the owning form.
  CVnDataSource* GetDataSource() const { return m_pDataSource; }
  void SetDataSource(CVnDataSource* source) { m_pDataSource = source; }
  BOOL IsHighlighting() const { return m_bHighlighting; }
  void SetHighlighting(BOOL on) { m_bHighlighting = on; }

 protected:
  int m_nTitleId = 0;
  int m_nControlId = 0;
  int m_nSubId = 0;
  CHelpDockingWnd* m_pHelpWindow = nullptr;
  CVnDataSource* m_pDataSource = nullptr;
  BOOL m_bHighlighting = FALSE;
};
