/*
 * Serializes the sample classes used by the tests and offers ReadSampleStream, which runs a
 * loading archive over any bytes it is given. There the data itself chooses each read, through a
 * selector byte in front of it.
 */
#include "SampleObjects.h"

#include "platform/base/MemFile.h"

IMPLEMENT_SERIAL(CSampleNode, CObject, 1)
IMPLEMENT_SERIAL(CSampleLeaf, CObject, 1)
IMPLEMENT_SERIAL(CSampleVersioned, CObject, 3 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CSampleFixed, CObject, 510)

void CSampleNode::Serialize(CArchive& ar) {
  // The fields carry no tags, so loading must take them in the order in which they were stored.
  if (ar.IsStoring()) {
    ar << m_value << m_name;
    ar.WriteObject(m_link);
    ar.WriteObject(m_list);
  } else {
    ar >> m_value >> m_name;
    m_link = ar.ReadObjectAs<CSampleNode>();
    m_list = ar.ReadObjectAs<CObList>();
  }
}

void CSampleVersioned::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_value;
  } else {
    m_loadedSchema = ar.GetObjectSchema();
    ar >> m_value;
  }
}

void ReadSampleStream(const unsigned char* data, size_t size) {
  CMemFile file(data, size);
  CArchive ar(&file, CArchive::load, 512);
  // Deletes the loaded objects even if a read throws. Declared after ar, it is destroyed first,
  // while the archive's list still exists.
  struct Cleanup {
    CArchive& ar;
    ~Cleanup() {
      for (CObject* object : ar.LoadedObjects()) delete object;
    }
  } cleanup{ar};
  while (ar.BytesLeft() > 0) {
    BYTE selector;
    ar >> selector;
    // The remainder makes every byte a valid choice: 13 gives 1, a string.
    switch (selector % 6) {
      case 0:
        ar.ReadObject(nullptr);
        break;
      case 1:
        ar.ReadString();
        break;
      case 2: {
        DWORD count = ar.ReadCountBounded(1);
        ar.RequireBytes(count);
        break;
      }
      case 3: {
        double value;
        ar >> value;
        break;
      }
      case 4:
        ar.ReadTime();
        break;
      default:
        ar.ReadObject(CSampleNode::GetThisClass());
        break;
    }
  }
}
