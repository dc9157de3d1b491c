/*
 * Sends each message box to the installed sink and passes the answer through Answered, which tells
 * the listener before the caller gets it. The sink pointer starts at the headless sink and is
 * never null, so a message can be shown before a sink is installed.
 */
#include "platform/base/MessageSink.h"

#include <cstdio>

#include "platform/base/StringTable.h"

namespace {

struct HeadlessSink final : CMessageSink {
  int ShowMessageBox(const std::string& text, UINT type, UINT) override {
    std::fprintf(stderr, "%s\n", text.c_str());
    return DefaultAnswer(type);
  }
};

HeadlessSink g_headless;
CMessageSink* g_sink = &g_headless;
QuestionListener g_questionListener = nullptr;

int Answered(UINT type, UINT questionId, int answer) {
  if ((type & MB_TYPEMASK) != MB_OK && g_questionListener) g_questionListener(questionId, answer);
  return answer;
}

}  // namespace

int DefaultAnswer(UINT type) {
  // MB_YESNOCANCEL | MB_DEFBUTTON2 is 0x0103: masked and shifted it gives button 1, so the answer
  // is IDNO.
  int button = static_cast<int>((type & MB_DEFMASK) >> 8);  // 0, 1, 2
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
      return button == 0 ? IDOK : IDCANCEL;
    case MB_YESNO:
      return button == 0 ? IDYES : IDNO;
    case MB_YESNOCANCEL:
      return button == 0 ? IDYES : button == 1 ? IDNO : IDCANCEL;
    default:
      return IDOK;
  }
}

void SetMessageSink(CMessageSink* sink) { g_sink = sink ? sink : &g_headless; }

CMessageSink* GetMessageSink() { return g_sink; }

int MessageBox(const std::string& text, UINT type, UINT helpId) {
  return Answered(type, 0, g_sink->ShowMessageBox(text, type, helpId));
}

int MessageBox(UINT stringId, UINT type, UINT helpId) {
  // A helpId of -1, the default, makes the string id serve as the help id too.
  return Answered(type, stringId,
                  g_sink->ShowMessageBox(LoadString(stringId), type, helpId == UINT(-1) ? stringId : helpId));
}

void SetQuestionListener(QuestionListener listener) { g_questionListener = listener; }
