#pragma once
// The cross-section program's clipboard streams: written under one of its
// three formats ("ZEBW Tamvolde Materialdata", "... En geometri", "...
// Snittkrefter") through the timber application's clipboard, and read back
// whole. A stream that cannot be read shows "Dette gikk til @&* @@£$!".

#include <functional>
#include <vector>

#include "framework/data/VnClipData.h"
#include "programs/VNPELM/records/PelmoViewClasses.h"

class CArchive;
class COleDataObject;

// A new data object with the stream the function writes, or none without
// the format or a clipboard.
CVnClipDataPtr CreatePelmoClipData(PelmoClipFormat format, const std::function<void(CArchive&)>& write);
// The bytes offered under the format; FALSE when there are none.
BOOL GetPelmoClipBytes(COleDataObject* data, PelmoClipFormat format, std::vector<BYTE>& bytes);
// Reads the bytes through the function; a damaged stream shows the paste
// failure and answers FALSE.
BOOL ReadPelmoClipBytes(const std::vector<BYTE>& bytes, const std::function<void(CArchive&)>& read);
