#pragma once
// Pictures of windows that a test keeps for a look: in the folder
// QV_VIEW_SHOTS names when it is set (and kept there), else in a temporary
// folder of the test's own, made at the first picture and removed with the
// CViewShots (a fixture's member or a test's local), so that two test runs at
// once do not write over each other's pictures and none are left behind.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/gui/UserInput.h"
#include "platform/gui/WindowImage.h"

class CViewShots {
 public:
  CViewShots() = default;
  ~CViewShots() {
    std::error_code ignored;
    if (!m_own.empty()) std::filesystem::remove_all(m_own, ignored);
  }
  CViewShots(const CViewShots&) = delete;
  CViewShots& operator=(const CViewShots&) = delete;

  // The folder of the pictures, made when first asked for.
  const std::string& Folder() const {
    if (!m_folder.empty()) return m_folder;
    std::error_code ignored;
    if (const char* kept = std::getenv("QV_VIEW_SHOTS"); kept && *kept) {
      m_folder = kept;
      std::filesystem::create_directories(m_folder, ignored);
    } else {
      std::string pattern = ::testing::TempDir() + "qvint-shots-XXXXXX";
      if (::mkdtemp(pattern.data())) m_own = m_folder = pattern;
    }
    return m_folder;
  }
  // Where the picture of the name (with its extension) goes.
  std::string Path(const std::string& name) const { return Folder() + "/" + name; }
  // The picture saved under the name; FALSE when it could not be written.
  bool Save(const CWindowImage& image, const std::string& name) const {
    return image.SaveAs(Path(name)) != FALSE;
  }
  // The window grabbed and saved under the name; every text in it shows
  // whole (GetClippedTexts finds none cut off).
  void Grab(CWnd* window, const std::string& name) const {
    CWindowImage image;
    ASSERT_TRUE(window && image.Grab(window)) << name;
    EXPECT_TRUE(Save(image, name)) << Path(name);
    const std::vector<std::string> clipped = GetClippedTexts(window);
    std::string list;
    for (const std::string& text : clipped) list += "\n  " + text;
    EXPECT_TRUE(clipped.empty()) << name << " cuts off:" << list;
  }

 private:
  mutable std::string m_folder;
  mutable std::string m_own;  // the temporary folder made here, removed at the end
};

// The picture against the reference picture at the path: of the same size,
// and at most one pixel in a hundred differs by more than the tolerance in
// a colour.
inline void ExpectLikeReference(const CWindowImage& image, const std::string& path, int tolerance = 24) {
  CWindowImage reference;
  ASSERT_TRUE(reference.Load(path)) << path;
  EXPECT_LT(reference.CountDifferences(image, tolerance), image.GetWidth() * image.GetHeight() / 100)
      << "against " << path << "; the picture is kept where QV_VIEW_SHOTS names a folder";
}

// The dark pixels (ink: a mark, a line, a letter) in a room of a picture.
inline int DarkPixelsIn(const CWindowImage& picture, const CRect& room) {
  int ink = 0;
  for (int y = room.top; y < room.bottom; ++y) {
    for (int x = room.left; x < room.right; ++x) {
      const COLORREF c = picture.GetPixel(x, y);
      if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 300) ++ink;
    }
  }
  return ink;
}
