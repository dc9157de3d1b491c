#pragma once
// The clipboard of the timber tables on the platform: the four formats of
// the profile tables registered by name (in their order), data offered
// through the platform's data source, and data taken from the platform's
// data object. The timber application keeps one and offers it to the
// records (CTimberAppHooks).

#include "timber/profiles/TimberClipboard.h"

class CTimberPlatformClipboard : public CTimberClipboard {
 public:
  // Registers the four formats.
  CTimberPlatformClipboard();

  UINT GetFormat(TimberClipFormat format) override;
  CVnClipDataPtr CreateDataSource(UINT format, std::vector<BYTE> bytes) override;
  BOOL IsDataAvailable(COleDataObject* data, UINT format) override;
  std::vector<BYTE> GetData(COleDataObject* data, UINT format) override;

 private:
  UINT m_formats[kTimberClipFormatCount] = {};
};
