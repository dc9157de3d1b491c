#pragma once
// What the tests of the help window on a real desktop do in a program's
// main window: F1 and the help once the desktop has it in front, and clicks
// in the main window beside the help, after which the help still lies in
// front of it.

#include <gtest/gtest.h>

#include <string>

#include "platform/base/Rect.h"
#include "platform/gui/HelpViewer.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/UserInput.h"
#include "platform/gui/WinMessages.h"
#include "platform/gui/Wnd.h"

// F1 in the active window, and the help as it is once the desktop has it
// in front as the active window.
inline CHelpViewerState F1AndTheHelpInFront() {
  SimulateKey(VK_F1);
  ProcessEventsUntil(
      [] {
        const CHelpViewerState s = GetHelpViewerState();
        return s.visible && s.active && s.onTop;
      },
      5000);
  return GetHelpViewerState();
}

// A point of the main window's inside (its empty document area) that the
// help does not cover.
inline CPoint MainPointBesideTheHelp(CWnd* main) {
  const CHelpViewerState help = GetHelpViewerState();
  CRect client;
  main->GetClientRect(&client);
  for (const CPoint at :
       {CPoint(300, 300), CPoint(client.Width() - 300, 300), CPoint(300, client.Height() / 2)}) {
    CPoint onScreen = at;
    main->ClientToScreen(&onScreen);
    const bool covered = onScreen.x >= help.left && onScreen.x < help.left + help.width &&
                         onScreen.y >= help.top && onScreen.y < help.top + help.height;
    if (!covered) return at;
  }
  ADD_FAILURE() << "the help covers every point tried of the main window";
  return CPoint(300, 300);
}

// Clicks in the main window beside the help (the first makes the main
// window the active window, the next come to it active): after each the
// help stays in front of it.
inline void ExpectTheHelpInFrontAfterClicksInTheMainWindow(CWnd* main) {
  for (int click = 1; click <= 3; ++click) {
    SCOPED_TRACE("click " + std::to_string(click));
    SimulateClick(main, MainPointBesideTheHelp(main));
    EXPECT_FALSE(ProcessEventsUntil([] { return !GetHelpViewerState().onTop; }, 500))
        << "the help stays in front of the main window";
    EXPECT_TRUE(GetHelpViewerState().visible);
  }
}
