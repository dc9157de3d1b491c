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
  void SetToolTip(const std::string& tip) override {
    // The action's own tip is kept the first time it is changed.
    static constexpr char kOwnTip[] = "qvOwnToolTip";
    if (!m_action->property(kOwnTip).isValid()) m_action->setProperty(kOwnTip, m_action->toolTip());
    const QString wanted =
        tip.empty() ? m_action->property(kOwnTip).toString() : QString::fromUtf8(tip.c_str());
    if (m_action->toolTip() != wanted) m_action->setToolTip(wanted);
  }

 private:
  QAction* m_action;
};

}  // namespace qv
