/*
 * Registers the timber clipboard formats by name at construction and keeps their ids in an array
 * indexed by the enum value, while the other methods pass bytes to and from the platform's data
 * objects.
 */
#include "timber/ui/TimberPlatformClipboard.h"

#include "platform/gui/Clipboard.h"
#include "platform/gui/OleDataObject.h"
#include "platform/gui/OleDataSource.h"

CTimberPlatformClipboard::CTimberPlatformClipboard() {
  for (int f = 0; f < kTimberClipFormatCount; ++f)
    m_formats[f] = RegisterClipboardFormat(GetFormatName(static_cast<TimberClipFormat>(f)));
}

// A value outside the enum's range gives 0, which is no valid format id.
UINT CTimberPlatformClipboard::GetFormat(TimberClipFormat format) {
  return format >= 0 && format < kTimberClipFormatCount ? m_formats[format] : 0;
}

CVnClipDataPtr CTimberPlatformClipboard::CreateDataSource(UINT format, std::vector<BYTE> bytes) {
  CVnClipDataPtr source(new COleDataSource);
  source->CacheData(format, std::move(bytes));
  return source;
}

// A null data object counts as one without data.
BOOL CTimberPlatformClipboard::IsDataAvailable(COleDataObject* data, UINT format) {
  return data && data->IsDataAvailable(format);
}

std::vector<BYTE> CTimberPlatformClipboard::GetData(COleDataObject* data, UINT format) {
  return data ? data->GetData(format) : std::vector<BYTE>();
}
