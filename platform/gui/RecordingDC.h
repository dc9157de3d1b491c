#pragma once
// A device context for tests of drawing and printing without a screen.

#include "platform/gui/DC.h"

// A device context that draws nowhere and records every call, measuring text
// with the fixed test metrics.
class CRecordingDC : public CDC {
  DECLARE_DYNAMIC(CRecordingDC)

 public:
  explicit CRecordingDC(const CDeviceCaps& caps = CDeviceCaps::Screen(), BOOL bPrinting = FALSE);
  int StartDoc(const DOCINFO* info) override;
  int StartPage() override;
  int EndPage() override;
  int EndDoc() override;
};
