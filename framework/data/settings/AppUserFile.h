#pragma once
// The program's per-user options in the application profile: window
// placements, the print stream's intermediate file, the look of the
// controls, start-up and calculation options, colours and recent files.

#include <string>
#include <string_view>

#include "framework/data/settings/UserIniFile.h"
#include "platform/base/GdiTypes.h"
#include "platform/base/WindowPlacement.h"

// "Oppsett" followed by n in decimal: the section of window n's settings.
std::string MakeSetupSectionName(int n);
// "Vindu" followed by n + 1: the key of a window placement.
std::string MakeWindowKeyName(int n);
// The placement's eleven fields as decimal numbers separated by commas:
// length, flags, show state, minimised x and y, maximised x and y, normal
// left, top, right and bottom.
void FormatWindowPlacement(const WINDOWPLACEMENT& placement, std::string& text);
// Reads the form back, with ",", ";" and blanks as separators; FALSE (and
// the placement unchanged) unless all eleven numbers are there.
BOOL ParseWindowPlacement(std::string_view text, WINDOWPLACEMENT& placement);

class CAppUserFile : public CUserIniFile {
 public:
  // The main window's placement ("Oppsett", "Vindu").
  BOOL ReadWindowPlacement(WINDOWPLACEMENT& placement) const;
  BOOL WriteWindowPlacementText(std::string_view text);
  // Stores the placement of a window that answers GetWindowPlacement.
  template <class Window>
  BOOL WriteWindowPlacement(const Window& window) {
    WINDOWPLACEMENT placement;
    if (!window.GetWindowPlacement(&placement)) return FALSE;
    std::string text;
    FormatWindowPlacement(placement, text);
    return WriteWindowPlacementText(text);
  }
  // Another window's placement: section MakeSetupSectionName(n), key
  // MakeWindowKeyName(m).
  BOOL ReadChildPlacement(int n, int m, WINDOWPLACEMENT& placement) const;

  // The kind of the print stream's intermediate file ("Oppsett",
  // "Mellomfil"): 1 disk file, 2 large memory file, 3 memory file, 0 when
  // not set. The block size follows the mode after a separator ("," ";" or a
  // blank) and is read for mode 2 only, clamped to 0...65535; otherwise 0.
  int ReadIntermediateFileMode(int& blockSize) const;
  // The look of the controls ("3Dlook", default 2).
  int Read3DLook() const;
  // Open the most recent file at start-up ("ÅpneSisteFil", default 1).
  int ReadOpenLastFile() const;
  // The calculation-cancel mode ("AvbrytBeregning", default 1): 0 no progress
  // window, 1 progress window without Cancel, 2 or more with Cancel.
  int ReadCancelCalculation() const;
  // Colour n of the application's colour table ("Farge" + (n + 1)).
  COLORREF ReadColour(int n, COLORREF defaultColour) const;
  BOOL WriteColour(int n, COLORREF colour);
  // Recent file n ("SisteFiler", "Fil" + (n + 1)); FALSE when there is none.
  BOOL ReadRecentFile(int n, std::string& path) const;
  BOOL WriteRecentFile(int n, std::string_view path);
};
