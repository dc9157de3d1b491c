#pragma once
// The user's part of the registry (HKEY_CURRENT_USER) as one text file: keys
// by their path below the root ("Software\KVL\QVINT"), each with its string
// and number values. Key paths and value names keep the spelling they were
// given and are found without regard to letter case. A key's parents always
// exist. The text holds Windows-1252 bytes (callers convert):
//
//   [Software\KVL\QVINT\Bruker]
//   "Navn"="Firma AS"
//   "Antall"=dword:00000007
//
// Inside quotes "\\", "\"", "\r", "\n" and "\xHH" stand for their character.
// Reading skips lines it does not understand.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Types.h"

class CRegistryStore {
 public:
  // Value types, with the registry's numbers.
  static constexpr DWORD kString = 1;  // REG_SZ
  static constexpr DWORD kNumber = 4;  // REG_DWORD
  // Longest value name and string value the store holds, in bytes.
  static constexpr size_t kMaxNameLength = 16383;
  static constexpr size_t kMaxValueLength = 256u << 10;

  struct Value {
    std::string name;
    DWORD type = kString;
    std::string text;  // kString
    DWORD number = 0;  // kNumber
  };
  struct Key {
    std::string path;  // as first given; "" is the root
    std::vector<Value> values;
  };

  CRegistryStore() = default;
  explicit CRegistryStore(std::string_view bytes);
  std::string GetBytes() const;

  // The path without empty parts ("\a\\b\" is "a\b"); FALSE for a path that a
  // key cannot have (a control character in it).
  static bool NormalizePath(std::string_view path, std::string& normalized);
  static std::string JoinPath(std::string_view parent, std::string_view child);

  // The key, or null. The root always exists.
  Key* FindKey(std::string_view path);
  const Key* FindKey(std::string_view path) const;
  // The key, created with its missing parents when needed.
  Key& CreateKey(std::string_view path, bool* created = nullptr);
  bool HasSubkeys(std::string_view path) const;
  // Names of the direct subkeys, in the order of their folded names.
  std::vector<std::string> GetSubkeyNames(std::string_view path) const;
  // Removes the key and everything below it (never the root); FALSE when it
  // does not exist.
  bool DeleteTree(std::string_view path);

  static Value* FindValue(Key& key, std::string_view name);
  static const Value* FindValue(const Key& key, std::string_view name);
  // Sets a value, replacing one of the same name (which keeps its spelling).
  static void SetValue(Key& key, Value value);
  static bool DeleteValue(Key& key, std::string_view name);

 private:
  static std::string Fold(std::string_view text);

  std::map<std::string, Key> m_keys;  // by folded path; the root is ""
};
