/*
 * Compares a data source's format version with the program's own; the outcome is a refusal, an
 * added load flag or a plain yes or no for the record being read.
 */
#include "beam/statics/StaticsFormat.h"

#include "framework/data/VnAppContext.h"
#include "framework/data/VnDataSource.h"

BOOL IsNewerThanProgram(int fileVersion) { return fileVersion > GetAppContext().GetFileFormatVersion(); }

BOOL ApplyVersionRules(CVnDataSource* source, DWORD& flags, int allColumnsFromVersion) {
  const int version = source->GetFileVersion();
  if (IsNewerThanProgram(version)) return FALSE;
  if (allColumnsFromVersion > 0 && version < allColumnsFromVersion) flags |= kLoadAskColumns;
  return TRUE;
}

BOOL IsFileOlderThan(CVnDataSource* source, int version) { return source->GetFileVersion() < version; }
