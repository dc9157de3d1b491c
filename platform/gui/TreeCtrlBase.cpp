/*
 * Implements a tree control with Windows messages and notifications on top of a Qt tree widget.
 * viewportEvent passes mouse events to the window's handling, and messages that arrive at
 * DefaultMessage go to TreeDefWindowProc, which selects, expands, edits or reports to the parent
 * through SendTreeNotify. The items, image lists, pressed item and open label edit live in the
 * widget's m_state, reached through StateOf. Handles are item pointers that ItemExists checks
 * against the set of live items. A parent may delete items or the control while it is notified, so
 * handles are checked again before they are used further.
 */
#include "platform/gui/TreeCtrlBase.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QStyle>
#include <functional>
#include <unordered_set>
#include <vector>

#include "platform/gui/Edit.h"
#include "platform/gui/ImageList.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/impl/EventTranslation.h"
#include "platform/gui/impl/TreeWidget.h"
#include "platform/gui/impl/WndImpl.h"

namespace {

using qv::TreeItem;
using qv::TreeWidget;

// The edit box of a label edit: Enter ends it with the text, Esc without,
// and leaving it ends it with the text.
class CTreeLabelEdit : public CEdit {
 public:
  explicit CTreeLabelEdit(TreeWidget* tree) : m_pTree(tree) {}
  // Set by FinishLabelEdit before it moves the focus and destroys the box; without it the loss of
  // focus would end the same edit a second time.
  BOOL m_bEnding = FALSE;

 protected:
  void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override {
    if (nChar == VK_RETURN || nChar == VK_ESCAPE) {
      // Esc passes TRUE (cancel), Enter FALSE. The call destroys the box's window, so nothing may
      // follow it but the return.
      if (m_pTree && m_pTree->Owner()) m_pTree->Owner()->FinishLabelEdit(nChar == VK_ESCAPE);
      return;
    }
    CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
  }
  void OnKillFocus(CWnd* pNewWnd) override {
    // The base class goes first, because FinishLabelEdit takes the window away.
    CEdit::OnKillFocus(pNewWnd);
    if (!m_bEnding && m_pTree && m_pTree->Owner()) m_pTree->Owner()->FinishLabelEdit(FALSE);
  }

 private:
  // Becomes null by itself when the tree widget is deleted before the box.
  QPointer<TreeWidget> m_pTree;
};

// The room in pixels that a check box takes before the icon and text. ItemLabelOffset and HitTest
// both count with it, so labels and clicks agree.
constexpr int kCheckIndicatorWidth = 20;

}  // namespace

// ---------------------------------------------------------------------------
// The widget

namespace qv {

// Turns off Qt's own dragging, editing and expanding by double click, because TreeDefWindowProc
// decides these and tells the parent.
TreeWidget::TreeWidget(CTreeCtrlBase* owner, QWidget* parent) : QTreeWidget(parent), m_owner(owner) {
  setColumnCount(1);
  header()->hide();
  header()->setStretchLastSection(false);
  setTextElideMode(Qt::ElideNone);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setDragDropMode(QAbstractItemView::NoDragDrop);
  setExpandsOnDoubleClick(false);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setFocusPolicy(Qt::StrongFocus);
  // HandleKey relies on equal rows when it divides the view's height by the height of one row.
  setUniformRowHeights(true);
  // The control's font is the Windows dialog font (MS Sans Serif 8).
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(11);
  setFont(font);
  m_selection = new TreeSelectionModel(model());
  QItemSelectionModel* old = selectionModel();
  // Qt does not delete the selection model that is replaced, so it is kept in old and deleted
  // afterwards.
  setSelectionModel(m_selection);
  delete old;
}

TreeWidget::~TreeWidget() = default;

// Carries out at once what Qt would put off until later: first the items' layout, then the scroll
// bars, then the posted layout requests. A scroll right after it works with the final sizes.
void TreeWidget::SettleLayout() {
  executeDelayedItemsLayout();
  updateGeometries();
  QCoreApplication::sendPostedEvents(this, QEvent::LayoutRequest);
}

void TreeWidget::updateGeometries() {
  // The column is as wide as its widest item but at least as wide as the view: items of 300 in a
  // view of 200 give 300 and a sideways scroll bar, items of 120 give 200.
  const int wanted = std::max(sizeHintForColumn(0), viewport()->width());
  if (header()->sectionSize(0) != wanted) header()->resizeSection(0, wanted);
  QTreeWidget::updateGeometries();
}

CTreeCtrlBase* TreeWidget::Owner() const {
  // The window object now attached to the widget comes first, so a window that has replaced the
  // control gets its messages. m_owner serves when that object is no tree.
  if (auto* current = dynamic_cast<CTreeCtrlBase*>(CWnd::FromWidget(const_cast<TreeWidget*>(this))))
    return current;
  return m_owner;
}

bool TreeWidget::DefaultMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  CTreeCtrlBase* owner = Owner();
  return owner && owner->TreeDefWindowProc(message, wParam, lParam, result);
}

// m_selected is what GetNextItem reports as the selection and must change together with Qt's
// current item. m_allow is raised only around the change made here.
void TreeWidget::SetSelected(QTreeWidgetItem* item) {
  m_selected = item;
  m_selection->m_allow = true;
  if (item) {
    setCurrentItem(item);
  } else {
    m_selection->clearSelection();
    m_selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
  }
  m_selection->m_allow = false;
}

void TreeWidget::RefreshIcon(TreeItem* item) {
  CImageList* normal = m_state.normalList;
  CImageList* state = m_state.stateList;
  CWnd* wnd = CWnd::FromWidget(this);
  // With check boxes the state image number means the check state, so no picture is taken from the
  // state list.
  const bool checkBoxes = wnd && (wnd->GetStyle() & TVS_CHECKBOXES);
  QPixmap statePix =
      (!checkBoxes && state && item->m_nStateImage > 0) ? state->GetPixmap(item->m_nStateImage) : QPixmap();
  // Puts the state picture to the left of the item's own: two of 16 x 16 give one of 32 x 16. The
  // gaps stay transparent.
  auto compose = [&](int image) {
    QPixmap own = normal ? normal->GetPixmap(image) : QPixmap();
    if (statePix.isNull()) return own;
    const int w = statePix.width() + (own.isNull() ? 0 : own.width());
    const int h = std::max(statePix.height(), own.isNull() ? 0 : own.height());
    QPixmap both(w, h);
    both.fill(Qt::transparent);
    QPainter p(&both);
    p.drawPixmap(0, 0, statePix);
    if (!own.isNull()) p.drawPixmap(statePix.width(), 0, own);
    return both;
  };
  QPixmap plain = compose(item->m_nImage);
  QPixmap selected = compose(item->m_nSelectedImage);
  QIcon icon;
  // An item without pictures ends with a null icon, and ItemLabelOffset then reserves no room for
  // one.
  if (!plain.isNull()) icon.addPixmap(plain, QIcon::Normal);
  if (!selected.isNull()) icon.addPixmap(selected, QIcon::Selected);
  item->setIcon(0, icon);
  if (checkBoxes) {
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // 2 is checked, 3 partly checked, other numbers above 0 unchecked. At 0 the role is cleared,
    // which removes the box altogether.
    if (item->m_nStateImage > 0)
      item->setCheckState(0, item->m_nStateImage == 2   ? Qt::Checked
                             : item->m_nStateImage == 3 ? Qt::PartiallyChecked
                                                        : Qt::Unchecked);
    else
      item->setData(0, Qt::CheckStateRole, QVariant());
  } else if (item->data(0, Qt::CheckStateRole).isValid()) {
    item->setData(0, Qt::CheckStateRole, QVariant());
  }
  // A child count of 1 set by the program shows the expand button even before children are
  // inserted, so they can be added when the branch opens.
  item->setChildIndicatorPolicy(item->m_nChildren == 1 ? QTreeWidgetItem::ShowIndicator
                                                       : QTreeWidgetItem::DontShowIndicatorWhenChildless);
  QFont f = item->font(0);
  // The font is set only when the boldness really changes.
  if (f.bold() != ((item->m_nState & TVIS_BOLD) != 0)) {
    f.setBold((item->m_nState & TVIS_BOLD) != 0);
    item->setFont(0, f);
  }
}

void TreeWidget::RefreshAllIcons() {
  CImageList* normal = m_state.normalList;
  CImageList* state = m_state.stateList;
  // The icon area must hold both pictures side by side: widths are added and the larger height
  // counts. Without a created list the size stays as it was.
  int w = 0, h = 0;
  if (normal && normal->IsCreated()) {
    w += normal->GetImageSize().cx;
    h = std::max<int>(h, normal->GetImageSize().cy);
  }
  if (state && state->IsCreated()) {
    w += state->GetImageSize().cx;
    h = std::max<int>(h, state->GetImageSize().cy);
  }
  if (w > 0 && h > 0) setIconSize(QSize(w, h));
  QTreeWidgetItemIterator it(this);
  // The cast needs the widget to hold TreeItem objects only, which is what InsertItem creates.
  for (; *it; ++it) RefreshIcon(static_cast<TreeItem*>(*it));
}

bool TreeWidget::viewportEvent(QEvent* e) {
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
      // The control's handling decides what a mouse event does.
      auto* me = static_cast<QMouseEvent*>(e);
      CWnd* wnd = CWnd::FromWidget(this);
      // With no window behind the widget the event is swallowed, so Qt does not act on it by
      // itself.
      if (!wnd || !wnd->Impl()) return true;
      // The event arrives in viewport coordinates and is passed on in those of the whole control;
      // HitTest takes the viewport's position off again.
      QPointF local = viewport()->mapTo(this, me->position().toPoint());
      QMouseEvent copy(me->type(), local, me->globalPosition(), me->button(), me->buttons(), me->modifiers());
      wnd->Impl()->HandleEvent(&copy);
      // Returning true keeps Qt from also selecting or expanding on the same click.
      return true;
    }
    case QEvent::ContextMenu: {
      CWnd* wnd = CWnd::FromWidget(this);
      if (wnd && wnd->Impl()) wnd->Impl()->HandleEvent(e);
      return true;
    }
    default:
      return QTreeWidget::viewportEvent(e);
  }
}

void TreeWidget::keyPressEvent(QKeyEvent* e) {
  // The control's handling has done what the key does; Esc and Enter belong
  // to a dialog around it.
  if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    e->ignore();
    return;
  }
  // Accepted without calling the base class, so Qt's own key navigation does not move the
  // selection a second time.
  e->accept();
}

}  // namespace qv

// ---------------------------------------------------------------------------

namespace {

TreeItem* ItemOf(HTREEITEM h) { return reinterpret_cast<TreeItem*>(h); }

// These values are markers and not pointers, so they must be sorted out before ItemOf's result is
// used.
bool IsSpecial(HTREEITEM h) { return h == TVI_ROOT || h == TVI_FIRST || h == TVI_LAST || h == TVI_SORT; }

}  // namespace

namespace {

// The control's state, kept by its widget; a control without a window has
// none (an empty one that nothing is stored in).
qv::TreeState& StateOf(const CTreeCtrlBase& tree) {
  // One empty state shared by controls without a widget; code that writes must make sure of the
  // widget first, or it would store into this one.
  static qv::TreeState none;
  TreeWidget* w = tree.GetTreeWidget();
  return w ? w->m_state : none;
}

}  // namespace

CTreeCtrlBase::CTreeCtrlBase() = default;

CTreeCtrlBase::~CTreeCtrlBase() = default;

void CTreeCtrlBase::LetGoOfTreeWidget() {
  TreeWidget* w = GetTreeWidget();
  // Clears the link only while it still names this object, so that Owner does not hand out a
  // destroyed one.
  if (w && w->m_owner == this) w->m_owner = nullptr;
}

qv::TreeWidget* CTreeCtrlBase::GetTreeWidget() const {
  CWnd* wnd = GetTreeWnd();
  return wnd ? dynamic_cast<TreeWidget*>(wnd->GetWidget()) : nullptr;
}

BOOL CTreeCtrlBase::ItemExists(HTREEITEM hItem) const {
  TreeWidget* w = GetTreeWidget();
  // Looks the pointer up in the set without reading through it, so the handle of a deleted item
  // can be asked about too.
  return w && hItem && !IsSpecial(hItem) && w->m_state.items.count(ItemOf(hItem)) != 0;
}

UINT CTreeCtrlBase::GetCount() const {
  TreeWidget* w = GetTreeWidget();
  return w ? static_cast<UINT>(w->m_state.items.size()) : 0;
}

BOOL CTreeCtrlBase::CreateTreeWindow(CWnd* self, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                                     void* pContext) {
  // Refuses an object that already has a window, and any creation before the Qt application
  // exists.
  if (!self || self->m_hWnd || !QApplication::instance()) return FALSE;
  QWidget* parentWidget = pParentWnd ? pParentWnd->GetWidget() : nullptr;
  auto* widget = new TreeWidget(this, parentWidget);
  CRect r(rect);
  r.NormalizeRect();
  widget->setGeometry(r.left, r.top, std::max(r.Width(), 0), std::max(r.Height(), 0));
  widget->hide();
  // Until this succeeds the widget belongs to this function, which deletes it on failure.
  if (!self->SubclassWidget(widget, pParentWnd, nID)) {
    delete widget;
    return FALSE;
  }
  // Visibility and the disabled state are held back and applied at the end, after WM_CREATE has
  // been answered.
  self->Impl()->m_style = dwStyle & ~(WS_VISIBLE | WS_DISABLED);
  // The tree styles are in force before WM_CREATE, so items inserted by its handler already get
  // their check boxes.
  ApplyTreeStyle();
  CREATESTRUCT cs;
  cs.lpCreateParams = pContext;
  cs.id = nID;
  cs.hwndParent = pParentWnd ? pParentWnd->m_hWnd : nullptr;
  cs.x = r.left;
  cs.y = r.top;
  cs.cx = r.Width();
  cs.cy = r.Height();
  cs.style = dwStyle;
  cs.lpszClass = "SysTreeView32";
  // The handler of WM_CREATE may destroy the window, so the handle is kept to test whether it
  // still belongs to this object.
  HWND h = self->m_hWnd;
  // An answer of -1 refuses the creation; the window is destroyed if the handler has not done so
  // already.
  if (self->SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    if (CWnd::FromHandle(h) == self) self->DestroyWindow();
    return FALSE;
  }
  if (CWnd::FromHandle(h) != self) return FALSE;
  if (dwStyle & WS_DISABLED) widget->setEnabled(false);
  if (dwStyle & WS_VISIBLE) self->ShowWindow(SW_SHOW);
  return TRUE;
}

void CTreeCtrlBase::ApplyTreeStyle() {
  TreeWidget* w = GetTreeWidget();
  if (!w) return;
  const DWORD style = GetTreeWnd()->GetStyle();
  w->setRootIsDecorated((style & TVS_LINESATROOT) != 0);
  if (style & TVS_CHECKBOXES) {
    // Every item gets a check box, unchecked unless it has one.
    for (TreeItem* item : StateOf(*this).items) {
      // State image 1 is the unchecked box; items with another number keep it.
      if (item->m_nStateImage == 0) item->m_nStateImage = 1;
    }
  }
  w->RefreshAllIcons();
}

// Fills in the sender, its id and the code, then sends WM_NOTIFY to the parent of a child window.
// Without such a parent the control's own reflected handler is asked. The result is that answer,
// or 0 without a window; what it means depends on the code.
LRESULT CTreeCtrlBase::SendTreeNotify(NMHDR* pHdr, UINT code) {
  CWnd* wnd = GetTreeWnd();
  if (!wnd || !wnd->m_hWnd) return 0;
  pHdr->hwndFrom = wnd->m_hWnd;
  pHdr->idFrom = static_cast<std::uintptr_t>(wnd->GetDlgCtrlID());
  pHdr->code = code;
  if (CWnd* parent = (wnd->GetStyle() & WS_CHILD) ? wnd->GetParent() : nullptr)
    return parent->SendMessage(WM_NOTIFY, pHdr->idFrom, reinterpret_cast<LPARAM>(pHdr));
  LRESULT result = 0;
  wnd->ReflectNotify(pHdr, &result);
  return result;
}

// ---------------------------------------------------------------------------
// Items

namespace {

// Copies the item's numbers whatever the mask says; the mask itself is only passed along and
// pszText is not touched. A null item leaves the other fields as they were.
void FillItem(TVITEM& out, TreeItem* item, UINT mask) {
  out.mask = mask;
  out.hItem = qv::ToHandle(item);
  if (!item) return;
  out.lParam = item->m_lParam;
  out.iImage = item->m_nImage;
  out.iSelectedImage = item->m_nSelectedImage;
  // Packs the stored bits, the state image number and two flags read live from the widget into one
  // word. State image 2 lies in bits 12 to 15 as 0x2000.
  out.state =
      item->m_nState | INDEXTOSTATEIMAGEMASK(item->m_nStateImage) | (item->isExpanded() ? TVIS_EXPANDED : 0) |
      (item->treeWidget() && static_cast<TreeWidget*>(item->treeWidget())->m_selected == item ? TVIS_SELECTED
                                                                                              : 0);
  out.cChildren = item->childCount() > 0 || item->m_nChildren == 1 ? 1 : 0;
}

}  // namespace

// Returns null without inserting when the parent's handle is unknown; a null parent or TVI_ROOT
// means the top level. Only fields named in the mask are taken over.
HTREEITEM CTreeCtrlBase::InsertItem(const TVINSERTSTRUCT* pInsert) {
  TreeWidget* w = GetTreeWidget();
  if (!w || !pInsert) return nullptr;
  HTREEITEM hParent = pInsert->hParent;
  TreeItem* parent = nullptr;
  if (hParent && hParent != TVI_ROOT) {
    if (!ItemExists(hParent)) return nullptr;
    parent = ItemOf(hParent);
  }
  auto siblingCount = [&] { return parent ? parent->childCount() : w->topLevelItemCount(); };
  auto siblingAt = [&](int i) { return parent ? parent->child(i) : w->topLevelItem(i); };
  const TVITEM& tv = pInsert->item;
  auto* item = new TreeItem;
  if (tv.mask & TVIF_TEXT) item->setText(0, QString::fromUtf8(tv.pszText ? tv.pszText : ""));
  if (tv.mask & TVIF_PARAM) item->m_lParam = tv.lParam;
  if (tv.mask & TVIF_IMAGE) item->m_nImage = tv.iImage;
  if (tv.mask & TVIF_SELECTEDIMAGE) item->m_nSelectedImage = tv.iSelectedImage;
  if (tv.mask & TVIF_CHILDREN) item->m_nChildren = tv.cChildren;
  if (tv.mask & TVIF_STATE) {
    // The number is shifted out of bits 12 to 15: 0x2000 gives state image 2.
    if (tv.stateMask & TVIS_STATEIMAGEMASK) item->m_nStateImage = static_cast<int>((tv.state & 0xF000) >> 12);
    if (tv.stateMask & TVIS_BOLD) item->m_nState = (item->m_nState & ~TVIS_BOLD) | (tv.state & TVIS_BOLD);
  }
  if (item->m_nStateImage == 0 && (GetTreeWnd()->GetStyle() & TVS_CHECKBOXES)) item->m_nStateImage = 1;
  // The end is the default place; TVI_LAST, null and an unknown hInsertAfter all keep it.
  int index = siblingCount();
  HTREEITEM after = pInsert->hInsertAfter;
  if (after == TVI_FIRST) {
    index = 0;
  } else if (after == TVI_SORT) {
    const QString text = item->text(0);
    for (int i = 0; i < siblingCount(); ++i) {
      // The new item goes before the first sibling with a greater text, ignoring case, so equal
      // texts keep their order of arrival: "beta" among "Alpha", "Beta", "Gamma" gets index 2.
      // This relies on siblings that are already sorted.
      if (QString::compare(siblingAt(i)->text(0), text, Qt::CaseInsensitive) > 0) {
        index = i;
        break;
      }
    }
  } else if (after && after != TVI_LAST && ItemExists(after)) {
    QTreeWidgetItem* a = ItemOf(after);
    // An item under a different parent cannot give the place, and the new item then goes last.
    if (a->parent() == parent) index = parent ? parent->indexOfChild(a) + 1 : w->indexOfTopLevelItem(a) + 1;
  }
  if (parent)
    parent->insertChild(index, item);
  else
    w->insertTopLevelItem(index, item);
  // From here on ItemExists knows the handle; an item missing from this set would be refused by
  // the other methods.
  StateOf(*this).items.insert(item);
  w->RefreshIcon(item);
  return qv::ToHandle(item);
}

HTREEITEM CTreeCtrlBase::InsertItem(UINT nMask, const char* lpszItem, int nImage, int nSelectedImage,
                                    UINT nState, UINT nStateMask, LPARAM lParam, HTREEITEM hParent,
                                    HTREEITEM hInsertAfter) {
  // The arguments count only where nMask names them; lParam, for example, needs TVIF_PARAM.
  TVINSERTSTRUCT tvis;
  tvis.hParent = hParent;
  tvis.hInsertAfter = hInsertAfter;
  tvis.item.mask = nMask;
  tvis.item.pszText = lpszItem;
  tvis.item.iImage = nImage;
  tvis.item.iSelectedImage = nSelectedImage;
  tvis.item.state = nState;
  tvis.item.stateMask = nStateMask;
  tvis.item.lParam = lParam;
  return InsertItem(&tvis);
}

HTREEITEM CTreeCtrlBase::InsertItem(const char* lpszItem, HTREEITEM hParent, HTREEITEM hInsertAfter) {
  return InsertItem(TVIF_TEXT, lpszItem, 0, 0, 0, 0, 0, hParent, hInsertAfter);
}

HTREEITEM CTreeCtrlBase::InsertItem(const char* lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent,
                                    HTREEITEM hInsertAfter) {
  return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, lpszItem, nImage, nSelectedImage, 0, 0, 0,
                    hParent, hInsertAfter);
}

// Works in a fixed order: end the label edit, move the selection, forget the pressed item, tell
// the parent, then delete. The first, second and fourth step can run the parent's code, so the
// item is checked after each. If it has gone by then, the wish is fulfilled and the result is
// TRUE.
BOOL CTreeCtrlBase::DeleteItem(HTREEITEM hItem) {
  // Null and TVI_ROOT both mean the whole tree.
  if (hItem == TVI_ROOT || hItem == nullptr) return DeleteAllItems();
  if (!ItemExists(hItem)) return FALSE;
  TreeWidget* w = GetTreeWidget();
  TreeItem* item = ItemOf(hItem);
  if (StateOf(*this).editItem &&
      (StateOf(*this).editItem == hItem || IsDescendantItem(StateOf(*this).editItem, hItem)))
    EndEditLabelNow(TRUE);
  if (!ItemExists(hItem)) return TRUE;
  // The selection moves off the branch first, as the Windows control does:
  // to the next sibling, else the previous one, else the parent.
  HTREEITEM selected = GetSelectedItem();
  if (selected && (selected == hItem || IsDescendantItem(selected, hItem)) && w) {
    HTREEITEM next = GetNextSiblingItem(hItem);
    if (!next) next = GetPrevSiblingItem(hItem);
    if (!next) next = GetParentItem(hItem);
    DoSelect(next, TVC_UNKNOWN);
    if (!ItemExists(hItem)) return TRUE;
    // The parent may have refused the new selection; since the item goes anyway, the selection is
    // then cleared without asking.
    if (GetSelectedItem() == hItem || IsDescendantItem(GetSelectedItem(), hItem)) w->SetSelected(nullptr);
  }
  if (StateOf(*this).pressItem &&
      (StateOf(*this).pressItem == hItem || IsDescendantItem(StateOf(*this).pressItem, hItem)))
    StateOf(*this).pressItem = nullptr;
  // The parent hears of every item that goes, children first.
  std::vector<TreeItem*> order;
  // Children are added before their parent: a branch A with B and C, where C holds D, gives B, D,
  // C, A.
  std::function<void(TreeItem*)> collect = [&](TreeItem* t) {
    for (int i = 0; i < t->childCount(); ++i) collect(static_cast<TreeItem*>(t->child(i)));
    order.push_back(t);
  };
  collect(item);
  for (TreeItem* t : order) {
    // The answer to an earlier notification may have deleted this one already.
    if (!ItemExists(qv::ToHandle(t))) continue;
    NMTREEVIEW nm;
    FillItem(nm.itemOld, t, TVIF_HANDLE | TVIF_PARAM);
    SendTreeNotify(&nm.hdr, TVN_DELETEITEM);
  }
  if (!ItemExists(hItem)) return TRUE;
  // The handles leave the set before the memory goes, so ItemExists does not vouch for a deleted
  // item. Deleting the top item deletes its children with it.
  for (TreeItem* t : order) StateOf(*this).items.erase(t);
  delete item;
  return TRUE;
}

BOOL CTreeCtrlBase::DeleteAllItems() {
  TreeWidget* w = GetTreeWidget();
  if (!w) return FALSE;
  // Emptying the tree selects nothing on the way.
  w->SetSelected(nullptr);
  // Takes the first item again each time instead of counting, because the parent may add or delete
  // items in between. The widget is fetched anew for the same reason.
  while (w->topLevelItemCount() > 0) {
    HTREEITEM h = qv::ToHandle(w->topLevelItem(0));
    if (!DeleteItem(h)) break;
    w = GetTreeWidget();
    if (!w) break;
  }
  return TRUE;
}

BOOL CTreeCtrlBase::GetItem(TVITEM* pItem) const {
  // The item is named by pItem's own hItem; when it is unknown, the structure stays unchanged.
  if (!pItem || !ItemExists(pItem->hItem)) return FALSE;
  UINT mask = pItem->mask;
  TreeItem* item = ItemOf(pItem->hItem);
  FillItem(*pItem, item, mask);
  return TRUE;
}

BOOL CTreeCtrlBase::SetItem(const TVITEM* pItem) {
  if (!pItem || !ItemExists(pItem->hItem)) return FALSE;
  TreeItem* item = ItemOf(pItem->hItem);
  const UINT mask = pItem->mask;
  if (mask & TVIF_TEXT) item->setText(0, QString::fromUtf8(pItem->pszText ? pItem->pszText : ""));
  if (mask & TVIF_PARAM) item->m_lParam = pItem->lParam;
  if (mask & TVIF_IMAGE) item->m_nImage = pItem->iImage;
  if (mask & TVIF_SELECTEDIMAGE) item->m_nSelectedImage = pItem->iSelectedImage;
  if (mask & TVIF_CHILDREN) item->m_nChildren = pItem->cChildren;
  // Comes last, because SetItemState also redraws the icon and so covers the fields set above.
  if (mask & TVIF_STATE) return SetItemState(pItem->hItem, pItem->state, pItem->stateMask);
  if (TreeWidget* w = GetTreeWidget()) w->RefreshIcon(item);
  return TRUE;
}

std::string CTreeCtrlBase::GetItemText(HTREEITEM hItem) const {
  return ItemExists(hItem) ? ItemOf(hItem)->text(0).toStdString() : std::string();
}

BOOL CTreeCtrlBase::SetItemText(HTREEITEM hItem, const char* lpszItem) {
  if (!ItemExists(hItem)) return FALSE;
  ItemOf(hItem)->setText(0, QString::fromUtf8(lpszItem ? lpszItem : ""));
  return TRUE;
}

LPARAM CTreeCtrlBase::GetItemData(HTREEITEM hItem) const {
  return ItemExists(hItem) ? ItemOf(hItem)->m_lParam : 0;
}

BOOL CTreeCtrlBase::SetItemData(HTREEITEM hItem, LPARAM dwData) {
  if (!ItemExists(hItem)) return FALSE;
  ItemOf(hItem)->m_lParam = dwData;
  return TRUE;
}

BOOL CTreeCtrlBase::GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const {
  if (!ItemExists(hItem)) return FALSE;
  nImage = ItemOf(hItem)->m_nImage;
  nSelectedImage = ItemOf(hItem)->m_nSelectedImage;
  return TRUE;
}

BOOL CTreeCtrlBase::SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage) {
  if (!ItemExists(hItem)) return FALSE;
  TreeItem* item = ItemOf(hItem);
  // Unchanged numbers skip the costly composing of the pictures.
  if (item->m_nImage == nImage && item->m_nSelectedImage == nSelectedImage) return TRUE;
  item->m_nImage = nImage;
  item->m_nSelectedImage = nSelectedImage;
  if (TreeWidget* w = GetTreeWidget()) w->RefreshIcon(item);
  return TRUE;
}

UINT CTreeCtrlBase::GetItemState(HTREEITEM hItem, UINT nStateMask) const {
  if (!ItemExists(hItem)) return 0;
  TVITEM tv;
  // Goes through FillItem so that the expanded and selected flags are read live and not from the
  // stored bits.
  FillItem(tv, ItemOf(hItem), TVIF_STATE);
  return tv.state & nStateMask;
}

// Changes only the bits named in the mask and sends no notification itself; UserExpand and
// DoSelect are the ways that ask the parent.
BOOL CTreeCtrlBase::SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask) {
  if (!ItemExists(hItem)) return FALSE;
  TreeItem* item = ItemOf(hItem);
  if (nStateMask & TVIS_STATEIMAGEMASK) item->m_nStateImage = static_cast<int>((nState & 0xF000) >> 12);
  if (nStateMask & TVIS_BOLD) item->m_nState = (item->m_nState & ~TVIS_BOLD) | (nState & TVIS_BOLD);
  if (nStateMask & TVIS_EXPANDED) item->setExpanded((nState & TVIS_EXPANDED) != 0);
  if (nStateMask & TVIS_SELECTED) {
    if (TreeWidget* w = GetTreeWidget()) {
      w->m_selection->m_allow = true;
      item->setSelected((nState & TVIS_SELECTED) != 0);
      w->m_selection->m_allow = false;
    }
  }
  if (TreeWidget* w = GetTreeWidget()) w->RefreshIcon(item);
  return TRUE;
}

BOOL CTreeCtrlBase::GetCheck(HTREEITEM hItem) const {
  // Only 2 counts as checked. A partly checked item (3) gives FALSE, so toggling it with the space
  // key makes it fully checked.
  return ItemExists(hItem) && ItemOf(hItem)->m_nStateImage == 2;
}

BOOL CTreeCtrlBase::SetCheck(HTREEITEM hItem, BOOL fCheck) {
  return SetItemState(hItem, INDEXTOSTATEIMAGEMASK(fCheck ? 2 : 1), TVIS_STATEIMAGEMASK);
}

BOOL CTreeCtrlBase::ItemHasChildren(HTREEITEM hItem) const {
  return ItemExists(hItem) && (ItemOf(hItem)->childCount() > 0 || ItemOf(hItem)->m_nChildren == 1);
}

BOOL CTreeCtrlBase::IsDescendantItem(HTREEITEM hItem, HTREEITEM hAncestor) const {
  if (!ItemExists(hItem) || !ItemExists(hAncestor)) return FALSE;
  // Climbs from the parent upwards, so an item is not its own descendant; callers that mean the
  // whole branch also compare the handles.
  for (QTreeWidgetItem* p = ItemOf(hItem)->parent(); p; p = p->parent()) {
    if (qv::ToHandle(p) == hAncestor) return TRUE;
  }
  return FALSE;
}

// ---------------------------------------------------------------------------
// The walk

HTREEITEM CTreeCtrlBase::GetNextItem(HTREEITEM hItem, UINT nCode) const {
  TreeWidget* w = GetTreeWidget();
  if (!w) return nullptr;
  if (nCode == TVGN_ROOT) return w->topLevelItemCount() ? qv::ToHandle(w->topLevelItem(0)) : nullptr;
  if (nCode == TVGN_CARET) {
    HTREEITEM selected = w->m_selected ? qv::ToHandle(w->m_selected) : nullptr;
    // Checked against the live items so that an outdated selection reads as none.
    return ItemExists(selected) ? selected : nullptr;
  }
  if (nCode == TVGN_FIRSTVISIBLE) {
    // The item at the top edge of the view, else the first of the tree.
    QTreeWidgetItem* top = w->itemAt(0, 0);
    if (!top && w->topLevelItemCount()) top = w->topLevelItem(0);
    return top ? qv::ToHandle(top) : nullptr;
  }
  if (nCode == TVGN_CHILD && (!hItem || hItem == TVI_ROOT)) return GetNextItem(nullptr, TVGN_ROOT);
  if (!ItemExists(hItem)) return nullptr;
  TreeItem* item = ItemOf(hItem);
  QTreeWidgetItem* parent = item->parent();
  auto sibling = [&](int delta) -> HTREEITEM {
    const int count = parent ? parent->childCount() : w->topLevelItemCount();
    auto at = [&](int i) { return parent ? parent->child(i) : w->topLevelItem(i); };
    // The hint remembers an item's place among its siblings so that a long walk need not search at
    // each step. Inserting or deleting can make it outdated, so it is used only if that place
    // really holds the item; otherwise the index is searched and stored.
    int index = item->m_nIndexHint;
    if (index < 0 || index >= count || at(index) != item) {
      index = parent ? parent->indexOfChild(item) : w->indexOfTopLevelItem(item);
      item->m_nIndexHint = index;
    }
    int next = index + delta;
    if (next < 0 || next >= count) return nullptr;
    auto* found = static_cast<TreeItem*>(at(next));
    // Passes the hint on: after one search for the first sibling, the following steps find their
    // index ready.
    found->m_nIndexHint = next;
    return qv::ToHandle(found);
  };
  switch (nCode) {
    case TVGN_NEXT:
      return sibling(1);
    case TVGN_PREVIOUS:
      return sibling(-1);
    case TVGN_PARENT:
      return parent ? qv::ToHandle(parent) : nullptr;
    case TVGN_CHILD:
      return item->childCount() ? qv::ToHandle(item->child(0)) : nullptr;
    case TVGN_NEXTVISIBLE: {
      // Follows the expanded branches only; the item may still lie outside the scrolled view.
      QTreeWidgetItem* below = w->itemBelow(item);
      return below ? qv::ToHandle(below) : nullptr;
    }
    case TVGN_PREVIOUSVISIBLE: {
      QTreeWidgetItem* above = w->itemAbove(item);
      return above ? qv::ToHandle(above) : nullptr;
    }
    default:
      return nullptr;
  }
}

// ---------------------------------------------------------------------------
// Selection and branches

BOOL CTreeCtrlBase::SelectItem(HTREEITEM hItem) { return DoSelect(hItem, TVC_UNKNOWN); }

BOOL CTreeCtrlBase::Select(HTREEITEM hItem, UINT nCode) {
  if (nCode == TVGN_CARET) return SelectItem(hItem);
  if (nCode == TVGN_FIRSTVISIBLE) return EnsureVisible(hItem);
  return FALSE;
}

// Asks the parent with TVN_SELCHANGING, changes the selection, then reports TVN_SELCHANGED. FALSE
// means the selection was not changed: an unknown handle, a refusal, or an item or control that
// went meanwhile. A null handle clears the selection.
BOOL CTreeCtrlBase::DoSelect(HTREEITEM hItem, UINT action) {
  TreeWidget* w = GetTreeWidget();
  if (!w) return FALSE;
  if (hItem && !ItemExists(hItem)) return FALSE;
  HTREEITEM old = GetSelectedItem();
  // Selecting the selected item again only scrolls to it and sends nothing.
  if (old == hItem) {
    if (hItem) EnsureVisible(hItem);
    return TRUE;
  }
  // The control is busy while its parent hears of the change, so that it is
  // there to the end; one asked to go meanwhile changes nothing further.
  CWnd* wnd = GetTreeWnd();
  qv::HandlingScope busy(wnd);
  auto going = [&] { return wnd->IsDestroyPending(); };
  NMTREEVIEW nm;
  nm.action = action;
  FillItem(nm.itemOld, old ? ItemOf(old) : nullptr, TVIF_HANDLE | TVIF_PARAM | TVIF_STATE);
  FillItem(nm.itemNew, hItem ? ItemOf(hItem) : nullptr, TVIF_HANDLE | TVIF_PARAM | TVIF_STATE);
  if (SendTreeNotify(&nm.hdr, TVN_SELCHANGING) != 0) return FALSE;
  if (going() || (hItem && !ItemExists(hItem))) return FALSE;
  // The old item may have been deleted by the handler; the new selection is still made.
  if (old && !ItemExists(old)) old = nullptr;
  w->SetSelected(hItem ? ItemOf(hItem) : nullptr);
  if (hItem && (GetTreeWnd()->GetStyle() & TVS_SINGLEEXPAND)) {
    NMTREEVIEW single;
    single.action = action;
    FillItem(single.itemOld, old ? ItemOf(old) : nullptr, TVIF_HANDLE | TVIF_PARAM);
    FillItem(single.itemNew, ItemOf(hItem), TVIF_HANDLE | TVIF_PARAM);
    LRESULT answer = SendTreeNotify(&single.hdr, TVN_SINGLEEXPAND);
    // TRUE although the rest is left out, because the selection has already changed.
    if (going()) return TRUE;
    // The branch left behind closes unless the parent asked to skip it or the new item lies inside
    // it, where closing would hide the selection.
    if (old && ItemExists(old) && !(answer & TVNRET_SKIPOLD) && !IsDescendantItem(hItem, old))
      ItemOf(old)->setExpanded(false);
    if (ItemExists(hItem) && !(answer & TVNRET_SKIPNEW)) ItemOf(hItem)->setExpanded(true);
  }
  if (hItem && ItemExists(hItem)) EnsureVisible(hItem);
  // Filled again, because the flags have changed and either item may have gone since the first
  // notification.
  FillItem(nm.itemOld, old ? ItemOf(old) : nullptr, TVIF_HANDLE | TVIF_PARAM | TVIF_STATE);
  FillItem(nm.itemNew, hItem && ItemExists(hItem) ? ItemOf(hItem) : nullptr,
           TVIF_HANDLE | TVIF_PARAM | TVIF_STATE);
  SendTreeNotify(&nm.hdr, TVN_SELCHANGED);
  return TRUE;
}

// The program's way to open or close a branch: no notification is sent and children are not
// required. UserExpand is the way for keys and mouse.
BOOL CTreeCtrlBase::Expand(HTREEITEM hItem, UINT nCode) {
  if (!ItemExists(hItem)) return FALSE;
  TreeItem* item = ItemOf(hItem);
  bool expand = nCode == TVE_EXPAND || (nCode == TVE_TOGGLE && !item->isExpanded());
  if (nCode != TVE_EXPAND && nCode != TVE_COLLAPSE && nCode != TVE_TOGGLE) return FALSE;
  item->setExpanded(expand);
  return TRUE;
}

BOOL CTreeCtrlBase::UserExpand(HTREEITEM hItem, UINT nCode) {
  if (!ItemExists(hItem)) return FALSE;
  TreeItem* item = ItemOf(hItem);
  const bool expand = nCode == TVE_EXPAND || (nCode == TVE_TOGGLE && !item->isExpanded());
  // Nothing to do when the branch already is as wanted or has no children; the parent then hears
  // nothing.
  if (expand == item->isExpanded() || !ItemHasChildren(hItem)) return FALSE;
  qv::HandlingScope busy(GetTreeWnd());
  NMTREEVIEW nm;
  nm.action = expand ? TVE_EXPAND : TVE_COLLAPSE;
  // Describes the item as it is before the change, so the parent can still add children to a
  // branch about to open.
  FillItem(nm.itemNew, item, TVIF_HANDLE | TVIF_PARAM | TVIF_STATE);
  if (SendTreeNotify(&nm.hdr, TVN_ITEMEXPANDING) != 0) return FALSE;
  if (GetTreeWnd()->IsDestroyPending() || !ItemExists(hItem)) return FALSE;
  // Collapsing a branch that holds the selection selects the branch.
  HTREEITEM selected = GetSelectedItem();
  if (!expand && selected && IsDescendantItem(selected, hItem)) DoSelect(hItem, TVC_UNKNOWN);
  // The change of selection notified the parent too, so the item is checked once more.
  if (!ItemExists(hItem)) return FALSE;
  item->setExpanded(expand);
  // Filled again so that the state carries the new expanded flag.
  FillItem(nm.itemNew, item, TVIF_HANDLE | TVIF_PARAM | TVIF_STATE);
  SendTreeNotify(&nm.hdr, TVN_ITEMEXPANDED);
  return TRUE;
}

BOOL CTreeCtrlBase::EnsureVisible(HTREEITEM hItem) {
  TreeWidget* w = GetTreeWidget();
  if (!w || !ItemExists(hItem)) return FALSE;
  // Opens the ancestors directly, without asking the parent.
  for (QTreeWidgetItem* p = ItemOf(hItem)->parent(); p; p = p->parent()) p->setExpanded(true);
  // A sideways scroll bar that the opened items bring takes its room first.
  w->SettleLayout();
  w->scrollToItem(ItemOf(hItem));
  return TRUE;
}

BOOL CTreeCtrlBase::GetItemRect(HTREEITEM hItem, RECT* lpRect, BOOL bTextOnly) const {
  TreeWidget* w = GetTreeWidget();
  if (!w || !lpRect || !ItemExists(hItem)) return FALSE;
  TreeItem* item = ItemOf(hItem);
  for (QTreeWidgetItem* p = item->parent(); p; p = p->parent()) {
    // An item inside a closed branch has no place on the screen.
    if (!p->isExpanded()) return FALSE;
  }
  QRect r = w->visualItemRect(item);
  if (!r.isValid()) return FALSE;
  // From viewport coordinates to those of the control, the same as HitTest expects.
  r.translate(w->viewport()->pos());
  if (bTextOnly) {
    int left = r.left() + ItemLabelOffset(hItem);
    // The 6 extra pixels are a margin behind the text and match HitTest's label area: a text of 50
    // gives a width of 56.
    int width = w->fontMetrics().horizontalAdvance(item->text(0)) + 6;
    r = QRect(left, r.top(), width, r.height());
  } else {
    r.setLeft(w->viewport()->pos().x());
    // QRect's right edge is the last pixel itself, hence the -1; the RECT below is built from left
    // plus width and ends one beyond it.
    r.setRight(w->viewport()->pos().x() + w->viewport()->width() - 1);
  }
  *lpRect = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
  return TRUE;
}

int CTreeCtrlBase::GetIdealWidth() const {
  TreeWidget* w = GetTreeWidget();
  if (!w) return 0;
  const QFontMetrics metrics(w->font());
  const int rootIndent = w->rootIsDecorated() ? w->indentation() : 0;
  int widest = 0;
  // A list of open work in place of recursion. It also visits closed branches, so the width fits
  // after they are opened.
  std::vector<std::pair<QTreeWidgetItem*, int>> pending;
  for (int i = 0; i < w->topLevelItemCount(); ++i) pending.emplace_back(w->topLevelItem(i), 0);
  while (!pending.empty()) {
    auto [item, depth] = pending.back();
    pending.pop_back();
    // The right edge of one label: with an indentation of 20, a decorated root, depth 1, offset 2
    // and a text of 50 it is 20 + 20 + 2 + 50 + 6 = 98.
    const int right = rootIndent + depth * w->indentation() + ItemLabelOffset(qv::ToHandle(item)) +
                      metrics.horizontalAdvance(item->text(0)) + 6;
    widest = std::max(widest, right);
    for (int i = 0; i < item->childCount(); ++i) pending.emplace_back(item->child(i), depth + 1);
  }
  // The frame on both sides and a vertical scroll bar are added whether or not the bar shows.
  return widest + 2 * w->frameWidth() + w->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w);
}

int CTreeCtrlBase::ItemLabelOffset(HTREEITEM hItem) const {
  TreeWidget* w = GetTreeWidget();
  if (!w || !ItemExists(hItem)) return 0;
  // Distance from the item's left edge to its text: a check box and an icon 16 wide give 2 + 20 +
  // 16 + 4 = 42.
  int offset = 2;
  if (GetTreeWnd()->GetStyle() & TVS_CHECKBOXES) offset += kCheckIndicatorWidth;
  if (!ItemOf(hItem)->icon(0).isNull()) offset += w->iconSize().width() + 4;
  return offset;
}

// Takes a point in the control's coordinates. Without an item there the result is null and the
// flags say TVHT_NOWHERE.
HTREEITEM CTreeCtrlBase::HitTest(CPoint pt, UINT* pFlags) const {
  TreeWidget* w = GetTreeWidget();
  UINT flags = TVHT_NOWHERE;
  HTREEITEM found = nullptr;
  if (w) {
    QPoint vp = QPoint(pt.x, pt.y) - w->viewport()->pos();
    if (QTreeWidgetItem* item = w->itemAt(vp)) {
      found = qv::ToHandle(item);
      QRect r = w->visualItemRect(item);
      int x = vp.x();
      // The button lies in the one indentation directly before the item: with the item at 40 and
      // an indentation of 20, x = 25 hits the button if there are children, x = 10 the indent.
      if (x < r.left()) {
        flags = (x >= r.left() - w->indentation() && ItemHasChildren(found)) ? TVHT_ONITEMBUTTON
                                                                             : TVHT_ONITEMINDENT;
      } else {
        int left = r.left() + 2;
        if (GetTreeWnd()->GetStyle() & TVS_CHECKBOXES) {
          if (x < left + kCheckIndicatorWidth) {
            if (pFlags) *pFlags = TVHT_ONITEMSTATEICON;
            return found;
          }
          left += kCheckIndicatorWidth;
        }
        const int textLeft = r.left() + ItemLabelOffset(found);
        const int textRight = textLeft + w->fontMetrics().horizontalAdvance(item->text(0)) + 6;
        // Past the check box, the row splits into the icon up to the text, the label, and the rest
        // to the right.
        flags = x < textLeft ? TVHT_ONITEMICON : x < textRight ? TVHT_ONITEMLABEL : TVHT_ONITEMRIGHT;
      }
    }
  }
  if (pFlags) *pFlags = flags;
  return found;
}

// ---------------------------------------------------------------------------
// Image lists

CImageList* CTreeCtrlBase::SetImageList(CImageList* pImageList, int nImageListType) {
  // Without a widget there is no state to store into, so this test must come first.
  if (!GetTreeWidget()) return nullptr;
  CImageList* old = GetImageList(nImageListType);
  if (nImageListType == TVSIL_STATE)
    StateOf(*this).stateList = pImageList;
  else
    StateOf(*this).normalList = pImageList;
  // Only the pointer is kept, and pictures are fetched from the list at later refreshes too, so
  // the list must live as long as it is set here.
  if (TreeWidget* w = GetTreeWidget()) w->RefreshAllIcons();
  return old;
}

CImageList* CTreeCtrlBase::GetImageList(int nImageListType) const {
  return nImageListType == TVSIL_STATE ? StateOf(*this).stateList : StateOf(*this).normalList;
}

// ---------------------------------------------------------------------------
// Renaming

CEdit* CTreeCtrlBase::EditLabel(HTREEITEM hItem) {
  TreeWidget* w = GetTreeWidget();
  if (!w || !ItemExists(hItem) || !(GetTreeWnd()->GetStyle() & TVS_EDITLABELS)) return nullptr;
  // An edit still open ends with its text first; its end can delete items, hence the second check
  // of hItem below.
  if (StateOf(*this).edit) EndEditLabelNow(FALSE);
  auto& retired = StateOf(*this).retiredEdits;
  // Earlier boxes are freed here, once their windows are gone, and not in FinishLabelEdit, which
  // may still be running inside one of them.
  retired.erase(std::remove_if(retired.begin(), retired.end(), [](const auto& e) { return !e->m_hWnd; }),
                retired.end());
  if (!ItemExists(hItem)) return nullptr;
  EnsureVisible(hItem);
  const std::string text = GetItemText(hItem);
  NMTVDISPINFO info;
  FillItem(info.item, ItemOf(hItem), TVIF_HANDLE | TVIF_PARAM | TVIF_TEXT | TVIF_STATE);
  // Points into text, which must live until the notification has returned.
  info.item.pszText = text.c_str();
  qv::HandlingScope busy(GetTreeWnd());
  // A nonzero answer forbids the edit.
  if (SendTreeNotify(&info.hdr, TVN_BEGINLABELEDIT) != 0) return nullptr;
  if (GetTreeWnd()->IsDestroyPending() || !ItemExists(hItem)) return nullptr;
  RECT r;
  if (!GetItemRect(hItem, &r, TRUE)) return nullptr;
  auto* line = new QLineEdit(w);
  line->setFont(w->font());
  line->setText(QString::fromStdString(text));
  // Room for 40 pixels more than the label, at least 80, cut at the control's right side: a label
  // of 50 gives 90, but at left 30 in a control 100 wide only 70 remain.
  const int width = std::max<int>(r.right - r.left + 40, 80);
  line->setGeometry(r.left - 2, r.top, std::min(width, std::max(w->width() - r.left, 40)),
                    std::max<int>(r.bottom - r.top, line->sizeHint().height()));
  auto edit = std::make_unique<CTreeLabelEdit>(w);
  if (!edit->SubclassWidget(line, GetTreeWnd(), 1)) {
    delete line;
    return nullptr;
  }
  // Stored before the box gets the focus, so that a loss of focus right away finds the edit to
  // finish.
  StateOf(*this).edit = std::move(edit);
  StateOf(*this).editItem = hItem;
  line->show();
  line->selectAll();
  StateOf(*this).edit->SetFocus();
  // Read from the state again, because the edit may have ended while the focus was moving; the
  // result is then null.
  return StateOf(*this).edit.get();
}

CEdit* CTreeCtrlBase::GetEditControl() const { return StateOf(*this).edit.get(); }

BOOL CTreeCtrlBase::EndEditLabelNow(BOOL bCancel) {
  if (!StateOf(*this).edit) return FALSE;
  FinishLabelEdit(bCancel);
  return TRUE;
}

void CTreeCtrlBase::FinishLabelEdit(BOOL bCancel) {
  auto* edit = static_cast<CTreeLabelEdit*>(StateOf(*this).edit.get());
  if (!edit || edit->m_bEnding) return;
  edit->m_bEnding = TRUE;
  // The text is read while the box still has its window.
  const std::string text = edit->GetWindowText();
  HTREEITEM hItem = StateOf(*this).editItem;
  // The edit box goes before the parent hears of the end, so that the end
  // may move the focus or delete items freely.
  StateOf(*this).editItem = nullptr;
  CEdit* retired = StateOf(*this).edit.get();
  // Moved aside and not deleted, since this call may come from the box's own key or focus handler,
  // which still has to return.
  StateOf(*this).retiredEdits.push_back(std::move(StateOf(*this).edit));
  CWnd* wnd = GetTreeWnd();
  const bool hadFocus = CWnd::GetFocus() == retired;
  // Gives the focus back to the tree before the box goes, so it does not wander to some other
  // window.
  if (hadFocus && wnd) wnd->SetFocus();
  retired->DestroyWindow();
  if (!ItemExists(hItem)) return;
  NMTVDISPINFO info;
  FillItem(info.item, ItemOf(hItem), TVIF_HANDLE | TVIF_PARAM | TVIF_TEXT);
  // A null text tells the parent that the edit was cancelled.
  info.item.pszText = bCancel ? nullptr : text.c_str();
  // The new text is taken over only if the parent answers nonzero and has not deleted the item.
  if (SendTreeNotify(&info.hdr, TVN_ENDLABELEDIT) != 0 && !bCancel && ItemExists(hItem))
    SetItemText(hItem, text.c_str());
}

// ---------------------------------------------------------------------------
// The control's own handling of its messages

namespace {

// The last item shown (the deepest last descendant of expanded branches).
QTreeWidgetItem* LastVisible(TreeWidget* w) {
  QTreeWidgetItem* item = w->topLevelItemCount() ? w->topLevelItem(w->topLevelItemCount() - 1) : nullptr;
  while (item && item->isExpanded() && item->childCount()) item = item->child(item->childCount() - 1);
  return item;
}

}  // namespace

// Keys that move only work out a target, and the selection is made once at the end. TRUE means the
// key is used up, even when there was nowhere to go, as with Up on the first item.
BOOL CTreeCtrlBase::HandleKey(UINT vk) {
  TreeWidget* w = GetTreeWidget();
  if (!w) return FALSE;
  HTREEITEM selected = GetSelectedItem();
  HTREEITEM target = nullptr;
  const DWORD style = GetTreeWnd()->GetStyle();
  switch (vk) {
    case VK_UP:
      target = selected ? GetPrevVisibleItem(selected) : GetRootItem();
      break;
    case VK_DOWN:
      target = selected ? GetNextVisibleItem(selected) : GetRootItem();
      break;
    case VK_HOME:
      target = GetRootItem();
      break;
    case VK_END: {
      QTreeWidgetItem* last = LastVisible(w);
      target = last ? qv::ToHandle(last) : nullptr;
      break;
    }
    case VK_PRIOR:
    case VK_NEXT: {
      if (!selected) {
        target = GetRootItem();
        break;
      }
      const int row = std::max(w->visualItemRect(ItemOf(selected)).height(), 1);
      // One page is a row less than the view holds, so one row stays in sight: 200 pixels with
      // rows of 16 give 12 - 1 = 11 steps. At least one step is made.
      const int page = std::max(w->viewport()->height() / row - 1, 1);
      target = selected;
      for (int i = 0; i < page; ++i) {
        HTREEITEM next = vk == VK_NEXT ? GetNextVisibleItem(target) : GetPrevVisibleItem(target);
        if (!next) break;
        target = next;
      }
      break;
    }
    case VK_LEFT:
      if (!selected) return TRUE;
      // The first press closes an open branch; only on a closed one does the key go to the parent.
      if (ItemOf(selected)->isExpanded() && ItemHasChildren(selected)) {
        UserExpand(selected, TVE_COLLAPSE);
        return TRUE;
      }
      target = GetParentItem(selected);
      break;
    case VK_BACK:
      if (!selected) return TRUE;
      target = GetParentItem(selected);
      break;
    case VK_RIGHT:
      if (!selected || !ItemHasChildren(selected)) return TRUE;
      // The reverse of the left key: first open the branch, then step to its first child.
      if (!ItemOf(selected)->isExpanded()) {
        UserExpand(selected, TVE_EXPAND);
        return TRUE;
      }
      target = GetChildItem(selected);
      break;
    case VK_ADD:
      if (selected) UserExpand(selected, TVE_EXPAND);
      return TRUE;
    case VK_SUBTRACT:
      if (selected) UserExpand(selected, TVE_COLLAPSE);
      return TRUE;
    case VK_SPACE:
      if (selected && (style & TVS_CHECKBOXES)) SetCheck(selected, !GetCheck(selected));
      return TRUE;
    case VK_F2:
      if (selected && (style & TVS_EDITLABELS)) EditLabel(selected);
      return TRUE;
    case VK_RETURN: {
      NMHDR hdr;
      SendTreeNotify(&hdr, NM_RETURN);
      // The parent is told, but FALSE leaves the key open for further handling, such as a dialog's
      // default button.
      return FALSE;
    }
    default:
      return FALSE;
  }
  if (target) DoSelect(target, TVC_BYKEYBOARD);
  return TRUE;
}

// Returns TRUE when the message is dealt with, its result being 0, and FALSE when the default
// handling should go on.
BOOL CTreeCtrlBase::TreeDefWindowProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  CWnd* wnd = GetTreeWnd();
  TreeWidget* w = GetTreeWidget();
  if (!wnd || !w) return FALSE;
  *pResult = 0;
  const CPoint pt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
  // A control that the parent's answer asked to go takes the input no
  // further.
  auto going = [&] { return wnd->IsDestroyPending(); };
  switch (message) {
    case WM_KEYDOWN: {
      NMTVKEYDOWN key;
      key.wVKey = static_cast<WORD>(wParam);
      // The parent hears of the key before it acts and may destroy the control in answer.
      SendTreeNotify(&key.hdr, TVN_KEYDOWN);
      if (going()) return TRUE;
      return HandleKey(static_cast<UINT>(wParam));
    }
    case WM_LBUTTONDOWN: {
      // The focus moves before the hit test, since it ends an open label edit and the parent may
      // then change the items.
      if (CWnd::GetFocus() != wnd) wnd->SetFocus();
      if (going()) return TRUE;
      UINT hit = 0;
      HTREEITEM item = HitTest(pt, &hit);
      StateOf(*this).pressItem = nullptr;
      if (!item) return TRUE;
      if (hit & TVHT_ONITEMBUTTON) {
        UserExpand(item, TVE_TOGGLE);
      } else if ((hit & TVHT_ONITEMSTATEICON) && (wnd->GetStyle() & TVS_CHECKBOXES)) {
        SetCheck(item, !GetCheck(item));
      } else if (hit & (TVHT_ONITEM | TVHT_ONITEMRIGHT | TVHT_ONITEMINDENT)) {
        // A press is only remembered; the item is selected on release, so that a drag can begin
        // without changing the selection.
        StateOf(*this).pressItem = item;
        StateOf(*this).pressPoint = pt;
      }
      return TRUE;
    }
    case WM_MOUSEMOVE: {
      HTREEITEM item = StateOf(*this).pressItem;
      if (!item || !(wParam & MK_LBUTTON) || !ItemExists(item)) return TRUE;
      // Sideways and downward movement are added: 6 right and 5 down count as 11. Shorter moves
      // still pass as a click.
      const int distance =
          std::abs(pt.x - StateOf(*this).pressPoint.x) + std::abs(pt.y - StateOf(*this).pressPoint.y);
      if (distance < QApplication::startDragDistance()) return TRUE;
      // Forgetting the press makes this a drag: the release will not select, and no second drag
      // starts from the same press.
      StateOf(*this).pressItem = nullptr;
      if (wnd->GetStyle() & TVS_DISABLEDRAGDROP) return TRUE;
      NMTREEVIEW nm;
      FillItem(nm.itemNew, ItemOf(item), TVIF_HANDLE | TVIF_PARAM | TVIF_STATE);
      // The point of the press, not the present one, so the parent knows where the item was
      // grabbed.
      nm.ptDrag = StateOf(*this).pressPoint;
      SendTreeNotify(&nm.hdr, TVN_BEGINDRAG);
      return TRUE;
    }
    case WM_LBUTTONUP: {
      HTREEITEM item = StateOf(*this).pressItem;
      // Cleared before DoSelect, whose notifications may lead back into this code.
      StateOf(*this).pressItem = nullptr;
      if (item && ItemExists(item)) DoSelect(item, TVC_BYMOUSE);
      if (going()) return TRUE;
      NMHDR hdr;
      SendTreeNotify(&hdr, NM_CLICK);
      return TRUE;
    }
    case WM_LBUTTONDBLCLK: {
      UINT hit = 0;
      HTREEITEM item = HitTest(pt, &hit);
      NMHDR hdr;
      // A nonzero answer means the parent has dealt with the double click, and the branch stays as
      // it is.
      if (SendTreeNotify(&hdr, NM_DBLCLK) != 0 || going()) return TRUE;
      if (item && (hit & (TVHT_ONITEM | TVHT_ONITEMBUTTON))) UserExpand(item, TVE_TOGGLE);
      return TRUE;
    }
    case WM_RBUTTONUP: {
      NMHDR hdr;
      SendTreeNotify(&hdr, NM_RCLICK);
      return TRUE;
    }
    case WM_DESTROY:
      // Every item goes with the control, and the parent hears of each.
      EndEditLabelNow(TRUE);
      DeleteAllItems();
      // FALSE lets the normal destruction of the window follow.
      return FALSE;
    default:
      return FALSE;
  }
}
