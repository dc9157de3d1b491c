#pragma once
// Platform-internal (Qt): what a client device context draws on a control
// that paints itself (a static text, a button). Windows let a program draw
// on such a control between its repaints; here the drawing goes into a
// transparent image over the control, which the control's next invalidation
// clears, as its repaint would.

#include <QRect>
#include <memory>

namespace qv {

class ImageSurface;
class WndImpl;

// The window's overlay surface, made the first time it is drawn on.
std::shared_ptr<ImageSurface> DrawnOverlaySurface(WndImpl& impl);
// The area of the window was invalidated: what was drawn there goes.
void ClearDrawnOverlay(WndImpl& impl, const QRect& area);

}  // namespace qv
