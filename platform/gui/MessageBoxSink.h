#pragma once
// The message boxes of the program: the message sink of the code without
// windows shows them as real message boxes with Norwegian buttons ("OK",
// "Avbryt", "Ja", "Nei"), the icon and the default button of the type.

#include <string>

#include "platform/base/MessageSink.h"

class CWnd;

class CMessageBoxSink : public CMessageSink {
 public:
  int ShowMessageBox(const std::string& text, UINT type, UINT helpId) override;
};

namespace qv {
// A modal message box over the parent window (the active window when null);
// returns IDOK, IDCANCEL, IDYES or IDNO. Its text is also written, on one
// line after the program's name, to the standard error output.
int ShowMessageBox(const std::string& text, UINT type, const std::string& caption, CWnd* parent);
}  // namespace qv
