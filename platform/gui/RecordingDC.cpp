/*
 * Switches the shared CDC state to recording with fixed metrics, and answers each document and
 * page call with 1.
 */
#include "platform/gui/RecordingDC.h"

#include "platform/gui/impl/DCImpl.h"

IMPLEMENT_DYNAMIC(CRecordingDC, CDC)

CRecordingDC::CRecordingDC(const CDeviceCaps& caps, BOOL bPrinting) {
  m_pImpl->caps = caps;
  m_pImpl->printing = bPrinting != 0;
  m_pImpl->fixedMetrics = true;
  m_pImpl->recording = true;
}

int CRecordingDC::StartDoc(const DOCINFO* info) {
  // The base's result is dropped, so a caller gets 1 whatever it returns.
  CDC::StartDoc(info);
  return 1;
}

int CRecordingDC::StartPage() {
  if (m_pImpl->recording) m_pImpl->Record("StartPage");
  return 1;
}

int CRecordingDC::EndPage() {
  if (m_pImpl->recording) m_pImpl->Record("EndPage");
  return 1;
}

int CRecordingDC::EndDoc() {
  if (m_pImpl->recording) m_pImpl->Record("EndDoc");
  return 1;
}
