#pragma once
// The string ids that more than one file of the cross-section program loads:
// the titles of its results and the messages of its input check. The texts
// are in the program's own string table (resources/strings/VNPELM.*.txt),
// which gives some ids of the shared table another text. An id that one file
// alone uses is named in that file.

#include "platform/base/Types.h"

namespace PelmoStrings {

// Titles of the results in the data tree and the printout.
inline constexpr UINT kResults = 1300;    // "Resultater"
inline constexpr UINT kDetails = 1301;    // "Detaljer"
inline constexpr UINT kStrengths = 1302;  // "Dimensjonerende fastheter"

// What the input check says: no profile chosen ("Du har ikke valgt noen
// tredimensjoner til tverrsnittet"), "Du har ikke gitt inn noen snittkrefter.", and
// "Resultatene er ugyldige.".
inline constexpr UINT kNoProfile = 1650;
inline constexpr UINT kNoLoadCases = 1651;
inline constexpr UINT kResultsInvalid = 1652;

}  // namespace PelmoStrings
