#include <gtest/gtest.h>

#include <memory>

#include "SampleObjects.h"

TEST(RuntimeClass, LookupByNameAndKinds) {
  const CRuntimeClass* cls = CRuntimeClass::FromName("CSampleNode");
  ASSERT_EQ(cls, RUNTIME_CLASS(CSampleNode));
  EXPECT_EQ(CRuntimeClass::FromName("CSampleNod"), nullptr);
  EXPECT_EQ(CRuntimeClass::FromName("CObList"), RUNTIME_CLASS(CObList));

  std::unique_ptr<CObject> object(cls->CreateObject());
  EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CSampleNode)));
  EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CObject)));
  EXPECT_FALSE(object->IsKindOf(RUNTIME_CLASS(CObList)));
  EXPECT_TRUE(object->IsSerializable());
  EXPECT_EQ(RUNTIME_CLASS(CObject)->CreateObject(), nullptr);
}

TEST(RuntimeClass, SchemaNumbers) {
  EXPECT_EQ(RUNTIME_CLASS(CSampleFixed)->StoredSchema(), 510);
  EXPECT_FALSE(RUNTIME_CLASS(CSampleFixed)->IsVersionable());
  EXPECT_EQ(RUNTIME_CLASS(CSampleVersioned)->StoredSchema(), 3);
  EXPECT_TRUE(RUNTIME_CLASS(CSampleVersioned)->IsVersionable());
  EXPECT_EQ(RUNTIME_CLASS(CObList)->StoredSchema(), 0);
}
