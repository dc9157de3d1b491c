#pragma once
// Small serialisable classes for the archive's tests and fuzz target. They own
// nothing: whatever the archive creates is listed by CArchive::LoadedObjects.

#include <string>

#include "platform/base/Archive.h"
#include "platform/base/ObList.h"

// An object with a number, a text, a link to another node and a list.
class CSampleNode : public CObject {
  DECLARE_SERIAL(CSampleNode)

 public:
  std::int32_t m_value = 0;
  std::string m_name;
  CSampleNode* m_link = nullptr;
  CObList* m_list = nullptr;

  void Serialize(CArchive& ar) override;
};

// An object with no contents of its own.
class CSampleLeaf : public CObject {
  DECLARE_SERIAL(CSampleLeaf)
};

// A versionable class (schema 3): it keeps the schema it was read with.
class CSampleVersioned : public CObject {
  DECLARE_SERIAL(CSampleVersioned)

 public:
  double m_value = 0.0;
  UINT m_loadedSchema = 0;

  void Serialize(CArchive& ar) override;
};

// A class whose schema (510) must match exactly.
class CSampleFixed : public CObject {
  DECLARE_SERIAL(CSampleFixed)
};

// Reads archive bytes the way a fuzzer feeds them: each step's first byte
// picks a primitive or an object to read, until the bytes run out or the
// archive refuses them. Frees every object it read. Throws what the archive
// throws.
void ReadSampleStream(const unsigned char* data, size_t size);
