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
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/gui/Edit.h"
#include "platform/gui/TreeCtrlBase.h"
#include "platform/gui/impl/WndImpl.h"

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
  // Where the item stood among its siblings when last asked: a walk over
  // the siblings finds each in one step instead of searching the list.
  mutable int m_nIndexHint = -1;
};

inline HTREEITEM ToHandle(QTreeWidgetItem* item) {
  return reinterpret_cast<HTREEITEM>(static_cast<TreeItem*>(item));
}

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

class TreeItem;

// What the control keeps besides its items; it belongs to the widget, so
// that whichever window object stands for the control finds it.
struct TreeState {
  std::unordered_set<TreeItem*> items;  // the items that exist
  CImageList* normalList = nullptr;
  CImageList* stateList = nullptr;
  std::unique_ptr<CEdit> edit;  // the edit box of a label edit
  // Finished edit boxes, each kept until its window has gone (a box ended
  // by its own Enter waits for that key to return).
  std::vector<std::unique_ptr<CEdit>> retiredEdits;
  HTREEITEM editItem = nullptr;
  // A press of the left button on an item: a click when released in place,
  // a drag when the mouse moves away far enough.
  HTREEITEM pressItem = nullptr;
  CPoint pressPoint;
};

class TreeWidget : public QTreeWidget, public ControlDefaults {
 public:
  TreeWidget(CTreeCtrlBase* owner, QWidget* parent);
  ~TreeWidget() override;

  // The window object that stands for the control now (the one that made
  // it, unless another took its place).
  CTreeCtrlBase* Owner() const;
  // The control's own handling of the messages its window leaves to the
  // default.
  bool DefaultMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  CTreeCtrlBase* m_owner;
  TreeSelectionModel* m_selection;
  TreeState m_state;
  // The selected item (the caret), or null.
  QTreeWidgetItem* m_selected = nullptr;

  // Makes the item the selected (and current) one, or clears the selection.
  void SetSelected(QTreeWidgetItem* item);
  // Rebuilds the icon of an item from the image lists.
  void RefreshIcon(TreeItem* item);
  void RefreshAllIcons();

  // Lays out what waits to be laid out, the scroll bars included, so that
  // positions asked for now are those the user will see.
  void SettleLayout();

 protected:
  // The one column is as wide as the widest shown item (at least the
  // pane): names are never cut short, the tree scrolls sideways instead.
  void updateGeometries() override;
  bool viewportEvent(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace qv
