#pragma once
// Platform-internal (Qt): the widget of the spreadsheet control. A table
// view over a model that reads a cell store, a delegate that paints the
// cells as the store describes them (colours, fonts, lock, selection, the
// active cell), and an in-cell editor (a line edit, or a list for list
// cells) that the widget shows while the store is editing. Keys and clicks
// go to the store, which raises the control's events; rows of a virtual
// sheet are asked for when they are painted.

#include <QAbstractTableModel>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>

#include "platform/gui/SpreadCellStore.h"
#include "platform/gui/impl/TypeAheadSearch.h"
#include "platform/gui/impl/WndImpl.h"

class CWnd;
class QAbstractButton;
class QAbstractItemView;
class QComboBox;
class QLineEdit;

namespace qv {

class SpreadSheetWidget;

class SpreadStore : public CSpreadCellStore {
 public:
  explicit SpreadStore(SpreadSheetWidget* widget) : m_widget(widget) {}

 protected:
  void RaiseEvent(CSpreadEvent& event) override;
  bool IsClosing() override;
  void GetViewRows(int& first, int& last) override;
  int PageRows() override;
  double MeasureChars(const std::string& text, const Font& font) override;
  void OnCellsChanged() override;
  void OnLayoutChanged() override;
  void OnActiveCellChanged() override;
  void OnEditStarted() override;
  void OnEditEnded() override;
  void OnEditTextReplaced() override;
  void OnSelectionChanged() override;

 private:
  SpreadSheetWidget* m_widget;
};

class SpreadModel : public QAbstractTableModel {
 public:
  explicit SpreadModel(SpreadStore* store) : m_store(store) {}
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  // Follows the store's row and column counts.
  void SyncCounts();

 private:
  SpreadStore* m_store;
  int m_rows = 0;
  int m_cols = 0;
};

class SpreadDelegate : public QStyledItemDelegate {
 public:
  SpreadDelegate(SpreadStore* store, QObject* parent) : QStyledItemDelegate(parent), m_store(store) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  // Where a cell's text goes: inside its margins, before a list cell's button.
  static QRect TextRect(const SpreadStore& store, const QRect& cell, int col, int row);
  static int ArrowSize(const QRect& cell);

 private:
  SpreadStore* m_store;
};

class SpreadSheetWidget : public QTableView, public ControlDefaults {
 public:
  explicit SpreadSheetWidget(QWidget* parent);
  ~SpreadSheetWidget() override;

  SpreadStore& Store() { return m_store; }
  // The window that stands for the control (null before it has one).
  CWnd* Window() const;
  // The sheet's font (the whole sheet's font attributes) as a Qt font.
  QFont SheetFont() const;
  QFont FontOf(const CSpreadCellStore::Font& font) const;
  double AverageCharWidth(const QFont& font) const;
  void ApplyLayout();
  // The columns' widths: as set, and never narrower than the column's title
  // or the widest choice of its list.
  void FitColumns();
  unsigned FittedTitles() const { return m_fittedTitles; }
  // The titles and the texts of the rows in sight that their columns cut off.
  QStringList ClippedTexts() const;
  void PlaceEditor();
  void ShowEditor();
  void HideEditor();
  void EditorTextReplaced();
  void ScrollToActive();
  // The top-left header cell (row 0, column 0); null when the view has none.
  QWidget* Corner() const { return m_corner; }
  // The paint of the cells is loading the rows it shows (virtual mode).
  bool LoadingForPaint() const { return m_loadingForPaint; }
  // Keys and characters sent to the control as messages move it as typed
  // keys do; those that come from the widget's own events it handles itself.
  bool DefaultMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  bool viewportEvent(QEvent* e) override;
  bool focusNextPrevChild(bool next) override;
  void scrollContentsBy(int dx, int dy) override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* obj, QEvent* e) override;
  bool event(QEvent* e) override;
  void selectAll() override;

 private:
  // The pipeline of a key: KeyDown, the control's use of it, KeyPress for a
  // character. True when the control used or swallowed it.
  bool HandleKey(QKeyEvent* e, bool fromEditor);
  // F4, Alt+Down and Alt+Up open a list cell's list.
  static bool IsDropKey(UINT vk, UINT mods);
  // Ctrl+Z, Ctrl+Y and the desktop's undo and redo keys.
  static bool IsUndoKey(const QKeyEvent* e);
  bool ActiveCellHasList() const;
  // Opens the list of the active list cell (editing it first), by a click on
  // its arrow or by the keys; false when the active cell has no list to open.
  bool DropActiveList(bool byClick = false);
  // A press of the mouse on the table makes the view it lies in its
  // frame's active view, as a click into the view does; false when the
  // table went meanwhile.
  bool ActivateView();
  // The point lies on the arrow of a list cell.
  bool OnListArrow(int col, int row, const QPoint& at) const;
  void PushEditState();
  // Paints the top-left header cell as a header with the text of cell (0, 0).
  void PaintCorner();
  // The room the column's title and list choices need, in pixels.
  int RoomForTexts(int col) const;

  SpreadStore m_store;
  SpreadModel m_model;
  SpreadDelegate* m_delegate;
  QPointer<QLineEdit> m_line;
  QPointer<QComboBox> m_combo;
  // Letters typed into a list cell that cannot be written in, or into its
  // open list.
  TypeAheadSearch m_typeAhead;
  QPointer<QAbstractItemView> m_comboList;
  QWidget* m_editor = nullptr;
  QPointer<QAbstractButton> m_corner;
  // The modifiers held at the last press on a header.
  Qt::KeyboardModifiers m_headerModifiers;
  int m_lastFirstRow = 0;
  unsigned m_fittedTitles = ~0u;
  bool m_loadingForPaint = false;
  // The list of the list cell being edited was opened and no key has
  // reached the editor since: an item activated now was chosen in the list.
  bool m_listOpen = false;
  bool m_dragging = false;
  int m_dragCol = 0;
  int m_dragRow = 0;
  // The cell the last left press landed on (0 for none): the double click
  // that follows it is on that cell, though the press scrolled it.
  int m_pressCol = 0;
  int m_pressRow = 0;
};

}  // namespace qv
