#pragma once
// Run-time classes: every persistent or dynamically created class carries a
// class record with its name, object size, schema and factory. The archive
// finds classes by name through these records when it reads objects.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/base/Types.h"

class CArchive;
class CObject;

// A class whose schema carries this bit accepts every stored schema number and
// hands it to the object (CArchive::GetObjectSchema).
inline constexpr UINT VERSIONABLE_SCHEMA = 0x80000000u;
// Schema of a class that cannot be written to an archive.
inline constexpr UINT NOT_SERIALIZABLE = 0xFFFFu;

struct CRuntimeClass {
  const char* m_lpszClassName;
  int m_nObjectSize;
  UINT m_wSchema;
  CObject* (*m_pfnCreateObject)();
  const CRuntimeClass* m_pBaseClass;

  // A new object of the class, or null for a class without a factory.
  CObject* CreateObject() const;
  // A new object of the class as a T: none for a class without a factory or
  // one that is not a T (the object made is then deleted at once).
  template <class T>
  std::unique_ptr<T> CreateAs() const;
  bool IsDerivedFrom(const CRuntimeClass* base) const;
  bool IsSerializable() const { return m_wSchema != NOT_SERIALIZABLE; }
  // The schema number as stored in an archive (without the versionable bit).
  WORD StoredSchema() const { return static_cast<WORD>(m_wSchema & 0xFFFFu); }
  bool IsVersionable() const { return (m_wSchema & VERSIONABLE_SCHEMA) != 0; }

  // The registered class with this exact name, or null.
  static const CRuntimeClass* FromName(std::string_view name);
  // Every registered class, in registration order.
  static const std::vector<const CRuntimeClass*>& AllClasses();
};

// Registers a class record at static initialisation (see the IMPLEMENT macros).
struct CClassRegistration {
  explicit CClassRegistration(const CRuntimeClass* cls);
};

class CObject {
 public:
  static const CRuntimeClass classCObject;
  static const CRuntimeClass* GetThisClass() { return &classCObject; }

  virtual ~CObject() = default;
  virtual const CRuntimeClass* GetRuntimeClass() const;
  // Reads or writes the object's own contents; the base has none.
  virtual void Serialize(CArchive& ar);

  bool IsKindOf(const CRuntimeClass* cls) const;
  bool IsSerializable() const;

  CObject(const CObject&) = delete;
  CObject& operator=(const CObject&) = delete;

 protected:
  CObject() = default;
};

template <class T>
std::unique_ptr<T> CRuntimeClass::CreateAs() const {
  std::unique_ptr<CObject> made(CreateObject());
  auto* object = dynamic_cast<T*>(made.get());
  if (!object) return nullptr;
  made.release();
  return std::unique_ptr<T>(object);
}

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)                                         \
 public:                                                                    \
  static const CRuntimeClass class##class_name;                             \
  static const CRuntimeClass* GetThisClass() { return &class##class_name; } \
  const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
  DECLARE_DYNAMIC(class_name)         \
  static CObject* CreateObject();

#define DECLARE_SERIAL(class_name) DECLARE_DYNCREATE(class_name)

#define QV_IMPLEMENT_RUNTIMECLASS(class_name, base_name, schema, factory)                                \
  const CRuntimeClass class_name::class##class_name = {#class_name, sizeof(class_name), schema, factory, \
                                                       RUNTIME_CLASS(base_name)};                        \
  const CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }         \
  static const CClassRegistration qvClassRegistration_##class_name(RUNTIME_CLASS(class_name));

#define IMPLEMENT_DYNAMIC(class_name, base_name) \
  QV_IMPLEMENT_RUNTIMECLASS(class_name, base_name, NOT_SERIALIZABLE, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_name)               \
  CObject* class_name::CreateObject() { return new class_name; } \
  QV_IMPLEMENT_RUNTIMECLASS(class_name, base_name, NOT_SERIALIZABLE, class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_name, schema)          \
  CObject* class_name::CreateObject() { return new class_name; } \
  QV_IMPLEMENT_RUNTIMECLASS(class_name, base_name, schema, class_name::CreateObject)
