/*
 * Turns the registry text into a map of keys and back again. The constructor reads line by line: a
 * header in brackets makes a key through CreateKey, and the value lines under it go to that key
 * until the next header. Lookups fold the path first, and since the map is sorted by folded path,
 * the keys below a key lie side by side and can be walked from lower_bound. Lookups and CreateKey
 * take paths as they come; only the constructor calls NormalizePath here, so other callers must
 * pass normalized paths.
 */
#include "platform/base/RegistryStore.h"

#include <algorithm>
#include <cstdio>

#include "platform/base/IniText.h"

namespace {

// Longer lines are not read; the longest value (kMaxValueLength bytes, each
// written as at most four) and name fit well within it.
constexpr size_t kMaxLineLength = 2u << 20;

// Bytes from 0x80 up go out unchanged, while control characters become escapes, so a value never
// breaks its line; 0x1B is written as \x1B from its high half 1 and low half 11.
void AppendQuoted(std::string& out, std::string_view text) {
  static const char kHex[] = "0123456789ABCDEF";
  out += '"';
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (c == '\\' || c == '"') {
      out += '\\';
      out += c;
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else if (byte < 0x20 || byte == 0x7F) {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
  out += '"';
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads a quoted text at pos; FALSE when it is not one.
bool ReadQuoted(std::string_view line, size_t& pos, std::string& text) {
  text.clear();
  if (pos >= line.size() || line[pos] != '"') return false;
  for (++pos; pos < line.size(); ++pos) {
    char c = line[pos];
    if (c == '"') {
      ++pos;
      return true;
    }
    if (c != '\\') {
      text += c;
      continue;
    }
    // A backslash takes the character after it along, so an escaped quote does not end the text; a
    // backslash at the very end makes the text unreadable.
    if (++pos >= line.size()) return false;
    switch (char e = line[pos]) {
      case 'r':
        text += '\r';
        break;
      case 'n':
        text += '\n';
        break;
      case 't':
        text += '\t';
        break;
      case 'x': {
        int high = pos + 1 < line.size() ? HexDigit(line[pos + 1]) : -1;
        int low = pos + 2 < line.size() ? HexDigit(line[pos + 2]) : -1;
        if (high < 0 || low < 0) return false;
        text += static_cast<char>(high * 16 + low);
        pos += 2;
        break;
      }
      default:
        text += e;
        break;
    }
  }
  return false;
}

bool ParseNumber(std::string_view digits, DWORD& number) {
  // Eight hex digits are the most a 32-bit number holds, so the sum below cannot overflow; 1F
  // gives 1 * 16 + 15 = 31.
  if (digits.empty() || digits.size() > 8) return false;
  number = 0;
  for (char c : digits) {
    int d = HexDigit(c);
    if (d < 0) return false;
    number = number * 16 + static_cast<DWORD>(d);
  }
  return true;
}

}  // namespace

// Folds byte for byte, so the result has the length of the text; GetSubkeyNames relies on that.
std::string CRegistryStore::Fold(std::string_view text) {
  std::string folded(text);
  for (char& c : folded) c = static_cast<char>(Cp1252ToLower(static_cast<unsigned char>(c)));
  return folded;
}

bool CRegistryStore::NormalizePath(std::string_view path, std::string& normalized) {
  normalized.clear();
  size_t pos = 0;
  while (pos <= path.size()) {
    size_t end = path.find('\\', pos);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(pos, end - pos);
    for (char c : part) {
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    }
    if (!part.empty()) {
      if (!normalized.empty()) normalized += '\\';
      normalized += part;
    }
    pos = end + 1;
  }
  return true;
}

std::string CRegistryStore::JoinPath(std::string_view parent, std::string_view child) {
  std::string joined(parent);
  if (!joined.empty() && !child.empty()) joined += '\\';
  joined += child;
  return joined;
}

CRegistryStore::CRegistryStore(std::string_view bytes) {
  Key* current = nullptr;
  size_t pos = 0;
  while (pos < bytes.size()) {
    size_t end = bytes.find('\n', pos);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.size() > kMaxLineLength || line.front() == ';') continue;
    if (line.front() == '[') {
      size_t close = line.rfind(']');
      std::string path;
      // The last bracket closes the header, so a key name may itself contain one. A bad header
      // clears current, and the values below it are dropped instead of landing in the key before.
      current = close != std::string_view::npos && NormalizePath(line.substr(1, close - 1), path)
                    ? &CreateKey(path)
                    : nullptr;
      continue;
    }
    if (!current) continue;
    size_t at = 0;
    Value value;
    if (!ReadQuoted(line, at, value.name) || at >= line.size() || line[at] != '=') continue;
    ++at;
    if (line.substr(at, 6) == "dword:") {
      value.type = kNumber;
      if (!ParseNumber(line.substr(at + 6), value.number)) continue;
    } else {
      value.type = kString;
      if (!ReadQuoted(line, at, value.text) || at != line.size()) continue;
    }
    // When a name occurs twice in a key the first line wins, unlike in SetValue, where the later
    // value does.
    if (!FindValue(*current, value.name)) current->values.push_back(std::move(value));
  }
}

std::string CRegistryStore::GetBytes() const {
  std::string out = "; HKEY_CURRENT_USER of the Q-VINT programs (Windows-1252)\r\n";
  for (const auto& [folded, key] : m_keys) {
    // The root gets a header only when it has values, written as [], which reads back as the empty
    // path; other keys are written even when empty, so that they survive.
    if (key.path.empty() && key.values.empty()) continue;
    out += '[';
    out += key.path;
    out += "]\r\n";
    for (const Value& value : key.values) {
      AppendQuoted(out, value.name);
      out += '=';
      if (value.type == kNumber) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "dword:%08X", static_cast<unsigned>(value.number));
        out += digits;
      } else {
        AppendQuoted(out, value.text);
      }
      out += "\r\n";
    }
  }
  return out;
}

CRegistryStore::Key* CRegistryStore::FindKey(std::string_view path) {
  auto it = m_keys.find(Fold(path));
  if (it != m_keys.end()) return &it->second;
  // The root may not be in the map yet; here it is made so that the caller can change it, while
  // the const overload hands out a shared empty one.
  if (path.empty()) return &CreateKey("");
  return nullptr;
}

const CRegistryStore::Key* CRegistryStore::FindKey(std::string_view path) const {
  static const Key kRoot;
  auto it = m_keys.find(Fold(path));
  if (it != m_keys.end()) return &it->second;
  return path.empty() ? &kRoot : nullptr;
}

CRegistryStore::Key& CRegistryStore::CreateKey(std::string_view path, bool* created) {
  if (created) *created = false;
  std::string folded = Fold(path);
  auto it = m_keys.find(folded);
  if (it != m_keys.end()) return it->second;
  if (!path.empty()) {
    size_t slash = path.rfind('\\');
    // Parents come first, with the root ending the recursion: a\b\c makes the root, a and a\b
    // before itself. The flag tells of the requested key only, as none is passed up.
    CreateKey(slash == std::string_view::npos ? std::string_view() : path.substr(0, slash));
  }
  if (created) *created = true;
  Key& key = m_keys[folded];
  key.path = std::string(path);
  return key;
}

bool CRegistryStore::HasSubkeys(std::string_view path) const { return !GetSubkeyNames(path).empty(); }

std::vector<std::string> CRegistryStore::GetSubkeyNames(std::string_view path) const {
  std::vector<std::string> names;
  std::string prefix = Fold(path);
  if (!prefix.empty()) prefix += '\\';
  for (auto it = m_keys.lower_bound(prefix); it != m_keys.end(); ++it) {
    const std::string& folded = it->first;
    if (folded.compare(0, prefix.size(), prefix) != 0) break;
    if (folded.size() == prefix.size() || folded.find('\\', prefix.size()) != std::string::npos) continue;
    names.push_back(it->second.path.substr(it->second.path.size() - (folded.size() - prefix.size())));
  }
  return names;
}

bool CRegistryStore::DeleteTree(std::string_view path) {
  std::string folded = Fold(path);
  if (folded.empty() || !m_keys.count(folded)) return false;
  // With the backslash, deleting a\b leaves a\bc alone. The key itself goes separately, since a
  // sibling such as a\b! sorts between it and its subkeys.
  std::string prefix = folded + '\\';
  for (auto it = m_keys.lower_bound(prefix);
       it != m_keys.end() && it->first.compare(0, prefix.size(), prefix) == 0;) {
    it = m_keys.erase(it);
  }
  m_keys.erase(folded);
  return true;
}

CRegistryStore::Value* CRegistryStore::FindValue(Key& key, std::string_view name) {
  for (Value& value : key.values) {
    if (EqualNoCaseCp1252(value.name, name)) return &value;
  }
  return nullptr;
}

const CRegistryStore::Value* CRegistryStore::FindValue(const Key& key, std::string_view name) {
  for (const Value& value : key.values) {
    if (EqualNoCaseCp1252(value.name, name)) return &value;
  }
  return nullptr;
}

void CRegistryStore::SetValue(Key& key, Value value) {
  if (Value* existing = FindValue(key, value.name)) {
    // Taken before the move below, which overwrites the whole entry, type included.
    value.name = existing->name;
    *existing = std::move(value);
  } else {
    key.values.push_back(std::move(value));
  }
}

bool CRegistryStore::DeleteValue(Key& key, std::string_view name) {
  auto it = std::find_if(key.values.begin(), key.values.end(),
                         [&](const Value& value) { return EqualNoCaseCp1252(value.name, name); });
  if (it == key.values.end()) return false;
  key.values.erase(it);
  return true;
}
