#pragma once
// Dialog templates: dialogs are data. A template gives the dialog's id,
// caption, font, size in dialog units and style, and its controls, each with
// a window class, an id, a text, a rectangle in dialog units and style words.
// Dialog units scale with the dialog font: a horizontal unit is a quarter of
// the font's average character width, a vertical unit an eighth of its
// height. Templates live in resources/dialogs as text:
//
//   DIALOG 917 "Beregning"
//     FONT 8 "MS Sans Serif"
//     RECT 0 0 186 54
//     STYLE MODALFRAME CAPTION SYSMENU CENTER
//     CONTROL Static 23248 "Beregning pågår..." 7 10 172 10 CENTER
//     CONTROL Button 2 "Avbryt" 68 30 50 14 PUSHBUTTON TABSTOP
//   END
//
// Control classes: "Static" (LEFT, CENTER, RIGHT, ICON, BITMAP with the
// bitmap id as text, ETCHEDFRAME), "Edit" (MULTILINE, READONLY, PASSWORD,
// NUMBER, VSCROLL, WANTRETURN), "Button" (PUSHBUTTON, DEFPUSHBUTTON, CHECKBOX,
// AUTOCHECKBOX, RADIOBUTTON, AUTORADIOBUTTON, GROUPBOX) and whatever classes
// are registered with the dialog builder. Every control knows TABSTOP, GROUP,
// DISABLED and HIDDEN. A static text without an id has the id -1.

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Rect.h"
#include "platform/base/Types.h"

struct CDialogItemTemplate {
  std::string m_strClass;
  int m_nID = -1;
  std::string m_strText;
  CRect m_rect;  // dialog units
  std::vector<std::string> m_styles;

  bool HasStyle(std::string_view word) const;
};

class CDialogTemplate {
 public:
  UINT m_nID = 0;
  std::string m_strCaption;
  int m_nPointSize = 8;
  std::string m_strFaceName = "MS Sans Serif";
  CRect m_rect;  // dialog units
  std::vector<std::string> m_styles;
  std::vector<CDialogItemTemplate> m_items;

  bool HasStyle(std::string_view word) const;
  const CDialogItemTemplate* FindItem(int nID) const;

  // Loads the template of the id: one added with AddTemplates first, then the
  // compiled resources (the program's own before the shared ones); FALSE
  // when there is none.
  BOOL Load(UINT nID);

  // Adds the templates of a resource text to those Load finds before the
  // compiled ones (a template of an id already added is replaced); FALSE
  // when the text is malformed. For forms made at run time and for tests.
  static bool AddTemplates(std::string_view text, std::string* error = nullptr);

  // Reads every template of a resource text; FALSE (with the line in *error)
  // when the text is malformed.
  static bool ParseAll(std::string_view text, std::vector<CDialogTemplate>& templates,
                       std::string* error = nullptr);
};
