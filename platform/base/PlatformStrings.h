#pragma once
// The string ids of the platform's texts beyond the causes' texts of its
// exceptions (FileExceptionMessageId, ArchiveExceptionMessageId in
// Exceptions.h): what a file or an archive says of a path or a file that no
// cause describes. The texts are in the shared string table
// (resources/strings/shared.platform.txt).

#include "platform/base/Types.h"

namespace PlatformStrings {

// A folder where a file was expected: "Dette er en mappe, ikke en fil."
inline constexpr UINT kPathIsFolder = 27183;
// Objects in a file nested deeper than a reader follows:
// "Filen har for mange nivåer av data inne i hverandre og kan ikke leses."
inline constexpr UINT kNestedTooDeeply = 27184;
// Objects nested deeper than a reader would follow, refused before writing:
// "Dataene har for mange nivåer inne i hverandre og kan ikke lagres."
inline constexpr UINT kNestedTooDeeplyToWrite = 27185;

}  // namespace PlatformStrings
