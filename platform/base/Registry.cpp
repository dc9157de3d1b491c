/*
 * Keeps a Windows-like registry of keys and values in one file in the settings folder. The calls
 * on keys take g_mutex, check the handle and then, where data is needed, read through
 * g_file.Current() or write through g_file.Change(). A handle holds only a path and its rights,
 * not the key itself, so the key is looked up again at each use, and ERROR_KEY_DELETED tells that
 * it has gone since it was opened. Names and texts are Windows-1252 inside and UTF-8 in the calls.
 */
#include "platform/base/Registry.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <mutex>
#include <set>

#include "platform/base/AtomicFile.h"
#include "platform/base/Cp1252.h"
#include "platform/base/Places.h"
#include "platform/base/RegistryStore.h"

struct RegistryKeyHandle {
  std::string path;  // normalised, Windows-1252
  REGSAM access = 0;
};

namespace {

// Not in g_openKeys: CheckHandle and RegCloseKey know it by its address. It does not come from
// new, so it must never be deleted.
RegistryKeyHandle g_rootHandle{"", KEY_ALL_ACCESS};
// Guards g_openKeys and g_file. The helpers expect it to be held already, except DeleteKey, which
// takes it itself; a thread must not lock it twice.
std::mutex g_mutex;
std::set<const RegistryKeyHandle*> g_openKeys;

// The registry file as last read, reread whenever it changed on disk or the
// settings folder moved.
class RegistryFile {
 public:
  // The reference is to the member itself, so it and any pointer found through it are good only
  // until the next Current or Change.
  const CRegistryStore& Current() {
    std::string path = GetRegistryFilePath();
    FileStamp stamp = GetFileStamp(path);
    if (m_loaded && path == m_path && stamp == m_stamp) return m_store;
    m_path = path;
    m_stamp = stamp;
    m_loaded = true;
    // An absent file counts as a readable, empty registry, so the first change can create it. Any
    // other failure also shows as empty but clears m_readable, and Change then answers
    // ERROR_REGISTRY_IO_FAILED instead of replacing the contents.
    m_readable = true;
    m_store = CRegistryStore();
    if (stamp.exists) {
      std::string bytes;
      FileReadResult result = ReadFileBounded(path, bytes);
      if (result == FileReadResult::ok) {
        m_store = CRegistryStore(bytes);
      } else if (result != FileReadResult::missing) {
        m_readable = false;
      }
    }
    return m_store;
  }

  // Runs the change on the newest version of the registry, under the lock
  // that programs running side by side share, and writes it out when the
  // change says it changed something.
  LONG Change(const std::function<LONG(CRegistryStore&, bool&)>& change) {
    if (!EnsureSettingsDirectory()) return ERROR_WRITE_FAULT;
    std::string lockPath = GetSettingsDirectory() + "/registry.lock";
    int lock = ::open(lockPath.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    if (lock < 0) return ERROR_WRITE_FAULT;
    while (::flock(lock, LOCK_EX) != 0 && errno == EINTR) {
    }
    // Has to come after the lock: another program may have written the file while this one waited,
    // and its changes would be lost if an older copy were written back.
    Current();
    LONG result = ERROR_REGISTRY_IO_FAILED;
    if (m_readable) {
      // The change works on a copy, so a refusal or a failed write leaves m_store as it was read.
      CRegistryStore changed = m_store;
      bool modified = false;
      result = change(changed, modified);
      if (result == ERROR_SUCCESS && modified) {
        if (WriteFileAtomically(m_path, changed.GetBytes())) {
          m_store = std::move(changed);
          // Without the new stamp the next Current would take the file for changed and read it
          // again.
          m_stamp = GetFileStamp(m_path);
        } else {
          result = ERROR_WRITE_FAULT;
        }
      }
    }
    ::close(lock);
    return result;
  }

 private:
  std::string m_path;
  FileStamp m_stamp;
  bool m_loaded = false;
  bool m_readable = true;
  CRegistryStore m_store;
};

RegistryFile g_file;

LONG CheckHandle(HKEY key, REGSAM needed) {
  // The pointer is looked up before it is followed, so a closed key gives ERROR_INVALID_HANDLE
  // without its freed memory being read.
  if (!key || (key != &g_rootHandle && !g_openKeys.count(key))) return ERROR_INVALID_HANDLE;
  // All the needed bits must be there; a needed value of 0 only asks whether the handle is open.
  if ((key->access & needed) != needed) return ERROR_ACCESS_DENIED;
  return ERROR_SUCCESS;
}

LONG SubkeyPath(HKEY parent, std::string_view subKey, std::string& path) {
  std::string normalized;
  // Call only after CheckHandle has passed the parent, whose path is read below.
  if (!CRegistryStore::NormalizePath(Utf8ToCp1252(subKey), normalized)) return ERROR_INVALID_PARAMETER;
  path = CRegistryStore::JoinPath(parent->path, normalized);
  return ERROR_SUCCESS;
}

HKEY NewHandle(const std::string& path, REGSAM access) {
  auto* handle = new RegistryKeyHandle{path, access};
  g_openKeys.insert(handle);
  return handle;
}

// Finds the value of an open key for reading.
LONG FindValue(HKEY key, std::string_view name, const CRegistryStore::Value*& value) {
  LONG check = CheckHandle(key, KEY_QUERY_VALUE);
  if (check != ERROR_SUCCESS) return check;
  const CRegistryStore::Key* found = g_file.Current().FindKey(key->path);
  if (!found) return ERROR_KEY_DELETED;
  // This points into the store held by g_file, so callers copy what they want before they release
  // g_mutex.
  value = CRegistryStore::FindValue(*found, Utf8ToCp1252(name));
  return value ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
}

LONG SetValue(HKEY key, CRegistryStore::Value value) {
  LONG check = CheckHandle(key, KEY_SET_VALUE);
  if (check != ERROR_SUCCESS) return check;
  if (value.name.size() > CRegistryStore::kMaxNameLength ||
      value.text.size() > CRegistryStore::kMaxValueLength) {
    return ERROR_INVALID_PARAMETER;
  }
  return g_file.Change([&](CRegistryStore& store, bool& modified) {
    CRegistryStore::Key* found = store.FindKey(key->path);
    if (!found) return ERROR_KEY_DELETED;
    const CRegistryStore::Value* old = CRegistryStore::FindValue(*found, value.name);
    // An equal value leaves modified FALSE, and the file is not written. The comparison has to
    // come before the move below, which gives the contents of value away.
    modified = !old || old->type != value.type || old->text != value.text || old->number != value.number;
    if (modified) CRegistryStore::SetValue(*found, std::move(value));
    return ERROR_SUCCESS;
  });
}

}  // namespace

const HKEY HKEY_CURRENT_USER = &g_rootHandle;

std::string GetRegistryFilePath() { return GetSettingsDirectory() + "/registry.ini"; }

LONG RegOpenKeyEx(HKEY parent, std::string_view subKey, REGSAM access, HKEY* result) {
  if (!result) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  std::lock_guard lock(g_mutex);
  LONG check = CheckHandle(parent, 0);
  if (check != ERROR_SUCCESS) return check;
  std::string path;
  if ((check = SubkeyPath(parent, subKey, path)) != ERROR_SUCCESS) return check;
  const CRegistryStore& store = g_file.Current();
  if (!store.FindKey(parent->path)) return ERROR_KEY_DELETED;
  if (!store.FindKey(path)) return ERROR_FILE_NOT_FOUND;
  *result = NewHandle(path, access);
  return ERROR_SUCCESS;
}

LONG RegCreateKeyEx(HKEY parent, std::string_view subKey, REGSAM access, HKEY* result, DWORD* disposition) {
  if (!result) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  std::lock_guard lock(g_mutex);
  LONG check = CheckHandle(parent, 0);
  if (check != ERROR_SUCCESS) return check;
  std::string path;
  if ((check = SubkeyPath(parent, subKey, path)) != ERROR_SUCCESS) return check;
  const CRegistryStore& store = g_file.Current();
  if (!store.FindKey(parent->path)) return ERROR_KEY_DELETED;
  bool created = false;
  if (!store.FindKey(path)) {
    if ((parent->access & KEY_CREATE_SUB_KEY) == 0) return ERROR_ACCESS_DENIED;
    check = g_file.Change([&](CRegistryStore& changed, bool& modified) {
      // The parent is looked for again because Change may have read a newer file in which it is
      // gone.
      if (!changed.FindKey(parent->path)) return ERROR_KEY_DELETED;
      changed.CreateKey(path, &created);
      // The same flag decides whether the file is written and which disposition the caller gets.
      modified = created;
      return ERROR_SUCCESS;
    });
    if (check != ERROR_SUCCESS) return check;
  }
  if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
  *result = NewHandle(path, access);
  return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key) {
  std::lock_guard lock(g_mutex);
  if (key == &g_rootHandle) return ERROR_SUCCESS;
  // erase gives the number of entries removed, so a key closed twice fails here and is not deleted
  // twice.
  if (!key || !g_openKeys.erase(key)) return ERROR_INVALID_HANDLE;
  delete key;
  return ERROR_SUCCESS;
}

LONG RegQueryValueType(HKEY key, std::string_view name, DWORD& type) {
  std::lock_guard lock(g_mutex);
  type = REG_NONE;
  const CRegistryStore::Value* value = nullptr;
  LONG result = FindValue(key, name, value);
  if (result == ERROR_SUCCESS) type = value->type;
  return result;
}

LONG RegQueryStringValue(HKEY key, std::string_view name, std::string& text) {
  std::lock_guard lock(g_mutex);
  text.clear();
  const CRegistryStore::Value* value = nullptr;
  LONG result = FindValue(key, name, value);
  if (result != ERROR_SUCCESS) return result;
  // A number is given as decimal text, so a stored 42 reads as the text 42. RegQueryDwordValue
  // does not do the reverse: it refuses a string.
  text = value->type == CRegistryStore::kNumber ? std::to_string(value->number) : Cp1252ToUtf8(value->text);
  return ERROR_SUCCESS;
}

LONG RegQueryDwordValue(HKEY key, std::string_view name, DWORD& number) {
  std::lock_guard lock(g_mutex);
  number = 0;
  const CRegistryStore::Value* value = nullptr;
  LONG result = FindValue(key, name, value);
  if (result != ERROR_SUCCESS) return result;
  if (value->type != CRegistryStore::kNumber) return ERROR_UNSUPPORTED_TYPE;
  number = value->number;
  return ERROR_SUCCESS;
}

LONG RegSetStringValue(HKEY key, std::string_view name, std::string_view text) {
  std::lock_guard lock(g_mutex);
  CRegistryStore::Value value;
  value.name = Utf8ToCp1252(name);
  value.type = CRegistryStore::kString;
  // The text ends at its first null character; without one, find gives npos and substr keeps it
  // whole.
  value.text = Utf8ToCp1252(text.substr(0, text.find('\0')));
  return SetValue(key, std::move(value));
}

LONG RegSetDwordValue(HKEY key, std::string_view name, DWORD number) {
  std::lock_guard lock(g_mutex);
  CRegistryStore::Value value;
  value.name = Utf8ToCp1252(name);
  value.type = CRegistryStore::kNumber;
  value.number = number;
  return SetValue(key, std::move(value));
}

LONG RegDeleteValue(HKEY key, std::string_view name) {
  std::lock_guard lock(g_mutex);
  LONG check = CheckHandle(key, KEY_SET_VALUE);
  if (check != ERROR_SUCCESS) return check;
  std::string name8 = Utf8ToCp1252(name);
  return g_file.Change([&](CRegistryStore& store, bool& modified) {
    CRegistryStore::Key* found = store.FindKey(key->path);
    if (!found) return ERROR_KEY_DELETED;
    modified = CRegistryStore::DeleteValue(*found, name8);
    // A missing value leaves modified FALSE and is reported as an error, so the file stays as it
    // was.
    return modified ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
  });
}

namespace {

LONG DeleteKey(HKEY parent, std::string_view subKey, bool withSubkeys) {
  std::lock_guard lock(g_mutex);
  LONG check = CheckHandle(parent, 0);
  if (check != ERROR_SUCCESS) return check;
  std::string path;
  if ((check = SubkeyPath(parent, subKey, path)) != ERROR_SUCCESS) return check;
  // A subKey that leads to the parent itself is refused, so neither an open key nor the root can
  // be removed through its own handle.
  if (path == parent->path) return ERROR_INVALID_PARAMETER;
  return g_file.Change([&](CRegistryStore& store, bool& modified) {
    if (!store.FindKey(path)) return ERROR_FILE_NOT_FOUND;
    // This is the whole difference between RegDeleteKey, which refuses a key that has subkeys, and
    // RegDeleteTree, which takes the branch.
    if (!withSubkeys && store.HasSubkeys(path)) return ERROR_ACCESS_DENIED;
    modified = store.DeleteTree(path);
    return ERROR_SUCCESS;
  });
}

}  // namespace

LONG RegDeleteKey(HKEY parent, std::string_view subKey) { return DeleteKey(parent, subKey, false); }

LONG RegDeleteTree(HKEY parent, std::string_view subKey) { return DeleteKey(parent, subKey, true); }

LONG RegEnumKey(HKEY key, DWORD index, std::string& name) {
  std::lock_guard lock(g_mutex);
  name.clear();
  LONG check = CheckHandle(key, KEY_ENUMERATE_SUB_KEYS);
  if (check != ERROR_SUCCESS) return check;
  const CRegistryStore& store = g_file.Current();
  if (!store.FindKey(key->path)) return ERROR_KEY_DELETED;
  // The list is made anew on each call. With three subkeys, 0 to 2 give names and 3 gives
  // ERROR_NO_MORE_ITEMS; deleting keys between calls can shift the numbers.
  std::vector<std::string> names = store.GetSubkeyNames(key->path);
  if (index >= names.size()) return ERROR_NO_MORE_ITEMS;
  name = Cp1252ToUtf8(names[index]);
  return ERROR_SUCCESS;
}

LONG RegEnumValue(HKEY key, DWORD index, std::string& name, DWORD* type) {
  std::lock_guard lock(g_mutex);
  name.clear();
  LONG check = CheckHandle(key, KEY_QUERY_VALUE);
  if (check != ERROR_SUCCESS) return check;
  const CRegistryStore::Key* found = g_file.Current().FindKey(key->path);
  if (!found) return ERROR_KEY_DELETED;
  if (index >= found->values.size()) return ERROR_NO_MORE_ITEMS;
  name = Cp1252ToUtf8(found->values[index].name);
  if (type) *type = found->values[index].type;
  return ERROR_SUCCESS;
}

LONG RegFlushKey(HKEY key) {
  std::lock_guard lock(g_mutex);
  // Change writes the file before a setting call returns, so only the handle is left to check.
  return CheckHandle(key, 0);
}
