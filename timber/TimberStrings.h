#pragma once
// The string ids that more than one file of the timber layers loads: the
// paths and texts of the profile tables and their groups. The texts are in
// the shared string table (resources/strings/shared.timber.txt and
// shared.tables.txt). An id that one file alone uses is named in that file.

#include "platform/base/Types.h"

namespace TimberStrings {

// The paths of the standard and user tables, "/TIM/R/KSAW" ... "/TIM/R/GLUEF",
// at consecutive ids.
inline constexpr UINT kFirstTablePath = 21601;
inline constexpr int kTablePathCount = 9;
// "Ukjent tverrsnittstabell"
inline constexpr UINT kUnknownTable = 21620;
// The paths of the table groups: "/TIM/R", the rectangular sections, then
// "/TIM/X".
inline constexpr UINT kFirstGroupPath = 21650;
inline constexpr UINT kRectGroupPath = kFirstGroupPath;
// The texts of a table by its kind (standard, user, edited standard) at
// 21670 + kind: "Tverrsnittsdimensjoner etter Norsk Standard", ...
inline constexpr UINT kTableKindTexts = 21670;

}  // namespace TimberStrings
