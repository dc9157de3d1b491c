#pragma once
// Platform-internal (Qt): the command state of a QAction set by update handlers.

#include <QAction>

#include "platform/gui/CmdUI.h"

namespace qv {

class ActionCmdUI : public CCmdUI {
 public:
  explicit ActionCmdUI(QAction* action) : m_action(action) {}
  void Enable(BOOL bOn) override {
    m_action->setEnabled(bOn != 0);
    m_bEnableChanged = TRUE;
  }
  void SetCheck(int nCheck) override {
    m_action->setCheckable(true);
    m_action->setChecked(nCheck != 0);
  }
  void SetText(const std::string& text) override { m_action->setText(QString::fromUtf8(text.c_str())); }

 private:
  QAction* m_action;
};

}  // namespace qv
