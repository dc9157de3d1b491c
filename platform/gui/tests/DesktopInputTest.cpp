// The tests' input on a real desktop (scripts/tests/with-desktop): clicks,
// keys and text sent through the X server reach the toolkit's widgets as a
// user's hand gives them, characters that no key of the keyboard map gives
// included.

#include <gtest/gtest.h>

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/gui/InputSimulation.h"
#include "platform/gui/impl/DesktopInput.h"
#include "platform/gui/tests/GuiTestSupport.h"

namespace {

class DesktopInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureGuiPlatform();
    if (!SimulatesDesktopInput()) {
      if (const std::string missing = MissingDesktopInput(); !missing.empty()) GTEST_FAIL() << missing;
      GTEST_SKIP() << "runs on a real desktop only (scripts/tests/with-desktop, QV_DESKTOP_INPUT=1)";
    }
  }
};

TEST_F(DesktopInputTest, ClicksKeysAndTextReachTheWidgets) {
  QWidget window;
  window.setWindowTitle(QStringLiteral("Inndata"));
  auto* layout = new QVBoxLayout(&window);
  auto* button = new QPushButton(QStringLiteral("Trykk"), &window);
  auto* edit = new QLineEdit(&window);
  layout->addWidget(button);
  layout->addWidget(edit);
  int clicks = 0;
  QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
  window.resize(300, 120);
  qv::desktop::ShowActive(&window);
  ASSERT_TRUE(window.isActiveWindow());

  qv::desktop::Click(button, button->rect().center(), Qt::LeftButton, 1);
  EXPECT_EQ(clicks, 1);
  qv::desktop::Click(edit, edit->rect().center(), Qt::LeftButton, 1);
  EXPECT_TRUE(edit->hasFocus());
  // "ø" and "Æ" are on no key of the server's keyboard map.
  qv::desktop::Type(QString::fromUtf8("Snø 1,5 Æ"));
  EXPECT_EQ(edit->text().toStdString(), "Snø 1,5 Æ");
  // Ctrl+A selects the text, which Backspace then removes.
  EXPECT_TRUE(qv::desktop::Key(Qt::Key_A, Qt::ControlModifier, QString()));
  EXPECT_TRUE(qv::desktop::Key(Qt::Key_Backspace, {}, QString()));
  EXPECT_EQ(edit->text().toStdString(), "");
}

// Notes the kinds of mouse presses a widget is given.
class PressLog : public QObject {
 public:
  std::vector<QEvent::Type> presses;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
      presses.push_back(e->type());
    return false;
  }
};

// A click that takes its button away, and at once a click at the same
// place on what took its place: the server's two quick clicks at one place,
// which the toolkit makes a double click. The second is a press of the
// widget now there, no double click.
TEST_F(DesktopInputTest, AQuickClickOnWhatTookAButtonsPlaceIsAPress) {
  QWidget window;
  window.setWindowTitle(QStringLiteral("Inndata"));
  window.resize(300, 120);
  auto* button = new QPushButton(QStringLiteral("Trykk"), &window);
  auto* below = new QWidget(&window);
  button->setGeometry(20, 20, 200, 60);
  below->setGeometry(button->geometry());
  below->hide();
  PressLog log;
  below->installEventFilter(&log);
  QObject::connect(button, &QPushButton::clicked, [&] {
    button->hide();
    below->show();
  });
  qv::desktop::ShowActive(&window);
  ASSERT_TRUE(window.isActiveWindow());

  const QPoint centre = button->geometry().center();
  qv::desktop::Click(&window, centre, Qt::LeftButton, 1);
  ASSERT_TRUE(below->isVisible()) << "the button was clicked";
  qv::desktop::Click(&window, centre, Qt::LeftButton, 1);
  EXPECT_EQ(log.presses, std::vector<QEvent::Type>{QEvent::MouseButtonPress});
}

}  // namespace
