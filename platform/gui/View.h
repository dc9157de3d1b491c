#pragma once
// Views: windows that show a document. A view is created by its frame (which
// owns it) with the document in the create context, joins the document's view
// list and leaves it when its window is destroyed. WM_INITIALUPDATE runs
// OnInitialUpdate, the document's UpdateAllViews runs OnUpdate, painting runs
// OnDraw. Commands go to the view first, then to its document.

#include "platform/gui/Wnd.h"

class CDocument;
class COleDataObject;
class CFrameWnd;
class CPrintInfo;

class CView : public CWnd {
  DECLARE_DYNAMIC(CView)
  DECLARE_MESSAGE_MAP()

 public:
  DWORD GetTargetKinds() const override { return CMessageTarget::kView; }
  CView();
  ~CView() override;

  CDocument* GetDocument() const { return m_pDocument; }
  // The frame the view is a pane of.
  CFrameWnd* GetParentFrame() const;
  // The document window the view is in: its frame, or, for a frame inside
  // another frame's pane, the outermost frame around it.
  CFrameWnd* GetDocumentFrame() const;

  // A click gave the focus to a window inside a view (a control of a form):
  // that view becomes the active view of its frames, as a click on the view
  // itself makes it.
  static void ActivateViewOfChild(CWnd* pChild);

  // First showing: the base runs OnUpdate(nullptr, 0, nullptr).
  virtual void OnInitialUpdate();
  // The document changed: the base repaints the whole view.
  virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
  virtual void OnDraw(CDC* pDC) = 0;
  virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
  // The view became (bActivate) or stopped being the frame's active view.
  virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);

  // Drag and drop through the view's drop target (COleDropTarget): the
  // effect the view would take; the base refuses.
  virtual DWORD OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
  virtual DWORD OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
  virtual void OnDragLeave();
  virtual BOOL OnDrop(COleDataObject* pDataObject, DWORD dropEffect, CPoint point);

  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, CCmdHandlerInfo* pHandlerInfo) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // Makes the view the active view of its frame and the frames around it;
  // FALSE when the view was asked to go meanwhile.
  BOOL MakeActive(BOOL bNotify);

  // Platform code: the frame that owns the view object.
  CFrameWnd* m_pOwnerFrame = nullptr;

 protected:
  int OnCreate(CREATESTRUCT* lpCreateStruct) override;
  void OnDestroy() override;
  void PostNcDestroy() override;
  void OnPaint() override;
  LRESULT OnInitialUpdateMessage(WPARAM wParam, LPARAM lParam);

  CDocument* m_pDocument = nullptr;

 private:
  friend class CDocument;
};
