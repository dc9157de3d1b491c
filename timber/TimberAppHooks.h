#pragma once
// What the timber records ask of the application above them: the clipboard
// of the profile tables, the colours of the section drawings, the window
// classes that show a table's records, and the open profile tables. The
// timber application derives from this class beside its application context
// (CVnAppContext) and fills it in when it is made; a test fixture's context
// does the same. The records find it through the installed context: without
// it there are no clipboard formats, the default colours serve, the links
// name no view and no table is open.

class CProLibOpenTables;
class CTimberClipboard;
class CTimberColours;
struct CProLibViewClasses;

class CTimberAppHooks {
 public:
  CTimberAppHooks() = default;
  virtual ~CTimberAppHooks() = default;
  CTimberAppHooks(const CTimberAppHooks&) = delete;
  CTimberAppHooks& operator=(const CTimberAppHooks&) = delete;

  // The table formats and the platform clipboard (TimberClipboard.h).
  CTimberClipboard* m_pTimberClipboard = nullptr;
  // The section colours by role (TimberColours.h).
  CTimberColours* m_pTimberColours = nullptr;
  // The views and frames of a table's records (ProLibViewClasses.h).
  const CProLibViewClasses* m_pTableViewClasses = nullptr;
  // The open profile tables that the design records search
  // (ProLibOpenTables.h).
  CProLibOpenTables* m_pOpenTables = nullptr;
};

// The hooks of the installed application context, or a set without any.
const CTimberAppHooks& GetTimberAppHooks();
