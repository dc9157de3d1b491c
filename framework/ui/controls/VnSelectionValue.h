#pragma once
// What the list combo box and the list box share: writing the selected item
// into the bound cell and selecting the item that shows the cell's value.
// In value mode the cell holds a number: the item's index, or with a value
// map the map's value at that index; in text mode it holds the item's text
// (a number column parses it).

#include <string>

#include "platform/base/Types.h"

class CVnControlSource;
class CVnDataCell;
class CVnStringMap;
class CWnd;

class CVnSelectionValue {
 public:
  // Writes the selection as one undo action "Skrive data": the number
  // through the setter of the column's type (byte, int, long; 0 or 1 for a
  // bool column), or the text (a text that does not parse as the column's
  // number writes nothing and shows the conversion message). Nothing is
  // selected, or the cell has no record: nothing is written. TRUE when
  // written.
  static BOOL Write(CVnControlSource* source, CWnd* control, BOOL valueMode, const CVnStringMap* map, int index,
                    const std::string& text, DWORD flags);
  // The number a value-mode cell shows as an item index: the value, or its
  // position in the map (-1 when the map lacks it).
  static int IndexOfNumber(int number, const CVnStringMap* map);
  // The number or text of a cell.
  static int NumberOf(const CVnDataCell& cell);
  static std::string TextOf(const CVnDataCell& cell);
};
