// Feeds arbitrary bytes to the readers of the settings files (ini files and
// the registry file): they must never crash, hang or allocate without bound,
// and what they write must read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/base/IniText.h"
#include "platform/base/RegistryStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);

  CIniText ini(bytes);
  std::string value;
  // A few sections and keys are enough to walk every kind of line.
  std::vector<std::string> sections = ini.GetSectionNames();
  if (sections.size() > 8) sections.resize(8);
  for (const std::string& section : sections) {
    std::vector<std::string> keys = ini.GetKeyNames(section);
    if (keys.size() > 8) keys.resize(8);
    for (const std::string& key : keys) ini.GetValue(section, key, value);
  }
  ini.SetValue("Oppsett", "Vindu", "1,2,3");
  if (!ini.GetValue("oppsett", "VINDU", value) || value != "1,2,3") std::abort();
  ini.DeleteKey("Oppsett", "Vindu");
  ini.DeleteSection("Oppsett");
  CIniText again(ini.GetBytes());
  if (again.GetBytes() != ini.GetBytes()) std::abort();

  CRegistryStore store(bytes);
  std::string written = store.GetBytes();
  if (CRegistryStore(written).GetBytes() != written) std::abort();
  return 0;
}
