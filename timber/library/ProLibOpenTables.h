#pragma once
// The open profile tables as the design records see them. The application of
// a timber program keeps the table documents (under the profile-table
// template) and offers an object of this interface (CTimberAppHooks) that
// hands out their run records in the template's order; tests offer their
// own. Without one
// no table is open.

#include <vector>

#include "platform/base/Types.h"

class CProLibProfil;
class CProLibProfilKjoringRec;
class CProLibProfilTabell;

class CProLibOpenTables {
 public:
  virtual ~CProLibOpenTables() = default;
  // The run records of the open table documents, in template order.
  virtual std::vector<CProLibProfilKjoringRec*> GetOpenTables() = 0;
  // A profile of the table came, went or was renamed: the windows that
  // list the open tables' profiles show it at once.
  virtual void OnProfilesChanged(CProLibProfilKjoringRec*) {}
};

// The application's object, or none.
CProLibOpenTables* GetProLibOpenTables();

// Tells the application's object that a profile of the table came, went or
// was renamed; nothing while a table file is read or closed.
void NotifyProfilesChanged(CProLibProfilTabell* table);

// The first profile of the open tables equal to the given one (documents in
// template order, in each by group, table and row), or none.
CProLibProfil* FindProfilInOpenTables(CProLibProfil* profile);
// TRUE when no table is open, or when an open table holds an equal profile.
BOOL IsProfilInOpenTables(CProLibProfil* profile);
// The table of the open tables with the session id
// (CProLibProfilTabell::GetSessionId), or none: 0, or the table is gone or
// its document closed.
CProLibProfilTabell* FindOpenTable(DWORD sessionId);
