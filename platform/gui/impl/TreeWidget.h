#pragma once
// Platform-internal (Qt): the widget of a tree control. Qt draws the items,
// their icons, check boxes, buttons and the selection; everything the user
// does goes to the control's window as messages (the viewport's mouse events
// included), and the control's own handling (CTreeCtrlBase) changes the
// items. The selection model takes changes only from that handling, so Qt
// never selects on its own.

#include <QItemSelectionModel>
#include <QPointer>
#include <QTreeWidget>

#include "platform/gui/TreeCtrlBase.h"

namespace qv {

// An item with the control's fields.
class TreeItem : public QTreeWidgetItem {
 public:
  TreeItem() = default;
  LPARAM m_lParam = 0;
  int m_nImage = 0;
  int m_nSelectedImage = 0;
  int m_nStateImage = 0;
  int m_nChildren = 0;  // 1: shows a button even without children
  UINT m_nState = 0;    // TVIS_BOLD and the like
};

inline HTREEITEM ToHandle(QTreeWidgetItem* item) { return reinterpret_cast<HTREEITEM>(static_cast<TreeItem*>(item)); }

class TreeSelectionModel : public QItemSelectionModel {
 public:
  explicit TreeSelectionModel(QAbstractItemModel* model) : QItemSelectionModel(model) {}
  bool m_allow = false;
  void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override {
    if (m_allow) QItemSelectionModel::setCurrentIndex(index, command);
  }
  void select(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override {
    if (m_allow) QItemSelectionModel::select(index, command);
  }
  void select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) override {
    if (m_allow) QItemSelectionModel::select(selection, command);
  }
};

class TreeWidget : public QTreeWidget {
 public:
  TreeWidget(CTreeCtrlBase* owner, QWidget* parent);
  ~TreeWidget() override;

  CTreeCtrlBase* m_owner;
  TreeSelectionModel* m_selection;
  // The selected item (the caret), or null.
  QTreeWidgetItem* m_selected = nullptr;

  // Makes the item the selected (and current) one, or clears the selection.
  void SetSelected(QTreeWidgetItem* item);
  // Rebuilds the icon of an item from the image lists.
  void RefreshIcon(TreeItem* item);
  void RefreshAllIcons();

 protected:
  bool viewportEvent(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace qv
