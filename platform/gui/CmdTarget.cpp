#include "platform/gui/CmdTarget.h"

#include "platform/gui/CmdUI.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

namespace {

const CMessageMapEntry kNoEntries[] = {{0, 0, 0, 0, QvHandlerKind::kCommand, {nullptr}}};
const CMessageMap kCmdTargetMap = {nullptr, kNoEntries};

}  // namespace

const CMessageMap* CCmdTarget::GetThisMessageMap() { return &kCmdTargetMap; }

const CMessageMap* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const CMessageMapEntry* CCmdTarget::FindMessageEntry(UINT message) const {
  for (const CMessageMap* map = GetMessageMap(); map;
       map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const CMessageMapEntry* e = map->lpEntries; e->nMessage != 0; ++e) {
      if (e->nMessage == message && e->kind == QvHandlerKind::kMessage) return e;
    }
  }
  return nullptr;
}

BOOL CCmdTarget::OnReflectedCommand(UINT code) {
  for (const CMessageMap* map = GetMessageMap(); map;
       map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const CMessageMapEntry* e = map->lpEntries; e->nMessage != 0; ++e) {
      if (e->nMessage != OCM_COMMAND || e->nCode != code) continue;
      if (e->kind == QvHandlerKind::kCommand) {
        e->handler.command(this);
        return TRUE;
      }
      if (e->kind == QvHandlerKind::kCommandEx) return e->handler.commandEx(this, 0);
    }
  }
  return FALSE;
}

BOOL CCmdTarget::ReflectNotify(NMHDR* pNMHDR, LRESULT* pResult) {
  if (!pNMHDR) return FALSE;
  const UINT code = LOWORD(pNMHDR->code);
  for (const CMessageMap* map = GetMessageMap(); map;
       map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const CMessageMapEntry* e = map->lpEntries; e->nMessage != 0; ++e) {
      if (e->nMessage == WM_REFLECT_NOTIFY && e->nCode == code && e->kind == QvHandlerKind::kNotify) {
        e->handler.notify(this, pNMHDR, pResult);
        return TRUE;
      }
    }
  }
  return FALSE;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, CCmdHandlerInfo* pHandlerInfo) {
  UINT message = WM_COMMAND;
  UINT code = static_cast<UINT>(nCode);
  if (nCode != CN_UPDATE_COMMAND_UI && HIWORD(static_cast<DWORD>(nCode)) == WM_NOTIFY) {
    message = WM_NOTIFY;
    code = LOWORD(static_cast<DWORD>(nCode));
  }
  for (const CMessageMap* map = GetMessageMap(); map;
       map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const CMessageMapEntry* e = map->lpEntries; e->nMessage != 0; ++e) {
      if (e->nMessage != message || e->nCode != code || nID < e->nID || nID > e->nLastID) continue;
      if (e->kind == QvHandlerKind::kMessage) continue;
      if (pHandlerInfo) {
        pHandlerInfo->pTarget = this;
        return TRUE;
      }
      switch (e->kind) {
        case QvHandlerKind::kCommand:
          e->handler.command(this);
          return TRUE;
        case QvHandlerKind::kCommandEx:
          // FALSE lets the command go on to the next entry and target.
          if (e->handler.commandEx(this, nID)) return TRUE;
          continue;
        case QvHandlerKind::kCommandRange:
          e->handler.commandRange(this, nID);
          return TRUE;
        case QvHandlerKind::kUpdateUI: {
          auto* ui = static_cast<CCmdUI*>(pExtra);
          if (!ui) return FALSE;
          ui->m_bContinueRouting = FALSE;
          e->handler.updateUI(this, ui);
          if (!ui->m_bContinueRouting) return TRUE;
          ui->m_bContinueRouting = FALSE;
          continue;
        }
        case QvHandlerKind::kNotify: {
          auto* extra = static_cast<CNotifyExtra*>(pExtra);
          if (!extra) return FALSE;
          e->handler.notify(this, extra->pNMHDR, extra->pResult);
          return TRUE;
        }
        case QvHandlerKind::kNotifyRange: {
          auto* extra = static_cast<CNotifyExtra*>(pExtra);
          if (!extra) return FALSE;
          e->handler.notifyRange(this, nID, extra->pNMHDR, extra->pResult);
          return TRUE;
        }
        case QvHandlerKind::kMessage:
          break;
      }
    }
  }
  return FALSE;
}
