#pragma once
// Data offered on the clipboard (or in a drag): byte streams under formats,
// and text. SetClipboard copies the cached data onto the clipboard; the
// object stays its owner's and may be deleted afterwards.

#include <map>
#include <string>
#include <vector>

#include "platform/gui/Clipboard.h"
#include "platform/gui/CmdTarget.h"

class CMemFile;
class QMimeData;

class COleDataSource : public CCmdTarget {
  DECLARE_DYNAMIC(COleDataSource)

 public:
  COleDataSource() = default;

  // Offers the bytes under the format (CF_TEXT: UTF-8 text).
  void CacheData(UINT format, std::vector<BYTE> bytes);
  // Offers the contents of a memory file (a shared file built by an archive);
  // the file is left empty.
  void CacheGlobalData(UINT format, CMemFile& file);
  void CacheText(const std::string& text) { CacheData(CF_TEXT, std::vector<BYTE>(text.begin(), text.end())); }
  void Empty() { m_data.clear(); }
  BOOL IsEmpty() const { return m_data.empty(); }

  // Puts the data on the clipboard.
  void SetClipboard();

  // Platform code: the data as Qt MIME data (the caller owns it).
  QMimeData* CreateMimeData() const;

 private:
  std::map<UINT, std::vector<BYTE>> m_data;
};
