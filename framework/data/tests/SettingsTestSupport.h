#pragma once
// Shared pieces of the settings tests: a fresh settings folder per test with
// the programs' application profile named, and a message sink that records.

#include <string>
#include <vector>

#include "platform/base/AppProfile.h"
#include "platform/base/MessageSink.h"
#include "platform/base/tests/TempConfigHome.h"

class SettingsTest : public TempConfigHome {
 protected:
  void SetUp() override {
    TempConfigHome::SetUp();
    SetApplicationProfile("KVL\\QVINT\\Duvaru\\VNKALB_32", "VNKALB");
  }
  void TearDown() override {
    ClearApplicationProfile();
    TempConfigHome::TearDown();
  }
};

class RecordingSink : public CMessageSink {
 public:
  struct Message {
    std::string text;
    UINT type;
  };
  RecordingSink() { SetMessageSink(this); }
  ~RecordingSink() override { SetMessageSink(nullptr); }
  int ShowMessageBox(const std::string& text, UINT type, UINT) override {
    messages.push_back({text, type});
    return DefaultAnswer(type);
  }
  std::vector<Message> messages;
};
