#pragma once
// F1 in every dialog of a program: each dialog, opened as the user opens it
// (a command, or a button in the window that shows it), shows its own
// topic of the program's help file (context 0x20000 + the dialog's id), not
// the contents.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/base/HelpFile.h"
#include "platform/base/ProgramModules.h"
#include "platform/gui/HelpViewer.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/UserInput.h"
#include "platform/gui/WinMessages.h"

struct DialogOpening {
  std::string name;
  // The dialog's id: F1 in it shows topic 0x20000 + id.
  UINT id = 0;
  // Opens the dialog, or the window it is opened from.
  std::function<void()> open;
  // In the window that open showed: what the user does there before F1
  // (chooses a page), or, when nested, what opens the dialog from there (a
  // button).
  std::function<void()> inside = nullptr;
  bool nested = false;
};

// The program's help file as it is built beside the program.
inline std::string BuiltHelpFile(const std::string& program) {
  const std::string module = GetModuleFilePath();
  return module.substr(0, module.find_last_of('/')) + "/" + program + ".HLP";
}

// What F1 in the window shown now (the dialog that waits) shows in the
// help.
inline CHelpViewerState PressF1ForHelp() {
  SimulateKey(VK_F1);
  ProcessPendingEvents();
  return GetHelpViewerState();
}

inline void ExpectTheDialogsOwnTopic(const CHelpFile& file, UINT id, const CHelpViewerState& shown) {
  const DWORD wanted = HID_BASE_RESOURCE + id;
  EXPECT_NE(file.FindTopic(wanted), nullptr) << "the help file has a topic of the dialog's own";
  EXPECT_TRUE(shown.visible) << "F1 shows the help";
  EXPECT_EQ(shown.mode, 0) << "a topic, not the contents";
  EXPECT_EQ(shown.context, wanted) << "shown: " << shown.topicTitle;
}

// Opens every dialog in turn, presses F1 in it and checks that its own
// topic is shown; the dialog is then closed (as Avbryt closes it).
inline void ExpectEveryDialogShowsItsOwnTopic(const std::string& helpFile,
                                              const std::vector<DialogOpening>& dialogs) {
  CHelpFile file;
  ASSERT_EQ(file.Load(helpFile), CHelpFile::Status::ok) << helpFile << " line " << file.GetErrorLine();
  for (const DialogOpening& dialog : dialogs) {
    SCOPED_TRACE(dialog.name);
    bool asked = false;
    CHelpViewerState shown;
    const auto pressF1 = [&asked, &shown] {
      asked = true;
      shown = PressF1ForHelp();
    };
    if (dialog.nested) {
      OnNextModalWindow([&dialog, pressF1] {
        OnNextModalWindow(pressF1);
        dialog.inside();
      });
    } else {
      OnNextModalWindow([&dialog, pressF1] {
        if (dialog.inside) dialog.inside();
        pressF1();
      });
    }
    dialog.open();
    ProcessPendingEvents();
    CancelModalWindowSteps();
    EXPECT_TRUE(asked) << "the dialog was shown";
    ExpectTheDialogsOwnTopic(file, dialog.id, shown);
    CloseHelpViewer();
    ProcessPendingEvents();
  }
}
