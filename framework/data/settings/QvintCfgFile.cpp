/*
 * Finds the program directory and the user's initials by trying a chain of sources until one gives
 * text. The constructor settles which store the object stays attached to, and both readers then
 * query that store. The two free functions each build a short-lived object and turn to environment
 * variables when the store gives nothing.
 */
#include "framework/data/settings/QvintCfgFile.h"

#include "framework/data/VnUtilities.h"
#include "framework/data/settings/QvintIniFile.h"
#include "platform/base/Cp1252.h"
#include "platform/base/Places.h"

namespace {

constexpr std::string_view kFamilyKey = "Software\\KVL";

}  // namespace

CQvintCfgFile::CQvintCfgFile() {
  std::string directory;
  if (OpenRegistryKey(kFamilyKey, TRUE)) {
    ReadProgramDir(directory);
    if (!directory.empty()) return;
  }
  CloseRegistryKey();
  SetRegistry(FALSE);
  if (OpenFile("QVINT.CFG", {}, {}, TRUE)) {
    ReadProgramDir(directory);
    if (!directory.empty()) return;
  }
  ClearFileName();
  // Neither store gave a directory, so the object returns to the key; initials are then read from
  // there even if the file holds some.
  OpenRegistryKey(kFamilyKey, TRUE);
}

void CQvintCfgFile::ReadProgramDir(std::string& directory) const {
  ReadString("QVINT", "Qvint", "", directory);
}

void CQvintCfgFile::ReadUserKey(std::string& initials) const {
  ReadString("QVINT", "QvintUser", "", initials);
}

std::string ResolveProgramDirectory() {
  std::string directory;
  CQvintCfgFile config;
  config.ReadProgramDir(directory);
  if (directory.empty()) GetEnvironmentVariable("QVINTDIR", directory);
  if (!directory.empty()) AddTrailingBackslash(directory);
  return directory;
}

std::string ResolveUserInitials() {
  std::string initials;
  {
    // The inner scope ends this object before the family's settings are opened below.
    CQvintCfgFile config;
    config.ReadUserKey(initials);
  }
  if (initials.empty() && !GetEnvironmentVariable("QVINTUSER", initials)) {
    // The family's settings may name the variable that holds the initials
    // (a network log-in name, say); only that variable is read.
    std::string variable;
    CQvintIniFile family;
    family.ReadUserVariable(variable);
    if (!GetEnvironmentVariable(variable, initials)) initials = variable;
  }
  return Utf8Left(initials, MaxUserInitialsLength());
}
