#pragma once
// Free functions of the application framework: the main frame, frames by
// kind. (The document extension of a module and the short name of a design
// code are the document layer's: BuildDocExtension and GetNormAbbreviation
// in framework/data/VnAppContext.h.)

#include <initializer_list>
#include <string>

#include "platform/base/Types.h"

class CTegneInfo;
class CVnMDIFrameWnd;
class CWnd;

// The main window (null when there is none).
CVnMDIFrameWnd* GetMainFrame();

// Frame kinds of FindParentFrameOfKind.
inline constexpr int kFrameKindSelf = 0;
inline constexpr int kFrameKindTop = 1;
inline constexpr int kFrameKindDrawChild = 2;  // CDrawMDIChildWnd
inline constexpr int kFrameKind3Way = 3;       // C3WaySplitterFrame
inline constexpr int kFrameKindMdiChild = 4;   // CVnMDIChildWnd
inline constexpr int kFrameKindMainFrame = 5;  // CVnMDIFrameWnd

// Kind 0 gives the window itself. Otherwise the window and then its parent
// frames are searched upwards for one of the kind's class (or derived from
// it); with none, kind 1 gives the topmost window reached, any other kind null.
CWnd* FindParentFrameOfKind(CWnd* pWnd, int kind);
// The same search started at the window's parent frame; null without one.
CWnd* GetFrameOfKind(CWnd* pWnd, int kind);

// The help information of a form (a dialog, form view or property page) to
// the main frame's help pane: the help source, the form id, the title id
// (the form's help context), the focused control's id (0 or -1 for none)
// and the id the control reported (-1 for none). Nothing without a help
// source or without a help pane.
void ShowHelpInfo(CTegneInfo* pInfo, int nFormId, int nTitleId, int nControlId, int nSubId);

// The value in decimal.
void IntToString(std::string& text, int value);

// Makes the texts of the dialog's edits what the settings and documents can
// store (in Windows-1252): a character the code page lacks becomes "?" in the
// edit, and the user is told once (string 27110). TRUE when one was replaced.
BOOL MakeEditTextsStorable(CWnd* pDialog, std::initializer_list<int> editIds);
