#pragma once
// Menus as data: the menus of resources/menus, read into a CMenu whose items
// are the pop-up menus of a menu bar.
//
//   MENU 2
//     POPUP "&Fil"
//       ITEM 57600 "&Ny\tCtrl+N"
//       SEPARATOR
//       ITEM 57616 "Siste fil" GRAYED
//     END
//   END
//
// The text after a tab is the item's shortcut, and it is also the key that
// runs the command while the menu belongs to the active window. Item flags:
// GRAYED, CHECKED.

#include <string>
#include <string_view>

#include "platform/base/Types.h"

class CMenu;

// Loads menu `nID` of the compiled resources into an empty menu; FALSE when
// there is none.
BOOL LoadMenuResource(CMenu& menu, UINT nID);
// Reads menu `nID` from a resource text; FALSE (with the reason in *error)
// when the text is malformed or does not hold the menu.
BOOL ParseMenuResource(std::string_view text, UINT nID, CMenu& menu, std::string* error = nullptr);
