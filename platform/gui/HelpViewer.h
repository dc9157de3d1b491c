#pragma once
// The help viewer: the programs ask for help by context as they would ask
// the Windows help (WinHelp), and this window shows the help file's topic
// (HelpFile.h): one topic by its context id, the contents (topic 0, with
// the list of every topic) or the keyword search. The list on the left
// lists topics or matching keywords; choosing an entry shows its topic.
// When the file is missing or cannot be read, a message says so, naming the
// file without its folder; a context without a topic of its own shows the
// contents. There is one viewer per program; asking again reuses it.
//
// The viewer comes in front of every window of the program and is the
// active window. While a dialog or a message box waits, it belongs to that
// window: it takes clicks and keys while the window waits, and when the
// window closes it stays where it is, in front of the next window waiting
// or of the main window (also of a main window that shows only after it).
// Outside a dialog it is a tool window of the program, which the desktop
// keeps in front of the main window however that is clicked; its minimise
// button minimises it alone, and asking for help brings it back.
// It opens beside the dialog or box it belongs to, on the screen, over
// none of it, narrowed or shortened to the room there; where the screen
// leaves it no such room (a small screen, a large dialog), it lies at the
// screen's edge over the dialog's edge, as narrow or as low as it may be,
// clear of the dialog's buttons. Narrowed or shortened so, it has its own
// size again when next asked for where there is room. Closed by the user,
// it hides and opens again as new; it goes with the program's main window.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Types.h"

// Commands.
inline constexpr UINT HELP_CONTEXT = 0x0001;
inline constexpr UINT HELP_QUIT = 0x0002;
inline constexpr UINT HELP_CONTENTS = 0x0003;
inline constexpr UINT HELP_INDEX = 0x0003;
inline constexpr UINT HELP_FINDER = 0x000B;
inline constexpr UINT HELP_PARTIALKEY = 0x0105;

// The base of the context ids of forms (form id + 0x20000) and of prompts
// (string id + 0x30000).
inline constexpr DWORD HID_BASE_RESOURCE = 0x20000;
inline constexpr DWORD HID_BASE_PROMPT = 0x30000;

// Shows help from the file: HELP_CONTEXT (data: the context id),
// HELP_CONTENTS, HELP_FINDER (the contents, ready for a search),
// HELP_PARTIALKEY (data: a pointer to the key text, or 0 for all keywords),
// HELP_QUIT (closes the viewer). FALSE when the file could not be read (the
// user was told).
BOOL WinHelp(const std::string& helpFile, UINT uCommand, std::uintptr_t dwData);

// What the viewer shows (for checks).
struct CHelpViewerState {
  BOOL visible = FALSE;
  std::string file;
  // The viewer window's title.
  std::string title;
  // 0 a topic, 1 the contents, 2 a keyword search.
  int mode = 0;
  DWORD context = 0;
  std::string topicTitle;
  std::string text;
  // What the viewer's text shows: the title, a blank line and the text
  // with its paragraphs flowed (FlowHelpText).
  std::string shown;
  std::string search;
  std::vector<std::string> list;
  // Whether the viewer takes the user's clicks and keys (no modal window
  // that waits keeps them from it), is the active window, and lies above
  // every other shown window of the program; on a real desktop the last two
  // are its window manager's word, elsewhere both tell the active window.
  BOOL takesInput = FALSE;
  BOOL active = FALSE;
  BOOL onTop = FALSE;
  // Where the viewer's window lies on the screen (its frame's top left),
  // and its frame's size; on X where the server has it.
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  // Whether the viewer is minimised, lies wholly on its screen, lies over
  // a part of the modal window that waits and over one of its buttons (OK,
  // Avbryt, a page's or a tool button; none when none waits).
  BOOL minimized = FALSE;
  BOOL onScreen = FALSE;
  BOOL coversWaiting = FALSE;
  BOOL coversButtons = FALSE;
  // Whether the viewer's text pane is wide enough for every word of the
  // text it shows: none is broken across two lines.
  BOOL wordsWhole = FALSE;
};
CHelpViewerState GetHelpViewerState();
// Clicks, as the user does, the entry of the viewer's list (from 0), or its
// search field (the keys typed next go there); FALSE without the viewer
// shown or without the entry.
BOOL ClickHelpViewerEntry(int index);
BOOL ClickHelpViewerSearch();
// Clicks, as the user does, the minimise button in the title bar the
// desktop gives the viewer, through the X server, where openbox (the
// desktop of the tests, its own theme) lays it out: the third button from
// the right, once the desktop has framed it (waiting up to 3 s). FALSE
// without a desktop, without the viewer shown, or without its frame.
BOOL ClickHelpViewerMinimizeButton();
// The text of a topic as the viewer shows it: the lines of a paragraph
// flow into one line, which the viewer wraps at its width; a blank line
// ends a paragraph, and a line that begins with a blank or lines up columns
// with runs of blanks keeps its break.
std::string FlowHelpText(const std::string& text);
void CloseHelpViewer();
