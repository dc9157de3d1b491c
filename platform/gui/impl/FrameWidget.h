#pragma once
// Platform-internal (Qt): the main-window widget of a frame. It takes dropped
// files when the frame accepts them and hands them to the frame as
// WM_DROPFILES.

#include <QMainWindow>

#include "platform/gui/Wnd.h"

namespace qv {

class FrameWidget : public QMainWindow {
 public:
  FrameWidget(QWidget* parent, Qt::WindowFlags flags) : QMainWindow(parent, flags) {}
  HWND m_frame = nullptr;

 protected:
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dropEvent(QDropEvent* e) override;
};

}  // namespace qv
