#pragma once
// Platform-internal (Qt): the Norwegian texts of the standard dialogs Qt
// draws for the platform (the colour dialog, the buttons of button boxes),
// from the shared string table.

namespace qv {

// Installs the texts once; later calls do nothing.
void InstallDialogTexts();

}  // namespace qv
