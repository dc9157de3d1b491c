#pragma once
// The clipboard as the statics records see it. The beam application
// registers the data-group formats of the beam model at start-up and keeps
// their ids; it offers an object of this interface (CBeamAppHooks) that hands
// the ids out
// and moves byte streams to and from the platform clipboard. The statics code
// so stays free of windows: without such an object there are no formats
// and copying offers nothing.
//
// The streams themselves are written and read here: an archive over a shared
// memory file growing in 4096-byte steps, as every data group of the programs
// is exchanged.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/VnClipData.h"
#include "platform/base/Types.h"

class CArchive;
class COleDataObject;

// The data-group formats of the beam model, in the order the application
// registers them.
enum BeamClipFormat : int {
  kClipMaterial = 0,     // "ZEBW Lodmar Materialdata"
  kClipMainGeometry,     // "ZEBW Lodmar Hovedgeometri"
  kClipAllGeometries,    // "ZEBW Lodmar Alle Tverrsnittsgeometrier"
  kClipOneGeometry,      // "ZEBW Lodmar En Tverrsnittsgeometri"
  kClipAllColumns,       // "ZEBW Lodmar Alle Søylegeometrier"
  kClipOneColumn,        // "ZEBW Lodmar En Søylegeometri"
  kClipAllLoadCases,     // "ZEBW Lodmar Alle Lasttilfeller"
  kClipOneLoadCase,      // "ZEBW Lodmar Et Lasttilfelle"
  kClipAllCombinations,  // "ZEBW Lodmar Alle Kombinasjoner"
  kClipOneCombination,   // "ZEBW Lodmar En Kombinasjon"
  kBeamClipFormatCount
};

class CBeamClipboard {
 public:
  virtual ~CBeamClipboard() = default;

  // The id the application registered for the format; 0 when it has none.
  virtual UINT GetFormat(BeamClipFormat format) = 0;
  // A new clipboard data object offering the bytes under the format id.
  virtual CVnClipDataPtr CreateDataSource(UINT format, std::vector<BYTE> bytes) = 0;
  virtual BOOL IsDataAvailable(COleDataObject* data, UINT format) = 0;
  virtual std::vector<BYTE> GetData(COleDataObject* data, UINT format) = 0;

  // The registered name of a format (UTF-8).
  static const char* GetFormatName(BeamClipFormat format);
};

// The application's object, or none.
CBeamClipboard* GetBeamClipboard();

// The id of a format, 0 without the application's clipboard.
UINT GetBeamClipFormat(BeamClipFormat format);

// Writes a stream through the function and offers it under the format: a new
// data object, or none when the format has no id or the writing failed.
CVnClipDataPtr CreateBeamClipData(BeamClipFormat format, const std::function<void(CArchive&)>& write);

// The same under a registered format id of the program (none: no data).
CVnClipDataPtr CreateClipDataForId(UINT id, const std::function<void(CArchive&)>& write);

// Whether the data object offers the format.
BOOL HasBeamClipData(COleDataObject* data, BeamClipFormat format);
// The bytes of the format; FALSE when the data object lacks it.
BOOL GetBeamClipBytes(COleDataObject* data, BeamClipFormat format, std::vector<BYTE>& bytes);

// Reads the format's stream from the data object through the function. Any
// exception while reading is caught and shown as the paste failure message;
// the result is then FALSE, as it is when the data object lacks the format.
BOOL ReadBeamClipData(COleDataObject* data, BeamClipFormat format,
                      const std::function<void(CArchive&)>& read);

// The same over bytes already taken from the clipboard.
BOOL ReadBeamClipBytes(const std::vector<BYTE>& bytes, const std::function<void(CArchive&)>& read);

// The paste failure message ("Dette gikk til @&* @@£$!", OK button).
void ShowPasteFailure();
