#pragma once
// What the tests of a program need: the platform started once under the
// program's name (TestPlatform.h), the program's application with its message boxes recorded
// (each answered with its default button), and a fixture with its own
// settings folder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/MessageSink.h"
#include "platform/base/tests/TempConfigHome.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/tests/TestPlatform.h"

// The program's application as it starts, with the message boxes recorded.
template <class TApp, class TFrame>
class CRecordedProgram : public TApp {
 public:
  std::vector<std::string> messages;
  int DoMessageBox(const std::string& prompt, UINT nType, UINT) override {
    messages.push_back(prompt);
    return DefaultAnswer(nType);
  }
  TFrame* Frame() { return dynamic_cast<TFrame*>(this->GetMainWnd()); }
};

// A test with its own settings folder and the platform started as the
// program.
template <const char* ProgramName>
class ProgramTest : public TempConfigHome {
 protected:
  void SetUp() override {
    TempConfigHome::SetUp();
    EnsureTestPlatform(ProgramName);
  }
};
