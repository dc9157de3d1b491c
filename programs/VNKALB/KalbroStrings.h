#pragma once
// The string ids that more than one file of the timber beam program loads:
// the titles of the design results in the data tree, the printout and the
// printout's contents. The texts are in the program's own string table
// (resources/strings/VNKALB.*.txt) unless a line says otherwise. An id that
// one file alone uses is named in that file.

#include "platform/base/Types.h"

namespace KalbroStrings {

inline constexpr UINT kMaxUtilisations = 3210;  // "Maksimale utnyttelser"
inline constexpr UINT kUtilisations = 3214;     // "Utnyttelser"
inline constexpr UINT kDetails = 3301;          // "Detaljer"
inline constexpr UINT kStrengths = 3302;        // "Dimensjonerende fastheter"
// The header of a grid's or a table's span column, "Felt" (the shared table).
inline constexpr UINT kSpan = 1422;

}  // namespace KalbroStrings
