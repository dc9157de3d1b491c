// Draw objects: the handle squares around the device rectangle, hit tests
// of handles and insides (enabled handles only, left and top edges in,
// right and bottom out), the rectangle object, bands of zero size, dragging
// a handle, the handle size from the user's profile, and the tracker.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/output/RectDrawObject.h"
#include "framework/output/VnDrawObject.h"
#include "framework/output/VnFigure.h"
#include "framework/output/VnFigureObject.h"
#include "platform/base/WinProfile.h"
#include "platform/gui/RecordingDC.h"

namespace {

// A Windows profile that answers the handle size asked.
class CHandleProfile : public CWindowsProfileSource {
 public:
  // The source goes in before the reset, so the first read after the reset asks this profile and
  // not the one before.
  explicit CHandleProfile(std::string width) : m_width(std::move(width)) {
    SetWindowsProfileSource(this);
    CVnDrawObject::ResetHandleSize();
  }
  // The source is taken out while m_width still exists, and the reset keeps this size from
  // reaching the next test.
  ~CHandleProfile() override {
    SetWindowsProfileSource(nullptr);
    CVnDrawObject::ResetHandleSize();
  }
  // Any other section or key returns false and leaves value as it was.
  bool Read(std::string_view section, std::string_view key, std::string& value) override {
    if (section != "windows" || key != "oleinplaceborderwidth") return false;
    value = m_width;
    return true;
  }

 private:
  std::string m_width;
};

// Bit n of flags (0 to 7) enables handle n, so 0x1008 has handle 3 only and 0x10FF has all eight;
// 0x100 lets the inside be hit as handle 8.
std::unique_ptr<CVnDrawObject> ObjectAt(int flags, CRect rect) {
  auto object = std::make_unique<CVnDrawObject>(flags, 0);
  object->SetDeviceRect(rect);
  return object;
}

// Handle 8's point is where a square centred in the rectangle would start: (100 + 200 - 5) / 2 =
// 147 and (100 + 150 - 5) / 2 = 122. Numbers outside the range, here 9 and -1, get handle 0's
// point.
TEST(DrawObjectHandles, SquaresLieAroundTheRectangle) {
  CHandleProfile profile("5");
  auto o = ObjectAt(0x10FF, CRect(100, 100, 200, 150));
  // Top-left corners, divisions truncated: (100 + 200 - 5) / 2 = 147.
  const std::map<int, CPoint> expected = {{0, {95, 95}},   {1, {147, 95}},  {2, {200, 95}}, {3, {200, 122}},
                                          {4, {200, 150}}, {5, {147, 150}}, {6, {95, 150}}, {7, {95, 122}},
                                          {8, {147, 122}}, {9, {95, 95}},   {-1, {95, 95}}};
  for (const auto& [handle, point] : expected) {
    EXPECT_EQ(o->GetHandlePoint(handle), point) << handle;
    if (handle >= 0 && handle < 8) {
      EXPECT_EQ(o->GetHandleRect(handle), CRect(point.x, point.y, point.x + 5, point.y + 5));
    }
  }
  // Handle 8 has no square of its own: its rectangle is the whole device rectangle.
  EXPECT_EQ(o->GetHandleRect(8), CRect(100, 100, 200, 150));
  EXPECT_EQ(o->GetHandleCursor(3), LoadStandardCursor(IDC_SIZEWE));
  EXPECT_EQ(o->GetHandleCursor(0), LoadStandardCursor(IDC_SIZENWSE));
  EXPECT_EQ(o->GetHandleCursor(6), LoadStandardCursor(IDC_SIZENESW));
  EXPECT_EQ(o->GetHandleCursor(5), LoadStandardCursor(IDC_SIZENS));
  EXPECT_EQ(o->GetHandleCursor(8), LoadAppCursor(999));
  EXPECT_EQ(o->GetHandleCursor(12), LoadStandardCursor(IDC_ARROW));
}

// One hit test: handles is HitTest's second argument, and expected is a handle number, 8 for the
// inside or -1 for no hit.
struct HitCase {
  const char* what;
  int flags;
  CPoint point;
  BOOL handles;
  int expected;
};

TEST(DrawObjectHandles, HitsFindEnabledHandlesAndMovableInsides) {
  CHandleProfile profile("5");
  // Handle 3's square runs from (200, 122) to (205, 127), so 204 and 126 are the last coordinates
  // that hit. With handles FALSE the squares are passed over and the inside answers 8 even without
  // the 0x100 bit.
  const HitCase cases[] = {
      {"handle 3 enabled", 0x1008, {202, 124}, TRUE, 3},
      {"handle 3 among all handles", 0x10FF, {202, 124}, TRUE, 3},
      {"handle 3 disabled", 0x1000, {202, 124}, TRUE, -1},
      {"left and top edges belong to the square", 0x1008, {200, 122}, TRUE, 3},
      {"right edge does not", 0x1008, {205, 124}, TRUE, -1},
      {"bottom edge does not", 0x1008, {202, 127}, TRUE, -1},
      {"inside a movable object", 0x1100, {150, 125}, TRUE, 8},
      {"inside an object that cannot move", 0x10FF, {150, 125}, TRUE, -1},
      {"inside, without handles", 0x1000, {150, 125}, FALSE, 8},
      {"a handle square, without handles", 0x10FF, {202, 124}, FALSE, -1},
      {"outside", 0x1FFF, {300, 300}, TRUE, -1},
      {"handle 0 before the inside", 0x1F01, {96, 96}, TRUE, 0},
  };
  for (const HitCase& c : cases) {
    auto o = ObjectAt(c.flags, CRect(100, 100, 200, 150));
    EXPECT_EQ(o->HitTest(c.point, c.handles), c.expected) << c.what;
  }
}

TEST(DrawObjectHandles, TheRectangleObjectHasOnlyItsRightMiddleHandle) {
  CHandleProfile profile("5");
  CRectDrawObject rect(CVnRect(0, 0, 100, 50), 7);
  EXPECT_EQ(rect.GetFlags(), 0x1008);
  EXPECT_EQ(rect.GetTag(), 7);
  // The device rectangle is set by hand because no figure is there to work it out from the world
  // corners.
  rect.SetDeviceRect(CRect(100, 100, 200, 150));
  EXPECT_EQ(rect.HitTest(CPoint(150, 125), TRUE), -1) << "inside: not movable";
  EXPECT_EQ(rect.HitTest(CPoint(202, 124), TRUE), 3);
  // The point lies in handle 7's square, (95, 122) to (100, 127), but 0x1008 lacks bit 7.
  EXPECT_EQ(rect.HitTest(CPoint(98, 124), TRUE), -1) << "handle 7 is off";
  EXPECT_EQ(rect.GetObjectClass(), RUNTIME_CLASS(CVnDrawObject));
  // An offset moves both corners, (0, 0) to (10, -5) and (100, 50) to (110, 45); MoveSecondCorner
  // then moves p2 alone.
  rect.OffsetWorld(CVnSize(10, -5));
  EXPECT_EQ(rect.GetCorners(), CVnRect(10, -5, 110, 45));
  rect.MoveSecondCorner(CVnSize(1, 1));
  EXPECT_EQ(rect.GetCorners().p2, CVnPoint(111, 46));
}

struct BandCase {
  const char* what;
  CRect band;
  BOOL meets;
};

TEST(DrawObjectHandles, BandsOfZeroSizeStillSelect) {
  auto o = ObjectAt(0x1000, CRect(100, 100, 200, 150));
  // The object covers x 100 to 199 and y 100 to 149, so an empty band at x 200 misses. The
  // backwards band covers x 190 to 250 and y 90 to 140 once its sides are swapped, and overlaps
  // from 190 on.
  const BandCase cases[] = {
      {"a click-sized band inside", {150, 120, 150, 120}, TRUE},
      {"a zero-size band on the left edge", {100, 100, 100, 100}, TRUE},
      {"a zero-size band just right of it", {200, 120, 200, 120}, FALSE},
      {"a zero-width band crossing it", {150, 0, 150, 300}, TRUE},
      {"a band drawn backwards", {250, 140, 190, 90}, TRUE},
      {"a band beside it", {210, 90, 300, 200}, FALSE},
  };
  for (const BandCase& c : cases) EXPECT_EQ(o->IntersectsRect(c.band), c.meets) << c.what;
}

TEST(DrawObjectHandles, DraggingAHandleMovesItsSides) {
  CHandleProfile profile("5");
  const CRect start(100, 100, 200, 150);
  // The handle's point moves by (10, 20).
  const std::map<int, CRect> expected = {
      {0, {110, 120, 200, 150}},  {1, {100, 120, 200, 150}}, {2, {100, 120, 210, 150}},
      {3, {100, 100, 210, 150}},  {4, {100, 100, 210, 170}}, {5, {100, 100, 200, 170}},
      {6, {110, 100, 200, 170}},  {7, {110, 100, 200, 150}}, {8, {110, 120, 210, 170}},
      {11, {100, 100, 200, 150}},
  };
  for (const auto& [handle, rect] : expected) {
    // Each handle gets a new object, as a drag changes the rectangle the next one would start
    // from.
    auto o = ObjectAt(0x1FFF, start);
    // DragHandle takes the new place of the handle's top-left point, not a distance. Handle 0 thus
    // goes from (95, 95) to (105, 115) and moves left and top by 10 and 20; handle 11 is no handle
    // and moves nothing.
    const CPoint at = o->GetHandlePoint(handle);
    o->DragHandle(handle, CPoint(at.x + 10, at.y + 20));
    EXPECT_EQ(o->GetDeviceRect(), rect) << handle;
    EXPECT_EQ(o->GetTrackRect(), rect) << handle;
  }
}

struct SizeCase {
  const char* profile;
  int size;
};

TEST(DrawObjectHandles, TheHandleSizeComesFromTheProfileWithinTwoToThirtyTwo) {
  // Values below 2 are raised to 2 and values above 32 lowered to 32, so neither "-4" nor "100000"
  // is used as it stands.
  const SizeCase cases[] = {{"5", 5}, {"7", 7}, {"1", 2}, {"0", 2}, {"-4", 2}, {"100000", 32}, {"32", 32}};
  for (const SizeCase& c : cases) {
    CHandleProfile profile(c.profile);
    CVnDrawObject first(0, 0);
    EXPECT_EQ(CVnDrawObject::GetHandleSize(), c.size) << c.profile;
  }
  // The last profile of the loop has gone, so no source is installed and the size falls back to 5.
  CVnDrawObject::ResetHandleSize();
  CVnDrawObject withoutProfile(0, 0);
  EXPECT_EQ(CVnDrawObject::GetHandleSize(), 5) << "the default";
}

TEST(DrawObjectTracker, TheCurrentObjectIsDarkBlueWithFilledEnabledHandles) {
  CHandleProfile profile("5");
  CVnFigure figure;
  auto owner = std::make_unique<CVnFigureObject>();
  // AddDrawObject takes ownership and returns the plain pointer, which stays good when the owner
  // moves into the figure below.
  CVnDrawObject* current = owner->AddDrawObject(ObjectAt(0x1008, CRect(100, 100, 200, 150)));
  CVnDrawObject* other = owner->AddDrawObject(ObjectAt(0x10FF, CRect(300, 100, 400, 150)));
  figure.AddFigureObject(std::move(owner));
  // The order matters: the object selected last becomes the current one, while the other stays
  // selected.
  figure.SelectDrawObject(other, FALSE, FALSE);
  figure.SelectDrawObject(current, TRUE, FALSE);
  ASSERT_EQ(figure.GetCurrentObject(), current);

  CRecordingDC dc;
  dc.StartRecording();
  current->DrawTracker(&dc);
  // The three focus rectangles lie 2, 3 and 4 pixels outside the object: 100 - 2 = 98 and 200 + 2
  // = 202 for the first.
  std::vector<std::string> expected = {"DrawFocusRect 98 98 202 152", "DrawFocusRect 97 97 203 153",
                                       "DrawFocusRect 96 96 204 154", "SelectObject pen 0 1 #000080"};
  const CPoint squares[] = {{95, 95},   {147, 95},  {200, 95}, {200, 122},
                            {200, 150}, {147, 150}, {95, 150}, {95, 122}};
  for (int handle = 0; handle < 8; ++handle) {
    // Only handle 3 is enabled: filled with the colour, the others white.
    expected.push_back(handle == 3 ? "SelectObject brush 0 #000080 0" : "SelectObject brush 0 #FFFFFF 0");
    const CPoint p = squares[handle];
    expected.push_back("Rectangle " + std::to_string(p.x) + " " + std::to_string(p.y) + " " +
                       std::to_string(p.x + 5) + " " + std::to_string(p.y + 5));
  }
  std::vector<std::string> recorded = dc.GetRecording();
  // Only the start of the recording is compared. The size is checked first, because resize would
  // fill a short recording with empty strings.
  ASSERT_GE(recorded.size(), expected.size());
  recorded.resize(expected.size());
  EXPECT_EQ(recorded, expected);

  // Another selected object: light grey, every handle white.
  dc.ClearRecording();
  // This object has all eight handles enabled, so their white comes from its not being current,
  // not from its flags.
  other->DrawTracker(&dc);
  const std::vector<std::string>& grey = dc.GetRecording();
  EXPECT_EQ(std::count(grey.begin(), grey.end(), "SelectObject pen 0 1 #C0C0C0"), 1)
      << ::testing::PrintToString(grey);
  std::string brush;
  int handles = 0;
  // Keeps the brush selected last, so that each Rectangle is checked against the brush it is
  // filled with.
  for (const std::string& line : grey) {
    if (line.rfind("SelectObject brush", 0) == 0) brush = line;
    if (line.rfind("Rectangle", 0) != 0) continue;
    ++handles;
    EXPECT_EQ(brush, "SelectObject brush 0 #FFFFFF 0") << line;
  }
  EXPECT_EQ(handles, 8);
}

}  // namespace
