/*
 * Translates the program's clipboard formats into names and registered ids, and wraps reading and
 * writing of their bytes. The ids come from the application's hooks, so each transfer passes
 * through GetKalbroClipFormat, where 0 stands for no usable format.
 */
#include "programs/VNKALB/records/KalbroClipFormats.h"

#include "beam/statics/clipboard/BeamClipboard.h"
#include "framework/data/VnAppContext.h"

const char* GetKalbroClipFormatName(KalbroClipFormat format) {
  // The order must follow the KalbroClipFormat enum, which indexes this table.
  static const char* const kNames[kKalbroClipFormatCount] = {
      "ZEBW Kalbr Materialdata for tre",    "ZEBW Kalbr Alle profiltverrsnitt",
      "ZEBW Kalbr En tverrsnitts-geometri", "ZEBW Kalbr Alle Tresøyle-geometrier",
      "ZEBW Kalbr En Tresøyle-geometri",    "ZEBW Kalbr Alle trekombinasjoner",
      "ZEBW Kalbr En trekombinasjon"};
  return format >= 0 && format < kKalbroClipFormatCount ? kNames[format] : "";
}

UINT GetKalbroClipFormat(KalbroClipFormat format) {
  const CKalbroClipHooks* hooks = FindAppHooks<CKalbroClipHooks>();
  return hooks && format >= 0 && format < kKalbroClipFormatCount ? hooks->m_clipFormats[format] : 0;
}

CVnClipDataPtr CreateKalbroClipData(KalbroClipFormat format, const std::function<void(CArchive&)>& write) {
  return CreateClipDataForId(GetKalbroClipFormat(format), write);
}

BOOL GetKalbroClipBytes(COleDataObject* data, KalbroClipFormat format, std::vector<BYTE>& bytes) {
  CBeamClipboard* clipboard = GetBeamClipboard();
  const UINT id = GetKalbroClipFormat(format);
  // An id of 0 is turned away before the clipboard is asked. On FALSE the caller's bytes are left
  // as they were.
  if (!data || !clipboard || !id || !clipboard->IsDataAvailable(data, id)) return FALSE;
  bytes = clipboard->GetData(data, id);
  return TRUE;
}
