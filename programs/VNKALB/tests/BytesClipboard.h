#pragma once
// The clipboard of the timber beam's record tests and benchmarks: the
// beam's formats numbered from 0xC000 in their order; a copy leaves its
// bytes here (whatever the format) and a paste takes them. It installs
// itself as the application context while it lives.

#include <utility>
#include <vector>

#include "beam/statics/BeamAppHooks.h"
#include "beam/statics/clipboard/BeamClipboard.h"
#include "framework/data/VnAppContext.h"

class CBytesClipboard : public CVnAppContext, public CBeamAppHooks, public CBeamClipboard {
 public:
  CBytesClipboard() {
    m_pClipboard = this;
    InstallAppContext(this);
  }
  UINT GetFormat(BeamClipFormat format) override { return 0xC000u + static_cast<UINT>(format); }
  CVnClipDataPtr CreateDataSource(UINT, std::vector<BYTE> bytes) override {
    m_bytes = std::move(bytes);
    return nullptr;
  }
  BOOL IsDataAvailable(COleDataObject*, UINT) override { return !m_bytes.empty(); }
  std::vector<BYTE> GetData(COleDataObject*, UINT) override { return m_bytes; }

  std::vector<BYTE> m_bytes;
};
