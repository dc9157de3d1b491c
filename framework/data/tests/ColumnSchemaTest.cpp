// Column schema: declarations, the platform's column order, effective limits
// and defaults, and the user's limits texts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>
#include <typeinfo>

#include "framework/data/VnBoolColInfo.h"
#include "framework/data/VnByteColInfo.h"
#include "framework/data/VnColumnKind.h"
#include "framework/data/VnDataExchange.h"
#include "framework/data/VnFloatColInfo.h"
#include "framework/data/VnIntColInfo.h"
#include "framework/data/VnLongColInfo.h"
#include "framework/data/VnPtrColInfo.h"
#include "framework/data/VnStringColInfo.h"
#include "framework/data/tests/TestRecords.h"

namespace {

// Checks how a record class's columns are declared, ordered, limited and given defaults. Some
// tests build a schema by hand on the class below; others let a test record build its own through
// EnsureRecordInfo, which hands out one schema per class. The numeric rules run from a table: each
// row becomes a column description whose effective default, minimum, maximum and value test are
// compared with the row. The last test stores limits texts in the settings, which must be in place
// before the record's schema is first built.
const CRuntimeClass kSchemaClass = {"CSchemaOnly", 0, 0, nullptr, nullptr};

std::vector<int> MapOrder(const CVnRecordInfo& info) {
  std::vector<int> ids;
  for (const auto& [id, column] : info.GetColumns()) ids.push_back(id);
  return ids;
}

// Builds int columns without flags or limits, declared in the order of the ids. Offsets rise by 4
// from 4 and only need to be distinct, as no record stands behind them. The caller must not delete
// the result.
CVnRecordInfo* SchemaWithIntColumns(std::initializer_list<int> ids) {
  auto* info = new CVnRecordInfo(&kSchemaClass);  // owned by the global map
  int offset = 0;
  for (int id : ids) info->AddIntColumn(id, offset += 4, 0, 0, nullptr, 0, 0, 0, 0, 0);
  return info;
}

TEST(ColumnSchema, ColumnsIterateInThePlatformsHashOrder) {
  // Ids 0 and 1 share bucket 0, where the newer one comes first, and 17 >> 4 is 1, so 17 follows
  // in bucket 1.
  EXPECT_EQ(MapOrder(*SchemaWithIntColumns({0, 1, 17})), (std::vector<int>{1, 0, 17}));
  EXPECT_EQ(MapOrder(*SchemaWithIntColumns({0, 1, 2, 3})), (std::vector<int>{3, 2, 1, 0}));
  EXPECT_EQ(MapOrder(*SchemaWithIntColumns({0, 1, 20})), (std::vector<int>{1, 0, 20}));
  // Bucket (id >> 4) mod 17: 272 lands in bucket 0 with the small ids.
  EXPECT_EQ(MapOrder(*SchemaWithIntColumns({16, 272, 5})), (std::vector<int>{5, 272, 16}));
}

TEST(ColumnSchema, DeclarationsAreCountedAndPointerColumnsListed) {
  CTestItem item;
  CVnRecordInfo* info = item.EnsureRecordInfo();
  EXPECT_EQ(info->GetColumnCount(), kColCount);
  EXPECT_EQ(info->GetCalcColumnCount(), 1);
  // One column is calculated, with flag 0x02; as it is alone, its flag is the whole union, and the
  // plain count is one short of the full count.
  EXPECT_EQ(info->GetCalcFlagUnion(), 0x02);
  EXPECT_EQ(item.GetPlainColumnCount(), kColCount - 1);
  EXPECT_EQ(info->GetPointerColumns(), std::vector<WORD>{kColPointer});
  EXPECT_EQ(info->GetClassChangeFlags(), CVnRecordInfo::kParentsValidate);
  EXPECT_EQ(info->GetLimitsSection(), "Grenser:CTestItem");
  EXPECT_EQ(CVnRecordInfo::GetLimitsKey(12), "Felt12");
  // One schema for the class, shared by every record.
  CTestItem other;
  EXPECT_EQ(other.EnsureRecordInfo(), info);
  EXPECT_EQ(item.GetColumnFormat(kColInt), "%i");
  EXPECT_EQ(item.GetColumnFormat(kColLong), "%li");
  EXPECT_EQ(item.GetColumnFormat(kColFloat), "%.3f");
  EXPECT_EQ(item.GetColumnFormat(kColByte), "%i");
  EXPECT_EQ(item.GetColumnType(kColDouble), CVnColInfo::kDouble);
  EXPECT_EQ(item.GetColumnType(99), -1);
}

// The bytes an undo copy keeps: those of the fixed-size columns only, from
// the lowest offset to the end of the highest; a column declared later
// widens the span the schema gives from then on.
TEST(ColumnSchema, TheFixedValueSpanCoversFixedSizeColumnsAndFollowsNewDeclarations) {
  auto* info = new CVnRecordInfo(&kSchemaClass);  // owned by the global map
  // Without a fixed-size column the span has no start, which -1 tells; the string at 8 and the
  // pointer at 200 leave it so.
  EXPECT_EQ(info->GetFixedValueSpan().first, -1);
  info->AddStringColumn(1, 8, 0, 0, "");
  info->AddPointerColumn(2, 200, 0);
  EXPECT_EQ(info->GetFixedValueSpan().first, -1);
  info->AddIntColumn(3, 40, 0, 0, nullptr, 0, 0, 0, 0, 0);
  info->AddByteColumn(4, 64, 0, 0, nullptr, 0, 0, 0, 0, 0);
  EXPECT_EQ(info->GetFixedValueSpan().first, 40);
  // The one-byte column at 64 is the highest, so the end is 64 + 1 = 65, one past the last byte.
  EXPECT_EQ(info->GetFixedValueSpan().end, 65);
  info->AddFloatColumn(5, 32, 0, 0, nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  // Having asked for the span before must not freeze it: the float at 32 moves the start down,
  // while its 4 bytes end well below 65.
  EXPECT_EQ(info->GetFixedValueSpan().first, 32);
  EXPECT_EQ(info->GetFixedValueSpan().end, 65);
  EXPECT_TRUE(CVnRecordInfo::IsFixedSize(CVnColInfo::kDouble));
  EXPECT_FALSE(CVnRecordInfo::IsFixedSize(CVnColInfo::kString));
  EXPECT_FALSE(CVnRecordInfo::IsFixedSize(CVnColInfo::kPointer));
}

// A subclass that gives an inherited column other flags, a default and a
// format.
class CRedeclaredItem : public CTestItem {
  DECLARE_SERIAL(CRedeclaredItem)
  DECLARE_VN_RECORDINFO()

 public:
  void DefineColumns(CVnDataExchange& ex) override {
    // The inherited columns must be declared first, because the declaration by id carries no
    // member address and relies on the column being there already.
    CTestItem::DefineColumns(ex);
    DeclareIntColumnById(ex, kColInt, CVnColInfo::kDefaultUsed, 0, "%5i", 42, 0, 0, 0, 0);
  }
};
IMPLEMENT_SERIAL(CRedeclaredItem, CTestItem, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CRedeclaredItem)

TEST(ColumnSchema, ARedeclaredColumnKeepsItsPlaceTypeAndMemberButTakesTheNewSettings) {
  CRedeclaredItem item;
  CVnRecordInfo* info = item.EnsureRecordInfo();
  CTestItem base;
  // The subclass has a schema of its own, so the redeclaration leaves the base class's column as
  // it was.
  EXPECT_NE(info, base.EnsureRecordInfo());
  // A redeclaration counts as one more declaration and goes to the end of the declaration order,
  // although the map still holds one column for the id.
  EXPECT_EQ(info->GetColumnCount(), kColCount + 1);
  EXPECT_EQ(info->GetDeclarationOrder().back(), kColInt);
  EXPECT_EQ(MapOrder(*info), MapOrder(*base.EnsureRecordInfo()));
  EXPECT_EQ(item.GetColInfo(kColInt)->GetOffset(), base.GetColInfo(kColInt)->GetOffset());
  EXPECT_EQ(item.GetColumnFormat(kColInt), "%5i");
  item.ApplyDefaults();
  EXPECT_EQ(item.m_int, 42);
  EXPECT_EQ(item.GetInt(kColInt), 42);
}

TEST(ColumnSchema, DefaultsAreWrittenIntoTheRecordExceptPointers) {
  CTestItem target;
  CTestItem item;
  item.m_ptr.m_pTarget = &target;  // left alone by the defaults
  // Set to something other than zero, so that the zeros expected below show a default being
  // written and not the member's initial state.
  item.m_double = 3.0;
  item.m_time = CTime(1000);
  item.ApplyDefaults();
  EXPECT_EQ(item.m_byte, 7);
  EXPECT_EQ(item.m_bool, TRUE);
  EXPECT_EQ(item.m_int, -10);
  EXPECT_EQ(item.m_long, -3);
  EXPECT_FLOAT_EQ(item.m_float, 2.5f);
  EXPECT_EQ(item.m_double, 0.0);
  EXPECT_EQ(item.m_text, "navn");
  EXPECT_TRUE(item.m_time.IsZero());
  EXPECT_EQ(item.m_ptr.m_pTarget, &target);
  item.m_ptr.m_pTarget = nullptr;
}

TEST(ColumnSchema, TheVisitGivesEachColumnTheKindOfItsMember) {
  CTestItem item;
  struct Case {
    const char* name;
    int column;
    const void* member;
    const char* type;  // the member's type name
  };
  const Case cases[] = {
      {"byte", kColByte, &item.m_byte, typeid(BYTE).name()},
      {"bool", kColBool, &item.m_bool, typeid(BOOL).name()},
      {"int", kColInt, &item.m_int, typeid(int).name()},
      {"long", kColLong, &item.m_long, typeid(LONG).name()},
      {"float", kColFloat, &item.m_float, typeid(float).name()},
      {"double", kColDouble, &item.m_double, typeid(double).name()},
      {"text", kColText, &item.m_text, typeid(std::string).name()},
      {"time", kColTime, &item.m_time, typeid(CTime).name()},
      {"pointer", kColPointer, &item.m_ptr, typeid(CVnRecordPtr).name()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CVnColInfo& info = *item.GetColInfo(c.column);
    // The visitor is instantiated for each column kind, and all instantiations must return the
    // same type, hence the tuple with its types spelled out; the value type can leave the visit
    // only as a name.
    const auto [code, member, type] = VisitColumn(info, [&](auto kind) {
      using Kind = decltype(kind);
      return std::tuple<int, const void*, const char*>(
          Kind::kType, &Kind::At(item.GetColumnAddress(c.column)), typeid(typename Kind::Value).name());
    });
    EXPECT_EQ(code, info.GetType());
    EXPECT_EQ(member, c.member);
    EXPECT_STREQ(type, c.type);
  }
  // A code no column has calls nothing and gives the empty result.
  for (int code : {-1, 9, 0xFFFF}) {
    SCOPED_TRACE(code);
    bool called = false;
    // The visitor would give 5, so the 0 can only be the empty result made without calling it.
    const int result = VisitColumnType(code, [&called](auto) {
      called = true;
      return 5;
    });
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(called);
  }
}

// One row per case: a numeric description with its flags and limits, the
// effective default, minimum and maximum, and values accepted and refused.
struct LimitCase {
  const char* name;
  WORD type;
  WORD flags;
  // Kept as double so that one table serves all four types. A limit or default given here counts
  // only if its flag is set in `flags`.
  double defaultValue, fixedMin, fixedMax, userMin, userMax;
  double effectiveDefault, effectiveMin, effectiveMax;
  std::vector<double> accepted;
  std::vector<double> refused;
};

// Turns a row into the description class for its type. A type without a branch of its own becomes
// a float column, so a row of another type would not fail here but test the wrong class. Byte rows
// must keep their numbers within 0 to 255, because converting a double outside the target's range
// is undefined.
std::unique_ptr<CVnColInfo> MakeNumeric(const LimitCase& c) {
  std::unique_ptr<CVnColInfo> info;
  switch (c.type) {
    case CVnColInfo::kByte:
      info = std::make_unique<CVnByteColInfo>(0);
      info->SetByteDefault(static_cast<BYTE>(c.defaultValue));
      info->SetByteFixedMin(static_cast<BYTE>(c.fixedMin));
      info->SetByteFixedMax(static_cast<BYTE>(c.fixedMax));
      info->SetByteUserMin(static_cast<BYTE>(c.userMin));
      info->SetByteUserMax(static_cast<BYTE>(c.userMax));
      break;
    case CVnColInfo::kInt:
      info = std::make_unique<CVnIntColInfo>(0);
      info->SetIntDefault(static_cast<int>(c.defaultValue));
      info->SetIntFixedMin(static_cast<int>(c.fixedMin));
      info->SetIntFixedMax(static_cast<int>(c.fixedMax));
      info->SetIntUserMin(static_cast<int>(c.userMin));
      info->SetIntUserMax(static_cast<int>(c.userMax));
      break;
    case CVnColInfo::kLong:
      info = std::make_unique<CVnLongColInfo>(0);
      info->SetLongDefault(static_cast<LONG>(c.defaultValue));
      info->SetLongFixedMin(static_cast<LONG>(c.fixedMin));
      info->SetLongFixedMax(static_cast<LONG>(c.fixedMax));
      info->SetLongUserMin(static_cast<LONG>(c.userMin));
      info->SetLongUserMax(static_cast<LONG>(c.userMax));
      break;
    default:
      info = std::make_unique<CVnFloatColInfo>(0);
      info->SetFloatDefault(static_cast<float>(c.defaultValue));
      info->SetFloatFixedMin(static_cast<float>(c.fixedMin));
      info->SetFloatFixedMax(static_cast<float>(c.fixedMax));
      info->SetFloatUserMin(static_cast<float>(c.userMin));
      info->SetFloatUserMax(static_cast<float>(c.userMax));
      break;
  }
  // The setters only store numbers; this word decides which of them take effect, so a row can
  // carry a limit that is switched off.
  info->m_wFlags = c.flags;
  return info;
}

// Uses the getter of the column's own type, since the getters of another type answer empty
// whatever the column holds.
double Default(const CVnColInfo& info) {
  switch (info.GetType()) {
    case CVnColInfo::kByte:
      return info.GetByteDefault();
    case CVnColInfo::kInt:
      return info.GetIntDefault();
    case CVnColInfo::kLong:
      return info.GetLongDefault();
    default:
      return info.GetFloatDefault();
  }
}

// Gives the user's minimum when its flag is set, else the fixed one, even when the fixed one's own
// flag is not set.
double Min(const CVnColInfo& info) {
  switch (info.GetType()) {
    case CVnColInfo::kByte:
      return info.GetByteMin();
    case CVnColInfo::kInt:
      return info.GetIntMin();
    case CVnColInfo::kLong:
      return info.GetLongMin();
    default:
      return info.GetFloatMin();
  }
}

// Chosen like the minimum, so it can report a bound that the value test does not enforce: the row
// without limits gives -3 and 8, yet accepts a million either way.
double Max(const CVnColInfo& info) {
  switch (info.GetType()) {
    case CVnColInfo::kByte:
      return info.GetByteMax();
    case CVnColInfo::kInt:
      return info.GetIntMax();
    case CVnColInfo::kLong:
      return info.GetLongMax();
    default:
      return info.GetFloatMax();
  }
}

// The value must fit the column's type before the cast, so NaN may appear only in float rows.
BOOL Accepts(const CVnColInfo& info, double value) {
  switch (info.GetType()) {
    case CVnColInfo::kByte:
      return info.IsByteValid(static_cast<BYTE>(value));
    case CVnColInfo::kInt:
      return info.IsIntValid(static_cast<int>(value));
    case CVnColInfo::kLong:
      return info.IsLongValid(static_cast<LONG>(value));
    default:
      return info.IsFloatValid(static_cast<float>(value));
  }
}

// Without kDefaultUsed the effective default is 0 where the active limits allow it, else a limit:
// limits -10 to -5 give the lower, -10, and an upper limit of -5 alone gives -5. With the flag the
// declared default stands even outside the limits, and the value test accepts that one value too:
// limits 0 to 10 with default 50 accept 50 but refuse 49.
TEST(ColumnSchema, EffectiveLimitsDefaultsAndValueTestsPerType) {
  // NaN compares false with everything, so a lower limit alone lets it through, as it is not below
  // the limit, while an upper limit refuses it, as it is not at or below that one.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const WORD lo = CVnColInfo::kFixedMin, hi = CVnColInfo::kFixedMax, ulo = CVnColInfo::kUserMin,
             uhi = CVnColInfo::kUserMax, used = CVnColInfo::kDefaultUsed;
  // A 0 in a limit without its flag is no bound: a lower limit of 3 beside a maximum of 0 still
  // accepts 100000.
  const std::vector<LimitCase> cases = {
      {"int both limits below 0",
       CVnColInfo::kInt,
       WORD(lo | hi),
       0,
       -10,
       -5,
       0,
       0,
       -10,
       -10,
       -5,
       {-10, -7, -5},
       {-11, -4, 0}},
      {"int only the upper limit", CVnColInfo::kInt, hi, 0, -10, -5, 0, 0, -5, -10, -5, {-5, -1000}, {-4}},
      {"int only a lower limit above 0", CVnColInfo::kInt, lo, 0, 3, 0, 0, 0, 3, 3, 0, {3, 100000}, {2}},
      {"int limits around 0", CVnColInfo::kInt, WORD(lo | hi), 0, -3, 8, 0, 0, 0, -3, 8, {-3, 8}, {-4, 9}},
      {"int no limits", CVnColInfo::kInt, 0, 9, -3, 8, 0, 0, 0, -3, 8, {-1000000, 1000000}, {}},
      {"int default used outside the limits",
       CVnColInfo::kInt,
       WORD(used | lo | hi),
       50,
       0,
       10,
       0,
       0,
       50,
       0,
       10,
       {50, 0, 10},
       {11, 49}},
      {"int user limits over fixed ones",
       CVnColInfo::kInt,
       WORD(lo | hi | ulo | uhi),
       0,
       0,
       100,
       10,
       20,
       10,
       10,
       20,
       {10, 20},
       {9, 21, 50}},
      {"int user lower limit alone", CVnColInfo::kInt, ulo, 0, -50, 0, 5, 0, 5, 5, 0, {5}, {4}},
      {"long only the upper limit", CVnColInfo::kLong, hi, 0, 0, -3, 0, 0, -3, 0, -3, {-3}, {-2}},
      {"long lower limit below 0", CVnColInfo::kLong, lo, 0, -7, 0, 0, 0, 0, -7, 0, {-7, 7}, {-8}},
      {"float user lower limit",
       CVnColInfo::kFloat,
       WORD(lo | ulo),
       0,
       1,
       0,
       2.5,
       0,
       2.5,
       2.5,
       0,
       {2.5, 1e30, nan},
       {2.4}},
      {"float upper limit refuses what it cannot compare",
       CVnColInfo::kFloat,
       hi,
       0,
       0,
       10,
       0,
       0,
       0,
       0,
       10,
       {10, -1e30},
       {10.5, nan}},
      {"float default used",
       CVnColInfo::kFloat,
       WORD(used | lo),
       0.5,
       1,
       0,
       0,
       0,
       0.5,
       1,
       0,
       {0.5, 1},
       {0.75}},
      {"byte lower limit", CVnColInfo::kByte, lo, 0, 5, 0, 0, 0, 5, 5, 0, {5, 255}, {4}},
      {"byte upper limit alone gives 0", CVnColInfo::kByte, hi, 0, 0, 3, 0, 0, 0, 0, 3, {0, 3}, {4}},
      {"byte lower limit 0", CVnColInfo::kByte, WORD(lo | hi), 0, 0, 9, 0, 0, 0, 0, 9, {0, 9}, {10}},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto info = MakeNumeric(c);
    EXPECT_EQ(Default(*info), c.effectiveDefault);
    EXPECT_EQ(Min(*info), c.effectiveMin);
    EXPECT_EQ(Max(*info), c.effectiveMax);
    for (double v : c.accepted) EXPECT_TRUE(Accepts(*info, v)) << v;
    for (double v : c.refused) EXPECT_FALSE(Accepts(*info, v)) << v;
  }
}

TEST(ColumnSchema, GroupsOfOtherTypesAnswerNothing) {
  CVnIntColInfo intColumn(0);
  intColumn.SetIntDefault(5);
  intColumn.m_wFlags = CVnColInfo::kDefaultUsed;
  intColumn.SetFloatDefault(3.0f);  // ignored
  EXPECT_EQ(intColumn.GetFloatDefault(), 0.0f);
  EXPECT_FALSE(intColumn.IsFloatValid(1.0f));
  EXPECT_EQ(intColumn.GetDefaultString(), "");
  EXPECT_EQ(intColumn.GetIntDefault(), 5);

  // The plain description class gives double and time columns no default or limits, so even the
  // functions of their own type answer 0, false and the zero time.
  CVnColInfo doubleColumn(CVnColInfo::kDouble, 0);
  EXPECT_EQ(doubleColumn.GetDoubleDefault(), 0.0);
  EXPECT_FALSE(doubleColumn.IsDoubleValid(1.0));
  CVnColInfo timeColumn(CVnColInfo::kTime, 0);
  EXPECT_TRUE(timeColumn.GetDefaultTime().IsZero());

  CVnBoolColInfo boolColumn(0);
  boolColumn.SetBoolDefault(TRUE);
  EXPECT_EQ(boolColumn.GetBoolDefault(), FALSE);  // the default is not used
  boolColumn.m_wFlags = CVnColInfo::kDefaultUsed;
  EXPECT_EQ(boolColumn.GetBoolDefault(), TRUE);

  CVnStringColInfo text(0);
  // The text is stored although not yet in use; setting the flag afterwards brings it out.
  text.SetDefaultString("abc");
  EXPECT_EQ(text.GetDefaultString(), "");
  text.m_wFlags = CVnColInfo::kDefaultUsed;
  EXPECT_EQ(text.GetDefaultString(), "abc");
}

TEST(ColumnSchema, LimitsTextsWriteTheWholeFlagWordAndReadOnlyTheUsersBits) {
  // Starts with kUserMax set, so that the first text must clear a user bit as well as set two,
  // while the fixed bits and kNegated have to survive.
  CVnIntColInfo column(0);
  column.m_wFlags =
      CVnColInfo::kFixedMin | CVnColInfo::kFixedMax | CVnColInfo::kUserMax | CVnColInfo::kNegated;
  // 9 is kDefaultUsed (1) and kUserMin (8); then come the default, the user's minimum and the
  // user's maximum. The maximum 8 is stored although its flag is off.
  column.ParseLimits("9,5,1,8");
  EXPECT_EQ(column.GetFlags(), CVnColInfo::kDefaultUsed | CVnColInfo::kUserMin | CVnColInfo::kFixedMin |
                                   CVnColInfo::kFixedMax | CVnColInfo::kNegated);
  EXPECT_EQ(column.GetDefaultValue(), 5);
  EXPECT_EQ(column.GetUserMin(), 1);
  EXPECT_EQ(column.GetUserMax(), 8);
  std::string text;
  column.FormatLimits(text);
  // The written word also holds the bits that reading ignores: 79 is the user's 9 plus 70 for the
  // fixed limits and kNegated.
  EXPECT_EQ(text, "79,5,1,8");

  // Empty: nothing changes. Fewer fields: the others keep their values.
  column.ParseLimits("");
  EXPECT_EQ(column.GetDefaultValue(), 5);
  column.ParseLimits("16,7");
  // 16 is kUserMax alone, so kDefaultUsed and kUserMin are cleared, yet the minimum 1 stays
  // stored.
  EXPECT_EQ(column.GetFlags() & CVnColInfo::kUserFlags, CVnColInfo::kUserMax);
  EXPECT_EQ(column.GetDefaultValue(), 7);
  EXPECT_EQ(column.GetUserMin(), 1);
  EXPECT_EQ(column.GetUserMax(), 8);
}

TEST(ColumnSchema, LimitsTextsPerDescriptionClass) {
  struct Case {
    const char* name;
    std::unique_ptr<CVnColInfo> column;
    const char* read;
    const char* written;
  };
  // A plain array filled in place: the rows hold unique_ptrs, which a container built from an
  // initializer list would have to copy.
  Case cases[] = {
      {"byte values as 0 to 255", std::make_unique<CVnByteColInfo>(0), "1,200,0,255", "1,200,0,255"},
      {"long", std::make_unique<CVnLongColInfo>(0), "24,-5,-70000,70000", "24,-5,-70000,70000"},
      {"float", std::make_unique<CVnFloatColInfo>(0), "17,1.5,0.25,2", "17,1.500000,0.250000,2.000000"},
      {"text up to the first blank", std::make_unique<CVnStringColInfo>(0), "1,abc def", "1,abc"},
      {"bool has none", std::make_unique<CVnBoolColInfo>(0), "1,1", ""},
      {"pointer has none", std::make_unique<CVnPtrColInfo>(0), "1,3", ""},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The descriptions start without flags, so the flag field is written as it was read. Bytes go
    // as numbers, not characters, and floats come back with six decimals.
    c.column->ParseLimits(c.read);
    std::string text;
    c.column->FormatLimits(text);
    EXPECT_EQ(text, c.written);
  }
}

}  // namespace

// --- The user's limits in the per-user settings --------------------------------------

#include "platform/base/AppProfile.h"
#include "platform/base/tests/TempConfigHome.h"

namespace {

// A class whose schema is first built inside the test below.
class CLimitsRecord : public CVnRecord {
  DECLARE_SERIAL(CLimitsRecord)
  DECLARE_VN_RECORDINFO()

 public:
  void DefineColumns(CVnDataExchange& ex) override {
    // The fixed limits and kNegated are there to show that the user's flag word cannot switch them
    // off.
    DeclareIntColumn(ex, &m_int, 2, CVnColInfo::kFixedMin | CVnColInfo::kFixedMax | CVnColInfo::kNegated, 0,
                     nullptr, 0, -100, 100, 0, 0);
    DeclareByteColumn(ex, &m_byte, 3, 0, 0, nullptr, 0, 0, 0, 0, 0);
    DeclareStringColumn(ex, &m_text, 4, 0, 0, "standard");
    DeclareBoolColumn(ex, &m_bool, 5, 0, 0, FALSE);
    // Declared as 1 but without kDefaultUsed, so the effective default is 0.
    DeclareFloatColumn(ex, &m_float, 6, 0, 0, nullptr, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    DeclarePointerColumn(ex, &m_ptr, 7, 0);
  }
  int m_int = 0;
  BYTE m_byte = 0;
  std::string m_text;
  BOOL m_bool = FALSE;
  float m_float = 0.0f;
  CVnRecordPtr m_ptr;
};
IMPLEMENT_SERIAL(CLimitsRecord, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CLimitsRecord)

class UserLimitsTest : public TempConfigHome {
 protected:
  // The base class is set up before the profile is named and torn down after the profile is
  // cleared, so the profile is in use only within the base's set-up.
  void SetUp() override {
    TempConfigHome::SetUp();
    SetApplicationProfile("QvintTest", "Data");
  }
  void TearDown() override {
    ClearApplicationProfile();
    TempConfigHome::TearDown();
  }
};

// The texts must be written before the first EnsureRecordInfo, which builds the class's schema and
// reads them; texts written later would go unnoticed. For the same reason no other test may build
// this class's schema earlier in the program.
TEST_F(UserLimitsTest, TheSchemaReadsTheUsersLimitsOnceAndSavesAColumnsLimits) {
  const char* section = "Grenser:CLimitsRecord";
  ASSERT_TRUE(WriteAppProfileString(section, "Felt2", "9,5,1,8"));
  ASSERT_TRUE(WriteAppProfileString(section, "Felt4", "1,egen tekst"));
  ASSERT_TRUE(WriteAppProfileString(section, "Felt7", "1,2"));  // pointers have no limits

  CLimitsRecord record;
  CVnRecordInfo* info = record.EnsureRecordInfo();
  const CVnColInfo* column = info->FindColumn(2);
  EXPECT_EQ(column->GetFlags(), CVnColInfo::kDefaultUsed | CVnColInfo::kUserMin | CVnColInfo::kFixedMin |
                                    CVnColInfo::kFixedMax | CVnColInfo::kNegated);
  EXPECT_EQ(column->GetIntDefault(), 5);
  // The user's minimum 1 replaces the fixed -100 because its bit is in the 9; the maximum 8 lacks
  // its bit, 16, so the fixed 100 stays in force.
  EXPECT_EQ(column->GetIntMin(), 1);
  EXPECT_EQ(column->GetIntMax(), 100);  // the user's maximum is not active
  EXPECT_EQ(info->FindColumn(4)->GetDefaultString(), "egen");
  // A missing entry leaves the declared values.
  EXPECT_EQ(info->FindColumn(6)->GetFloatDefault(), 0.0f);
  record.ApplyDefaults();
  EXPECT_EQ(record.m_int, 5);

  // The limits dialog's changes, saved for the class.
  info->FindColumn(3)->SetByteDefault(250);
  info->FindColumn(3)->SetByteUserMax(255);
  info->SaveColumnLimits(3);
  info->SaveColumnLimits(5);  // bool: nothing is written
  EXPECT_EQ(GetAppProfileString(section, "Felt3", "none"), "0,250,0,255");
  EXPECT_EQ(GetAppProfileString(section, "Felt5", "none"), "none");
}

}  // namespace
