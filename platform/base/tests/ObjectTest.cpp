/*
 * Tests the runtime class records: creating objects by class, finding a class by its name, asking
 * for kinship, and the schema number used for serialization. Most classes come from
 * SampleObjects.h. One local class counts its constructions and destructions, so an object that
 * CreateAs leaks shows up as a count other than zero.
 */
#include <gtest/gtest.h>

#include <memory>

#include "SampleObjects.h"

namespace {

// A created class that counts its living objects.
class CCountedSample : public CObject {
  DECLARE_DYNCREATE(CCountedSample)

 public:
  CCountedSample() { ++s_living; }
  ~CCountedSample() override { --s_living; }
  static int s_living;
};
int CCountedSample::s_living = 0;
IMPLEMENT_DYNCREATE(CCountedSample, CObject)

}  // namespace

// Made by class and handed out as the asked type; an object of another type
// is deleted at once, a class without a factory makes none.
TEST(RuntimeClass, CreateAsGivesTheTypeOrNothing) {
  {
    std::unique_ptr<CCountedSample> made = RUNTIME_CLASS(CCountedSample)->CreateAs<CCountedSample>();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(CCountedSample::s_living, 1);
    std::unique_ptr<CObject> asBase = RUNTIME_CLASS(CCountedSample)->CreateAs<CObject>();
    EXPECT_NE(asBase, nullptr);
    EXPECT_EQ(CCountedSample::s_living, 2);
  }
  // Both owners have left their scope. The object held as CObject was counted down too, because
  // its destructor is virtual.
  EXPECT_EQ(CCountedSample::s_living, 0);
  EXPECT_EQ(RUNTIME_CLASS(CCountedSample)->CreateAs<CObList>(), nullptr);
  EXPECT_EQ(CCountedSample::s_living, 0);
  EXPECT_EQ(RUNTIME_CLASS(CObject)->CreateAs<CObject>(), nullptr);
  EXPECT_NE(RUNTIME_CLASS(CSampleNode)->CreateAs<CSampleNode>(), nullptr);
}

TEST(RuntimeClass, LookupByNameAndKinds) {
  const CRuntimeClass* cls = CRuntimeClass::FromName("CSampleNode");
  ASSERT_EQ(cls, RUNTIME_CLASS(CSampleNode));
  // One letter short of a registered name: the lookup compares whole names, not prefixes.
  EXPECT_EQ(CRuntimeClass::FromName("CSampleNod"), nullptr);
  EXPECT_EQ(CRuntimeClass::FromName("CObList"), RUNTIME_CLASS(CObList));

  // CreateObject returns a raw pointer that the caller owns.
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
  // The flag is kept apart from the number: 3 | VERSIONABLE_SCHEMA gives 3 here and true from
  // IsVersionable.
  EXPECT_EQ(RUNTIME_CLASS(CSampleVersioned)->StoredSchema(), 3);
  EXPECT_TRUE(RUNTIME_CLASS(CSampleVersioned)->IsVersionable());
  EXPECT_EQ(RUNTIME_CLASS(CObList)->StoredSchema(), 0);
}
