#pragma once
// Undo item of a text column: the old text (owned), put back with the plain
// setter.

#include <string>

#include "framework/data/undo/VnUndoChangeData.h"

class CVnUndoChangeString : public CVnUndoChangeData {
  DECLARE_DYNAMIC(CVnUndoChangeString)

 public:
  static constexpr int kKind = kChangeString;

  CVnUndoChangeString(CVnRecord* record, int column, std::string oldValue)
      : CVnUndoChangeData(record, column), m_strOld(std::move(oldValue)) {}

  void Undo() override;

  std::string m_strOld;
};
