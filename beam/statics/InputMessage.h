#pragma once
// One message of the input check: its string id and the texts that fill its
// places (%1, %2, ...), such as the name of the record at fault and the
// value it holds. An id of 0 is no message.

#include <string>
#include <vector>

#include "platform/base/Types.h"

class CInputMessage {
 public:
  CInputMessage() = default;
  CInputMessage(UINT id, std::vector<std::string> arguments = {});

  UINT GetId() const { return m_nId; }
  bool HasArguments() const { return !m_arguments.empty(); }
  explicit operator bool() const { return m_nId != 0; }
  // The string of the id with its places filled.
  std::string GetText() const;

  // A value as the message shows it: a number as the country settings write
  // it, or the words for a value that is no number or is infinite.
  static std::string ValueText(double value);

 private:
  UINT m_nId = 0;
  std::vector<std::string> m_arguments;
};
