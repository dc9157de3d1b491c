#pragma once
// Data taken from the clipboard (or a drop): asked for by format. The data is
// copied when the object is attached, so it does not change under the reader.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Types.h"

class CFile;
class QMimeData;

class COleDataObject {
 public:
  COleDataObject() = default;

  // Takes what the clipboard holds now.
  BOOL AttachClipboard();
  // Platform code: takes the data of a drop.
  void Attach(const QMimeData* data);
  void Release() { m_data.clear(); }

  BOOL IsDataAvailable(UINT format) const;
  // The bytes of the format as a memory file positioned at the start, or null.
  std::unique_ptr<CFile> GetFileData(UINT format) const;
  std::vector<BYTE> GetData(UINT format) const;
  std::string GetText() const;

 private:
  std::map<UINT, std::vector<BYTE>> m_data;
};
