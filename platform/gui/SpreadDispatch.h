#pragma once
// The operations of a spreadsheet control, by dispatch id: a property get, a
// property put, or an indexed call. The real control (SpreadSheetWnd.h) and
// the fake sheet of the tests (FakeSpreadSheet.h) both offer them through the
// cell store (SpreadCellStore.h). Numbers, flags and colours travel as long,
// sizes as double, texts as UTF-8 text.
//
// Cell properties (type, colours, lock, text, list items, 168) act on the
// current cell (columns 22, rows 102); a -1 there means every column or every
// row. In block mode (12) they act on the current block (22..23 x 102..103).

#include <string>

#include "platform/base/Types.h"

using DISPID = long;

// Dispatch ids of the properties and calls.
enum SpreadDispId : DISPID {
  SSD_ACTION = 1,            // put: action code (SSA_...); get: 1 when the last action succeeded
  SSD_ACTIVECOL = 2,         // get: active column
  SSD_ACTIVEROW = 3,         // get, put: active row
  SSD_GRIDLINES = 6,         // stored
  SSD_BLOCKMODE = 12,        // cell properties act on the current block
  SSD_CHANGEMADE = 16,       // get: the user typed or edited in the active cell since it became active
                             // (or since the program put its text or a 0 here); put: sets or clears it
  SSD_CELLTYPE = 18,         // SSC_... of the current cell
  SSD_COL = 22,              // current column (-1 every column)
  SSD_COL2 = 23,             // last column of the current block
  SSD_EDITMODE = 47,         // a cell is being edited
  SSD_DECIMALCHAR = 52,      // decimal character (a character code)
  SSD_GRAYAREACOLOR = 55,    // stored
  SSD_ISBLOCKSELECTED = 62,  // get: a block is selected
  SSD_LOCK = 64,             // the current cell is locked (no editing)
  SSD_MAXCOLS = 67,          // column count
  SSD_NODEROWS = 68,         // stored (the node list grid keeps its row count here)
  SSD_SELBLOCKCOUNT = 72,    // get: number of selection blocks (after SSA_COLLECTBLOCKS)
  SSD_SELBLOCKINDEX = 73,    // put: 0-based block whose bounds 22, 23, 102, 103 then give
  SSD_PROTECT = 97,          // stored
  SSD_ROW = 102,             // current row (-1 every row, 0 the header row)
  SSD_ROW2 = 103,            // last row of the current block
  SSD_SELSTART = 117,        // get: selection start in the active text
  SSD_SELLENGTH = 121,       // get: selection length in the active text
  SSD_LISTCOUNT = 144,       // get: list items of the current cell
  SSD_LISTCURSEL = 145,      // chosen list item of the current cell (-1 none)
  SSD_LISTEDITABLE = 146,    // the list of the current cell may be typed into
  SSD_LISTINDEX = 147,       // put: the item SSD_LISTSTRING reads
  SSD_LIST = 148,            // put: the list items, separated by tabs
  SSD_LISTSTRING = 149,      // get: text of item SSD_LISTINDEX
  SSD_COLUMNTAG = 168,       // a value of the views per cell or column
  SSD_MAXROWS = 198,         // row count (below 0: none)
  SSD_VIRTUALMODE = 199,     // rows are asked for (event 21) as they come into view
  SSD_FONTBOLD = 207,
  SSD_FONTITALIC = 208,
  SSD_FONTNAME = 209,
  SSD_FONTSIZE = 210,  // points
  SSD_FONTSTRIKE = 211,
  SSD_FONTUNDERLINE = 212,
  SSD_COLWIDTH = 217,         // indexed put (column): width in characters of the sheet font
  SSD_MAXTEXTCOLWIDTH = 218,  // indexed get (column): width of the widest text, in characters
  SSD_ROWHEIGHT = 220,        // indexed put (row): height in points (row 0: the header)
  SSD_BACKCOLOR = -501,
  SSD_FORECOLOR = -513,
  SSD_TEXT = -517,
};

// Action codes (SSD_ACTION).
enum SpreadAction : long {
  SSA_ACTIVECELL = 0,   // the current cell becomes the active cell
  SSA_SELECTBLOCK = 2,  // the current block becomes the selection
  SSA_CLEARSELECTION = 14,
  SSA_COLLECTBLOCKS = 18,  // counts the selection blocks into SSD_SELBLOCKCOUNT
  SSA_CLIPBOARDCOPY = 22,  // the selected block to the clipboard as text
  SSA_REFRESH = 30,        // every row is asked for again
};

// Cell types (SSD_CELLTYPE).
enum SpreadCellType : long {
  SSC_EDIT = 1,
  SSC_INTEGER = 2,
  SSC_FLOAT = 3,
  SSC_STATIC = 5,
  SSC_COMBOBOX = 8,
};

class CSpreadDispatch {
 public:
  CSpreadDispatch() = default;
  CSpreadDispatch(const CSpreadDispatch&) = delete;
  CSpreadDispatch& operator=(const CSpreadDispatch&) = delete;
  virtual ~CSpreadDispatch() = default;

  virtual long GetLong(DISPID id) = 0;
  virtual void SetLong(DISPID id, long value) = 0;
  virtual double GetDouble(DISPID id) = 0;
  virtual void SetDouble(DISPID id, double value) = 0;
  virtual std::string GetString(DISPID id) = 0;
  virtual void SetString(DISPID id, const std::string& value) = 0;
  virtual double GetIndexed(DISPID id, long index) = 0;
  virtual void SetIndexed(DISPID id, long index, double value) = 0;
};
