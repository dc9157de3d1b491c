/*
 * Checks two ways in which a message box gets its answer without a window: the default button
 * worked out from the type flags, and an installed sink that records the text and supplies the
 * answer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/base/MessageSink.h"

namespace {

struct RecordingSink : CMessageSink {
  std::vector<std::pair<std::string, UINT>> shown;
  // IDNO is the default answer of neither box shown below, so getting it back proves that the sink
  // was asked.
  int answer = IDNO;
  int ShowMessageBox(const std::string& text, UINT type, UINT) override {
    shown.emplace_back(text, type);
    return answer;
  }
};

}  // namespace

TEST(MessageSink, HeadlessAnswersWithTheDefaultButton) {
  const std::pair<UINT, int> cases[] = {
      {MB_OK, IDOK},
      {MB_OKCANCEL, IDOK},
      {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
      {MB_YESNO | MB_ICONQUESTION, IDYES},
      {MB_YESNO | MB_DEFBUTTON2, IDNO},
      {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
      {MB_YESNOCANCEL | MB_DEFBUTTON2, IDNO},
  };
  for (const auto& [type, answer] : cases) EXPECT_EQ(DefaultAnswer(type), answer) << type;
}

TEST(MessageSink, InstalledSinkShowsTextsAndStringIds) {
  RecordingSink sink;
  SetMessageSink(&sink);
  EXPECT_EQ(MessageBox("Tekst", MB_YESNO), IDNO);
  EXPECT_EQ(MessageBox(27402u, MB_OK | MB_ICONERROR), IDNO);
  // Unhooked before the ASSERT, which may return early, because sink is a local object.
  SetMessageSink(nullptr);
  ASSERT_EQ(sink.shown.size(), 2u);
  EXPECT_EQ(sink.shown[0].first, "Tekst");
  EXPECT_EQ(sink.shown[1].first, "søndag");
  EXPECT_EQ(sink.shown[1].second, MB_OK | MB_ICONERROR);
}
