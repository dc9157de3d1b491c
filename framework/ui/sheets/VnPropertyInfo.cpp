/*
 * Remembers the sheet it is told of, and leaves moving values to derived classes, whose base
 * versions return 0.
 */
#include "framework/ui/sheets/VnPropertyInfo.h"

IMPLEMENT_DYNCREATE(CVnPropertyInfo, CObject)

CVnPropertyInfo::CVnPropertyInfo() = default;

CVnPropertyInfo::~CVnPropertyInfo() = default;

void CVnPropertyInfo::SetPage(CVnPropertySheet* pSheet, BOOL bApply) {
  m_pSheet = pSheet;
  if (bApply) Apply();
}

int CVnPropertyInfo::Apply() { return 0; }

int CVnPropertyInfo::Commit() { return 0; }
