/*
 * Builds a plain Qt table with the measures, font and scrolling of an existing spreadsheet, its
 * cell text coming from a callback. Everything is read from the sheet once, at creation, so later
 * changes to the sheet do not reach the table.
 */
#include "platform/gui/PlainTable.h"

#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QHeaderView>
#include <QTableView>

#include "platform/gui/impl/SpreadSheetWidget.h"

namespace {

class PlainModel : public QAbstractTableModel {
 public:
  PlainModel(int cols, int rows, CPlainTable::CellText text, QObject* parent)
      : QAbstractTableModel(parent), m_cols(cols), m_rows(rows), m_text(std::move(text)) {}
  // A valid parent is a cell, and cells of a flat table have no children.
  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_rows; }
  int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_cols; }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || role != Qt::DisplayRole) return {};
    // The callback takes the column first and counts from 1: row 0, column 2 of the model asks for
    // m_text(3, 1).
    return QString::fromStdString(m_text(index.column() + 1, index.row() + 1));
  }

 private:
  int m_cols;
  int m_rows;
  CPlainTable::CellText m_text;
};

}  // namespace

BOOL CPlainTable::CreateLike(CWnd* pSpreadSheet, const RECT& rect, UINT nID, CellText text) {
  auto* sheet = pSpreadSheet ? dynamic_cast<qv::SpreadSheetWidget*>(pSpreadSheet->GetWidget()) : nullptr;
  CWnd* parent = pSpreadSheet ? pSpreadSheet->GetParent() : nullptr;
  if (!sheet || !parent || !parent->GetWidget() || m_hWnd) return FALSE;
  auto* view = new QTableView(parent->GetWidget());
  view->setModel(
      new PlainModel(sheet->model()->columnCount(), sheet->model()->rowCount(), std::move(text), view));
  view->setFont(sheet->SheetFont());
  view->setFrameShape(sheet->frameShape());
  // Only the corner comes from rect; its right and bottom are ignored in favour of the sheet's
  // size.
  view->setGeometry(rect.left, rect.top, sheet->width(), sheet->height());
  view->setVerticalScrollMode(sheet->verticalScrollMode());
  view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view->verticalHeader()->setMinimumSectionSize(1);
  view->verticalHeader()->setDefaultSectionSize(sheet->verticalHeader()->defaultSectionSize());
  view->verticalHeader()->setFixedWidth(sheet->verticalHeader()->width());
  // Lowered before the widths are copied, since Qt would widen columns narrower than the minimum.
  view->horizontalHeader()->setMinimumSectionSize(1);
  view->horizontalHeader()->setFixedHeight(sheet->horizontalHeader()->height());
  for (int c = 0; c < sheet->model()->columnCount(); ++c) view->setColumnWidth(c, sheet->columnWidth(c));
  if (!SubclassWidget(view, parent, nID)) {
    // The model is a child of the view and goes with it.
    delete view;
    return FALSE;
  }
  view->setVisible(sheet->isVisible());
  return TRUE;
}

int CPlainTable::GetTopRow() const {
  auto* view = qobject_cast<QTableView*>(GetWidget());
  // rowAt gives -1 when no row is at the top, which becomes 0; model row 11 is reported as 12.
  return view ? view->rowAt(0) + 1 : 0;
}
