#include "platform/gui/impl/TitleRoom.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QWidget>
#include <algorithm>

namespace qv {

int TitleBarWidth(const QString& title) {
  if (title.isEmpty()) return 0;
  QFont font = QApplication::font("QMdiSubWindowTitleBar");
  font.setBold(true);
  const QFontMetrics metrics(font);
  // The icon at the left, three buttons at the right and the margins
  // between them, each about a title bar's height.
  const int bar = metrics.height() + 10;
  return metrics.horizontalAdvance(title) + 4 * bar + 16;
}

void FitTitle(QWidget* dialog) {
  if (!dialog) return;
  const int needed = TitleBarWidth(dialog->windowTitle());
  if (needed <= dialog->width()) return;
  if (dialog->minimumWidth() == dialog->maximumWidth())
    dialog->setFixedWidth(needed);
  else
    dialog->resize(needed, dialog->height());
}

}  // namespace qv
