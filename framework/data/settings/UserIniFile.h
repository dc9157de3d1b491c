#pragma once
// The store of the application profile: registry mode without a key, so
// sections and keys are those of the program's own profile.

#include "framework/data/settings/VnIniFile.h"

class CUserIniFile : public CVnIniFile {
 public:
  CUserIniFile() { SetRegistry(TRUE); }
};
