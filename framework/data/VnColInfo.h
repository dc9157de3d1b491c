#pragma once
// The description of one column of a record class: its type code, flags,
// calculation flags, where the value lives in a record of the class, and the
// text (the printf format of a number, the default of a text column).
//
// The typed defaults and limits are reached through one group of virtual
// operations per value type; each description class answers the group of its
// own type, every other group answers 0, FALSE, an empty text or the zero
// time and ignores setters. Generic code (records, cells, edit fields) can so
// ask any column for, say, its int limits without knowing its class.

#include <string>

#include "platform/base/Object.h"
#include "platform/base/Time.h"

// One group of numeric operations: default as stored, effective default,
// effective minimum and maximum, fixed and user limits, their setters and the
// value test.
#define QV_COLINFO_NUMERIC_GROUP(T, Name)                   \
  virtual T Get##Name##DefaultValue() const { return T(); } \
  virtual T Get##Name##Default() const { return T(); }      \
  virtual T Get##Name##Min() const { return T(); }          \
  virtual T Get##Name##Max() const { return T(); }          \
  virtual T Get##Name##FixedMin() const { return T(); }     \
  virtual T Get##Name##FixedMax() const { return T(); }     \
  virtual T Get##Name##UserMin() const { return T(); }      \
  virtual T Get##Name##UserMax() const { return T(); }      \
  virtual void Set##Name##Default(T) {}                     \
  virtual void Set##Name##FixedMin(T) {}                    \
  virtual void Set##Name##FixedMax(T) {}                    \
  virtual void Set##Name##UserMin(T) {}                     \
  virtual void Set##Name##UserMax(T) {}                     \
  virtual BOOL Is##Name##Valid(T) const { return FALSE; }

class CVnColInfo : public CObject {
  DECLARE_DYNAMIC(CVnColInfo)

 public:
  // Type codes.
  static constexpr WORD kByte = 0;
  static constexpr WORD kBool = 1;
  static constexpr WORD kInt = 2;
  static constexpr WORD kLong = 3;
  static constexpr WORD kFloat = 4;
  static constexpr WORD kDouble = 5;
  static constexpr WORD kString = 6;
  static constexpr WORD kTime = 7;
  static constexpr WORD kPointer = 8;

  // Column flags (0x01, 0x08 and 0x10 are the user's). Declarations pass
  // them by these names, combined with |.
  static constexpr WORD kDefaultUsed = 0x01;   // the default is the start value and always accepted
  static constexpr WORD kFixedMin = 0x02;      // the fixed lower limit applies
  static constexpr WORD kFixedMax = 0x04;      // the fixed upper limit applies
  static constexpr WORD kUserMin = 0x08;       // the user's lower limit applies
  static constexpr WORD kUserMax = 0x10;       // the user's upper limit applies
  static constexpr WORD kResult = 0x20;        // a result value, not input
  static constexpr WORD kNegated = 0x40;       // shown and typed with the opposite sign
  static constexpr WORD kStringId = 0x80;      // byte or int holding a string-table id
  static constexpr WORD kTypeColumn = 0x100;   // the record's type code: a change replaces the record
  static constexpr WORD kWeakPointer = 0x200;  // target not adopted, no back reference
  static constexpr WORD kUtilisation = 0x400;  // a value above 1 is over the limit
  static constexpr WORD kFixedLimits = kFixedMin | kFixedMax;
  static constexpr WORD kUserLimits = kUserMin | kUserMax;
  static constexpr WORD kUserFlags = kDefaultUsed | kUserLimits;  // the bits a limits text sets
  static constexpr WORD kAllFlags = kDefaultUsed | kFixedLimits | kUserLimits | kResult | kNegated |
                                    kStringId | kTypeColumn | kWeakPointer | kUtilisation;

  // A description of the type with no limits; double and time columns, which
  // have no description class of their own, use it as it is.
  CVnColInfo(WORD type, int offset) : m_wType(type), m_nOffset(offset) {}

  WORD GetType() const { return m_wType; }
  WORD GetFlags() const { return m_wFlags; }
  WORD GetCalcFlags() const { return m_wCalcFlags; }
  int GetOffset() const { return m_nOffset; }
  const std::string& GetText() const { return m_strText; }

  BOOL HasFixedValue() const { return (m_wFlags & kDefaultUsed) != 0; }
  // Copies bits 0x01, 0x08 and 0x10 from the flags of a limits text; every
  // other bit stays as declared.
  void SetFlagsFromText(WORD flags) {
    m_wFlags = static_cast<WORD>((m_wFlags & ~kUserFlags) | (flags & kUserFlags));
  }

  // Reads the user's flags, default and limits from a limits text (an empty
  // text changes nothing; fields missing at the end keep their values).
  virtual void ParseLimits(const std::string& text);
  // Writes the flags, default and user limits as a limits text.
  virtual void FormatLimits(std::string& text) const;
  // The printf format of a numeric column; empty for the others.
  virtual std::string GetFormat() const;

  QV_COLINFO_NUMERIC_GROUP(BYTE, Byte)
  virtual BOOL GetBoolDefaultValue() const { return FALSE; }
  virtual BOOL GetBoolDefault() const { return FALSE; }
  virtual void SetBoolDefault(BOOL) {}
  QV_COLINFO_NUMERIC_GROUP(int, Int)
  QV_COLINFO_NUMERIC_GROUP(LONG, Long)
  QV_COLINFO_NUMERIC_GROUP(float, Float)
  QV_COLINFO_NUMERIC_GROUP(double, Double)
  virtual std::string GetDefaultStringValue() const { return std::string(); }
  virtual std::string GetDefaultString() const { return std::string(); }
  virtual void SetDefaultString(const std::string&) {}
  virtual CTime GetDefaultTimeValue() const { return CTime(); }
  virtual CTime GetDefaultTime() const { return CTime(); }
  virtual void SetDefaultTime(CTime) {}

  WORD m_wType;
  WORD m_wFlags = 0;
  WORD m_wCalcFlags = 0;
  int m_nOffset;
  std::string m_strText;
};
