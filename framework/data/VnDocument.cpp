#include "framework/data/VnDocument.h"

IMPLEMENT_DYNAMIC(CVnDocument, CObject)

BOOL CVnDocument::GetArchiveFlags(DWORD& flags) {
  flags = m_nFormatVersion == 0 ? 0x01 : 0;
  return TRUE;
}

LRESULT CVnDocument::SendMessageToViews(UINT, WPARAM, LPARAM, CObject*) { return 0; }

void CVnDocument::UpdateAllViews(CObject*, LPARAM, CObject*) {}
