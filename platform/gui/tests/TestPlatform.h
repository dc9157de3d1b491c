#pragma once
// Starts the platform (the application layer under the windows) once per
// test program, under the name given by its first caller, and ends a
// program's run within a test as its run loop ends it.

#include <string>

#include "platform/gui/InputSimulation.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/Wnd.h"

inline bool EnsureTestPlatform(const char* programName) {
  static bool done = [programName] {
    static std::string name = programName;
    static char* argv[] = {name.data(), nullptr};
    return CWinApp::InitPlatform(1, argv) != 0;
  }();
  return done;
}

// Ends a program started in the test (its InitInstance called, its run loop
// not run) as a user's closing ends it: the main window goes, then the run
// loop ends and calls ExitInstance, whose code is returned. The quit that
// closing the main window posts comes while no run loop runs, and ends
// nothing; the run loop runs here until a quit of its own.
inline int EndProgram(CWinApp& app) {
  if (CWnd* main = app.GetMainWnd(); main && main->m_hWnd) main->DestroyWindow();
  ProcessPendingEvents();
  PostQuitMessage(0);
  return app.Run();
}
