// The statics fixtures run in this test program beside the windows: the
// answering sink of a statics fixture takes the message boxes only while it
// lives, and the application's own boxes come back after it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam/statics/tests/BeamTestSupport.h"
#include "beam/ui/tests/BeamUiTestSupport.h"
#include "platform/base/MessageSink.h"

namespace {

class MessageBoxRoutingTest : public BeamUiTest {};

}  // namespace

TEST_F(MessageBoxRoutingTest, TheApplicationGetsItsMessageBoxesBackAfterAStaticsSink) {
  {
    CAnsweringSink statics;
    MessageBox("Til statikken");
    EXPECT_EQ(statics.m_texts, std::vector<std::string>{"Til statikken"});
  }
  MessageBox("Til programmet");
  EXPECT_EQ(m_app->messages, std::vector<std::string>{"Til programmet"});
}
