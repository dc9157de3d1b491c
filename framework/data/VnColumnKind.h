#pragma once
// The column types as C++ types, and the one place where a column's type code
// is turned into one of them.
//
// A kind names its type code and the record member that holds a value of the
// type (Value), and gives the typed access generic code needs:
//   At(address)          the member at a column's address in a record;
//   Read(record, column) the value through the record's getter (bool and long
//                        columns read as int; a pointer column gives its
//                        target, resolved on first use);
//   DefaultOf(info)      the column's effective default (a pointer column has
//                        none).
//
// VisitColumnType calls the visitor with the kind of a type code, as one
// switch for every piece of code that treats the types one by one. A code no
// column has (-1 from CVnRecord::GetColumnType for a missing column) does not
// call the visitor; the visit then gives the visitor's result type
// value-initialised (nothing, 0, FALSE, an empty text).
//
//   const std::uint64_t least = VisitColumnType(type, [](auto kind) -> std::uint64_t {
//     using Kind = decltype(kind);
//     if constexpr (Kind::kType == CVnColInfo::kDouble) return 8;
//     ...
//   });

#include <string>
#include <type_traits>
#include <utility>

#include "framework/data/VnColInfo.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordPtr.h"
#include "platform/base/Time.h"

template <WORD Type, typename T, auto Get, auto Default>
struct CVnColumnKind {
  static constexpr WORD kType = Type;
  // Bool, int and long columns hold a 32-bit int, in the record and in every
  // stored form.
  static constexpr bool kInt32 =
      Type == CVnColInfo::kBool || Type == CVnColInfo::kInt || Type == CVnColInfo::kLong;
  using Value = T;

  static T& At(void* address) { return *static_cast<T*>(address); }
  static const T& At(const void* address) { return *static_cast<const T*>(address); }
  static auto Read(CVnRecord* record, int column) { return (record->*Get)(column); }
  static T DefaultOf(const CVnColInfo& info) {
    static_assert(Default != nullptr, "a pointer column has no default");
    return (info.*Default)();
  }
};

using CVnByteKind = CVnColumnKind<CVnColInfo::kByte, BYTE, &CVnRecord::GetByte, &CVnColInfo::GetByteDefault>;
using CVnBoolKind = CVnColumnKind<CVnColInfo::kBool, BOOL, &CVnRecord::GetInt, &CVnColInfo::GetBoolDefault>;
using CVnIntKind = CVnColumnKind<CVnColInfo::kInt, int, &CVnRecord::GetInt, &CVnColInfo::GetIntDefault>;
using CVnLongKind = CVnColumnKind<CVnColInfo::kLong, LONG, &CVnRecord::GetInt, &CVnColInfo::GetLongDefault>;
using CVnFloatKind =
    CVnColumnKind<CVnColInfo::kFloat, float, &CVnRecord::GetFloat, &CVnColInfo::GetFloatDefault>;
using CVnDoubleKind =
    CVnColumnKind<CVnColInfo::kDouble, double, &CVnRecord::GetDouble, &CVnColInfo::GetDoubleDefault>;
using CVnStringKind =
    CVnColumnKind<CVnColInfo::kString, std::string, &CVnRecord::GetString, &CVnColInfo::GetDefaultString>;
using CVnTimeKind = CVnColumnKind<CVnColInfo::kTime, CTime, &CVnRecord::GetTime, &CVnColInfo::GetDefaultTime>;
using CVnPointerKind = CVnColumnKind<CVnColInfo::kPointer, CVnRecordPtr, &CVnRecord::GetPointer, nullptr>;

template <typename Visitor>
auto VisitColumnType(int type, Visitor&& visitor) -> std::invoke_result_t<Visitor&, CVnByteKind> {
  switch (type) {
    case CVnColInfo::kByte:
      return visitor(CVnByteKind{});
    case CVnColInfo::kBool:
      return visitor(CVnBoolKind{});
    case CVnColInfo::kInt:
      return visitor(CVnIntKind{});
    case CVnColInfo::kLong:
      return visitor(CVnLongKind{});
    case CVnColInfo::kFloat:
      return visitor(CVnFloatKind{});
    case CVnColInfo::kDouble:
      return visitor(CVnDoubleKind{});
    case CVnColInfo::kString:
      return visitor(CVnStringKind{});
    case CVnColInfo::kTime:
      return visitor(CVnTimeKind{});
    case CVnColInfo::kPointer:
      return visitor(CVnPointerKind{});
    default:
      return std::invoke_result_t<Visitor&, CVnByteKind>();
  }
}

template <typename Visitor>
auto VisitColumn(const CVnColInfo& info, Visitor&& visitor) -> std::invoke_result_t<Visitor&, CVnByteKind> {
  return VisitColumnType(info.m_wType, std::forward<Visitor>(visitor));
}
