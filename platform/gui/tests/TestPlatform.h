#pragma once
// Starts the platform (the application layer under the windows) once per
// test program, under the name given by its first caller.

#include <string>

#include "platform/gui/WinApp.h"

inline bool EnsureTestPlatform(const char* programName) {
  static bool done = [programName] {
    static std::string name = programName;
    static char* argv[] = {name.data(), nullptr};
    return CWinApp::InitPlatform(1, argv) != 0;
  }();
  return done;
}
