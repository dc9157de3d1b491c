#pragma once
// The message sink of the statics benchmarks: while it lives, every message
// box is answered with its default button and nothing is shown.

#include <string>

#include "platform/base/MessageSink.h"

class CQuietSink : public CMessageSink {
 public:
  CQuietSink() { SetMessageSink(this); }
  ~CQuietSink() override { SetMessageSink(nullptr); }
  int ShowMessageBox(const std::string&, UINT type, UINT) override { return DefaultAnswer(type); }
};
