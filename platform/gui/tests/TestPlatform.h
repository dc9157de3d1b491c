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
// loop ends and calls ExitInstance, whose code is returned. Closing the main
// window posts the quit that ends the run loop; handled outside a run loop,
// that quit stays with the toolkit for the rest of the test program and ends
// every later modal loop (a dialog's DoModal) at once. So the quit is handled
// here, and the run loop then runs until a quit of its own, which clears
// that state again.
inline int EndProgram(CWinApp& app) {
  if (CWnd* main = app.GetMainWnd(); main && main->m_hWnd) main->DestroyWindow();
  ProcessPendingEvents();
  PostQuitMessage(0);
  return app.Run();
}
