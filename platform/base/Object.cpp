/*
 * Keeps a process-wide list of runtime classes, filled by the constructor of CClassRegistration,
 * and answers lookups by name from it; questions of kind follow the chain of base classes instead.
 */
#include "platform/base/Object.h"

#include <cstring>

namespace {

std::vector<const CRuntimeClass*>& Registry() {
  // Built on the first call, so a registration during static initialization finds the list ready,
  // whichever source file's statics come first.
  static std::vector<const CRuntimeClass*> classes;
  return classes;
}

}  // namespace

const CRuntimeClass CObject::classCObject = {"CObject", sizeof(CObject), NOT_SERIALIZABLE, nullptr, nullptr};

static const CClassRegistration qvClassRegistration_CObject(&CObject::classCObject);

CClassRegistration::CClassRegistration(const CRuntimeClass* cls) { Registry().push_back(cls); }

CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
  // The walk starts at the class itself, so a class counts as derived from itself.
  for (const CRuntimeClass* cls = this; cls; cls = cls->m_pBaseClass) {
    if (cls == base) return true;
  }
  return false;
}

const CRuntimeClass* CRuntimeClass::FromName(std::string_view name) {
  // Of two classes with the same name, the one registered first is found.
  for (const CRuntimeClass* cls : Registry()) {
    if (name == cls->m_lpszClassName) return cls;
  }
  return nullptr;
}

const std::vector<const CRuntimeClass*>& CRuntimeClass::AllClasses() { return Registry(); }

const CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }

void CObject::Serialize(CArchive&) {}

bool CObject::IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }

bool CObject::IsSerializable() const { return GetRuntimeClass()->IsSerializable(); }
