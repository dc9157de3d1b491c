#pragma once
// The clipboard as the timber tables see it. The timber application
// registers the four formats of the profile tables by name at start-up and
// offers an object of this interface (CTimberAppHooks) that hands their ids
// out and moves byte streams to and from the platform clipboard; tests offer
// their own.
// Without such an object there are no formats and copying offers
// nothing.

#include <functional>
#include <vector>

#include "framework/data/VnClipData.h"
#include "platform/base/Types.h"

class CArchive;
class COleDataObject;

// The formats, in the order the application registers them and a paste
// looks for them.
enum TimberClipFormat : int {
  kClipSawnTable = 0,  // "ZEBW TreBib Konstruksjonsvirke tabell": a whole sawn-timber table
  kClipSawnProfil,     // "ZEBW TreBib Konstruksjonsvirke": one sawn-timber profile
  kClipGlulamTable,    // "ZEBW TreBib Limtre tabell": a whole glulam table
  kClipGlulamProfil,   // "ZEBW TreBib Limtre": one glulam profile
  kTimberClipFormatCount
};

class CTimberClipboard {
 public:
  virtual ~CTimberClipboard() = default;

  // The id the application registered for the format; 0 when it has none.
  virtual UINT GetFormat(TimberClipFormat format) = 0;
  // A new clipboard data object offering the bytes under the format id.
  virtual CVnClipDataPtr CreateDataSource(UINT format, std::vector<BYTE> bytes) = 0;
  virtual BOOL IsDataAvailable(COleDataObject* data, UINT format) = 0;
  virtual std::vector<BYTE> GetData(COleDataObject* data, UINT format) = 0;

  // The registered name of a format (UTF-8).
  static const char* GetFormatName(TimberClipFormat format);
  // Whether the format carries a whole table.
  static BOOL IsTableFormat(TimberClipFormat format) {
    return format == kClipSawnTable || format == kClipGlulamTable;
  }
  // The format of a table (whole) or of one of its profiles, by table index:
  // the glulam formats for the glulam and veneer tables 3, 4, 6, 7 and 8,
  // the sawn-timber ones otherwise.
  static TimberClipFormat FormatOfTable(int tableIndex, BOOL wholeTable);
};

// The application's object, or none.
CTimberClipboard* GetTimberClipboard();

// The id of a format, 0 without the application's clipboard.
UINT GetTimberClipFormat(TimberClipFormat format);

// Writes a stream through the function and offers it under the format: a new
// data object, or none when the format has no id or the writing failed.
CVnClipDataPtr CreateTimberClipData(TimberClipFormat format, const std::function<void(CArchive&)>& write);

// The first of the four formats, in their order, that the data object
// offers, with its bytes; FALSE when it offers none.
BOOL GetTimberClipBytes(COleDataObject* data, TimberClipFormat& format, std::vector<BYTE>& bytes);
