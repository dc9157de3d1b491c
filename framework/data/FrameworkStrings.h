#pragma once
// The string ids that more than one part of the framework, or the framework
// and the layers above it, load: the texts of yes and no, the framework's
// messages and the program's identity (the names of the undo steps are
// CUserAction's). The texts are in the shared string table (resources/strings/
// shared.*.txt); each program's own table gives its name, version and purpose.
// An id that one file alone uses is named in that file.

#include "platform/base/Types.h"

namespace FrameworkStrings {

// The program's identity, as the about box and the printout's first page
// show it.
inline constexpr UINT kProductName = 27008;     // "Q-VINT Tre"
inline constexpr UINT kProgramVersion = 27009;  // the program's name and version
inline constexpr UINT kProgramPurpose = 27010;  // the program's one-line description

// "Denne utgaven av programmet kan ikke vise dokumenter ..." with the path.
inline constexpr UINT kCannotShowDocuments = 27106;
// "Grensene for gyldige verdier er %s og %s."
inline constexpr UINT kLimitsAre = 27152;

// The texts of a bool value.
inline constexpr UINT kYes = 27400;  // "Ja"
inline constexpr UINT kNo = 27401;   // "Nei"

// The words of the undo and redo commands' menu texts ("Angre Skrive data",
// "Kan ikke Gjenopprett").
inline constexpr UINT kUndo = 27490;    // "Angre"
inline constexpr UINT kRedo = 27491;    // "Gjenopprett"
inline constexpr UINT kCannot = 27492;  // "Kan ikke"

// "Beregning pågår..."
inline constexpr UINT kCalculating = 27456;

}  // namespace FrameworkStrings
