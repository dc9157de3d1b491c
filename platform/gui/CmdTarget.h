#pragma once
// Objects that receive commands: message maps bind command ids, control
// notifications and window messages to member functions. A map is a static
// table per class that chains to its base class's table; OnCmdMsg searches it
// and classes that route commands on (frames, views, documents) override
// OnCmdMsg to ask other targets in turn.
//
//   BEGIN_MESSAGE_MAP(CMyView, CWnd)
//     ON_COMMAND(57634, OnEditCopy)
//     ON_UPDATE_COMMAND_UI(57634, OnUpdateEditCopy)
//     ON_MESSAGE(0x8014, OnRepaint)
//   END_MESSAGE_MAP()

#include "platform/base/Object.h"
#include "platform/gui/WinMessages.h"

class CCmdTarget;
class CCmdUI;

// Notification codes of WM_COMMAND handled through OnCmdMsg.
inline constexpr int CN_COMMAND = 0;
inline constexpr int CN_UPDATE_COMMAND_UI = -1;
// Button notifications.
inline constexpr UINT BN_CLICKED = 0;
inline constexpr UINT BN_DOUBLECLICKED = 5;
// Control notifications reflected to the control that sent them: a parent
// that gets WM_COMMAND from a child control first offers it to the child's
// ON_CONTROL_REFLECT entries; a handled notification goes no further
// (ON_CONTROL_REFLECT_EX: only when its handler answers TRUE). WM_NOTIFY is
// reflected to ON_NOTIFY_REFLECT entries alike (below).
inline constexpr UINT OCM_BASE = 0xBC00;
inline constexpr UINT OCM_COMMAND = OCM_BASE + 0x0111;

// The handler an entry calls, in one of the signatures below.
enum class QvHandlerKind : int {
  kCommand,       // void ()
  kCommandEx,     // BOOL (UINT id); FALSE routes the command on
  kCommandRange,  // void (UINT id)
  kUpdateUI,      // void (CCmdUI*)
  kMessage,       // LRESULT (WPARAM, LPARAM)
  kNotify,        // void (NMHDR*, LRESULT*)
  kNotifyRange,   // void (UINT id, NMHDR*, LRESULT*)
};

union QvHandler {
  void (*command)(CCmdTarget*);
  BOOL (*commandEx)(CCmdTarget*, UINT);
  void (*commandRange)(CCmdTarget*, UINT);
  void (*updateUI)(CCmdTarget*, CCmdUI*);
  LRESULT (*message)(CCmdTarget*, WPARAM, LPARAM);
  void (*notify)(CCmdTarget*, NMHDR*, LRESULT*);
  void (*notifyRange)(CCmdTarget*, UINT, NMHDR*, LRESULT*);
};

struct CMessageMapEntry {
  UINT nMessage;  // WM_COMMAND, WM_NOTIFY or the message of ON_MESSAGE; 0 ends the table
  UINT nCode;     // notification code (CN_COMMAND, CN_UPDATE_COMMAND_UI, BN_..., notify codes)
  UINT nID;       // first id
  UINT nLastID;   // last id of a range
  QvHandlerKind kind;
  QvHandler handler;
};

struct CMessageMap {
  const CMessageMap* (*pfnGetBaseMap)();
  const CMessageMapEntry* lpEntries;
};

// What a query through OnCmdMsg found: the target that has the handler.
struct CCmdHandlerInfo {
  CCmdTarget* pTarget = nullptr;
};

// The arguments of a WM_NOTIFY passed through OnCmdMsg.
struct CNotifyExtra {
  NMHDR* pNMHDR;
  LRESULT* pResult;
};

class CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)

 public:
  CCmdTarget() = default;

  // Looks for a handler of command `nID` with notification `nCode` (CN_COMMAND,
  // CN_UPDATE_COMMAND_UI with a CCmdUI in pExtra, a control notification, or
  // MAKELONG(notify code, WM_NOTIFY) with a CNotifyExtra). With pHandlerInfo
  // the handler is only looked up, not called. TRUE when handled (found).
  virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, CCmdHandlerInfo* pHandlerInfo);

  // The ON_MESSAGE entry for a window message, searched along the base maps.
  const CMessageMapEntry* FindMessageEntry(UINT message) const;
  // Runs the ON_CONTROL_REFLECT(_EX) entry of a control notification code;
  // TRUE when one handled it.
  BOOL OnReflectedCommand(UINT code);
  // Calls the ON_NOTIFY_REFLECT handler of the notification; FALSE when the
  // object has none.
  BOOL ReflectNotify(NMHDR* pNMHDR, LRESULT* pResult);

 protected:
  static const CMessageMap* GetThisMessageMap();
  virtual const CMessageMap* GetMessageMap() const;
};

#define DECLARE_MESSAGE_MAP()                    \
 protected:                                      \
  static const CMessageMap* GetThisMessageMap(); \
  const CMessageMap* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                       \
  const CMessageMap* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const CMessageMap* theClass::GetThisMessageMap() {                                 \
    using ThisClass [[maybe_unused]] = theClass;                                     \
    using TheBaseClass = baseClass;                                                  \
    static const CMessageMapEntry entries[] = {
#define END_MESSAGE_MAP()                                                            \
  {                                                                                  \
    0, 0, 0, 0, QvHandlerKind::kCommand, { nullptr }                                 \
  }                                                                                  \
  }                                                                                  \
  ;                                                                                  \
  static const CMessageMap messageMap = {&TheBaseClass::GetThisMessageMap, entries}; \
  return &messageMap;                                                                \
  }

#define QV_CMD_ENTRY(msg, code, id, lastId, kind, member, fn)                                               \
  {static_cast<UINT>(msg), static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(lastId), kind, \
   {.member = fn}},

#define ON_COMMAND(id, memberFxn)                                                \
  QV_CMD_ENTRY(WM_COMMAND, CN_COMMAND, id, id, QvHandlerKind::kCommand, command, \
               [](CCmdTarget* t) { static_cast<ThisClass*>(t)->memberFxn(); })
#define ON_COMMAND_EX(id, memberFxn)                                                 \
  QV_CMD_ENTRY(WM_COMMAND, CN_COMMAND, id, id, QvHandlerKind::kCommandEx, commandEx, \
               [](CCmdTarget* t, UINT n) -> BOOL { return static_cast<ThisClass*>(t)->memberFxn(n); })
#define ON_COMMAND_EX_RANGE(id, idLast, memberFxn)                                       \
  QV_CMD_ENTRY(WM_COMMAND, CN_COMMAND, id, idLast, QvHandlerKind::kCommandEx, commandEx, \
               [](CCmdTarget* t, UINT n) -> BOOL { return static_cast<ThisClass*>(t)->memberFxn(n); })
#define ON_COMMAND_RANGE(id, idLast, memberFxn)                                                \
  QV_CMD_ENTRY(WM_COMMAND, CN_COMMAND, id, idLast, QvHandlerKind::kCommandRange, commandRange, \
               [](CCmdTarget* t, UINT n) { static_cast<ThisClass*>(t)->memberFxn(n); })
#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                                  \
  QV_CMD_ENTRY(WM_COMMAND, CN_UPDATE_COMMAND_UI, id, id, QvHandlerKind::kUpdateUI, updateUI, \
               [](CCmdTarget* t, CCmdUI* ui) { static_cast<ThisClass*>(t)->memberFxn(ui); })
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn)                                        \
  QV_CMD_ENTRY(WM_COMMAND, CN_UPDATE_COMMAND_UI, id, idLast, QvHandlerKind::kUpdateUI, updateUI, \
               [](CCmdTarget* t, CCmdUI* ui) { static_cast<ThisClass*>(t)->memberFxn(ui); })
#define ON_CONTROL(code, id, memberFxn)                                    \
  QV_CMD_ENTRY(WM_COMMAND, code, id, id, QvHandlerKind::kCommand, command, \
               [](CCmdTarget* t) { static_cast<ThisClass*>(t)->memberFxn(); })
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_CONTROL_REFLECT(code, memberFxn)                                      \
  QV_CMD_ENTRY(OCM_COMMAND, code, 0, 0xFFFFFFFF, QvHandlerKind::kCommand, command, \
               [](CCmdTarget* t) { static_cast<ThisClass*>(t)->memberFxn(); })
#define ON_CONTROL_REFLECT_EX(code, memberFxn)                                       \
  QV_CMD_ENTRY(OCM_COMMAND, code, 0, 0xFFFFFFFF, QvHandlerKind::kCommandEx, commandEx, \
               [](CCmdTarget* t, UINT) -> BOOL { return static_cast<ThisClass*>(t)->memberFxn(); })
#define ON_NOTIFY(code, id, memberFxn)                                                     \
  QV_CMD_ENTRY(WM_NOTIFY, static_cast<WORD>(code), id, id, QvHandlerKind::kNotify, notify, \
               [](CCmdTarget* t, NMHDR* h, LRESULT* r) { static_cast<ThisClass*>(t)->memberFxn(h, r); })
#define ON_NOTIFY_RANGE(code, id, idLast, memberFxn)                                            \
  QV_CMD_ENTRY(                                                                                 \
      WM_NOTIFY, static_cast<WORD>(code), id, idLast, QvHandlerKind::kNotifyRange, notifyRange, \
      [](CCmdTarget* t, UINT n, NMHDR* h, LRESULT* r) { static_cast<ThisClass*>(t)->memberFxn(n, h, r); })
// A notification the control sends to its parent, handled by the control
// itself (the parent reflects it back before its own handlers see it).
#define ON_NOTIFY_REFLECT(code, memberFxn)                                                       \
  QV_CMD_ENTRY(WM_REFLECT_NOTIFY, static_cast<WORD>(code), 0, 0, QvHandlerKind::kNotify, notify, \
               [](CCmdTarget* t, NMHDR* h, LRESULT* r) { static_cast<ThisClass*>(t)->memberFxn(h, r); })
#define ON_MESSAGE(msg, memberFxn)                                   \
  QV_CMD_ENTRY(msg, 0, 0, 0, QvHandlerKind::kMessage, message,       \
               [](CCmdTarget* t, WPARAM w, LPARAM l) -> LRESULT {    \
                 return static_cast<ThisClass*>(t)->memberFxn(w, l); \
               })
