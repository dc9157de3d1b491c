// The grid control: cut, copy and paste.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

#include "framework/data/FrameworkStrings.h"
#include "framework/data/VnColInfo.h"
#include "framework/data/VnDataSource.h"
#include "framework/data/VnDocument.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnControlSource.h"
#include "framework/data/binding/VnMessageData.h"
#include "framework/data/binding/VnSpreadDestination.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/settings/VnCountrySettings.h"
#include "framework/data/undo/UserEdit.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/SpreadControlParts.h"
#include "framework/ui/VnPaneFrame.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MemFile.h"
#include "platform/base/MessageSink.h"
#include "platform/base/StringTable.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/OleDataObject.h"
#include "platform/gui/OleDataSource.h"

namespace {

// A refused paste.
constexpr UINT kPasteRefused = 27462;  // "Ingenting ble limt inn: rad %1, kolonne %2 tar ikke imot «%3»."
constexpr UINT kPasteTooManyColumns = 27463;  // "Tabellen har ikke så mange kolonner."
constexpr UINT kPasteTooManyRows = 27464;     // "Tabellen kan ikke få så mange rader."
constexpr UINT kPasteCellLocked = 27465;      // "Feltet kan ikke endres."
constexpr UINT kPasteNotInList = 27466;       // "Verdien er ikke et av valgene i listen."
constexpr UINT kPasteNoSuchNumber = 27467;    // "Nummer %1 finnes ikke i listen."
constexpr UINT kPasteNotTaken = 27468;        // "Verdien ble ikke tatt imot."

// The pieces of a pasted text: a tab ends a piece and moves one column on, a
// line end (CR LF or LF) ends a piece and starts the next row; a tab at the
// very start of a piece is skipped. Each piece also knows its place in its
// line as the text has it (every tab counted): the cell it was copied from.
struct Piece {
  int dcol;
  int drow;
  std::string text;
  int cell;
};

// The values of the number cells of a block copied from a grid, by their
// place in the copied text: (line, cell of the line), both from 0.
using CopiedValues = std::map<std::pair<int, int>, CSpreadControl::CopiedValue>;

// The clipboard format that carries them beside the text: the text they
// belong to (its bytes, with the archive's length prefix), their count,
// then per value its line and cell (int32 each), a byte 4 for a float's
// value (4 bytes) or 5 for a double's (8 bytes).
UINT CopiedValuesFormat() {
  static const UINT format = RegisterClipboardFormat("CF_VN_GRIDVALUES");
  return format;
}

std::vector<BYTE> WriteCopiedValues(const std::string& text, const CopiedValues& values) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    // The text's own bytes, whatever characters it holds.
    ar.WriteStringBytes(text);
    ar << static_cast<std::int32_t>(values.size());
    for (const auto& [place, copied] : values) {
      ar << static_cast<std::int32_t>(place.first) << static_cast<std::int32_t>(place.second);
      if (copied.fromFloat) {
        ar << static_cast<BYTE>(CVnColInfo::kFloat) << static_cast<float>(copied.value);
      } else {
        ar << static_cast<BYTE>(CVnColInfo::kDouble) << copied.value;
      }
    }
    ar.Close();
  }
  return file.Detach();
}

// The values the clipboard carries for its text; none when it carries none,
// when they belong to another text (the clipboard's text changed since) or
// when they cannot be read: the text is then taken as it is.
CopiedValues ReadCopiedValues(const std::string& text) {
  COleDataObject data;
  if (!data.AttachClipboard() || !data.IsDataAvailable(CopiedValuesFormat())) return {};
  const std::vector<BYTE> bytes = data.GetData(CopiedValuesFormat());
  CopiedValues values;
  try {
    CMemFile file(bytes.data(), bytes.size());
    CArchive ar(&file, CArchive::load);
    if (ar.ReadStringBytes() != text) return {};
    std::int32_t count = 0;
    ar >> count;
    if (count < 0) return {};
    ar.RequireBytes(static_cast<std::uint64_t>(count) * 13);
    for (std::int32_t i = 0; i < count; ++i) {
      std::int32_t line = 0, cell = 0;
      BYTE type = 0;
      ar >> line >> cell >> type;
      CSpreadControl::CopiedValue copied;
      if (type == CVnColInfo::kFloat) {
        float single = 0.0f;
        ar >> single;
        copied = {single, true};
      } else if (type == CVnColInfo::kDouble) {
        ar >> copied.value;
      } else {
        return {};
      }
      values[{line, cell}] = copied;
    }
  } catch (const CException&) {
    return {};
  }
  return values;
}

// The copied value as a value of the target's type: a float's value goes
// into a double as the number it reads as (0,84, not 0,839999974...).
double AsDouble(const CSpreadControl::CopiedValue& copied) {
  if (!copied.fromFloat) return copied.value;
  char buffer[64];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(copied.value));
  double value = copied.value;
  if (written.ec == std::errc()) std::from_chars(buffer, written.ptr, value);
  return value;
}

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::vector<Piece> CutIntoPieces(const std::string& text) {
  std::vector<Piece> pieces;
  int dcol = 0, drow = 0, cell = 0;
  size_t i = 0;
  while (i < text.size()) {
    // No empty pieces between tabs.
    for (; i < text.size() && text[i] == '\t'; ++i) ++cell;
    if (i >= text.size()) break;
    size_t end = i;
    while (end < text.size() && text[end] != '\t' && text[end] != '\r' && text[end] != '\n') ++end;
    if (end > i || (end < text.size() && text[end] != '\t'))
      pieces.push_back({dcol, drow, text.substr(i, end - i), cell});
    if (end >= text.size()) break;
    if (text[end] == '\t') {
      ++dcol;
      ++cell;
      i = end + 1;
    } else {
      ++drow;
      dcol = 0;
      cell = 0;
      i = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
  }
  return pieces;
}

// Holds back the plain messages (OK only) that records show while a paste
// is written, so that a refused paste tells its one message with them; a
// question goes to the user at once.
class CPasteMessages : public CMessageSink {
 public:
  CPasteMessages() : m_pPrevious(GetMessageSink()) { SetMessageSink(this); }
  ~CPasteMessages() override { Restore(); }
  CPasteMessages(const CPasteMessages&) = delete;
  CPasteMessages& operator=(const CPasteMessages&) = delete;
  int ShowMessageBox(const std::string& text, UINT type, UINT helpId) override {
    if ((type & MB_TYPEMASK) == MB_OK) {
      m_texts.push_back(text);
      return IDOK;
    }
    SetMessageSink(m_pPrevious);
    const int answer = MessageBox(text, type, helpId);
    SetMessageSink(this);
    return answer;
  }
  // The messages held back; the sink before is given back.
  std::vector<std::string> Release() {
    Restore();
    return std::move(m_texts);
  }

 private:
  void Restore() {
    if (m_bInstalled) SetMessageSink(m_pPrevious);
    m_bInstalled = false;
  }
  CMessageSink* m_pPrevious;
  bool m_bInstalled = true;
  std::vector<std::string> m_texts;
};

}  // namespace

using namespace SpreadControlParts;

void CSpreadControl::PutCopiedValues() {
  if (!IsBound()) return;
  // The block the copy took: the one selected, -1 for every column (row).
  CurrentCell saved = SaveCurrent();
  SetAction(SSA_COLLECTBLOCKS);
  if (GetSelBlockCount() < 1) {
    RestoreCurrent(saved);
    return;
  }
  SetSelBlockIndex(GetSelBlockCount() - 1);
  const int col = static_cast<int>(GetCol()), col2 = static_cast<int>(GetCol2());
  const int row = static_cast<int>(GetRow()), row2 = static_cast<int>(GetRow2());
  RestoreCurrent(saved);
  const int c1 = col < 0 ? 1 : col, c2 = col < 0 ? static_cast<int>(GetMaxCols()) : col2;
  const int r1 = row < 0 ? 1 : row;
  const int r2 = std::min(row < 0 ? static_cast<int>(GetMaxRows()) : row2, GetSource()->GetRecordCount());
  CVnCountrySettings& country = CVnCountrySettings::Instance();
  CopiedValues values;
  for (int r = r1; r <= r2; ++r) {
    for (int c = std::max(c1, 1); c <= c2; ++c) {
      // A number cell that shows its record's value: not a list's choice,
      // nor a text being typed, nor a text that stands for no number.
      CSpreadControlColData* data = GetColumnData(c);
      if (!data || (data->m_wFlags & CSpreadControlColData::kListColumn)) continue;
      const int valueType = data->GetValueType();
      if (valueType != CSpreadControlColData::kFloat && valueType != CSpreadControlColData::kDouble) continue;
      CVnDataCell cell = m_pSpreadInfo->GetCell(data->m_nInfoColumn, r - 1);
      CVnRecord* record = cell.GetRecord();
      if (!record) continue;
      const std::string shown = GetCellText(c, r);
      double number = 0.0;
      if (shown != RecordText(c, r) || country.ParseDouble(shown, number) != CVnCountrySettings::parseOk)
        continue;
      if (cell.GetType() == CVnColInfo::kFloat) {
        values[{r - r1, c - c1}] = {record->GetFloat(cell.GetColumn()), true};
      } else if (cell.GetType() == CVnColInfo::kDouble) {
        values[{r - r1, c - c1}] = {record->GetDouble(cell.GetColumn()), false};
      }
    }
  }
  if (values.empty()) return;
  // The values go with the text the copy put there, which stays as it is.
  const std::string text = GetClipboardText();
  if (text.empty()) return;
  std::string lines = text;
  for (size_t at = lines.find("\r\n"); at != std::string::npos; at = lines.find("\r\n", at))
    lines.erase(at, 1);
  COleDataSource source;
  source.CacheText(lines);
  source.CacheData(CopiedValuesFormat(), WriteCopiedValues(text, values));
  source.SetClipboard();
}

void CSpreadControl::OnEditCopy() {
  CurrentCell saved = SaveCurrent();
  SelectCurrentBlock();
  SetAction(SSA_CLIPBOARDCOPY);
  if (GetActionResult()) PutCopiedValues();
  SetAction(SSA_CLEARSELECTION);
  RestoreCurrent(saved);
}

void CSpreadControl::OnEditCut() {
  if (IsReadOnly() || IsActiveCellLocked()) return;
  CurrentCell saved = SaveCurrent();
  SetAction(SSA_COLLECTBLOCKS);
  long blocks = GetSelBlockCount();
  BOOL namesColumns = TRUE;
  if (blocks > 0) {
    SetSelBlockIndex(blocks - 1);
    namesColumns = GetCol() > 0;
  }
  RestoreCurrent(saved);
  if (namesColumns && !ActiveCellTakesText()) return;
  SelectCurrentBlock();
  SetAction(SSA_CLIPBOARDCOPY);
  // A cut deletes only what reached the clipboard.
  BOOL copied = GetActionResult();
  if (copied) PutCopiedValues();
  RestoreCurrent(saved);
  if (copied) OnDeleteRows();
  SetAction(SSA_CLEARSELECTION);
  if (copied) m_bPendingInput = TRUE;
}

BOOL CSpreadControl::CheckPastePiece(const std::string& text, int col, int row, int lastRow, PasteCell& cell,
                                     std::string& reason, const CopiedValue* copied) {
  cell.col = col;
  cell.row = row;
  cell.text = text;
  cell.listItem = -1;
  cell.skip = false;
  cell.exact = false;
  if (col > static_cast<int>(GetMaxCols())) {
    reason = LoadString(kPasteTooManyColumns);
    return FALSE;
  }
  if (row > lastRow) {
    reason = LoadString(kPasteTooManyRows);
    return FALSE;
  }
  CSpreadControlColData* data = GetColumnData(col);
  const BOOL newRow = IsBound() && row > GetSource()->GetRecordCount();
  BOOL editable = data != nullptr;
  if (editable && IsBound()) editable = newRow ? data->m_nInfoColumn >= 0 : CanEditCell(col, row);
  // The cell's kind; a row still to be made has the input row's.
  CurrentCell saved = SaveCurrent();
  SetCol(col);
  SetRow(std::min<long>(row, std::max<long>(GetMaxRows(), 1)));
  const long type = GetCellType();
  const BOOL fixedList = type == SSC_COMBOBOX && !GetListEditable();
  if (fixedList) {
    const short count = GetListCount();
    for (short i = 0; i < count && cell.listItem < 0; ++i) {
      SetListIndex(i);
      if (EqualsIgnoringCase(GetListString(), text)) cell.listItem = i;
    }
  }
  RestoreCurrent(saved);
  if (!editable) {
    reason = LoadString(kPasteCellLocked);
    return FALSE;
  }
  if (!(TakesText(type) || type == SSC_COMBOBOX) ||
      (IsBound() && !newRow && m_pSpreadInfo->IsCellLocked(data->m_nInfoColumn, row - 1))) {
    cell.skip = true;
    return TRUE;
  }
  if (fixedList) {
    if (cell.listItem >= 0) return TRUE;
    reason = LoadString(kPasteNotInList);
    return FALSE;
  }
  if (!IsBound()) return TRUE;
  // A value of a list column is one of the column's own texts.
  if (data->m_wFlags & CSpreadControlColData::kListColumn) {
    int value = 0;
    if (!(data->m_wFlags & CSpreadControlColData::kOwnValues) || data->FindValue(text, value)) return TRUE;
    reason = LoadString(kPasteNotInList);
    return FALSE;
  }
  // A number copied with its value is that value, in the column's limits
  // (a double beyond what a float holds is read from its text).
  const int valueType = data->GetValueType();
  if (copied &&
      (valueType == CSpreadControlColData::kDouble ||
       (valueType == CSpreadControlColData::kFloat && std::isfinite(static_cast<float>(copied->value))))) {
    cell.exact = true;
    cell.value = valueType == CSpreadControlColData::kFloat ? copied->value : AsDouble(*copied);
    return data->GetEditData().CheckRealValue(cell.value, reason);
  }
  // A number as a typed one is checked: it reads, and lies within the
  // column's limits.
  if (!data->GetEditData().CheckText(text, reason)) return FALSE;
  // A position names a record of its list.
  if (data->GetValueType() == CSpreadControlColData::kInt &&
      m_pSpreadInfo->IsPositionColumn(data->m_nInfoColumn)) {
    int value = 0;
    CVnRecordList* list = m_pSpreadInfo->GetColumnList(data->m_nInfoColumn);
    CVnCountrySettings::Instance().ParseInt(text, value);
    if (!list || value < 1 || value > list->GetRecordCount()) {
      reason = FormatString(kPasteNoSuchNumber, {text});
      return FALSE;
    }
  }
  return TRUE;
}

BOOL CSpreadControl::WritePastePiece(const PasteCell& piece, BOOL& written) {
  written = FALSE;
  if (piece.skip) return TRUE;
  // A cell that the pieces before locked (a load type chosen in the row)
  // is passed over as well.
  CSpreadControlColData* data = GetColumnData(piece.col);
  if (IsBound() && data && m_pSpreadInfo->IsCellLocked(data->m_nInfoColumn, piece.row - 1)) return TRUE;
  // The value the cell's record holds already (a row pasted onto itself)
  // changes nothing; it is compared now, after the pieces before it, which
  // may have changed the row (a new load type).
  if (IsBound() && data && CanEditCell(piece.col, piece.row)) {
    if (piece.exact) {
      if (HoldsExactValue(piece)) return TRUE;
    } else if (piece.listItem >= 0) {
      if (EqualsIgnoringCase(RecordText(piece.col, piece.row), piece.text)) return TRUE;
    } else if (HoldsPieceValue(piece)) {
      return TRUE;
    }
  }
  written = TRUE;
  SetCol(piece.col);
  SetRow(piece.row);
  SetAction(SSA_ACTIVECELL);
  if (piece.listItem >= 0) {
    SetListCurSel(piece.listItem);
  } else {
    SetText(piece.text);
  }
  if (!IsBound()) return TRUE;
  if (!data) return FALSE;
  CVnDataCell cell = m_pSpreadInfo->GetCell(data->m_nInfoColumn, piece.row - 1);
  CVnSpreadDestination sender(this, piece.col - 1, piece.row - 1);
  if (piece.exact) {
    // The copied value itself, not the text it was shown as.
    if (!cell.GetRecord()) return FALSE;
    if (cell.GetType() == CVnColInfo::kFloat) {
      cell.EditFloat(static_cast<float>(piece.value), kStoreFlags, &sender);
    } else if (cell.GetType() == CVnColInfo::kDouble) {
      cell.EditDouble(piece.value, kStoreFlags, &sender);
    } else if (!StoreCellValue(cell, piece.col, piece.row, kStoreFlags, &sender)) {
      return FALSE;
    }
  } else if (!StoreCellValue(cell, piece.col, piece.row, kStoreFlags, &sender)) {
    return FALSE;
  }
  ShowStoredValue(piece.col, piece.row);
  return TRUE;
}

BOOL CSpreadControl::HoldsPieceValue(const PasteCell& piece) {
  CSpreadControlColData* data = GetColumnData(piece.col);
  if (!IsBound() || !data) return FALSE;
  CVnDataCell cell = m_pSpreadInfo->GetCell(data->m_nInfoColumn, piece.row - 1);
  CVnRecord* record = cell.GetRecord();
  if (!record) return FALSE;
  // A number is compared with the value the record holds, not with the
  // text the cell shows it as: "0,8" pasted where 0,84 shows as "0,8" is
  // another value.
  CVnCountrySettings& country = CVnCountrySettings::Instance();
  const int type = data->GetValueType();
  const bool number = type == CSpreadControlColData::kFloat || type == CSpreadControlColData::kDouble;
  if (number && cell.GetType() == CVnColInfo::kFloat) {
    float value = 0;
    if (type == CSpreadControlColData::kFloat) {
      if (country.ParseFloat(piece.text, value) != CVnCountrySettings::parseOk) return FALSE;
    } else {
      double parsed = 0;
      if (country.ParseDouble(piece.text, parsed) != CVnCountrySettings::parseOk) return FALSE;
      value = static_cast<float>(parsed);
    }
    return record->GetFloat(cell.GetColumn()) == value;
  }
  if (number && cell.GetType() == CVnColInfo::kDouble) {
    double value = 0;
    if (type == CSpreadControlColData::kFloat) {
      float parsed = 0;
      if (country.ParseFloat(piece.text, parsed) != CVnCountrySettings::parseOk) return FALSE;
      value = parsed;
    } else if (country.ParseDouble(piece.text, value) != CVnCountrySettings::parseOk) {
      return FALSE;
    }
    return record->GetDouble(cell.GetColumn()) == value;
  }
  // Texts and whole numbers show what they hold.
  return data->IsSameValue(RecordText(piece.col, piece.row), piece.text);
}

BOOL CSpreadControl::HoldsExactValue(const PasteCell& piece) {
  CSpreadControlColData* data = GetColumnData(piece.col);
  if (!IsBound() || !data) return FALSE;
  CVnDataCell cell = m_pSpreadInfo->GetCell(data->m_nInfoColumn, piece.row - 1);
  CVnRecord* record = cell.GetRecord();
  if (!record) return FALSE;
  if (cell.GetType() == CVnColInfo::kFloat)
    return record->GetFloat(cell.GetColumn()) == static_cast<float>(piece.value);
  if (cell.GetType() == CVnColInfo::kDouble) return record->GetDouble(cell.GetColumn()) == piece.value;
  return FALSE;
}

void CSpreadControl::GetPasteStart(int& col, int& row) {
  col = std::max(1, static_cast<int>(GetActiveCol()));
  row = std::max(1, static_cast<int>(GetActiveRow()));
  CurrentCell saved = SaveCurrent();
  SetAction(SSA_COLLECTBLOCKS);
  const long blocks = GetSelBlockCount();
  if (blocks > 0) {
    SetSelBlockIndex(blocks - 1);
    // A block without columns: rows selected by their headers (or all).
    if (GetCol() <= 0) {
      col = 1;
      row = std::max(1, static_cast<int>(GetRow()));
    }
  }
  RestoreCurrent(saved);
}

void CSpreadControl::ShowPasteRefusal(int col, int row, const std::string& text, const std::string& reason) {
  std::string message = FormatString(kPasteRefused, {std::to_string(row), ColumnName(col), text});
  if (!reason.empty()) message += "\n" + reason;
  MessageBox(message, MB_OK | MB_ICONERROR);
}

void CSpreadControl::OnEditPaste() {
  if (IsReadOnly() || !IsClipboardFormatAvailable(CF_TEXT)) return;
  const std::string text = GetClipboardText();
  if (!IsSomethingToPaste(text)) return;
  int startCol = 1, startRow = 1;
  GetPasteStart(startCol, startRow);
  // The rows the paste may reach: those of the records, and as many new
  // ones as the list may still take.
  int lastRow = static_cast<int>(GetMaxRows());
  if (IsBound()) {
    CVnDataSource* source = GetSource();
    const long long count = source->GetRecordCount();
    long long room = 0;
    if (CanInsertAt(-1)) {
      const int max = source->GetMaxRecordCount();
      room = max >= 0 ? std::max<long long>(0, max - count) : INT_MAX;
    }
    lastRow = static_cast<int>(std::min<long long>(INT_MAX, count + room));
  }

  // A block copied from a grid of ours brings the values of its number
  // cells, which are pasted as they are.
  const CopiedValues values = IsBound() ? ReadCopiedValues(text) : CopiedValues();

  // The whole text is checked first; the first cell that refuses its piece
  // ends the paste with nothing changed.
  std::vector<PasteCell> cells;
  for (const Piece& piece : CutIntoPieces(text)) {
    const long long col = static_cast<long long>(startCol) + piece.dcol;
    const long long row = static_cast<long long>(startRow) + piece.drow;
    const auto copied = values.find({piece.drow, piece.cell});
    PasteCell cell;
    std::string reason;
    if (!CheckPastePiece(piece.text, static_cast<int>(std::min<long long>(col, INT_MAX)),
                         static_cast<int>(std::min<long long>(row, INT_MAX)), lastRow, cell, reason,
                         copied == values.end() ? nullptr : &copied->second)) {
      ShowPasteRefusal(cell.col, cell.row, piece.text, reason);
      return;
    }
    cells.push_back(std::move(cell));
  }
  if (cells.empty()) return;

  // A step of the paste's own can be taken back whole; inside another step
  // (a dialog's) the paste joins that one.
  std::optional<CPasteMessages> messages;
  const PasteCell* refused = nullptr;
  CUserEdit::Write(GetDocument(), {CUserAction::kAllViews, nullptr}, [&](CUserAction& action) {
    const BOOL ownStep = action.OwnsAction();
    CVnDocument* document = GetDocument();
    const BOOL modified = document && document->IsModified();
    CurrentCell saved = SaveCurrent();
    m_bNoSelectionForward = TRUE;
    messages.emplace();
    int inserted = 0;
    BOOL changed = FALSE;
    for (const PasteCell& cell : cells) {
      if (IsBound()) {
        // The rows the text reaches beyond the list are made as it gets there.
        BOOL made = TRUE;
        while (made && cell.row > GetSource()->GetRecordCount()) {
          made = InsertRow(cell.col, -1);
          if (made) ++inserted;
        }
        if (!made) {
          refused = &cell;
          break;
        }
      }
      BOOL written = FALSE;
      if (!WritePastePiece(cell, written)) {
        refused = &cell;
        break;
      }
      changed = changed || written;
    }
    changed = changed || inserted > 0;
    if (refused) {
      // A record refused a value: what the paste changed goes again.
      if (ownStep) {
        action.RollBack();
        if (document) document->SetModifiedFlag(modified);
      } else if (IsBound()) {
        CVnDataSource* source = GetSource();
        for (; inserted > 0 && source->GetRecordCount() > 0; --inserted)
          source->DeleteRecordAt(source->GetRecordCount() - 1, kRowFlags, this);
      }
      Reload();
    }
    m_bNoSelectionForward = FALSE;
    RestoreCurrent(saved);
    // A paste that changed nothing is no step: nothing is pending, and the
    // views are told of no change.
    if (!refused && changed) {
      m_bPendingInput = TRUE;
      SendStoreHints(TRUE);
    }
    action.Commit();
  });
  // What the records said while the paste was written is told now: with the
  // refused cell, as the one message of the paste.
  std::vector<std::string> said = messages->Release();
  if (refused) {
    std::string reason;
    for (const std::string& text : said) reason += (reason.empty() ? "" : "\n") + text;
    ShowPasteRefusal(refused->col, refused->row, refused->text,
                     reason.empty() ? LoadString(kPasteNotTaken) : reason);
  } else {
    for (const std::string& text : said) MessageBox(text, MB_OK | MB_ICONEXCLAMATION);
  }
}
