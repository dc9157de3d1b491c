#pragma once
// Message boxes from code that has no window: the user-interface layer
// installs a sink that shows real message boxes; tests install one that
// records the messages and answers as told. Without a sink the message goes to
// standard error and the default button answers.

#include <string>

#include "platform/base/Types.h"

// Buttons.
inline constexpr UINT MB_OK = 0x0000;
inline constexpr UINT MB_OKCANCEL = 0x0001;
inline constexpr UINT MB_YESNOCANCEL = 0x0003;
inline constexpr UINT MB_YESNO = 0x0004;
inline constexpr UINT MB_TYPEMASK = 0x000F;
// Icons.
inline constexpr UINT MB_ICONERROR = 0x0010;
inline constexpr UINT MB_ICONHAND = MB_ICONERROR;
inline constexpr UINT MB_ICONSTOP = MB_ICONERROR;
inline constexpr UINT MB_ICONQUESTION = 0x0020;
inline constexpr UINT MB_ICONWARNING = 0x0030;
inline constexpr UINT MB_ICONEXCLAMATION = MB_ICONWARNING;
inline constexpr UINT MB_ICONINFORMATION = 0x0040;
inline constexpr UINT MB_ICONASTERISK = MB_ICONINFORMATION;
inline constexpr UINT MB_ICONMASK = 0x00F0;
// Default button.
inline constexpr UINT MB_DEFBUTTON1 = 0x0000;
inline constexpr UINT MB_DEFBUTTON2 = 0x0100;
inline constexpr UINT MB_DEFBUTTON3 = 0x0200;
inline constexpr UINT MB_DEFMASK = 0x0F00;

// Answers.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

class CMessageSink {
 public:
  virtual ~CMessageSink() = default;
  // Shows the text with the buttons, icon and default button of `type`;
  // returns the answer (IDOK, IDCANCEL, IDYES, IDNO).
  virtual int ShowMessageBox(const std::string& text, UINT type, UINT helpId) = 0;
};

// Installs the sink (the caller keeps it); null restores the headless one.
void SetMessageSink(CMessageSink* sink);
CMessageSink* GetMessageSink();

// A message box with the text, or with the text of a string id.
int MessageBox(const std::string& text, UINT type = MB_OK, UINT helpId = 0);
int MessageBox(UINT stringId, UINT type = MB_OK, UINT helpId = UINT(-1));

// Who hears of every question (a message box with more than an OK button)
// once it is answered: its string id (0 when it was put by its text) and
// the answer. One listener for the process, null for none: the documents'
// undo lists, which note each answer as the user's input of the document
// whose action put the question.
using QuestionListener = void (*)(UINT questionId, int answer);
void SetQuestionListener(QuestionListener listener);

// The answer the default button gives for a message-box type.
int DefaultAnswer(UINT type);
