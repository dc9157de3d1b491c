#pragma once
// The standard command ids, window ids and string ids of the platform: the
// numbers menus, tool bars and the frames' routing agree on.

#include "platform/base/Types.h"

// File menu.
inline constexpr UINT ID_FILE_NEW = 57600;
inline constexpr UINT ID_FILE_OPEN = 57601;
inline constexpr UINT ID_FILE_CLOSE = 57602;
inline constexpr UINT ID_FILE_SAVE = 57603;
inline constexpr UINT ID_FILE_SAVE_AS = 57604;
inline constexpr UINT ID_FILE_PAGE_SETUP = 57605;
inline constexpr UINT ID_FILE_PRINT_SETUP = 57606;
inline constexpr UINT ID_FILE_PRINT = 57607;
inline constexpr UINT ID_FILE_PRINT_DIRECT = 57608;
inline constexpr UINT ID_FILE_PRINT_PREVIEW = 57609;
inline constexpr UINT ID_FILE_SEND_MAIL = 57612;
// The recent files 1 to 4.
inline constexpr UINT ID_FILE_MRU_FILE1 = 57616;
inline constexpr UINT ID_FILE_MRU_FILE4 = 57619;
// Edit menu.
inline constexpr UINT ID_EDIT_CLEAR = 57632;
inline constexpr UINT ID_EDIT_COPY = 57634;
inline constexpr UINT ID_EDIT_CUT = 57635;
inline constexpr UINT ID_EDIT_PASTE = 57637;
inline constexpr UINT ID_EDIT_UNDO = 57643;
inline constexpr UINT ID_EDIT_REDO = 57644;
// Window menu.
inline constexpr UINT ID_WINDOW_NEW = 57648;
inline constexpr UINT ID_WINDOW_ARRANGE = 57649;
inline constexpr UINT ID_WINDOW_CASCADE = 57650;
inline constexpr UINT ID_WINDOW_TILE_HORZ = 57651;
inline constexpr UINT ID_WINDOW_TILE_VERT = 57652;
// Application and help.
inline constexpr UINT ID_APP_ABOUT = 57664;
inline constexpr UINT ID_APP_EXIT = 57665;
inline constexpr UINT ID_HELP_INDEX = 57666;
inline constexpr UINT ID_HELP_FINDER = 57667;
inline constexpr UINT ID_HELP_USING = 57668;
inline constexpr UINT ID_CONTEXT_HELP = 57669;
// The help ids of the dialogs the platform makes itself: F1 in one opens
// the topic of context id + 0x20000.
inline constexpr UINT AFX_IDD_FILEOPEN = 28676;
inline constexpr UINT AFX_IDD_FILESAVE = 28677;
inline constexpr UINT AFX_IDD_FONT = 28678;
inline constexpr UINT AFX_IDD_COLOR = 28679;
inline constexpr UINT AFX_IDD_PRINT = 28680;
inline constexpr UINT AFX_IDD_PRINTSETUP = 28681;
// Bars: the view commands that show and hide them carry the bar's id.
inline constexpr UINT ID_VIEW_TOOLBAR = 59392;
inline constexpr UINT ID_VIEW_STATUS_BAR = 59393;
// Status-bar panes: 0 is the message pane.
inline constexpr UINT ID_SEPARATOR = 0;
inline constexpr UINT ID_INDICATOR_CAPS = 59137;
inline constexpr UINT ID_INDICATOR_NUM = 59138;
inline constexpr UINT ID_INDICATOR_SCRL = 59139;

// Window ids.
inline constexpr UINT AFX_IDW_TOOLBAR = 59392;
inline constexpr UINT AFX_IDW_STATUS_BAR = 59393;
inline constexpr UINT AFX_IDW_DOCKBAR_TOP = 59419;
inline constexpr UINT AFX_IDW_DOCKBAR_LEFT = 59420;
inline constexpr UINT AFX_IDW_DOCKBAR_BOTTOM = 59421;
inline constexpr UINT AFX_IDW_DOCKBAR_RIGHT = 59422;
// The first (main) pane of a frame: the view a frame creates for itself.
inline constexpr UINT AFX_IDW_PANE_FIRST = 59648;

// Strings of the platform.
inline constexpr UINT AFX_IDS_APP_TITLE = 57344;
inline constexpr UINT AFX_IDS_OPENFILE = 61440;  // "Åpne", the title of the file-open dialog
inline constexpr UINT AFX_IDS_IDLEMESSAGE = 57345;
inline constexpr UINT AFX_IDS_UNTITLED = 61443;
inline constexpr UINT AFX_IDS_ALLFILTER = 61444;
inline constexpr UINT AFX_IDP_FAILED_TO_OPEN_DOC = 61697;
inline constexpr UINT AFX_IDP_FAILED_TO_SAVE_DOC = 61698;
inline constexpr UINT AFX_IDP_ASK_TO_SAVE = 61699;
inline constexpr UINT AFX_IDP_FAILED_TO_CREATE_DOC = 61700;
inline constexpr UINT AFX_IDP_FAILED_MEMORY_ALLOC = 61706;
// The buttons of the platform's own message boxes and dialogs.
inline constexpr UINT kIdsButtonOk = 62208;      // "OK"
inline constexpr UINT kIdsButtonCancel = 62209;  // "Avbryt"
inline constexpr UINT kIdsButtonYes = 62210;     // "Ja"
inline constexpr UINT kIdsButtonNo = 62211;      // "Nei"
