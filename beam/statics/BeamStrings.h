#pragma once
// The string ids that more than one file of the beam layers, or the beam
// layers and the beam program, load: the titles of the model's parts (the
// data tree's items and the printout's headings), the input check's
// messages and the beam program's identity in the settings. The texts are in
// the shared string table (resources/strings/shared.*.txt) unless a line
// says otherwise. An id that one file alone uses is named in that file; the
// texts of the load categories and the load-duration classes are named in
// loads/LoadCategories.h.

#include "platform/base/Types.h"

namespace BeamStrings {

// Titles of the model's parts.
inline constexpr UINT kMaterial = 1000;            // "Materialdata"
inline constexpr UINT kGeometry = 1024;            // "Geometri"
inline constexpr UINT kMainGeometry = 1025;        // "Hovedgeometri"
inline constexpr UINT kLoads = 1104;               // "Laster"
inline constexpr UINT kSingleCombinations = 1272;  // "Enkeltkombinasjoner"
inline constexpr UINT kSupportForces = 1301;       // "Oppleggskrefter"
inline constexpr UINT kContinuousBeam = 1868;      // "Kontinuerlig bjelke"
inline constexpr UINT kLoadCases = 5184;           // "Lasttilfeller"
inline constexpr UINT kCombinations = 5185;        // "Lastkombinasjoner"
inline constexpr UINT kGeometries = 5187;          // "Tverrsnittsgeometrier"
inline constexpr UINT kColumns = 5188;             // "Søylegeometrier"
inline constexpr UINT kDisplacements = 5191;       // "Forskyvning"
inline constexpr UINT kSectionForces = 5192;       // "Snittkrefter"

// The name of a new cross-section geometry, "Navn på tverrsnittsgeometri",
// and the kind of a geometry without a timber profile, "Generell".
inline constexpr UINT kDefaultGeometryName = 1871;
inline constexpr UINT kGeneralKind = 1900;

// What the input check says of a model that lacks a part: "Det er ikke gitt
// inn noen tverrsnittsgeometrier.", "... opplegg eller felt.", "...
// lasttilfeller.", "... kombinasjoner.".
inline constexpr UINT kNoGeometries = 1801;
inline constexpr UINT kNoSpansOrNodes = 1802;
inline constexpr UINT kNoLoadCases = 1803;
inline constexpr UINT kNoCombinations = 1804;
// "Inndata er endret. \nDa må du beregne statikken påny."
inline constexpr UINT kStaticsOutdated = 1858;
// "Resultatene er ikke beregnet."
inline constexpr UINT kResultsNotComputed = 27475;

// What an edit of the supports refuses: "Kan ikke legge til nytt felt bak
// utkraget eller fast innspent opplegg." and "Kan ikke ha utkrager eller fast
// innspent her.".
inline constexpr UINT kCannotAppendSpan = 5170;
inline constexpr UINT kNotAtEnd = 5171;

// The beam program's registry key and the name its bar layout is saved under
// (the beam program's own table, VNKALB.shell.txt).
inline constexpr UINT kRegistryKey = 1866;
inline constexpr UINT kBarStateName = 1867;

}  // namespace BeamStrings
