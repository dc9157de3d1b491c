#pragma once
// The windowing toolkit's own warnings (a repaint asked for inside a paint,
// a painter on a widget outside its paint event, ...), collected while a
// recorder lives, for tests that must see none. The messages still reach
// the handler that was installed before.

#include <string>
#include <vector>

class CToolkitMessages {
 public:
  CToolkitMessages();
  ~CToolkitMessages();
  CToolkitMessages(const CToolkitMessages&) = delete;
  CToolkitMessages& operator=(const CToolkitMessages&) = delete;

  // Every message since the recorder began, oldest first.
  const std::vector<std::string>& GetMessages() const { return m_messages; }
  // The messages that contain the text.
  std::vector<std::string> Find(const std::string& text) const;

 private:
  std::vector<std::string> m_messages;
  CToolkitMessages* m_pPrevious = nullptr;
  void* m_pPreviousHandler = nullptr;
  friend struct ToolkitMessagesAccess;
};
