#include "platform/gui/MessageBoxSink.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

#include "platform/base/StringTable.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/impl/AppIdle.h"
#include "platform/gui/impl/TitleRoom.h"

namespace {

QString Text(UINT id, const char* fallback) {
  std::string s;
  return QString::fromUtf8(LoadString(id, s) ? s.c_str() : fallback);
}

// A message box no narrower than its title in the desktop's title bar: the
// box sizes itself to its text whenever it lays itself out, and is widened
// after that when the title needs more.
class TitledMessageBox : public QMessageBox {
 public:
  explicit TitledMessageBox(QWidget* parent) : QMessageBox(parent) {}

 protected:
  bool event(QEvent* e) override {
    const bool handled = QMessageBox::event(e);
    if (e->type() == QEvent::LayoutRequest) qv::FitTitle(this);
    return handled;
  }
  void showEvent(QShowEvent* e) override {
    QMessageBox::showEvent(e);
    qv::FitTitle(this);
  }
};

}  // namespace

int CMessageBoxSink::ShowMessageBox(const std::string& text, UINT type, UINT helpId) {
  if (CWinApp* app = AfxGetApp()) return app->DoMessageBox(text, type, helpId);
  return qv::ShowMessageBox(text, type, std::string(), nullptr);
}

int qv::ShowMessageBox(const std::string& text, UINT type, const std::string& caption, CWnd* parent) {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return DefaultAnswer(type);
  PrepareModalLoop();
  // What the user is told also goes to the terminal the program was started
  // from, on one line, after the program's name.
  {
    std::string line = text;
    for (char& c : line) {
      if (c == '\n' || c == '\r') c = ' ';
    }
    CWinApp* app = AfxGetApp();
    const std::string& name = app && !app->m_pszExeName.empty() ? app->m_pszExeName : caption;
    std::fprintf(stderr, "%s: %s\n", name.c_str(), line.c_str());
    std::fflush(stderr);
  }
  QWidget* parentWidget = parent ? parent->GetWidget() : nullptr;
  if (!parentWidget) parentWidget = QApplication::activeWindow();
  // A splash window or a pop-up closes on its own: a box over it would go
  // with it.
  if (parentWidget) {
    Qt::WindowType kind = parentWidget->window()->windowType();
    if (kind == Qt::SplashScreen || kind == Qt::Popup || kind == Qt::ToolTip) parentWidget = nullptr;
  }
  TitledMessageBox box(parentWidget);
  box.setWindowTitle(QString::fromUtf8(caption.c_str()));
  box.setText(QString::fromUtf8(text.c_str()));
  switch (type & MB_ICONMASK) {
    case MB_ICONERROR:
      box.setIcon(QMessageBox::Critical);
      break;
    case MB_ICONQUESTION:
      box.setIcon(QMessageBox::Question);
      break;
    case MB_ICONWARNING:
      box.setIcon(QMessageBox::Warning);
      break;
    case MB_ICONINFORMATION:
      box.setIcon(QMessageBox::Information);
      break;
    default:
      box.setIcon(QMessageBox::NoIcon);
      break;
  }
  struct Button {
    QAbstractButton* button;
    int answer;
  };
  std::vector<Button> buttons;
  auto add = [&](UINT id, const char* fallback, QMessageBox::ButtonRole role, int answer) {
    QPushButton* b = box.addButton(Text(id, fallback), role);
    buttons.push_back({b, answer});
  };
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
      add(kIdsButtonOk, "OK", QMessageBox::AcceptRole, IDOK);
      add(kIdsButtonCancel, "Avbryt", QMessageBox::RejectRole, IDCANCEL);
      break;
    case MB_YESNO:
      add(kIdsButtonYes, "Ja", QMessageBox::YesRole, IDYES);
      add(kIdsButtonNo, "Nei", QMessageBox::NoRole, IDNO);
      break;
    case MB_YESNOCANCEL:
      add(kIdsButtonYes, "Ja", QMessageBox::YesRole, IDYES);
      add(kIdsButtonNo, "Nei", QMessageBox::NoRole, IDNO);
      add(kIdsButtonCancel, "Avbryt", QMessageBox::RejectRole, IDCANCEL);
      break;
    default:
      add(kIdsButtonOk, "OK", QMessageBox::AcceptRole, IDOK);
      break;
  }
  size_t def = (type & MB_DEFMASK) >> 8;
  if (def >= buttons.size()) def = 0;
  box.setDefaultButton(static_cast<QPushButton*>(buttons[def].button));
  // Escape answers Cancel where there is one, OK on an OK box; a Yes/No box
  // cannot be escaped.
  int escapeAnswer = 0;
  for (const Button& b : buttons) {
    if (b.answer == IDCANCEL) box.setEscapeButton(b.button), escapeAnswer = IDCANCEL;
  }
  if ((type & MB_TYPEMASK) == MB_OK) box.setEscapeButton(buttons[0].button), escapeAnswer = IDOK;
  (void)escapeAnswer;
  // The message box shows the arrow even while the program waits.
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  box.exec();
  QApplication::restoreOverrideCursor();
  QAbstractButton* clicked = box.clickedButton();
  for (const Button& b : buttons) {
    if (b.button == clicked) return b.answer;
  }
  // Closed without a button (only where escaping is allowed).
  return (type & MB_TYPEMASK) == MB_OK ? IDOK : IDCANCEL;
}
