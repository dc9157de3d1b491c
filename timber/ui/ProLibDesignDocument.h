#pragma once
// What the profile-table handling asks of a design document of a timber
// program, whatever document layer it stands on: whether every profile it
// uses is found in the open tables.

#include "platform/base/Types.h"

class CProLibDesignDocument {
 public:
  virtual ~CProLibDesignDocument() = default;
  // TRUE when every used profile is in an open table (or the document uses
  // none).
  virtual BOOL CheckUsedProfiles() = 0;
};
