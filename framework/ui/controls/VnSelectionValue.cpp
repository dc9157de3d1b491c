/*
 * Moves values between a list selection and its bound cell. Write turns an item index or an item
 * text into the value the column's type needs and stores it inside one CUserEdit action. For the
 * way back, NumberOf and TextOf read the cell, and IndexOfNumber turns the number into an item
 * position. Both ways must use the same map, or the item shown would differ from the one written.
 */
#include "framework/ui/controls/VnSelectionValue.h"

#include "framework/data/FrameworkStrings.h"
#include "framework/data/VnColInfo.h"
#include "framework/data/VnDataCell.h"
#include "framework/data/VnDocument.h"
#include "framework/data/VnRecord.h"
#include "framework/data/binding/VnControlSource.h"
#include "framework/data/binding/VnWndDestination.h"
#include "framework/data/undo/UserEdit.h"
#include "framework/ui/controls/VnEditData.h"
#include "framework/ui/controls/VnStringMap.h"
#include "platform/gui/Wnd.h"

BOOL CVnSelectionValue::Write(CVnControlSource* source, CWnd* control, BOOL valueMode,
                              const CVnStringMap* map, int index, const std::string& text, DWORD flags) {
  if (!source) return FALSE;
  BOOL written = FALSE;
  // The lambda reports through the captured written, which stays FALSE on each path that reaches
  // no setter.
  CUserEdit::Write(source->GetDocument(), [&](CUserAction&) {
    const int type = source->GetColumnType();
    // A negative type or index skips the setters; LB_ERR, the list box's answer for no selection,
    // is -1.
    if (type >= 0 && index >= 0) {
      CVnWndDestination destination(control, source->GetColumn());
      if (valueMode) {
        int number = index;
        // With three values in the map, index 1 gives the second value, while index 3 gives kNone
        // and writes nothing.
        if (map) number = index < map->GetCount() ? map->GetValueAt(index) : CVnStringMap::kNone;
        if (number != CVnStringMap::kNone) {
          switch (type) {
            case CVnColInfo::kByte:
              written = source->SetByte(static_cast<BYTE>(number), flags, &destination);
              break;
            case CVnColInfo::kBool:
              written = source->SetBool(number != 0, flags, &destination);
              break;
            case CVnColInfo::kInt:
              written = source->SetInt(number, flags, &destination);
              break;
            case CVnColInfo::kLong:
              written = source->SetLong(number, flags, &destination);
              break;
            // Value mode has no setter for float, double or string columns, so they stay
            // unchanged.
            default:
              break;
          }
        }
      } else {
        CVnEditData parser;
        switch (type) {
          case CVnColInfo::kByte: {
            int v = 0;
            if (parser.ParseInt(text, v))
              written = source->SetByte(static_cast<BYTE>(v), flags, &destination);
            break;
          }
          case CVnColInfo::kInt: {
            int v = 0;
            if (parser.ParseInt(text, v)) written = source->SetInt(v, flags, &destination);
            break;
          }
          case CVnColInfo::kLong: {
            LONG v = 0;
            if (parser.ParseLong(text, v)) written = source->SetLong(v, flags, &destination);
            break;
          }
          case CVnColInfo::kFloat: {
            float v = 0;
            if (parser.ParseFloat(text, v)) written = source->SetFloat(v, flags, &destination);
            break;
          }
          case CVnColInfo::kDouble: {
            double v = 0;
            if (parser.ParseDouble(text, v)) written = source->SetDouble(v, flags, &destination);
            break;
          }
          case CVnColInfo::kString:
            written = source->SetString(text, flags, &destination);
            break;
          // In text mode a bool column falls through to here and is not written.
          default:
            break;
        }
      }
    }
    // Runs inside the same action, whether or not a setter was called.
    source->AfterWrite();
  });
  return written;
}

int CVnSelectionValue::IndexOfNumber(int number, const CVnStringMap* map) {
  if (!map) return number;
  const int index = map->IndexOfValue(number);
  // With the values 10, 20, 30 in order, 20 gives 1 and 25 gives -1, which as a list selection
  // means no item.
  return index == CVnStringMap::kNone ? -1 : index;
}

int CVnSelectionValue::NumberOf(const CVnDataCell& cell) {
  // A byte column is read from the record directly; other types go through the cell's GetInt.
  if (cell.GetType() == CVnColInfo::kByte && cell.GetRecord())
    return cell.GetRecord()->GetByte(cell.GetColumn());
  return cell.GetInt();
}

std::string CVnSelectionValue::TextOf(const CVnDataCell& cell) {
  std::string text;
  cell.GetText(text, 0, 0);
  return text;
}
