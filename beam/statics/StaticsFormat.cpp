#include "beam/statics/StaticsFormat.h"

#include "framework/data/VnDataSource.h"
#include "framework/data/VnDocument.h"

BOOL IsNewerThanProgram(int fileVersion) { return fileVersion > CVnDocument::kCurrentFormatVersion; }

BOOL ApplyVersionRules(CVnDataSource* source, DWORD& flags, int allColumnsFromVersion) {
  const int version = source->GetFileVersion();
  if (IsNewerThanProgram(version)) return FALSE;
  if (allColumnsFromVersion > 0 && version < allColumnsFromVersion) flags |= kLoadAskColumns;
  return TRUE;
}

BOOL IsFileOlderThan(CVnDataSource* source, int version) { return source->GetFileVersion() < version; }
