#pragma once
// A picture of a window as it is shown, with its child windows, bars and
// menus (a screenshot), for checking and saving.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/GdiTypes.h"

class CWnd;

class CWindowImage {
 public:
  CWindowImage();
  ~CWindowImage();
  CWindowImage(CWindowImage&&) noexcept;
  CWindowImage& operator=(CWindowImage&&) noexcept;

  // Takes the picture of the window; FALSE when it has no widget.
  BOOL Grab(CWnd* pWnd);
  // Takes the picture of the active window (the active modal window first,
  // also one the toolkit makes itself); FALSE when there is none.
  BOOL GrabActiveWindow();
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

 private:
  struct Impl;
  std::unique_ptr<Impl> m_pImpl;
};
