// Every edit that makes a span from another gives it every setting of that
// span. The settings are found from the column information of the records
// that hold what was set for a span (the span, its statics object, its
// section division, its capacity row of each combination, its row in the
// printout's choices and in each combination's selection): every column
// that is neither a result (a column that needs calculation flags, or one
// flagged as a result) nor a reference nor the record's type, nor the
// span's length. A column declared later is in the table without more.
//
// Each column of every span is set to a value of its own, twice: with every
// yes/no of a pattern, and with the opposite one, so that a yes/no the edit
// leaves as a new span has it is found out either way. Then each edit, its
// Angre and its Gjenta, on a beam of 6000, 4000 and 5000 mm:
// - a support set 1000 mm into the middle span: the part before keeps its
//   record and its settings, the part beyond takes every setting of the
//   span;
// - the main geometry copied and pasted over itself: every span as it was;
// - another document's main geometry of 6000, 3000 and 5000 mm: each pasted
//   span has every setting of the old span of its number, but the distance
//   to the axis, which the pasted table holds.
// A span whose length changed has the buckling lengths of its new length L
// at the ratios: Lkz = L x Lkz/L (column 4), Lky = L x Lky/L (column 3) and
// Llt = L x Llt/L (column 5), as after a typed length; at its old length
// they stay as they were set.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/KnuteOpplKBList.h"
#include "beam/statics/model/StatikkStavKB.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/report/KombValgRec.h"
#include "beam/statics/report/LodvUtsRec.h"
#include "beam/ui/figures/BeamFigure.h"
#include "framework/data/VnColInfo.h"
#include "framework/data/VnRecordInfo.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/undo/VnUndoList.h"
#include "programs/VNKALB/records/KalbroStavElem.h"
#include "programs/VNKALB/records/KombKalbrRec.h"
#include "programs/VNKALB/tests/BytesClipboard.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"

namespace span_setting_columns {
namespace {

constexpr double kLengths[] = {6000.0, 4000.0, 5000.0};

// Each buckling length of a timber span and the column of its ratio.
struct Derived {
  int length, ratio;
};
constexpr Derived kDerived[] = {{11, 4}, {12, 3}, {13, 5}};

// The settings of a span by holder and column.
using Settings = std::map<std::string, std::map<int, std::string>>;

// The settings of the spans that differ, one line each.
::testing::AssertionResult SameSettings(const std::vector<Settings>& actual,
                                        const std::vector<Settings>& expected) {
  if (actual.size() != expected.size())
    return ::testing::AssertionFailure() << actual.size() << " spans, not " << expected.size();
  ::testing::AssertionResult result = ::testing::AssertionSuccess();
  for (size_t i = 0; i < actual.size(); ++i) {
    for (const auto& [holder, columns] : expected[i]) {
      for (const auto& [column, value] : columns) {
        const auto found = actual[i].find(holder);
        const std::string is =
            found != actual[i].end() && found->second.count(column) ? found->second.at(column) : "(none)";
        if (is == value) continue;
        if (result) result = ::testing::AssertionFailure();
        result << "\nspan " << i + 1 << ", " << holder << ", column " << column << ": " << is << ", not "
               << value;
      }
    }
  }
  return result;
}

class SpanSettingColumnsTest : public KalbroFixture {
 protected:
  // The beam in the document, with a load case and two combinations (one
  // ultimate, one serviceability), without any setting of the spans.
  void Build(CZebDocument* document, const std::vector<double>& lengths) {
    SetDocument(document);
    MakeBeam(lengths, nullptr);
    CLastKBRec* loadCase = AddUniformCase(2, 5.0);
    m_combinations = {AddCombination(0, loadCase, 1.5, 1.0), AddCombination(1, loadCase, 1.0, 1.0)};
  }

  CLodvUtsRec* Printout() { return dynamic_cast<CLodvUtsRec*>(Root()->GetPrintoutRecord()); }

  // The records that hold what was set for the span, by name.
  std::vector<std::pair<std::string, CVnRecord*>> Holders(int i) {
    CKalbroStavElem* span = Span(i);
    std::vector<std::pair<std::string, CVnRecord*>> holders = {
        {"the span", span},
        {"its statics object", span->GetChildList(CStavVnElem::kStatics)->GetRecordAt(0)},
        {"its section division", span->GetSectionDivision()},
        {"its printout row", Printout()->GetSpanRows()->GetRecordAt(i)}};
    for (size_t k = 0; k < m_combinations.size(); ++k) {
      const std::string which = "combination " + std::to_string(k + 1);
      holders.emplace_back("its capacity row of " + which, span->FindCapacityRecord(m_combinations[k]));
      CKombValgRec* selection = Printout()->GetCombinationSelection(static_cast<int>(k));
      holders.emplace_back("its row in the selection of " + which,
                           selection ? selection->GetSpanRows()->GetRecordAt(i) : nullptr);
    }
    return holders;
  }

  // The setting columns of the record, from its column information.
  static std::vector<int> SettingColumns(CVnRecord* record) {
    std::vector<int> columns;
    for (const auto& [id, info] : record->EnsureRecordInfo()->GetColumns()) {
      if (info->GetType() == CVnColInfo::kPointer || info->GetCalcFlags() != 0 ||
          (info->GetFlags() & (CVnColInfo::kResult | CVnColInfo::kTypeColumn)))
        continue;
      if (dynamic_cast<CStavVnElem*>(record) && id == CStavVnElem::kColLength) continue;
      columns.push_back(id);
    }
    std::sort(columns.begin(), columns.end());
    return columns;
  }

  static std::string Text(CVnRecord* record, int column) {
    char text[64];
    switch (record->GetColumnType(column)) {
      case CVnColInfo::kFloat:
        std::snprintf(text, sizeof text, "%.9g", record->GetFloat(column));
        return text;
      case CVnColInfo::kDouble:
        std::snprintf(text, sizeof text, "%.17g", record->GetDouble(column));
        return text;
      case CVnColInfo::kString:
        return record->GetString(column);
      case CVnColInfo::kByte:
        return std::to_string(record->GetByte(column));
      default:
        return std::to_string(record->GetInt(column));
    }
  }

  Settings SettingsOf(int i) {
    Settings settings;
    for (const auto& [name, record] : Holders(i)) {
      if (!record) {
        settings[name][-1] = "(none)";
        continue;
      }
      for (int column : SettingColumns(record)) settings[name][column] = Text(record, column);
    }
    return settings;
  }
  std::vector<Settings> AllSettings() {
    std::vector<Settings> all;
    for (int i = 0; i < Root()->GetBars()->GetRecordCount(); ++i) all.push_back(SettingsOf(i));
    return all;
  }

  // Every setting column of every span a value of its own (plain values,
  // one action), with the yes/no values of the pattern (0 or 1).
  void SetEverySetting(int pattern) {
    int n = 0;
    Act([&] {
      for (int i = 0; i < Root()->GetBars()->GetRecordCount(); ++i) {
        for (const auto& [name, record] : Holders(i)) {
          ASSERT_NE(record, nullptr) << name;
          for (int column : SettingColumns(record)) SetOwnValue(record, column, n++, pattern);
        }
      }
    });
    ASSERT_LT(n, 64) << "each value its own";
  }
  // The range of the column's values: its user limits, else its fixed
  // ones, else the range given.
  template <typename T>
  static std::pair<T, T> RangeOf(const CVnColInfo* info, T low, T high, T (CVnColInfo::*userMin)() const,
                                 T (CVnColInfo::*userMax)() const, T (CVnColInfo::*fixedMin)() const,
                                 T (CVnColInfo::*fixedMax)() const) {
    const WORD flags = info->GetFlags();
    if ((flags & CVnColInfo::kUserLimits) == CVnColInfo::kUserLimits &&
        (info->*userMin)() < (info->*userMax)())
      return {(info->*userMin)(), (info->*userMax)()};
    if ((flags & CVnColInfo::kFixedLimits) == CVnColInfo::kFixedLimits &&
        (info->*fixedMin)() < (info->*fixedMax)())
      return {(info->*fixedMin)(), (info->*fixedMax)()};
    return {low, high};
  }
  static void SetOwnValue(CVnRecord* record, int column, int n, int pattern) {
    const CVnColInfo* info = record->GetColInfo(column);
    // The place of the value in the column's range: a share of it (a
    // ratio below 1 without a range), exact in binary.
    const int step = n + 1 + 64 * pattern;
    switch (info->GetType()) {
      case CVnColInfo::kBool:
        record->SetBool((n + pattern) % 2, column);
        break;
      case CVnColInfo::kFloat: {
        const auto [low, high] =
            RangeOf(info, 0.0f, 1.0f, &CVnColInfo::GetFloatUserMin, &CVnColInfo::GetFloatUserMax,
                    &CVnColInfo::GetFloatFixedMin, &CVnColInfo::GetFloatFixedMax);
        record->SetFloat(low + (high - low) * static_cast<float>(step) / 256.0f, column);
        break;
      }
      case CVnColInfo::kDouble:
        record->SetDouble(static_cast<double>(step) / 256.0, column);
        break;
      case CVnColInfo::kString:
        record->SetString("S" + std::to_string(step), column);
        break;
      default: {
        const auto [low, high] = RangeOf(info, 0, 2, &CVnColInfo::GetIntUserMin, &CVnColInfo::GetIntUserMax,
                                         &CVnColInfo::GetIntFixedMin, &CVnColInfo::GetIntFixedMax);
        const int value = low + 1 + (n + pattern) % (high - low);
        if (info->GetType() == CVnColInfo::kByte)
          record->SetByte(static_cast<BYTE>(value), column);
        else if (info->GetType() == CVnColInfo::kLong)
          record->SetLong(value, column);
        else
          record->SetInt(value, column);
        break;
      }
    }
  }

  // The settings with the buckling lengths of the span's length at their
  // ratios (in single precision, as the lengths are kept).
  static Settings AtLength(Settings settings, double length) {
    std::map<int, std::string>& span = settings["the span"];
    for (const Derived& d : kDerived) {
      const float ratio = std::stof(span[d.ratio]);
      char text[64];
      std::snprintf(text, sizeof text, "%.9g", static_cast<float>(length) * ratio);
      span[d.length] = text;
    }
    return settings;
  }

  // The table finds at least the settings the program has today (of the
  // built beam's middle span).
  void ExpectTodaysSettingsFound() {
    std::map<std::string, std::vector<int>> found;
    for (const auto& [name, record] : Holders(1)) {
      ASSERT_NE(record, nullptr) << name;
      found[name] = SettingColumns(record);
    }
    const std::vector<int> span = found["the span"];
    for (int column : {3, 4, 5, 8, 9, 10, 11, 12, 13})
      EXPECT_NE(std::find(span.begin(), span.end(), column), span.end()) << "span column " << column;
    for (int column : {0, 1, 2, 6, 7})
      EXPECT_EQ(std::find(span.begin(), span.end(), column), span.end()) << "not a setting: " << column;
    EXPECT_EQ(found["its statics object"], std::vector<int>{CStatikkStavKB::kColDistance});
    EXPECT_EQ(found["its section division"], std::vector<int>{0});
    EXPECT_EQ(found["its printout row"], std::vector<int>{0});
    for (const char* row : {"its capacity row of combination 1", "its capacity row of combination 2"})
      EXPECT_EQ(found[row], (std::vector<int>{3, 4, 5})) << row;
    for (const char* row :
         {"its row in the selection of combination 1", "its row in the selection of combination 2"})
      EXPECT_EQ(found[row], std::vector<int>{0}) << row;
  }

  // The main geometry of the document the builder works on, copied.
  std::vector<BYTE> CopiedMainGeometry() {
    m_clipboard.m_bytes.clear();
    Root()->GetNodeList()->CreateCopyData();
    return m_clipboard.m_bytes;
  }

  CBytesClipboard m_clipboard;
  std::vector<CKombKalbrRec*> m_combinations;
};

struct Edit {
  const char* name;
  // The lengths after the edit.
  std::vector<double> after;
};

TEST_F(SpanSettingColumnsTest, EveryEditThatMakesASpanFromAnotherGivesItEverySetting) {
  const std::vector<double> before = {kLengths[0], kLengths[1], kLengths[2]};
  const Edit edits[] = {{"a support set 1000 mm into the middle span", {6000.0, 1000.0, 3000.0, 5000.0}},
                        {"the main geometry pasted over itself", before},
                        {"another document's main geometry pasted", {6000.0, 3000.0, 5000.0}}};
  // The other document's distances to the axis (mm).
  const float distances[] = {-250.0f, 125.0f, 375.0f};
  for (int pattern = 0; pattern < 2; ++pattern) {
    for (const Edit& edit : edits) {
      SCOPED_TRACE(std::string(edit.name) + (pattern ? ", the opposite yes/no" : ""));
      CKalbroTestDocument document;
      Build(&document, before);
      ASSERT_NO_FATAL_FAILURE(ExpectTodaysSettingsFound());
      ASSERT_NO_FATAL_FAILURE(SetEverySetting(pattern));
      const std::vector<Settings> set = AllSettings();
      const std::vector<CKombKalbrRec*> ours = m_combinations;

      std::vector<Settings> expected;
      std::vector<BYTE> copied;
      const bool split = std::string(edit.name) == "a support set 1000 mm into the middle span";
      if (split) {
        expected = {set[0], AtLength(set[1], 1000.0), AtLength(set[1], 3000.0), set[2]};
      } else if (edit.after == before) {
        copied = CopiedMainGeometry();
        expected = set;
      } else {
        CKalbroTestDocument other;
        Build(&other, edit.after);
        Act([&] {
          for (int i = 0; i < 3; ++i) {
            CVnRecord* statics = Span(i)->GetChildList(CStavVnElem::kStatics)->GetRecordAt(0);
            statics->SetFloat(distances[i], CStatikkStavKB::kColDistance);
          }
        });
        copied = CopiedMainGeometry();
        for (size_t i = 0; i < 3; ++i) {
          // At its old length a span keeps its buckling lengths as set.
          Settings s = edit.after[i] == before[i] ? set[i] : AtLength(set[i], edit.after[i]);
          char text[64];
          std::snprintf(text, sizeof text, "%.9g", distances[i]);
          s["its statics object"][CStatikkStavKB::kColDistance] = text;
          expected.push_back(s);
        }
      }
      SetDocument(&document);
      m_combinations = ours;
      if (!split) {
        ASSERT_FALSE(copied.empty());
      }

      const int steps = document.GetUndoList()->GetUndoCount();
      if (split) {
        auto figure = std::make_unique<CBeamFigure>(5000.0f, 50000.0f, 500.0f, 0);
        figure->SetPrintOwner(&document);
        figure->CreateInfos();
        figure->RebuildObjects();
        Act([&] { ASSERT_TRUE(figure->AddSupportAt(7000.0f, CKnuteOpplKBElem::kSimple)); });
      } else {
        ASSERT_TRUE(Root()->GetNodeList()->PasteMainGeometry(copied));
      }
      ASSERT_EQ(Root()->GetBars()->GetRecordCount(), static_cast<int>(edit.after.size()));
      for (int i = 0; i < static_cast<int>(edit.after.size()); ++i)
        ASSERT_EQ(Span(i)->GetFloat(CStavVnElem::kColLength),
                  static_cast<float>(edit.after[static_cast<size_t>(i)]));
      EXPECT_EQ(document.GetUndoList()->GetUndoCount(), steps + 1) << "one step";
      EXPECT_TRUE(SameSettings(AllSettings(), expected));

      document.OnEditUndo();
      EXPECT_TRUE(SameSettings(AllSettings(), set)) << "Angre";
      document.OnEditRedo();
      EXPECT_TRUE(SameSettings(AllSettings(), expected)) << "Gjenta";
    }
  }
}

}  // namespace
}  // namespace span_setting_columns
