/*
 * Gives CTreeCtrlBase a window of its own and registers it with the dialog builder; both Create
 * forms lead to CreateTreeWindow, and the second ignores its class and window names.
 */
#include "platform/gui/TreeCtrl.h"

#include <memory>

#include "platform/gui/DialogBuilder.h"
#include "platform/gui/DialogTemplate.h"

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

BEGIN_MESSAGE_MAP(CTreeCtrl, CWnd)
END_MESSAGE_MAP()

CTreeCtrl::CTreeCtrl() = default;

// Done here and not in the base destructor: finding the widget calls the virtual GetTreeWnd, which
// no longer reaches this class once its part is destroyed.
CTreeCtrl::~CTreeCtrl() { LetGoOfTreeWidget(); }

BOOL CTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CreateTreeWindow(this, dwStyle, rect, pParentWnd, nID, nullptr);
}

BOOL CTreeCtrl::Create(const char*, const char*, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                       void* pContext) {
  return CreateTreeWindow(this, dwStyle, rect, pParentWnd, nID, pContext);
}

void RegisterTreeControl() {
  RegisterDialogControlClass(
      "SysTreeView32",
      [](CWnd* pParent, const CDialogItemTemplate& item, const CRect& rect) -> std::unique_ptr<CWnd> {
        DWORD style = WS_CHILD;
        if (!item.HasStyle("HIDDEN")) style |= WS_VISIBLE;
        if (item.HasStyle("DISABLED")) style |= WS_DISABLED;
        if (item.HasStyle("TABSTOP")) style |= WS_TABSTOP;
        if (item.HasStyle("BORDER")) style |= WS_BORDER;
        const struct {
          const char* word;
          DWORD bit;
        } words[] = {{"HASBUTTONS", TVS_HASBUTTONS},           {"HASLINES", TVS_HASLINES},
                     {"LINESATROOT", TVS_LINESATROOT},         {"EDITLABELS", TVS_EDITLABELS},
                     {"SHOWSELALWAYS", TVS_SHOWSELALWAYS},     {"CHECKBOXES", TVS_CHECKBOXES},
                     {"DISABLEDRAGDROP", TVS_DISABLEDRAGDROP}, {"SINGLEEXPAND", TVS_SINGLEEXPAND}};
        // Each word found in the template adds its TVS_ bit, so HASLINES with CHECKBOXES gives
        // both bits.
        for (const auto& w : words) {
          if (item.HasStyle(w.word)) style |= w.bit;
        }
        auto tree = std::make_unique<CTreeCtrl>();
        // A null result tells the builder that no control was made; the unique_ptr deletes the
        // object.
        if (!tree->Create(style, rect, pParent, static_cast<UINT>(item.m_nID))) return nullptr;
        return tree;
      });
}
