#pragma once
// A file handed to the desktop's mail program: "xdg-email --attach <file>",
// started as a program with its arguments (never through a shell), which
// opens a new mail with the file attached. The command is waited for
// without holding up the windows (it may last as long as the mail program
// it starts), and when it fails the user is told why: no mail program is
// set up on the desktop (xdg-email ends with code 3), or the command failed
// (another code, or a signal ended it), or it could not be started at all.

#include <string>

#include "platform/base/Types.h"

class CMailHandOver {
 public:
  // Exit code of xdg-email when the desktop has no mail program to hand to.
  static constexpr int kNoMailProgram = 3;

  // Starts the mail program with the file attached; FALSE, the user told,
  // when it cannot be started. A failure later is told when the command
  // ends.
  static BOOL Start(const std::string& mailer, const std::string& file);
  // The message for the command's end (the wait status of waitpid), or
  // empty when it succeeded.
  static std::string FailureMessage(int status, const std::string& mailer, const std::string& file);
};
