/*
 * Wraps QMenu behind a command-id menu interface, where an item is a QAction whose data holds its
 * command id. Nearly all item calls go through Impl::Item, which finds the action by position or
 * by id, and then read or change that action. Sub-menus are CMenu objects owned by their parent's
 * Impl, and SetOwner passes one owner window down the whole tree. Opening a menu sends
 * WM_INITMENUPOPUP to that owner, whose handlers can set item states through UpdateCmdUI before
 * the user sees them. CreatePopupMenu must come first: until then the item calls report failure.
 */
#include "platform/gui/Menu.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <vector>

#include "platform/gui/CmdTarget.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/impl/ActionCmdUI.h"

using qv::ActionCmdUI;

namespace {

// One responder serves the whole program. It is built at the first call and starts empty, which
// makes TrackPopupMenu show real menus.
CMenu::PopupResponder& ThePopupResponder() {
  static CMenu::PopupResponder responder;
  return responder;
}

// An item's letter in an open menu, as Windows menus take it: grey items
// do not count. One item left with the letter is chosen at once; several
// are highlighted in turn, the next one at each press, for Enter to choose.
// (The toolkit counts grey items too, and then only ever highlights the
// first one with the letter, grey or not.)
class MnemonicKeys : public QObject {
 public:
  // The menu is also the Qt parent, so the filter is deleted together with it and m_menu cannot
  // outlive its target.
  explicit MnemonicKeys(QMenu* menu) : QObject(menu), m_menu(menu) {}

  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched != m_menu || e->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(e);
    // Ctrl and Meta combinations are left to the toolkit, and so are keys without a one-character
    // text, such as the arrows.
    if ((key->modifiers() & ~(Qt::AltModifier | Qt::ShiftModifier)) || key->text().size() != 1) return false;
    const QChar letter = key->text().at(0).toUpper();
    if (!letter.isLetterOrNumber()) return false;
    QList<QAction*> matching;
    bool greyMatches = false;
    for (QAction* action : m_menu->actions()) {
      if (action->isSeparator() || !action->isVisible()) continue;
      // The mnemonic comes back as Alt plus the letter, and the mask drops the modifier bits:
      // "&Open" gives 0x0800004F, and 0x4F is 'O'. A text without "&" gives 0, which matches no
      // letter.
      const int mnemonic = QKeySequence::mnemonic(action->text())[0].toCombined() & 0xffff;
      if (QChar(static_cast<char16_t>(mnemonic)).toUpper() != letter) continue;
      if (action->isEnabled())
        matching.push_back(action);
      else
        greyMatches = true;
    }
    // Without grey items among them the toolkit does the same.
    if (!greyMatches || matching.isEmpty()) return false;
    if (matching.size() == 1) {
      m_menu->setActiveAction(matching.front());
      // Return triggers the item just made active. This event carries no text, so when it passes
      // through this same filter the length test above lets it through to the menu.
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(m_menu, &enter);
      return true;
    }
    // indexOf gives -1 when the highlighted item is not among the matches, so the first press
    // lands on index 0. With three matches, index 2 wraps round to (2 + 1) % 3 = 0.
    const qsizetype at = matching.indexOf(m_menu->activeAction());
    m_menu->setActiveAction(matching[(at + 1) % matching.size()]);
    return true;
  }

 private:
  QMenu* m_menu;
};

}  // namespace

void CMenu::SetPopupResponder(PopupResponder responder) { ThePopupResponder() = std::move(responder); }

struct CMenu::Impl {
  // subMenus is declared after menu and so is destroyed before it, the same order as in
  // DestroyMenu.
  std::unique_ptr<QMenu> menu;
  std::vector<std::unique_ptr<CMenu>> subMenus;
  // A handle is kept rather than a CWnd pointer. Each use looks the window up again and does
  // nothing when FromHandle finds none.
  HWND owner = nullptr;
  CMenu* self = nullptr;

  // By position, separators and sub-menus count too, and a position past the end gives null. By
  // command, the search goes depth first through the owned sub-menus and the first item with the
  // id wins; separators and sub-menu entries are never returned.
  QAction* Item(UINT nPosition, UINT nFlags) const {
    if (!menu) return nullptr;
    QList<QAction*> actions = menu->actions();
    if (nFlags & MF_BYPOSITION) {
      return nPosition < static_cast<UINT>(actions.size()) ? actions[static_cast<qsizetype>(nPosition)]
                                                           : nullptr;
    }
    for (QAction* a : actions) {
      if (!a->isSeparator() && !a->menu() && a->data().toUInt() == nPosition) return a;
      if (a->menu()) {
        for (auto& sub : subMenus) {
          if (sub->GetQMenu() == a->menu()) {
            if (QAction* found = sub->m_pImpl->Item(nPosition, nFlags)) return found;
          }
        }
      }
    }
    return nullptr;
  }

  void Apply(QAction* a, UINT nFlags) {
    // The flags describe the full state, not a change: a value of 0 enables the item and takes
    // away its check mark.
    a->setEnabled(!(nFlags & (MF_GRAYED | MF_DISABLED)));
    if (nFlags & MF_CHECKED) {
      a->setCheckable(true);
      a->setChecked(true);
    } else if (a->isCheckable()) {
      a->setChecked(false);
    }
  }

  // The new action is a child of the QMenu, which frees it if nobody deletes it earlier. A
  // separator returns before an id or state is set.
  QAction* Make(UINT nFlags, UINT id, std::string_view text) {
    auto* a = new QAction(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), menu.get());
    if (nFlags & MF_SEPARATOR) {
      a->setSeparator(true);
      return a;
    }
    a->setData(id);
    Apply(a, nFlags);
    return a;
  }

  // What opening the menu tells its owner: WM_INITMENUPOPUP, for the menu
  // and then for each of its sub-menus.
  void AnnounceOpening() {
    CWnd* window = CWnd::FromHandle(owner);
    if (!window || !menu) return;
    window->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(self), 0);
    for (auto& sub : subMenus) sub->m_pImpl->AnnounceOpening();
  }

  // The handle goes to the whole branch, because a sub-menu announces its own opening to its own
  // owner field.
  void SetOwner(HWND h) {
    owner = h;
    for (auto& sub : subMenus) sub->m_pImpl->SetOwner(h);
  }
};

CMenu::CMenu() : m_pImpl(std::make_unique<Impl>()) { m_pImpl->self = this; }

CMenu::~CMenu() = default;

// A second call returns FALSE and leaves the existing menu as it was; DestroyMenu makes a new call
// possible.
BOOL CMenu::CreatePopupMenu() {
  if (m_pImpl->menu) return FALSE;
  m_pImpl->menu = std::make_unique<QMenu>();
  m_pImpl->menu->installEventFilter(new MnemonicKeys(m_pImpl->menu.get()));
  Impl* impl = m_pImpl.get();
  // The raw impl pointer is valid for as long as the signal can come, since impl owns the QMenu
  // that sends it.
  QObject::connect(impl->menu.get(), &QMenu::aboutToShow, [impl] {
    if (CWnd* owner = CWnd::FromHandle(impl->owner))
      owner->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(impl->self), 0);
  });
  return TRUE;
}

// The QMenu objects have no Qt parent, and addMenu takes no ownership, so it is these resets that
// free them. Pointers from GetSubMenu or AppendSubMenu are invalid afterwards.
BOOL CMenu::DestroyMenu() {
  m_pImpl->subMenus.clear();
  m_pImpl->menu.reset();
  return TRUE;
}

QMenu* CMenu::GetQMenu() const { return m_pImpl->menu.get(); }

BOOL CMenu::AppendMenu(UINT nFlags, UINT nIDNewItem, std::string_view text) {
  if (!m_pImpl->menu) return FALSE;
  if (nFlags & MF_POPUP) {
    auto* sub = reinterpret_cast<CMenu*>(static_cast<std::uintptr_t>(nIDNewItem));
    if (!sub || !sub->GetQMenu()) return FALSE;
    sub->GetQMenu()->setTitle(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    m_pImpl->menu->addMenu(sub->GetQMenu());
    return TRUE;
  }
  m_pImpl->menu->addAction(m_pImpl->Make(nFlags, nIDNewItem, text));
  return TRUE;
}

// On failure the result is null and the sub-menu passed in is destroyed with the parameter. On
// success the returned pointer stays owned by this menu, and the new branch takes over its owner
// window.
CMenu* CMenu::AppendSubMenu(std::unique_ptr<CMenu> subMenu, std::string_view text) {
  if (!m_pImpl->menu || !subMenu || !subMenu->GetQMenu()) return nullptr;
  CMenu* sub = subMenu.get();
  sub->GetQMenu()->setTitle(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  m_pImpl->menu->addMenu(sub->GetQMenu());
  sub->m_pImpl->SetOwner(m_pImpl->owner);
  m_pImpl->subMenus.push_back(std::move(subMenu));
  return sub;
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT nIDNewItem, std::string_view text) {
  if (!m_pImpl->menu) return FALSE;
  // A null result makes insertAction append: position 5 in a menu of three items adds the new one
  // at the end.
  QAction* before = m_pImpl->Item(nPosition, nFlags);
  QAction* a = m_pImpl->Make(nFlags & ~MF_BYPOSITION, nIDNewItem, text);
  m_pImpl->menu->insertAction(before, a);
  return TRUE;
}

BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags) {
  QAction* a = m_pImpl->Item(nPosition, nFlags);
  if (!a) return FALSE;
  // An item found by command may sit in a sub-menu, so it is taken out of the menu that is its
  // parent as well as out of this one.
  if (auto* w = qobject_cast<QWidget*>(a->parent())) w->removeAction(a);
  if (QMenu* m = m_pImpl->menu.get()) m->removeAction(a);
  // A sub-menu's action belongs to its own QMenu and is only taken out, not deleted.
  if (a->parent() && !a->menu()) delete a;
  return TRUE;
}

// Text, id and state are all replaced, so a check mark is lost unless nFlags has MF_CHECKED.
BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT nIDNewItem, std::string_view text) {
  QAction* a = m_pImpl->Item(nPosition, nFlags);
  if (!a) return FALSE;
  a->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  a->setData(nIDNewItem);
  m_pImpl->Apply(a, nFlags);
  return TRUE;
}

void CMenu::SetOwner(CWnd* pWnd) { m_pImpl->SetOwner(pWnd ? pWnd->m_hWnd : nullptr); }

int CMenu::GetMenuItemCount() const {
  return m_pImpl->menu ? static_cast<int>(m_pImpl->menu->actions().size()) : -1;
}

// A negative position becomes a very large UINT, finds no item and gives -1 as well.
UINT CMenu::GetMenuItemID(int nPos) const {
  QAction* a = m_pImpl->Item(static_cast<UINT>(nPos), MF_BYPOSITION);
  if (!a) return static_cast<UINT>(-1);
  if (a->menu()) return static_cast<UINT>(-1);
  return a->isSeparator() ? 0 : a->data().toUInt();
}

// 0 is a valid answer, an enabled and unchecked item, so callers must compare with (UINT)-1 to
// learn that there is none.
UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const {
  QAction* a = m_pImpl->Item(nID, nFlags);
  if (!a) return static_cast<UINT>(-1);
  UINT s = 0;
  if (!a->isEnabled()) s |= MF_GRAYED;
  if (a->isChecked()) s |= MF_CHECKED;
  if (a->isSeparator()) s |= MF_SEPARATOR;
  if (a->menu()) s |= MF_POPUP;
  return s;
}

std::string CMenu::GetMenuString(UINT nID, UINT nFlags) const {
  QAction* a = m_pImpl->Item(nID, nFlags);
  return a ? a->text().toStdString() : std::string();
}

CMenu* CMenu::GetSubMenu(int nPos) const {
  QAction* a = m_pImpl->Item(static_cast<UINT>(nPos), MF_BYPOSITION);
  if (!a || !a->menu()) return nullptr;
  for (auto& sub : m_pImpl->subMenus) {
    if (sub->GetQMenu() == a->menu()) return sub.get();
  }
  return nullptr;
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable) {
  // nEnable mixes state bits with the lookup mode, so just the MF_BYPOSITION bit is handed to
  // Item. The result is the state before the change, with a disabled item reported as MF_GRAYED.
  QAction* a = m_pImpl->Item(nIDEnableItem, nEnable & MF_BYPOSITION);
  if (!a) return static_cast<UINT>(-1);
  UINT old = a->isEnabled() ? MF_ENABLED : MF_GRAYED;
  a->setEnabled(!(nEnable & (MF_GRAYED | MF_DISABLED)));
  return old;
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck) {
  QAction* a = m_pImpl->Item(nIDCheckItem, nCheck & MF_BYPOSITION);
  if (!a) return static_cast<UINT>(-1);
  UINT old = a->isChecked() ? MF_CHECKED : MF_UNCHECKED;
  a->setCheckable(true);
  a->setChecked((nCheck & MF_CHECKED) != 0);
  return old;
}

// Both ends of the range belong to the group, and ids without an item are skipped. When nIDItem is
// not found the others are still unchecked and the result is FALSE.
BOOL CMenu::CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags) {
  BOOL found = FALSE;
  for (UINT id = nIDFirst; id <= nIDLast; ++id) {
    QAction* a = m_pImpl->Item(id, nFlags);
    if (!a) continue;
    a->setCheckable(true);
    a->setChecked(id == nIDItem);
    found = found || id == nIDItem;
  }
  return found;
}

void CMenu::UpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHandler) {
  if (!m_pImpl->menu || !pTarget) return;
  // An update handler may replace items (the recent-file list does): items
  // gone meanwhile are skipped, and each item is updated at its position of
  // the moment.
  std::vector<QPointer<QAction>> actions;
  for (QAction* a : m_pImpl->menu->actions()) actions.emplace_back(a);
  for (const QPointer<QAction>& a : actions) {
    // Sub-menu entries are passed over and their items are not reached from here; they are updated
    // when their own menu is announced.
    if (!a || a->isSeparator() || a->menu()) continue;
    QList<QAction*> now = m_pImpl->menu->actions();
    qsizetype index = now.indexOf(a.data());
    if (index < 0) continue;
    ActionCmdUI ui(a.data());
    ui.m_nID = a->data().toUInt();
    ui.m_nIndex = static_cast<UINT>(index);
    ui.m_nIndexMax = static_cast<UINT>(now.size());
    ui.m_pMenu = this;
    ui.DoUpdate(pTarget, bDisableIfNoHandler);
  }
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd) {
  if (!m_pImpl->menu || !pWnd) return FALSE;
  // This must come before the menu opens, because the opening message goes to the stored owner.
  // The handle is also copied, since pWnd may be destroyed while handlers or the menu's own loop
  // run.
  m_pImpl->SetOwner(pWnd->m_hWnd);
  HWND owner = pWnd->m_hWnd;
  UINT id = 0;
  if (ThePopupResponder()) {
    // The items take their states as when the menu opens (its sub-menus as
    // when they open), so that the test sees the menu a user would see.
    m_pImpl->AnnounceOpening();
    // An update handler may have destroyed the window, and then there is nobody to choose for.
    if (!CWnd::FromHandle(owner)) return FALSE;
    // A test chooses: only an enabled command item of the menu counts.
    id = ThePopupResponder()(*this, CPoint(x, y));
    QAction* item = id ? m_pImpl->Item(id, MF_BYCOMMAND) : nullptr;
    if (!item || !item->isEnabled()) return FALSE;
  } else {
    QAction* chosen = m_pImpl->menu->exec(QPoint(x, y));
    if (!chosen || chosen->isSeparator() || chosen->menu()) return FALSE;
    id = chosen->data().toUInt();
  }
  // Here the result is the command id itself and nothing is sent; 0 (FALSE) means no choice.
  if (nFlags & TPM_RETURNCMD) return static_cast<BOOL>(id);
  if (CWnd* wnd = CWnd::FromHandle(owner)) SendUserCommand(wnd, id);
  return TRUE;
}
