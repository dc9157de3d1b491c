#pragma once
// The help of the dialogs the platform makes itself (the file, print,
// printer, colour and font dialogs): each carries its help id, and F1 in it
// opens the topic of context id + 0x20000, as in the programs' own dialogs.

#include <QVariant>
#include <QWidget>

#include "platform/base/Types.h"

namespace qv {

inline constexpr char kDialogHelpIdProperty[] = "qvDialogHelpId";

inline void SetDialogHelpId(QWidget* dialog, UINT id) {
  if (dialog) dialog->setProperty(kDialogHelpIdProperty, QVariant::fromValue(id));
}

// The help id of the dialog the widget lies in; 0 when it is none of these.
inline UINT DialogHelpIdOf(const QWidget* widget) {
  const QWidget* window = widget ? widget->window() : nullptr;
  const QVariant id = window ? window->property(kDialogHelpIdProperty) : QVariant();
  return id.isValid() ? id.value<UINT>() : 0;
}

}  // namespace qv
