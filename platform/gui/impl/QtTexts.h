#pragma once
// Platform-internal (Qt): the toolkit's own texts a user meets (the file and
// print dialogs, message-box buttons, the colour dialog, the menus of edits,
// spin boxes, scroll bars and document windows) in the programs' language,
// from the catalogue in resources/translations.

namespace qv {

// Installs the catalogue as the application's translator once; later calls
// do nothing.
void InstallQtTexts();

}  // namespace qv
