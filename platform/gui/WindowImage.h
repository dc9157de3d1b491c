#pragma once
// A picture of a window as it is shown, with its child windows, bars and
// menus (a screenshot), for checking and saving.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/GdiTypes.h"

class CPreviewWnd;
class CWnd;

class CWindowImage {
 public:
  CWindowImage();
  ~CWindowImage();
  CWindowImage(CWindowImage&&) noexcept;
  CWindowImage& operator=(CWindowImage&&) noexcept;

  // Takes the picture of the window, with the menus and dropped lists open
  // over it; FALSE when it has no widget.
  BOOL Grab(CWnd* pWnd);
  // Takes the picture of the active window (the active modal window first,
  // also one the toolkit makes itself); FALSE when there is none.
  BOOL GrabActiveWindow();
  // Takes the picture of the window as the screen shows it now, without
  // painting it anew: what its last paint put on the screen (a window that
  // never finished a paint shows what lay there before).
  BOOL GrabShown(CWnd* pWnd);
  // Takes the picture of the whole screen as it shows now, every window of
  // every program on it in the order the desktop stacks them.
  BOOL GrabScreen();
  // The part of the last picture GrabShown took that the window's parents
  // let the screen show (a window may reach past its parent's edge); the
  // whole picture for other pictures.
  RECT GetShownRect() const;
  // Takes the picture of the n-th page the print preview shows (0 or 1),
  // as it is laid out on the paper at the preview's scale; FALSE when none.
  BOOL GrabPreviewPage(const CPreviewWnd* pPreview, int nIndex);
  int GetWidth() const;
  int GetHeight() const;
  COLORREF GetPixel(int x, int y) const;
  // The number of different colours in the rectangle (for "something is drawn here").
  int CountColours(const RECT& rect) const;
  // Writes the picture as a PNG file.
  BOOL SaveAs(const std::string& path) const;
  // Reads a picture from a PNG file (a reference to compare with).
  BOOL Load(const std::string& path);
  // The number of pixels whose colour differs from the other picture's by
  // more than the tolerance in any channel; every pixel when the sizes
  // differ.
  int CountDifferences(const CWindowImage& other, int tolerance) const;
  // The ink of this picture (pixels whose every channel is below the
  // darkness) that the other picture lacks: no pixel of the other within
  // the radius has every channel below the trace. Pictures of one page drawn
  // by two renderers differ in the smoothing of edges only; a line or a word
  // that one picture has in another place than the other, or not at all, is
  // counted. Every ink pixel counts when the sizes differ.
  int CountUnmatchedInk(const CWindowImage& other, int darkness, int trace, int radius) const;
  // A picture of the two pictures' ink: black where both have it, red where
  // only this one has it, blue where only the other has it.
  BOOL SaveInkDifference(const CWindowImage& other, int darkness, const std::string& path) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_pImpl;
};
