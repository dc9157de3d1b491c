/*
 * Collects Qt's messages by installing a message handler while a recorder lives. Recorders form a
 * stack through g_recorder, and the newest one collects, so they must be destroyed in the reverse
 * order of their creation.
 */
#include "platform/gui/ToolkitMessages.h"

#include <QString>
#include <QtGlobal>

namespace {

CToolkitMessages* g_recorder = nullptr;

}  // namespace

struct ToolkitMessagesAccess {
  static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    CToolkitMessages* recorder = g_recorder;
    if (!recorder) return;
    recorder->m_messages.push_back(text.toStdString());
    auto previous = reinterpret_cast<QtMessageHandler>(recorder->m_pPreviousHandler);
    // Under a nested recorder the previous handler is Handle itself, and calling it would recurse
    // without end.
    if (previous && previous != &Handle) previous(type, context, text);
  }
};

CToolkitMessages::CToolkitMessages() : m_pPrevious(g_recorder) {
  g_recorder = this;
  m_pPreviousHandler = reinterpret_cast<void*>(qInstallMessageHandler(&ToolkitMessagesAccess::Handle));
}

CToolkitMessages::~CToolkitMessages() {
  qInstallMessageHandler(reinterpret_cast<QtMessageHandler>(m_pPreviousHandler));
  g_recorder = m_pPrevious;
}

std::vector<std::string> CToolkitMessages::Find(const std::string& text) const {
  std::vector<std::string> found;
  for (const std::string& message : m_messages)
    if (message.find(text) != std::string::npos) found.push_back(message);
  return found;
}
