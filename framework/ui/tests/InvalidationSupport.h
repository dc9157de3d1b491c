#pragma once
// What the programs' invalidation tests share: the ways the windows write a
// value (with the change flags each gives the edit), and the result values
// a document holds, read before and after an edit.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/data/VnRecord.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/controls/CheckBox.h"
#include "framework/ui/controls/ListComboBox.h"
#include "framework/ui/controls/VnEdit.h"

namespace invalidation {

inline constexpr UINT kWriteData = 27446;  // the undo action "Skrive data"

// How the windows write a value: the grid's cells, the form's edits, check
// boxes and list combo boxes.
enum class Path { grid, edit, check, combo };

inline DWORD FlagsOf(Path path) {
  switch (path) {
    case Path::grid:
      return CSpreadControl::kStoreFlags;
    case Path::edit:
      return CVnEdit::kWriteFlags;
    case Path::check:
      return CCheckBox::kWriteFlags;
    case Path::combo:
      return CListComboBox::kWriteFlags;
  }
  return 0;
}

// What the result records hold: every result column's stored value, its
// text and its validity, in a fixed order.
struct Results {
  std::vector<double> stored;
  std::vector<std::string> shown;
  std::vector<bool> valid;

  void Add(CVnRecord* record, int column) {
    std::string text;
    record->GetColumnText(text, column, 0, 0);
    stored.push_back(record->GetFloat(column));
    shown.push_back(text);
    valid.push_back(record->IsColumnValid(column) != FALSE);
  }
};

// No edit zeroes a stored result or makes one non-finite: the same result
// records, each stored value as it was.
inline void ExpectStoredAsBefore(const Results& before, const Results& after) {
  ASSERT_EQ(after.stored.size(), before.stored.size()) << "the edit changed the result records";
  for (size_t i = 0; i < after.stored.size(); ++i) {
    EXPECT_TRUE(std::isfinite(after.stored[i])) << "result " << i;
    EXPECT_EQ(after.stored[i], before.stored[i]) << "result " << i << " changed by the edit";
  }
}

}  // namespace invalidation
