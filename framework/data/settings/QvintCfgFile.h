#pragma once
// The machine configuration of the program family: the program directory
// and the configured user initials, in section "QVINT". It lives in the
// registry key "Software\KVL" when that holds a program directory, else in
// "QVINT.CFG" in the Windows directory when that file holds one; otherwise
// the store stays on the registry key (where both read empty).

#include <string>

#include "framework/data/settings/VnIniFile.h"

class CQvintCfgFile : public CVnIniFile {
 public:
  CQvintCfgFile();

  // The family's program directory ("Qvint"); empty when not configured.
  void ReadProgramDir(std::string& directory) const;
  // The configured user initials ("QvintUser"); empty when not configured.
  void ReadUserKey(std::string& initials) const;
};

// The program directory as the application resolves it at start-up: "Qvint"
// of the machine configuration, else the environment variable QVINTDIR; with
// a trailing backslash unless empty.
std::string ResolveProgramDirectory();
// The user's initials as the application resolves them at start-up:
// "QvintUser" of the machine configuration, else the environment variable
// QVINTUSER when it is set, else the environment variable named by "Uservar"
// of the family's settings (that name itself when no such variable is set);
// cut to MaxUserInitialsLength characters.
std::string ResolveUserInitials();
