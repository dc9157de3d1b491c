/*
 * Keeps the items in a QListWidget and turns its signals into notifications to the parent.
 * MakeListBox builds the widget, and FinishListBox connects it once the CListBox has its window
 * handle. The CListBox methods find the widget through ListOf, and those that change it hold a
 * Programmatic guard so that their own selection changes are not reported. Without a widget they
 * do nothing or return 0, an empty text or LB_ERR.
 */
#include "platform/gui/ListBox.h"

#include <QApplication>
#include <QListWidget>

#include "platform/gui/DialogTemplate.h"
#include "platform/gui/impl/ControlWidgets.h"
#include "platform/gui/impl/WndImpl.h"

IMPLEMENT_DYNAMIC(CListBox, CWnd)

namespace {

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The list widget; changes the program makes are not told to the parent.
class ListWidget : public QListWidget {
 public:
  ListWidget(QWidget* parent, DWORD style) : QListWidget(parent), m_style(style) {}
  HWND m_hwnd = nullptr;
  DWORD m_style;
  // A count and not a flag, so that when guards nest, the end of an inner one does not switch
  // notifications back on too early.
  int m_programmatic = 0;
};

// Gives null when the window has no widget or one of another kind, so callers test the result.
ListWidget* ListOf(const CWnd* w) { return dynamic_cast<ListWidget*>(w->GetWidget()); }

// Lowers the count again on every way out of a method. The widget must outlive the guard.
class Programmatic {
 public:
  explicit Programmatic(ListWidget* w) : m_w(w) { ++m_w->m_programmatic; }
  ~Programmatic() { --m_w->m_programmatic; }
  Programmatic(const Programmatic&) = delete;
  Programmatic& operator=(const Programmatic&) = delete;

 private:
  ListWidget* m_w;
};

}  // namespace

namespace qv {

QWidget* MakeListBox(QWidget* parent, const CDialogItemTemplate& item, DWORD& style) {
  // The style is written back through the reference, so the caller sees the added bits as well.
  style |= LBS_NOTIFY;
  if (item.HasStyle("SORT")) style |= LBS_SORT;
  auto* list = new ListWidget(parent, style);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return list;
}

void FinishListBox(CWnd* wnd) {
  auto* list = ListOf(wnd);
  if (!list) return;
  list->m_hwnd = wnd->m_hWnd;
  // After the selection changed (the current row moves first), so that
  // GetCurSel gives the new selection.
  QObject::connect(list, &QListWidget::itemSelectionChanged, list, [list] {
    if (!list->m_programmatic) NotifyParent(list->m_hwnd, LBN_SELCHANGE);
  });
  // Needs no check of the count, since the methods here cause no double clicks.
  QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                   [list](QListWidgetItem*) { NotifyParent(list->m_hwnd, LBN_DBLCLK); });
}

}  // namespace qv

CListBox::CListBox() = default;

CListBox::~CListBox() = default;

int CListBox::GetCount() const {
  auto* w = ListOf(this);
  return w ? w->count() : 0;
}

int CListBox::GetCurSel() const {
  auto* w = ListOf(this);
  // Qt keeps the current row apart from the selection, and a row can be current without being
  // selected; only one that is both counts.
  if (!w || w->currentRow() < 0 || !w->currentItem() || !w->currentItem()->isSelected()) return LB_ERR;
  return w->currentRow();
}

// QRect's right and bottom lie inside the rectangle, while RECT's lie just past it, hence the + 1:
// an item at 0 and 100 wide has right() 99 and gives 100.
int CListBox::GetItemRect(int nIndex, RECT* lpRect) const {
  auto* w = ListOf(this);
  QListWidgetItem* item = w && nIndex >= 0 && nIndex < w->count() ? w->item(nIndex) : nullptr;
  if (!item || !lpRect) return LB_ERR;
  // The item's place in the list's client area (the viewport inside its frame).
  const QRect r = w->visualItemRect(item).translated(w->viewport()->pos());
  *lpRect = RECT{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
  return 0;
}

int CListBox::SetCurSel(int nSelect) {
  auto* w = ListOf(this);
  if (!w) return LB_ERR;
  Programmatic guard(w);
  // Clearing the selection with -1 takes this way too, so LB_ERR is also the result of a
  // successful clearing.
  if (nSelect < 0 || nSelect >= w->count()) {
    w->setCurrentRow(-1);
    w->clearSelection();
    return LB_ERR;
  }
  w->setCurrentRow(nSelect);
  return nSelect;
}

int CListBox::AddString(std::string_view text) {
  auto* w = ListOf(this);
  if (!w) return LB_ERR;
  Programmatic guard(w);
  QString q = ToQString(text);
  int at = w->count();
  if (w->m_style & LBS_SORT) {
    // Walks past all texts not greater than the new one, so equal texts keep the order in which
    // they were added. Adding "banana" to "apple", "Pear" stops at 1.
    at = 0;
    while (at < w->count() && w->item(at)->text().compare(q, Qt::CaseInsensitive) <= 0) ++at;
  }
  w->insertItem(at, q);
  return at;
}

int CListBox::InsertString(int nIndex, std::string_view text) {
  auto* w = ListOf(this);
  if (!w) return LB_ERR;
  Programmatic guard(w);
  // An index outside the list appends. The sort style plays no part here, so the caller's position
  // stands.
  int at = nIndex < 0 || nIndex > w->count() ? w->count() : nIndex;
  w->insertItem(at, ToQString(text));
  return at;
}

int CListBox::DeleteString(UINT nIndex) {
  auto* w = ListOf(this);
  if (!w || static_cast<int>(nIndex) >= w->count()) return LB_ERR;
  Programmatic guard(w);
  // Asked before the item goes, because Qt then makes a neighbour current; the code below clears
  // that, leaving nothing selected.
  const bool selected = GetCurSel() == static_cast<int>(nIndex);
  // takeItem hands the item over to the caller, who must delete it.
  delete w->takeItem(static_cast<int>(nIndex));
  if (selected) {
    w->setCurrentRow(-1);
    w->clearSelection();
  }
  return w->count();
}

void CListBox::ResetContent() {
  auto* w = ListOf(this);
  if (!w) return;
  Programmatic guard(w);
  w->clear();
}

std::string CListBox::GetText(int nIndex) const {
  auto* w = ListOf(this);
  if (!w || nIndex < 0 || nIndex >= w->count()) return std::string();
  return w->item(nIndex)->text().toStdString();
}

int CListBox::FindStringExact(int nIndexStart, std::string_view text) const {
  auto* w = ListOf(this);
  if (!w) return LB_ERR;
  const QString q = ToQString(text);
  const int n = w->count();
  for (int k = 1; k <= n; ++k) {
    // With 4 items and a start of 2, the order is 3, 0, 1, 2: the start item comes last. An empty
    // list never enters the loop, so there is no division by zero.
    int i = nIndexStart < 0 ? k - 1 : (nIndexStart + k) % n;
    if (w->item(i)->text().compare(q, Qt::CaseInsensitive) == 0) return i;
  }
  return LB_ERR;
}

int CListBox::FindString(int nStartAfter, std::string_view text) const {
  auto* w = ListOf(this);
  if (!w) return LB_ERR;
  const QString q = ToQString(text);
  const int n = w->count();
  for (int k = 1; k <= n; ++k) {
    int i = nStartAfter < 0 ? k - 1 : (nStartAfter + k) % n;
    // Searches in the same circular order as FindStringExact. An empty text matches the first item
    // it looks at.
    if (w->item(i)->text().startsWith(q, Qt::CaseInsensitive)) return i;
  }
  return LB_ERR;
}

// Without a match the selection stays as it was. With one, SetCurSel selects it, so the parent is
// not notified.
int CListBox::SelectString(int nStartAfter, std::string_view text) {
  int i = FindString(nStartAfter, text);
  return i == LB_ERR ? LB_ERR : SetCurSel(i);
}
