#pragma once
// Data offered on the clipboard (or in a drag): byte streams under formats,
// and text. SetClipboard copies the cached data onto the clipboard; the
// object stays its owner's and may be deleted afterwards.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/gui/Clipboard.h"
#include "platform/gui/CmdTarget.h"

class CMemFile;
struct RECT;
class QMimeData;

// Effects of a drag and drop.
inline constexpr DWORD DROPEFFECT_NONE = 0;
inline constexpr DWORD DROPEFFECT_COPY = 1;
inline constexpr DWORD DROPEFFECT_MOVE = 2;
inline constexpr DWORD DROPEFFECT_LINK = 4;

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
  // Drags the data with the mouse (the button is down) until it is dropped:
  // the effect the drop target chose among the allowed ones, DROPEFFECT_NONE
  // when it was dropped nowhere or refused. The drag starts at once (the
  // start rectangle, where the press was, is where it came from).
  DWORD DoDragDrop(DWORD dwEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK,
                   const RECT* lpRectStartDrag = nullptr);
  // Platform code: a loop that stands in for the desktop's drag loop (tests
  // of drags install one); none restores the desktop's.
  using DragLoop = std::function<DWORD(COleDataSource& data, DWORD allowedEffects)>;
  static void SetDragLoop(DragLoop loop);

  // Platform code: the data as Qt MIME data (the caller owns it).
  QMimeData* CreateMimeData() const;

 private:
  std::map<UINT, std::vector<BYTE>> m_data;
};
