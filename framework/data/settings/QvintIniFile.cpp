/*
 * Binds fixed section and key names to the string and integer calls of the base class, so callers
 * never spell them out. The constructor opens the key first, and each later read or write acts on
 * it.
 */
#include "framework/data/settings/QvintIniFile.h"

namespace {

constexpr std::string_view kUser = "Bruker";

}  // namespace

// A read that finds nothing yields the default given in its call: an empty text, or 0 for the
// logo.
CQvintIniFile::CQvintIniFile() { OpenRegistryKey("Software\\KVL\\QVINT", TRUE); }

void CQvintIniFile::ReadName(std::string& text) const { ReadString(kUser, "Navn", "", text); }

BOOL CQvintIniFile::WriteName(std::string_view text) { return WriteString(kUser, "Navn", text); }

void CQvintIniFile::ReadAddress1(std::string& text) const { ReadString(kUser, "Adresse1", "", text); }

BOOL CQvintIniFile::WriteAddress1(std::string_view text) { return WriteString(kUser, "Adresse1", text); }

// This text has a reader here but no writer, as do the user variable and the logo switch.
void CQvintIniFile::ReadAddress2(std::string& text) const { ReadString(kUser, "Adresse2", "", text); }

void CQvintIniFile::ReadPostalPlace(std::string& text) const { ReadString(kUser, "Poststed", "", text); }

BOOL CQvintIniFile::WritePostalPlace(std::string_view text) { return WriteString(kUser, "Poststed", text); }

void CQvintIniFile::ReadPhone(std::string& text) const { ReadString(kUser, "Telefon", "", text); }

BOOL CQvintIniFile::WritePhone(std::string_view text) { return WriteString(kUser, "Telefon", text); }

void CQvintIniFile::ReadFax(std::string& text) const { ReadString(kUser, "Telefaks", "", text); }

BOOL CQvintIniFile::WriteFax(std::string_view text) { return WriteString(kUser, "Telefaks", text); }

void CQvintIniFile::ReadUserVariable(std::string& text) const { ReadString("Nett", "Uservar", "", text); }

int CQvintIniFile::ReadPrintLogo() const { return ReadInt("Utskrift", "QvintLogo", 0); }
