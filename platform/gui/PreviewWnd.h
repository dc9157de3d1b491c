#pragma once
// The print preview: a window that shows one or two pages as they come out on
// the printer, asking the printable for each page when it is shown, in
// whatever order the user pages (next, previous, one or two pages, zoom in
// and out). "Skriv ut..." closes the preview and sends the print command
// (ID_FILE_PRINT) to the window to notify; closing ends the printing. The
// preview of a document closes when the document closes.

#include <memory>

#include "platform/gui/CommandIds.h"
#include "platform/gui/DC.h"
#include "platform/gui/Wnd.h"

class CDocument;
class CPrintable;
class CPrintInfo;
class QImage;

inline constexpr UINT ID_PREVIEW_CLOSE = 0xE300;
inline constexpr UINT ID_PREVIEW_NUMPAGE = 0xE301;
inline constexpr UINT ID_PREVIEW_NEXT = 0xE302;
inline constexpr UINT ID_PREVIEW_PREV = 0xE303;
inline constexpr UINT ID_PREVIEW_PRINT = 0xE304;
inline constexpr UINT ID_PREVIEW_ZOOMIN = 0xE305;
inline constexpr UINT ID_PREVIEW_ZOOMOUT = 0xE306;

class CPreviewWnd : public CWnd {
  DECLARE_DYNAMIC(CPreviewWnd)
  DECLARE_MESSAGE_MAP()

 public:
  CPreviewWnd();
  ~CPreviewWnd() override;

  // Opens the preview of pages laid out for a printer with these capabilities.
  // The printable and the print information stay the caller's and must live
  // until the preview is closed. The preview of a document (pDocument)
  // closes with it.
  BOOL Create(CPrintable* pPrintable, CPrintInfo* pInfo, const CDeviceCaps& printerCaps, CWnd* pOwner,
              CWnd* pNotify, const RECT& rect, CDocument* pDocument = nullptr);
  // The document previewed, or none.
  CDocument* GetDocument() const { return m_pDocument; }
  // Closes every open preview of the document (its printout ends; nothing
  // is printed): the document closes.
  static void CloseDocumentPreviews(const CDocument* pDocument);

  UINT GetCurrentPage() const { return m_nCurrentPage; }
  int GetNumPagesShown() const { return m_nPages; }
  int GetZoom() const { return m_nZoom; }
  BOOL IsOpen() const { return m_bOpen; }
  // Shows the page (and the next one when two pages are shown).
  void SetCurrentPage(UINT nPage);
  // The image of the n-th page shown (0 or 1), null when none (platform code).
  const QImage* GetPageImage(int index) const;

 protected:
  void OnNextPage();
  void OnPrevPage();
  void OnNumPageChange();
  void OnZoomIn();
  void OnZoomOut();
  void OnPreviewPrint();
  void OnPreviewClose();
  void OnUpdateNextPage(CCmdUI* pCmdUI);
  void OnUpdatePrevPage(CCmdUI* pCmdUI);
  void OnUpdateNumPageChange(CCmdUI* pCmdUI);
  void OnUpdateZoomIn(CCmdUI* pCmdUI);
  void OnUpdateZoomOut(CCmdUI* pCmdUI);

  void OnPaint() override;
  void OnSize(UINT nType, int cx, int cy) override;
  void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
  BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) override;
  void OnClose() override;

 private:
  struct Impl;
  // Renders the pages shown; a page that does not exist ends the page count.
  void RenderPages();
  void UpdateControls();
  void Close(bool print);

  std::unique_ptr<Impl> m_pPreview;
  CPrintable* m_pPrintable = nullptr;
  CPrintInfo* m_pInfo = nullptr;
  CWnd* m_pNotify = nullptr;
  CDocument* m_pDocument = nullptr;
  UINT m_nCurrentPage = 1;
  int m_nPages = 1;
  int m_nZoom = 0;
  BOOL m_bOpen = FALSE;
};
