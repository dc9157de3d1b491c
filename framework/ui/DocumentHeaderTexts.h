#pragma once
// What the document information dialog shows of a document's header and
// writes back: the creation and save stamps, the module, language and design
// code, and the contents text. The document layer answers it.

#include <string>

#include "platform/base/Types.h"

class CDocumentHeaderTexts {
 public:
  virtual ~CDocumentHeaderTexts() = default;

  // The date and time of creation and of the last save, each with the
  // initials of who did it.
  virtual std::string GetCreatedText() const = 0;
  virtual std::string GetSavedText() const = 0;
  virtual std::string GetModuleName() const = 0;
  virtual std::string GetLanguageText() const = 0;
  virtual std::string GetDesignCodeName() const = 0;
  virtual std::string GetContents() const = 0;
  virtual void SetContents(const std::string& contents) = 0;
  virtual void SetModifiedFlag(BOOL modified) = 0;
};
