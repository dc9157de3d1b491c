#pragma once
// Platform-internal: Qt's own texts a user meets (the menu of an edit
// control's right mouse button, the menu of a document window) in the
// programs' language, from the shared string table. Installed once with the
// application.

namespace qv {

void InstallPlatformTexts();

}  // namespace qv
