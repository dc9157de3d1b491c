#pragma once
// The family's settings of the current user, in the registry key
// "Software\KVL\QVINT": the company data printed in reports ("Bruker"), the
// variable that holds the user's initials ("Nett") and the report logo
// ("Utskrift").

#include <string>
#include <string_view>

#include "framework/data/settings/VnIniFile.h"

class CQvintIniFile : public CVnIniFile {
 public:
  CQvintIniFile();

  void ReadName(std::string& text) const;
  BOOL WriteName(std::string_view text);
  void ReadAddress1(std::string& text) const;
  BOOL WriteAddress1(std::string_view text);
  void ReadAddress2(std::string& text) const;
  void ReadPostalPlace(std::string& text) const;
  BOOL WritePostalPlace(std::string_view text);
  void ReadPhone(std::string& text) const;
  BOOL WritePhone(std::string_view text);
  void ReadFax(std::string& text) const;
  BOOL WriteFax(std::string_view text);
  // The name of the environment variable that holds the user's initials.
  void ReadUserVariable(std::string& text) const;
  // Print the logo in reports (default 0).
  int ReadPrintLogo() const;
};
