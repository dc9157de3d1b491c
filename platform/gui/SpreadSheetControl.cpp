// The spreadsheet control on Qt's table view (impl/SpreadSheetWidget.h).

#include "platform/gui/SpreadSheetControl.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStyleOptionHeader>
#include <QToolTip>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <utility>

#include "platform/gui/CmdTarget.h"
#include "platform/gui/DialogBuilder.h"
#include "platform/gui/DialogTemplate.h"
#include "platform/gui/Font.h"
#include "platform/gui/SpreadEvent.h"
#include "platform/gui/View.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/impl/EventTranslation.h"
#include "platform/gui/impl/SpreadSheetWidget.h"
#include "platform/gui/impl/WndImpl.h"

namespace qv {
namespace {

QColor ColorOf(COLORREF c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The editor of a list cell: a combo box that tells when its list opens,
// however it is opened (F4, Alt+Down, a click on the cell's arrow or on its
// own).
class ListCellEditor : public QComboBox {
 public:
  ListCellEditor(QWidget* parent, std::function<void()> opened)
      : QComboBox(parent), m_opened(std::move(opened)) {}
  void showPopup() override {
    if (m_opened) m_opened();
    QComboBox::showPopup();
  }
  // Opens the list as a press of the mouse on the box's own arrow does: the
  // list then stays open when the button that opened it is released over it
  // (the release goes to the list, which grabs the mouse on a desktop).
  void OpenFromClick() {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect arrow = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
    const QPoint at = arrow.isValid() ? arrow.center() : QPoint(width() - 3, height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), mapToGlobal(QPointF(at)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(this, &press);
    if (!view()->isVisible()) showPopup();
  }

 private:
  std::function<void()> m_opened;
};

UINT ModifiersOf(Qt::KeyboardModifiers m) {
  UINT f = 0;
  if (m & Qt::ShiftModifier) f |= CSpreadCellStore::kShift;
  if (m & Qt::ControlModifier) f |= CSpreadCellStore::kControl;
  if (m & Qt::AltModifier) f |= CSpreadCellStore::kAlt;
  return f;
}

// The list editor's item for the text being edited: the item the edit has
// chosen while it shows that text, also where another item has it too; else
// the first item of the text (without regard to case); -1 for none.
int EditItemOf(const QComboBox& combo, int choice, const QString& text) {
  if (choice >= 0 && choice < combo.count() && combo.itemText(choice) == text) return choice;
  return combo.findText(text, Qt::MatchFixedString);
}

}  // namespace

// ---------------------------------------------------------------------------
// Store

void SpreadStore::RaiseEvent(CSpreadEvent& event) {
  if (CWnd* wnd = m_widget->Window()) DeliverSpreadEvent(wnd, event);
}

bool SpreadStore::IsClosing() {
  CWnd* wnd = m_widget->Window();
  return wnd && wnd->IsDestroyPending();
}

void SpreadStore::GetViewRows(int& first, int& last) {
  QWidget* vp = m_widget->viewport();
  int top = m_widget->rowAt(0);
  if (top < 0 || vp->height() <= 0) {
    first = 1;
    last = 0;
    return;
  }
  int bottom = m_widget->rowAt(vp->height() - 1);
  if (bottom < 0) bottom = MaxRows() - 1;
  first = top + 1;
  last = bottom + 1;
}

int SpreadStore::PageRows() {
  int first = 1, last = 0;
  GetViewRows(first, last);
  return std::max(last - first, 1);
}

double SpreadStore::MeasureChars(const std::string& text, const Font& font) {
  QFont f = m_widget->FontOf(font);
  QFontMetricsF m(f);
  return m.horizontalAdvance(QString::fromStdString(text)) / m_widget->AverageCharWidth(f);
}

void SpreadStore::OnCellsChanged() {
  if (TitlesVersion() != m_widget->FittedTitles()) m_widget->FitColumns();
  // Rows loaded for the paint under way show in that paint: asking for
  // another would load nothing and paint the same page again.
  if (!m_widget->LoadingForPaint()) m_widget->viewport()->update();
  m_widget->horizontalHeader()->viewport()->update();
  m_widget->verticalHeader()->viewport()->update();
  if (QWidget* corner = m_widget->Corner()) corner->update();
}

void SpreadStore::OnLayoutChanged() { m_widget->ApplyLayout(); }
void SpreadStore::OnActiveCellChanged() { m_widget->ScrollToActive(); }
void SpreadStore::OnEditStarted() { m_widget->ShowEditor(); }
void SpreadStore::OnEditEnded() { m_widget->HideEditor(); }
void SpreadStore::OnEditTextReplaced() { m_widget->EditorTextReplaced(); }
void SpreadStore::OnSelectionChanged() { m_widget->viewport()->update(); }

// ---------------------------------------------------------------------------
// Model

int SpreadModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows; }
int SpreadModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_cols; }

QVariant SpreadModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || role != Qt::DisplayRole) return {};
  return QString::fromStdString(m_store->CellText(index.column() + 1, index.row() + 1));
}

QVariant SpreadModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  std::string text =
      orientation == Qt::Horizontal ? m_store->CellText(section + 1, 0) : m_store->CellText(0, section + 1);
  return QString::fromStdString(text);
}

void SpreadModel::SyncCounts() {
  int rows = std::max(m_store->MaxRows(), 0);
  int cols = std::max(m_store->MaxCols(), 0);
  if (rows > m_rows) {
    beginInsertRows(QModelIndex(), m_rows, rows - 1);
    m_rows = rows;
    endInsertRows();
  } else if (rows < m_rows) {
    beginRemoveRows(QModelIndex(), rows, m_rows - 1);
    m_rows = rows;
    endRemoveRows();
  }
  if (cols > m_cols) {
    beginInsertColumns(QModelIndex(), m_cols, cols - 1);
    m_cols = cols;
    endInsertColumns();
  } else if (cols < m_cols) {
    beginRemoveColumns(QModelIndex(), cols, m_cols - 1);
    m_cols = cols;
    endRemoveColumns();
  }
}

// ---------------------------------------------------------------------------
// Delegate

int SpreadDelegate::ArrowSize(const QRect& cell) { return std::min(cell.height() - 4, 11); }

QRect SpreadDelegate::TextRect(const SpreadStore& store, const QRect& cell, int col, int row) {
  QRect text = cell.adjusted(3, 0, -3, 0);
  // A list cell's text stops before its button.
  if (store.CellType(col, row) == SSC_COMBOBOX && !store.CellLocked(col, row))
    text.setRight(cell.right() - ArrowSize(cell) - 4);
  return text;
}

void SpreadDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const {
  int col = index.column() + 1, row = index.row() + 1;
  auto* view = static_cast<const SpreadSheetWidget*>(parent());
  QRect r = option.rect;
  QColor back = ColorOf(m_store->CellBackColor(col, row));
  if (m_store->IsSelected(col, row)) {
    QColor h = option.palette.color(QPalette::Highlight);
    back = QColor((back.red() + h.red()) / 2, (back.green() + h.green()) / 2, (back.blue() + h.blue()) / 2);
  }
  painter->save();
  painter->fillRect(r, back);
  int type = m_store->CellType(col, row);
  const QRect textRect = TextRect(*m_store, r, col, row);
  if (type == SSC_COMBOBOX && !m_store->CellLocked(col, row)) {
    // The list cell's button.
    const int size = ArrowSize(r);
    QRect arrow(r.right() - size - 2, r.center().y() - size / 4, size, size / 2);
    QPolygon tri;
    tri << arrow.topLeft() << arrow.topRight() << QPoint(arrow.center().x(), arrow.bottom());
    painter->setBrush(ColorOf(m_store->CellForeColor(col, row)));
    painter->setPen(Qt::NoPen);
    painter->drawPolygon(tri);
  }
  if (!(m_store->IsEditing() && col == m_store->ActiveCol() && row == m_store->ActiveRow())) {
    painter->setFont(view->FontOf(m_store->CellFont(col, row)));
    painter->setPen(ColorOf(m_store->CellForeColor(col, row)));
    Qt::Alignment align = (type == SSC_INTEGER || type == SSC_FLOAT) ? Qt::AlignRight : Qt::AlignLeft;
    QString text = QString::fromStdString(m_store->CellText(col, row));
    text = painter->fontMetrics().elidedText(text, Qt::ElideRight, textRect.width());
    painter->drawText(textRect, static_cast<int>(align | Qt::AlignVCenter), text);
  }
  if (col == m_store->ActiveCol() && row == m_store->ActiveRow()) {
    QPen pen(view->hasFocus() || m_store->IsEditing() ? QColor(Qt::black) : QColor(Qt::darkGray));
    pen.setWidth(2);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(r.adjusted(1, 1, -1, -1));
  }
  painter->restore();
}

// ---------------------------------------------------------------------------
// Widget

SpreadSheetWidget::SpreadSheetWidget(QWidget* parent)
    : QTableView(parent), m_store(this), m_model(&m_store), m_delegate(new SpreadDelegate(&m_store, this)) {
  setModel(&m_model);
  setItemDelegate(m_delegate);
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setTabKeyNavigation(false);
  setCornerButtonEnabled(true);
  setFocusPolicy(Qt::StrongFocus);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  horizontalHeader()->setHighlightSections(false);
  verticalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsClickable(true);
  verticalHeader()->setSectionsClickable(true);
  // A header click takes the modifiers held with its own press (noted by
  // the event filter before the header acts on it).
  horizontalHeader()->viewport()->installEventFilter(this);
  verticalHeader()->viewport()->installEventFilter(this);
  auto headerClick = [this](int col, int row) {
    setFocus(Qt::MouseFocusReason);
    if (ActivateView()) m_store.Click(col, row, ModifiersOf(m_headerModifiers));
  };
  connect(horizontalHeader(), &QHeaderView::sectionPressed, this,
          [headerClick](int logical) { headerClick(logical + 1, 0); });
  connect(verticalHeader(), &QHeaderView::sectionPressed, this,
          [headerClick](int logical) { headerClick(0, logical + 1); });
  connect(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
          [this](int logical) { m_store.DoubleClick(logical + 1, 0); });
  connect(verticalHeader(), &QHeaderView::sectionDoubleClicked, this,
          [this](int logical) { m_store.DoubleClick(0, logical + 1); });
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { PlaceEditor(); });
  // The view's own corner button draws no text: the top-left header cell is
  // painted here.
  m_corner = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
  if (m_corner) m_corner->installEventFilter(this);
  ApplyLayout();
}

SpreadSheetWidget::~SpreadSheetWidget() {
  // The editor goes before the store it reports to. The events its parts
  // send while they are destroyed are no longer the table's: a table
  // closed with a list cell's editor open must not look at a list half
  // destroyed.
  QWidget* editor = m_editor;
  m_editor = nullptr;
  m_line = nullptr;
  m_combo = nullptr;
  m_comboList = nullptr;
  delete editor;
}

CWnd* SpreadSheetWidget::Window() const {
  CWnd* wnd = CWnd::FromWidget(const_cast<SpreadSheetWidget*>(this));
  return wnd && wnd->GetWidget() == this ? wnd : nullptr;
}

QFont SpreadSheetWidget::FontOf(const CSpreadCellStore::Font& f) const {
  QFont font(QString::fromStdString(MapFontFace(f.face)));
  font.setPointSizeF(f.size > 0 ? f.size : 8.0);
  font.setBold(f.bold);
  font.setItalic(f.italic);
  font.setUnderline(f.underline);
  font.setStrikeOut(f.strike);
  return font;
}

QFont SpreadSheetWidget::SheetFont() const {
  return FontOf(const_cast<SpreadStore&>(m_store).CellFont(-1, -1));
}

double SpreadSheetWidget::AverageCharWidth(const QFont& font) const {
  QFontMetricsF m(font);
  double w =
      m.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52.0;
  return w > 0 ? w : 6.0;
}

void SpreadSheetWidget::ApplyLayout() {
  m_model.SyncCounts();
  QFont font = SheetFont();
  horizontalHeader()->setFont(font);
  verticalHeader()->setFont(font);
  if (m_corner) {
    m_corner->setFont(font);
    m_corner->update();
  }
  double charWidth = AverageCharWidth(font);
  double dpi = logicalDpiY() > 0 ? logicalDpiY() : 96;
  QFontMetrics metrics(font);
  int defaultRow = metrics.height() + 4;
  verticalHeader()->setDefaultSectionSize(defaultRow);
  verticalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setMinimumSectionSize(1);
  auto pixels = [&](double chars) { return static_cast<int>(std::lround(chars * charWidth + 6)); };
  FitColumns();
  double headerWidth = m_store.ColWidth(0);
  if (headerWidth >= 0) {
    verticalHeader()->setFixedWidth(std::max(pixels(headerWidth), 1));
  } else {
    verticalHeader()->setFixedWidth(
        pixels(std::max(4.0, static_cast<double>(std::to_string(m_store.MaxRows()).size()) + 1)));
  }
  double headerHeight = m_store.RowHeight(0);
  horizontalHeader()->setFixedHeight(
      headerHeight >= 0 ? std::max(static_cast<int>(std::lround(headerHeight * dpi / 72.0)), 1)
                        : defaultRow + 2);
  for (int r = 1; r <= m_store.MaxRows(); ++r) {
    double h = m_store.RowHeight(r);
    if (h >= 0)
      verticalHeader()->resizeSection(r - 1, std::max(static_cast<int>(std::lround(h * dpi / 72.0)), 1));
  }
  PlaceEditor();
  viewport()->update();
}

void SpreadSheetWidget::FitColumns() {
  m_fittedTitles = m_store.TitlesVersion();
  const QFont font = SheetFont();
  const double charWidth = AverageCharWidth(font);
  for (int c = 1; c <= m_store.MaxCols(); ++c) {
    const double w = m_store.ColWidth(c);
    int width = static_cast<int>(std::lround((w >= 0 ? w : 9.0) * charWidth + 6));
    // The widths are counted in characters of the font they were chosen
    // for; in this one a title or a list's choice may need more. A column
    // set to no width stays hidden.
    if (w != 0) width = std::max(width, RoomForTexts(c));
    setColumnWidth(c - 1, width);
  }
}

int SpreadSheetWidget::RoomForTexts(int col) const {
  auto widest = [](const QFontMetrics& metrics, const QString& text) {
    int most = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
      most = std::max(most, metrics.horizontalAdvance(line));
    return most;
  };
  int room = 0;
  const QString title = QString::fromStdString(m_store.CellText(col, 0));
  if (const int text = widest(QFontMetrics(FontOf(m_store.CellFont(col, 0))), title); text > 0) {
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader());
    room = text + 2 * margin + 2;
  }
  if (m_store.CellType(col, -1) == SSC_COMBOBOX) {
    const QFontMetrics metrics(FontOf(m_store.CellFont(col, -1)));
    int choice = 0;
    for (const std::string& item : m_store.CellList(col, -1)) {
      // The room the paint leaves the text whole in (a pixel or so more
      // than its advance).
      const QString text = QString::fromStdString(item);
      int needed = widest(metrics, text);
      while (needed > 0 && needed < widest(metrics, text) + 8 &&
             metrics.elidedText(text, Qt::ElideRight, needed) != text)
        ++needed;
      choice = std::max(choice, needed);
    }
    // The text's margin, the button and the room beside it.
    const QRect cell(0, 0, 1000, verticalHeader()->defaultSectionSize());
    if (choice > 0)
      room = std::max(room,
                      choice + (cell.width() - SpreadDelegate::TextRect(m_store, cell, col, -1).width()) + 1);
    // While the cell is edited the list's own box shows the choice beside
    // its arrow, in the field its style leaves.
    QStyleOptionComboBox box;
    box.initFrom(this);
    box.rect = cell;
    box.editable = m_store.CellListEditable(col, -1);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxEditField, nullptr);
    if (choice > 0 && field.width() > 0) room = std::max(room, choice + (cell.width() - field.width()) + 1);
  }
  return room;
}

QStringList SpreadSheetWidget::ClippedTexts() const {
  QStringList clipped;
  const int first = std::max(rowAt(0), 0);
  int last = rowAt(viewport()->height() - 1);
  if (last < 0) last = m_store.MaxRows() - 1;
  const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader());
  for (int c = 1; c <= m_store.MaxCols(); ++c) {
    if (isColumnHidden(c - 1) || columnWidth(c - 1) <= 6) continue;
    const QString title = QString::fromStdString(m_store.CellText(c, 0));
    const QFontMetrics titleMetrics(FontOf(m_store.CellFont(c, 0)));
    for (const QString& line : title.split(QLatin1Char('\n'))) {
      if (titleMetrics.horizontalAdvance(line) + 2 * margin > columnWidth(c - 1))
        clipped << line + " [kolonnetittel]";
    }
    for (int r = first + 1; r <= last + 1 && r <= m_store.MaxRows(); ++r) {
      const QString text = QString::fromStdString(m_store.CellText(c, r));
      if (text.isEmpty()) continue;
      // The cell as it is painted (without the grid's line), its text cut
      // to the room as the paint cuts it.
      const QRect cell = visualRect(m_model.index(r - 1, c - 1));
      const QFontMetrics metrics(FontOf(m_store.CellFont(c, r)));
      if (metrics.elidedText(text, Qt::ElideRight, SpreadDelegate::TextRect(m_store, cell, c, r).width()) !=
          text)
        clipped << text + " [celle]";
    }
  }
  return clipped;
}

void SpreadSheetWidget::ScrollToActive() {
  QModelIndex index = m_model.index(m_store.ActiveRow() - 1, m_store.ActiveCol() - 1);
  if (index.isValid()) scrollTo(index);
  PlaceEditor();
  viewport()->update();
}

void SpreadSheetWidget::PlaceEditor() {
  if (!m_editor) return;
  QModelIndex index = m_model.index(m_store.ActiveRow() - 1, m_store.ActiveCol() - 1);
  QRect r = visualRect(index);
  if (!index.isValid() || r.isEmpty()) {
    m_editor->hide();
    return;
  }
  m_editor->setGeometry(r);
  m_editor->show();
}

void SpreadSheetWidget::PushEditState() {
  if (m_line) {
    int start = m_line->hasSelectedText() ? m_line->selectionStart() : m_line->cursorPosition();
    int length = m_line->hasSelectedText() ? static_cast<int>(m_line->selectedText().size()) : 0;
    m_store.SetEditState(m_line->text().toStdString(), start, length);
  } else if (m_combo) {
    m_store.SetEditState(m_combo->currentText().toStdString(), 0, 0);
    m_store.SetEditChoice(m_combo->currentIndex());
  }
}

void SpreadSheetWidget::ShowEditor() {
  HideEditor();
  int col = m_store.ActiveCol(), row = m_store.ActiveRow();
  QFont font = FontOf(m_store.CellFont(col, row));
  QString text = QString::fromStdString(m_store.EditText());
  if (m_store.CellType(col, row) == SSC_COMBOBOX) {
    m_listOpen = false;
    auto* combo = new ListCellEditor(viewport(), [this] { m_listOpen = true; });
    for (const std::string& item : m_store.CellList(col, row)) combo->addItem(QString::fromStdString(item));
    combo->setEditable(m_store.CellListEditable(col, row));
    // The cell's own item, also where another item has its text.
    int found = EditItemOf(*combo, m_store.EditChoice(), text);
    if (combo->isEditable()) {
      combo->setCurrentIndex(found);
      combo->setEditText(text);
    } else {
      // A character typed to start editing chooses the first item it begins.
      if (found < 0 && !text.isEmpty()) {
        for (int i = 0; i < combo->count(); ++i) {
          if (combo->itemText(i).startsWith(text, Qt::CaseInsensitive)) {
            found = i;
            break;
          }
        }
      }
      combo->setCurrentIndex(found);
      // Further letters typed quickly extend the one that opened the cell.
      if (text.isEmpty())
        m_typeAhead.Reset();
      else
        m_typeAhead.Begin(text);
      m_comboList = combo->view();
      m_comboList->installEventFilter(this);
    }
    connect(combo, &QComboBox::currentTextChanged, this, [this] { PushEditState(); });
    connect(combo, &QComboBox::currentIndexChanged, this, [this] { PushEditState(); });
    // An item chosen in the open list is the cell's choice: the editing
    // ends with it, and the owner is told (ComboSelChange), as the choice
    // of a list in a form is made at once. The keys that step through the
    // closed list leave the editing going.
    connect(combo, &QComboBox::activated, this, [this] {
      if (!m_listOpen) return;
      m_listOpen = false;
      PushEditState();
      m_store.ChooseFromList();
    });
    combo->installEventFilter(this);
    if (combo->lineEdit()) combo->lineEdit()->installEventFilter(this);
    m_combo = combo;
    m_editor = combo;
  } else {
    auto* line = new QLineEdit(viewport());
    line->setFrame(false);
    line->setText(text);
    line->setCursorPosition(static_cast<int>(text.size()));
    Qt::Alignment align = m_store.CellType(col, row) == SSC_EDIT ? Qt::AlignLeft : Qt::AlignRight;
    line->setAlignment(align | Qt::AlignVCenter);
    connect(line, &QLineEdit::textChanged, this, [this] { PushEditState(); });
    connect(line, &QLineEdit::cursorPositionChanged, this, [this] { PushEditState(); });
    connect(line, &QLineEdit::selectionChanged, this, [this] { PushEditState(); });
    line->installEventFilter(this);
    m_line = line;
    m_editor = line;
  }
  m_editor->setFont(font);
  PushEditState();
  PlaceEditor();
  if (hasFocus() || (QApplication::focusWidget() && isAncestorOf(QApplication::focusWidget()))) {
    QWidget* target = m_combo && m_combo->lineEdit() ? static_cast<QWidget*>(m_combo->lineEdit()) : m_editor;
    target->setFocus(Qt::OtherFocusReason);
  }
}

void SpreadSheetWidget::HideEditor() {
  if (!m_editor) return;
  QWidget* editor = m_editor;
  m_editor = nullptr;
  m_line = nullptr;
  m_combo = nullptr;
  m_comboList = nullptr;
  bool hadFocus = QApplication::focusWidget() && editor->isAncestorOf(QApplication::focusWidget());
  hadFocus = hadFocus || QApplication::focusWidget() == editor;
  editor->removeEventFilter(this);
  editor->disconnect(this);
  // The focus goes back to the table before the editor goes away, so that
  // it does not wander to the next control.
  if (hadFocus) setFocus(Qt::OtherFocusReason);
  editor->hide();
  editor->deleteLater();
  viewport()->update();
}

void SpreadSheetWidget::EditorTextReplaced() {
  QString text = QString::fromStdString(m_store.EditText());
  if (m_line && m_line->text() != text) {
    QSignalBlocker block(m_line);
    m_line->setText(text);
  } else if (m_combo && (m_combo->currentText() != text ||
                         (m_store.EditChoice() >= 0 && m_combo->currentIndex() != m_store.EditChoice()))) {
    QSignalBlocker block(m_combo);
    m_combo->setCurrentIndex(EditItemOf(*m_combo, m_store.EditChoice(), text));
    if (m_combo->isEditable()) m_combo->setEditText(text);
  }
}

bool SpreadSheetWidget::HandleKey(QKeyEvent* e, bool fromEditor) {
  // Tab and Shift+Tab move between cells; with Ctrl they leave the table
  // for the next (previous) control.
  if ((e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) && (e->modifiers() & Qt::ControlModifier)) {
    bool back = e->key() == Qt::Key_Backtab || (e->modifiers() & Qt::ShiftModifier);
    QWidget::focusNextPrevChild(!back);
    return true;
  }
  UINT mods = ModifiersOf(e->modifiers());
  UINT vk = VirtualKeyOf(e->key());
  if (e->key() == Qt::Key_Backtab) mods |= CSpreadCellStore::kShift;
  if (vk && vk != VK_SHIFT && vk != VK_CONTROL && vk != VK_MENU) {
    UINT code = m_store.RaiseKeyDown(vk, mods);
    if (code == 0) return true;
    if (IsDropKey(code, mods) && DropActiveList()) return true;
    if (m_store.ActOnKey(code, mods)) return true;
  }
  QString text = e->text();
  if (text.isEmpty() || (mods & (CSpreadCellStore::kControl | CSpreadCellStore::kAlt))) return false;
  char32_t ch = text.toUcs4().value(0);
  if (ch < 32 || ch == 0x7F) return false;
  if (!fromEditor) {
    m_store.TypeChar(ch);
    return true;
  }
  UINT typed = m_store.RaiseKeyPress(ch);
  if (typed == 0) return true;
  if (m_combo && !m_combo->isEditable()) {
    // A list that cannot be written in chooses by the letters typed.
    m_typeAhead.TypeInto(*m_combo, QString::fromUcs4(reinterpret_cast<const char32_t*>(&typed), 1));
    return true;
  }
  if (typed != ch && m_line) {
    m_line->insert(QString::fromUcs4(reinterpret_cast<const char32_t*>(&typed), 1));
    return true;
  }
  return false;  // the editor takes the character as it is
}

bool SpreadSheetWidget::IsUndoKey(const QKeyEvent* e) {
  return e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo) ||
         (e->modifiers() == Qt::ControlModifier && e->key() == Qt::Key_Y);
}

bool SpreadSheetWidget::IsDropKey(UINT vk, UINT mods) {
  if (vk == VK_F4) return mods == 0;
  return (vk == VK_DOWN || vk == VK_UP) && mods == CSpreadCellStore::kAlt;
}

bool SpreadSheetWidget::ActiveCellHasList() const {
  const int col = m_store.ActiveCol(), row = m_store.ActiveRow();
  return col > 0 && row > 0 && m_store.CellType(col, row) == SSC_COMBOBOX && m_store.CanEditCell(col, row);
}

bool SpreadSheetWidget::DropActiveList(bool byClick) {
  if (!ActiveCellHasList()) return false;
  if (!m_store.IsEditing() && !m_store.StartEdit()) return false;
  if (!m_combo) return false;
  if (m_combo->view()->isVisible()) return true;
  auto* editor = dynamic_cast<ListCellEditor*>(m_combo.data());
  if (byClick && editor)
    editor->OpenFromClick();
  else
    m_combo->showPopup();
  return true;
}

bool SpreadSheetWidget::OnListArrow(int col, int row, const QPoint& at) const {
  if (m_store.CellType(col, row) != SSC_COMBOBOX || m_store.CellLocked(col, row)) return false;
  const QRect r = visualRect(m_model.index(row - 1, col - 1));
  // The arrow the cell paints at its right end, and a little around it.
  const int size = std::min(r.height() - 4, 11);
  return at.x() >= r.right() - size - 5 && r.contains(at);
}

bool SpreadSheetWidget::event(QEvent* e) {
  // The keys that open a list cell's list are the cell's, before any
  // window's shortcut (Alt+Down moves the data tree elsewhere).
  if (e->type() == QEvent::ShortcutOverride) {
    auto* ke = static_cast<QKeyEvent*>(e);
    if (IsDropKey(VirtualKeyOf(ke->key()), ModifiersOf(ke->modifiers())) && ActiveCellHasList()) {
      e->accept();
      return true;
    }
  }
  return QTableView::event(e);
}

void SpreadSheetWidget::keyPressEvent(QKeyEvent* e) {
  // A key the editor did not want comes up from it: the sheet had its turn.
  QWidget* focus = QApplication::focusWidget();
  if (m_editor && focus && (focus == m_editor || m_editor->isAncestorOf(focus))) {
    e->ignore();
    return;
  }
  if (HandleKey(e, false)) {
    e->accept();
    return;
  }
  e->ignore();
}

void SpreadSheetWidget::PaintCorner() {
  QStyleOptionHeader opt;
  opt.initFrom(m_corner);
  opt.state = QStyle::State_None;
  if (m_corner->isEnabled()) opt.state |= QStyle::State_Enabled;
  if (m_corner->isActiveWindow()) opt.state |= QStyle::State_Active;
  if (m_corner->isDown()) opt.state |= QStyle::State_Sunken;
  opt.rect = m_corner->rect();
  opt.position = QStyleOptionHeader::OnlyOneSection;
  opt.text = QString::fromStdString(m_store.CellText(0, 0));
  opt.textAlignment = horizontalHeader()->defaultAlignment();
  QPainter painter(m_corner);
  painter.setFont(horizontalHeader()->font());
  style()->drawControl(QStyle::CE_Header, &opt, &painter, m_corner);
}

bool SpreadSheetWidget::eventFilter(QObject* obj, QEvent* e) {
  if (m_corner && obj == m_corner && e->type() == QEvent::Paint) {
    PaintCorner();
    return true;
  }
  if ((obj == horizontalHeader()->viewport() || obj == verticalHeader()->viewport()) &&
      (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)) {
    auto* me = static_cast<QMouseEvent*>(e);
    if (obj == verticalHeader()->viewport() && me->button() == Qt::RightButton) {
      // A right click on a row header: the row's menu (the header itself
      // acts on the left button only).
      setFocus(Qt::MouseFocusReason);
      const QPoint at = me->position().toPoint();
      const int section = verticalHeader()->logicalIndexAt(at);
      if (section >= 0 && e->type() == QEvent::MouseButtonPress && ActivateView()) {
        const QPoint p = verticalHeader()->viewport()->mapTo(this, at);
        m_store.RightClick(0, section + 1, p.x(), p.y());
      }
      return true;
    }
    m_headerModifiers = me->modifiers();
    return false;
  }
  if (m_comboList && obj == m_comboList && e->type() == QEvent::KeyPress) {
    auto* ke = static_cast<QKeyEvent*>(e);
    if (!(ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
        m_typeAhead.TypeInto(*m_comboList, ke->text()))
      return true;
    return false;
  }
  bool fromEditor = m_editor && (obj == m_editor || (m_combo && obj == m_combo->lineEdit()));
  if (!fromEditor) return QTableView::eventFilter(obj, e);
  switch (e->type()) {
    case QEvent::ShortcutOverride: {
      auto* ke = static_cast<QKeyEvent*>(e);
      if (m_combo && IsDropKey(VirtualKeyOf(ke->key()), ModifiersOf(ke->modifiers()))) {
        e->accept();
        return true;
      }
      // Undo and redo are the window's commands, as in a form's field: the
      // value typed is stored first and the command takes it back (or brings
      // it again).
      if (IsUndoKey(ke)) {
        e->ignore();
        return true;
      }
      return false;
    }
    case QEvent::KeyPress: {
      auto* ke = static_cast<QKeyEvent*>(e);
      // The cell's editor keeps no undo of its own: a key no command took
      // (the command disabled) does nothing.
      if (IsUndoKey(ke)) return true;
      // A key that reaches the editor itself finds its list closed.
      m_listOpen = false;
      // Keys the sheet does not use are the editor's.
      return HandleKey(ke, true);
    }
    case QEvent::Wheel:
      m_listOpen = false;
      return false;
    case QEvent::FocusIn:
      if (CWnd* wnd = Window()) wnd->Impl()->InnerFocusIn();
      return false;
    case QEvent::FocusOut:
      // The cell's own list, open over it, does not take the focus from the
      // sheet: the editing goes on until a choice or Escape closes it.
      if (static_cast<QFocusEvent*>(e)->reason() == Qt::PopupFocusReason ||
          (m_combo && m_combo->view()->isVisible()))
        return false;
      if (CWnd* wnd = Window()) wnd->Impl()->InnerFocusOut();
      return false;
    default:
      return false;
  }
}

bool SpreadSheetWidget::focusNextPrevChild(bool) { return false; }

bool SpreadSheetWidget::ActivateView() {
  // Also when the table had the focus already (given by a command while
  // another pane stayed active), where the focus coming brings no click.
  QPointer<SpreadSheetWidget> self(this);
  if (CWnd* wnd = Window()) CView::ActivateViewOfChild(wnd);
  return !self.isNull() && Window();
}

bool SpreadSheetWidget::DefaultMessage(UINT message, WPARAM wParam, LPARAM, LRESULT* result) {
  CWnd* wnd = Window();
  if (!wnd || wnd->Impl()->m_eventDepth > 0) return false;
  if (message == WM_KEYDOWN) {
    *result = 0;
    m_store.PressKey(static_cast<UINT>(wParam), 0);
    return true;
  }
  if (message == WM_CHAR) {
    *result = 0;
    if (m_combo && !m_combo->isEditable() && m_store.IsEditing()) {
      UINT typed = m_store.RaiseKeyPress(static_cast<UINT>(wParam));
      if (typed >= 32)
        m_typeAhead.TypeInto(*m_combo, QString::fromUcs4(reinterpret_cast<const char32_t*>(&typed), 1));
      return true;
    }
    m_store.TypeChar(static_cast<UINT>(wParam));
    return true;
  }
  return false;
}

void SpreadSheetWidget::mousePressEvent(QMouseEvent* e) {
  setFocus(Qt::MouseFocusReason);
  m_pressCol = m_pressRow = 0;
  if (!ActivateView()) return;
  QModelIndex index = indexAt(e->position().toPoint());
  if (!index.isValid()) return;
  int col = index.column() + 1, row = index.row() + 1;
  if (e->button() == Qt::LeftButton) {
    m_pressCol = col;
    m_pressRow = row;
    const UINT mods = ModifiersOf(e->modifiers());
    // A click on a list cell's arrow opens its list. The arrow is the one
    // the user saw: moving to the cell may scroll it.
    const bool onArrow = mods == 0 && OnListArrow(col, row, e->position().toPoint());
    m_store.Click(col, row, mods);
    if (onArrow && col == m_store.ActiveCol() && row == m_store.ActiveRow() && DropActiveList(true)) {
      e->accept();
      return;
    }
    m_dragging = true;
    m_dragCol = col;
    m_dragRow = row;
  } else if (e->button() == Qt::RightButton) {
    QPoint p = viewport()->mapTo(this, e->position().toPoint());
    m_store.RightClick(col, row, p.x(), p.y());
  }
  e->accept();
}

void SpreadSheetWidget::mouseMoveEvent(QMouseEvent* e) {
  if (!m_dragging || !(e->buttons() & Qt::LeftButton)) return;
  QModelIndex index = indexAt(e->position().toPoint());
  if (!index.isValid()) return;
  int col = index.column() + 1, row = index.row() + 1;
  if (col == m_dragCol && row == m_dragRow) return;
  m_dragCol = col;
  m_dragRow = row;
  m_store.Click(col, row, CSpreadCellStore::kShift);
}

void SpreadSheetWidget::mouseReleaseEvent(QMouseEvent* e) {
  m_dragging = false;
  e->accept();
}

void SpreadSheetWidget::mouseDoubleClickEvent(QMouseEvent* e) {
  // Only the left button double-clicks; a second quick right click is a
  // right click of its own, with its menu.
  if (e->button() != Qt::LeftButton) {
    mousePressEvent(e);
    return;
  }
  // The double click is on the cell its first click landed on: a cell
  // shown in part was scrolled into view by that click, and another cell
  // lies under the mouse now.
  if (m_pressRow > 0) {
    m_store.DoubleClick(m_pressCol, m_pressRow);
    e->accept();
    return;
  }
  QModelIndex index = indexAt(e->position().toPoint());
  if (!index.isValid()) return;
  m_store.DoubleClick(index.column() + 1, index.row() + 1);
  e->accept();
}

void SpreadSheetWidget::selectAll() { m_store.Click(0, 0, 0); }

void SpreadSheetWidget::paintEvent(QPaintEvent* e) {
  if (m_store.IsVirtual()) {
    int first = 1, last = 0;
    int top = rowAt(0);
    if (top >= 0) {
      int bottom = rowAt(viewport()->height() - 1);
      first = top + 1;
      last = bottom < 0 ? m_store.MaxRows() : bottom + 1;
      int direction = first > m_lastFirstRow ? 1 : first < m_lastFirstRow ? 2 : 0;
      m_lastFirstRow = first;
      QScopedValueRollback<bool> loading(m_loadingForPaint, true);
      m_store.LoadRows(first, last, direction);
    }
  }
  QTableView::paintEvent(e);
}

bool SpreadSheetWidget::viewportEvent(QEvent* e) {
  if (e->type() == QEvent::ToolTip) {
    auto* he = static_cast<QHelpEvent*>(e);
    QModelIndex index = indexAt(he->pos());
    std::string tip = index.isValid() ? m_store.FetchTip(index.column() + 1, index.row() + 1) : std::string();
    if (tip.empty()) {
      QToolTip::hideText();
    } else {
      QToolTip::showText(he->globalPos(), QString::fromStdString(tip), viewport());
    }
    return true;
  }
  return QTableView::viewportEvent(e);
}

void SpreadSheetWidget::scrollContentsBy(int dx, int dy) {
  QTableView::scrollContentsBy(dx, dy);
  PlaceEditor();
}

void SpreadSheetWidget::resizeEvent(QResizeEvent* e) {
  QTableView::resizeEvent(e);
  PlaceEditor();
}

}  // namespace qv

// ---------------------------------------------------------------------------

BOOL DeliverSpreadEvent(CWnd* pControl, CSpreadEvent& event) {
  if (!pControl || !pControl->m_hWnd) return FALSE;
  // The control is busy while its handlers run: a view they replace waits.
  qv::HandlingScope busy(pControl);
  UINT id = static_cast<UINT>(pControl->GetDlgCtrlID());
  if (CWnd* parent = pControl->GetParent()) {
    if (parent->OnCmdMsg(id, CN_EVENT, &event, nullptr)) return TRUE;
  }
  // A control that the parent's handling asked to go takes the event no
  // further.
  if (pControl->IsDestroyPending()) return FALSE;
  return pControl->OnCmdMsg(id, CN_EVENT, &event, nullptr);
}

BOOL CreateSpreadSheetControl(CWnd* pWnd, DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID) {
  if (!pWnd || pWnd->m_hWnd || !pParent || !pParent->GetWidget()) return FALSE;
  auto* widget = new qv::SpreadSheetWidget(pParent->GetWidget());
  CRect r(rect);
  r.NormalizeRect();
  widget->setGeometry(r.left, r.top, std::max(r.Width(), 1), std::max(r.Height(), 1));
  widget->setFrameShape((dwStyle & WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
  if (!pWnd->SubclassWidget(widget, pParent, nID)) {
    delete widget;
    return FALSE;
  }
  pWnd->Impl()->m_style = dwStyle & ~(WS_VISIBLE | WS_DISABLED);
  widget->setFocusPolicy((dwStyle & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
  widget->setVisible((dwStyle & WS_VISIBLE) != 0);
  widget->setEnabled(!(dwStyle & WS_DISABLED));
  return TRUE;
}

CSpreadDispatch* GetSpreadDispatch(const CWnd* pWnd) {
  if (!pWnd) return nullptr;
  auto* widget = dynamic_cast<qv::SpreadSheetWidget*>(pWnd->GetWidget());
  return widget ? &widget->Store() : nullptr;
}

BOOL GetSpreadCellRect(const CWnd* pWnd, int col, int row, RECT* rect) {
  auto* widget = pWnd ? dynamic_cast<qv::SpreadSheetWidget*>(pWnd->GetWidget()) : nullptr;
  if (!widget || !rect) return FALSE;
  QRect r;
  if (row == 0 && col == 0) {
    QWidget* corner = widget->Corner();
    if (!corner || !corner->isVisible()) return FALSE;
    r = corner->geometry();
  } else if (row == 0 && col > 0) {
    QHeaderView* h = widget->horizontalHeader();
    r = QRect(h->sectionViewportPosition(col - 1), 0, h->sectionSize(col - 1), h->height());
    r.translate(h->mapTo(widget, QPoint(0, 0)));
  } else if (col == 0 && row > 0) {
    QHeaderView* h = widget->verticalHeader();
    r = QRect(0, h->sectionViewportPosition(row - 1), h->width(), h->sectionSize(row - 1));
    r.translate(h->mapTo(widget, QPoint(0, 0)));
  } else {
    QModelIndex index = widget->model()->index(row - 1, col - 1);
    r = widget->visualRect(index);
    if (!index.isValid() || r.isEmpty()) return FALSE;
    r.translate(widget->viewport()->mapTo(widget, QPoint(0, 0)));
  }
  if (r.isEmpty() || !widget->rect().intersects(r)) return FALSE;
  *rect = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
  return TRUE;
}

BOOL IsSpreadCellWhollyInView(const CWnd* pWnd, int col, int row) {
  auto* widget = pWnd ? dynamic_cast<qv::SpreadSheetWidget*>(pWnd->GetWidget()) : nullptr;
  RECT cell;
  if (!widget || col < 1 || row < 1 || !GetSpreadCellRect(pWnd, col, row, &cell)) return FALSE;
  const QRect view(widget->viewport()->mapTo(widget, QPoint(0, 0)), widget->viewport()->size());
  return view.contains(QRect(cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top)) ? TRUE
                                                                                                   : FALSE;
}

void ApplySpreadSheetSettings(CWnd* pWnd, const CDialogItemTemplate& item) {
  CSpreadDispatch* sheet = GetSpreadDispatch(pWnd);
  if (!sheet) return;
  auto number = [](const std::string& word, const char* key, long& value) {
    size_t n = std::char_traits<char>::length(key);
    if (word.compare(0, n, key) != 0) return false;
    value = std::strtol(word.c_str() + n, nullptr, 10);
    return true;
  };
  for (size_t i = 0; i < item.m_styles.size(); ++i) {
    const std::string& word = item.m_styles[i];
    long value = 0;
    if (number(word, "COLS=", value)) {
      sheet->SetLong(SSD_MAXCOLS, value);
    } else if (number(word, "ROWS=", value)) {
      sheet->SetLong(SSD_MAXROWS, value);
    } else if (word.compare(0, 7, "WIDTHS=") == 0) {
      const char* p = word.c_str() + 7;
      for (long col = 1; *p; ++col) {
        char* end = nullptr;
        double w = std::strtod(p, &end);
        if (end == p) break;
        sheet->SetIndexed(SSD_COLWIDTH, col, w);
        p = *end == ',' ? end + 1 : end;
      }
    } else if (word == "HEADERS" && i + 1 < item.m_styles.size()) {
      const std::string& texts = item.m_styles[++i];
      size_t start = 0;
      for (long col = 1;; ++col) {
        size_t bar = texts.find('|', start);
        sheet->SetLong(SSD_COL, col);
        sheet->SetLong(SSD_ROW, 0);
        sheet->SetString(SSD_TEXT,
                         texts.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
      }
      sheet->SetLong(SSD_COL, 1);
      sheet->SetLong(SSD_ROW, 1);
    }
  }
}

void RegisterSpreadSheetControl() {
  RegisterDialogControlClass(
      kSpreadSheetClass,
      [](CWnd* pParent, const CDialogItemTemplate& item, const CRect& rect) -> std::unique_ptr<CWnd> {
        DWORD style = WS_CHILD;
        if (!item.HasStyle("HIDDEN")) style |= WS_VISIBLE;
        if (item.HasStyle("DISABLED")) style |= WS_DISABLED;
        if (item.HasStyle("TABSTOP")) style |= WS_TABSTOP;
        if (item.HasStyle("BORDER")) style |= WS_BORDER;
        auto wnd = std::make_unique<CWnd>();
        if (!CreateSpreadSheetControl(wnd.get(), style, rect, pParent, static_cast<UINT>(item.m_nID)))
          return nullptr;
        ApplySpreadSheetSettings(wnd.get(), item);
        return wnd;
      });
}
