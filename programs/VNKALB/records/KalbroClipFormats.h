#pragma once
// The seven clipboard formats of the timber beam program. The application
// registers them by name when it is made and keeps their ids as its hooks
// (CKalbroClipHooks, beside its application context); the records read them
// from there. Without an application (tests) a format is 0 and offers
// nothing.

#include <functional>
#include <vector>

#include "framework/data/VnClipData.h"
#include "platform/base/Types.h"

class CArchive;
class COleDataObject;

enum KalbroClipFormat : int {
  kClipKalbroMaterial = 0,     // "ZEBW Kalbr Materialdata for tre"
  kClipKalbroAllSections,      // "ZEBW Kalbr Alle profiltverrsnitt"
  kClipKalbroOneSection,       // "ZEBW Kalbr En tverrsnitts-geometri"
  kClipKalbroAllColumns,       // "ZEBW Kalbr Alle Tresøyle-geometrier"
  kClipKalbroOneColumn,        // "ZEBW Kalbr En Tresøyle-geometri"
  kClipKalbroAllCombinations,  // "ZEBW Kalbr Alle trekombinasjoner"
  kClipKalbroOneCombination,   // "ZEBW Kalbr En trekombinasjon"
  kKalbroClipFormatCount
};

// The program's registered ids of the formats, by format.
class CKalbroClipHooks {
 public:
  CKalbroClipHooks() = default;
  virtual ~CKalbroClipHooks() = default;
  CKalbroClipHooks(const CKalbroClipHooks&) = delete;
  CKalbroClipHooks& operator=(const CKalbroClipHooks&) = delete;

  UINT m_clipFormats[kKalbroClipFormatCount] = {};
};

// The registered name of a format (UTF-8).
const char* GetKalbroClipFormatName(KalbroClipFormat format);
// The id of the format, 0 without an application that registered it.
UINT GetKalbroClipFormat(KalbroClipFormat format);

// A stream written through the function, offered under the format; none
// when the format has no id.
CVnClipDataPtr CreateKalbroClipData(KalbroClipFormat format, const std::function<void(CArchive&)>& write);
// The bytes of the format; FALSE when the data object lacks it.
BOOL GetKalbroClipBytes(COleDataObject* data, KalbroClipFormat format, std::vector<BYTE>& bytes);
