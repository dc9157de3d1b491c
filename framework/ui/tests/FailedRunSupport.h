#pragma once
// What the tests of failed and cancelled calculations of both programs
// share: an event pump that cancels or throws at a chosen value change of a
// run, and a document's stored form to compare before and after.

#include <algorithm>
#include <cstddef>
#include <new>
#include <vector>

#include "framework/data/SerializeModeScope.h"
#include "framework/data/VnAppContext.h"
#include "framework/data/VnDocument.h"
#include "framework/data/ZebDocument.h"
#include "platform/base/Archive.h"
#include "platform/base/EventPump.h"
#include "platform/base/MemFile.h"

// Counts the run's value changes (each pumps one window message while the
// progress window is up) and, at the count it was given, cancels the
// calculation or throws.
class CCountingPump : public CEventPump {
 public:
  explicit CCountingPump(CEventPump* next) : m_pNext(next) {}
  void PumpOneMessage() override {
    if (m_pNext) m_pNext->PumpOneMessage();
    if (++m_nCount != m_nAt) return;
    if (m_bThrow) throw std::bad_alloc();
    GetAppContext().CancelCalculation();
  }
  CEventPump* m_pNext;
  long m_nCount = 0;
  long m_nAt = -1;
  bool m_bThrow = false;
};

// The document's stored form, as a save writes it after the header's
// saving stamp.
inline std::vector<BYTE> StoredForm(CZebDocument& document) {
  CSerializeModeScope mode(kSerializeSave);
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  SetArchiveDocument(ar, &document);
  document.Serialize(ar);
  ar.Close();
  std::vector<BYTE> bytes = file.Data();
  constexpr size_t kStampEnd = 55;
  return std::vector<BYTE>(bytes.begin() + static_cast<std::ptrdiff_t>(std::min(kStampEnd, bytes.size())),
                           bytes.end());
}
