#include "platform/gui/ComboBox.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include "platform/gui/DialogTemplate.h"
#include "platform/gui/Edit.h"
#include "platform/gui/impl/ControlWidgets.h"
#include "platform/gui/impl/WndImpl.h"

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

namespace {

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

namespace qv {

void NotifyParent(HWND control, UINT code) {
  CWnd* wnd = CWnd::FromHandle(control);
  CWnd* parent = wnd ? wnd->GetParent() : nullptr;
  if (parent)
    parent->SendMessage(WM_COMMAND, MAKEWPARAM(wnd->GetDlgCtrlID(), static_cast<int>(code)),
                        reinterpret_cast<LPARAM>(control));
}

namespace {

// The rows of an edit box's list as high as those of a drop-down list's, in
// the box's own font: the toolkit's plain list packs them tight.
class ListRowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(std::max(size.height(), option.fontMetrics.height() + 6));
    return size;
  }
};

bool IsInside(const QWidget* outer, const QWidget* w) {
  for (; w; w = w->parentWidget()) {
    if (w == outer) return true;
  }
  return false;
}

}  // namespace

ComboWidget::ComboWidget(QWidget* parent, DWORD style) : QComboBox(parent), m_style(style) {
  const DWORD kind = style & 0x3;
  setEditable(kind != CBS_DROPDOWNLIST);
  setInsertPolicy(QComboBox::NoInsert);
  setMaxVisibleItems(12);
  if (QLineEdit* edit = lineEdit()) {
    // Typing takes no completion from the list: the text is what was typed.
    setCompleter(nullptr);
    edit->installEventFilter(this);
    // The edit has the focus, as a combo box's edit child has: keys reach
    // it first, and those it leaves (arrows, F4, Enter) go on to the box.
    edit->setFocusProxy(nullptr);
    setFocusProxy(edit);
    setItemDelegate(new ListRowDelegate(this));
  }
  installEventFilter(this);
  // Letters typed into the open list choose in it.
  if (kind == CBS_DROPDOWNLIST) {
    m_dropList = view();
    m_dropList->installEventFilter(this);
  }
  if (kind == CBS_SIMPLE) {
    auto* list = new QListView(this);
    list->setModel(model());
    list->setFocusPolicy(Qt::NoFocus);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list = list;
    connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
              if (m_programmatic || !current.isValid() || current.row() == currentIndex()) return;
              setCurrentIndex(current.row());
            });
  }
  connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (m_list) {
      QSignalBlocker block(m_list->selectionModel());
      m_list->setCurrentIndex(model()->index(index, 0));
    }
    if (!m_programmatic) NotifyParent(m_hwnd, CBN_SELCHANGE);
  });
  connect(this, &QComboBox::activated, this, [this](int) {
    if (!m_programmatic && (m_style & 0x3) != CBS_SIMPLE) NotifyParent(m_hwnd, CBN_SELENDOK);
  });
  connect(this, &QComboBox::editTextChanged, this, [this](const QString&) {
    if (!m_programmatic && lineEdit() && lineEdit()->isModified()) NotifyParent(m_hwnd, CBN_EDITCHANGE);
  });
}

ComboWidget::~ComboWidget() {
  // The edit's window object lets the edit go with this widget.
  m_edit.reset();
}

void ComboWidget::showPopup() {
  if ((m_style & 0x3) == CBS_SIMPLE) return;
  NotifyParent(m_hwnd, CBN_DROPDOWN);
  m_typeAhead.Reset();
  if (view()) view()->setFont(font());
  QComboBox::showPopup();
}

void ComboWidget::hidePopup() {
  const bool wasShown = view() && view()->isVisible();
  QComboBox::hidePopup();
  if (!wasShown || m_closeUpPending) return;
  // The choice (if any) is made after the list hides: close-up follows it.
  m_closeUpPending = true;
  QPointer<ComboWidget> self(this);
  QTimer::singleShot(0, this, [self] {
    if (!self || !self->m_closeUpPending) return;
    self->m_closeUpPending = false;
    NotifyParent(self->m_hwnd, CBN_CLOSEUP);
  });
}

void ComboWidget::keyPressEvent(QKeyEvent* e) {
  // A drop-down list chooses by the letters typed (a space among them).
  const bool list = (m_style & 0x3) == CBS_DROPDOWNLIST;
  if (list && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
      m_typeAhead.TypeInto(*this, e->text())) {
    e->accept();
    return;
  }
  QComboBox::keyPressEvent(e);
}

void ComboWidget::resizeEvent(QResizeEvent* e) {
  QComboBox::resizeEvent(e);
  if (!m_list) return;
  // The edit on top, the list below it.
  const int editHeight = m_editHeight > 0 ? m_editHeight : QComboBox::sizeHint().height();
  if (QLineEdit* edit = lineEdit()) edit->setGeometry(2, 2, std::max(width() - 4, 1), editHeight - 4);
  m_list->setGeometry(0, editHeight, width(), std::max(height() - editHeight, 1));
}

void ComboWidget::paintEvent(QPaintEvent* e) {
  if (!m_list) {
    QComboBox::paintEvent(e);
    return;
  }
  // A simple combo box is an edit frame above its list.
  QStylePainter painter(this);
  QStyleOptionFrame frame;
  frame.initFrom(this);
  const int editHeight = m_editHeight > 0 ? m_editHeight : QComboBox::sizeHint().height();
  frame.rect = QRect(0, 0, width(), editHeight);
  frame.lineWidth = 1;
  frame.state |= QStyle::State_Sunken;
  painter.drawPrimitive(QStyle::PE_PanelLineEdit, frame);
}

bool ComboWidget::eventFilter(QObject* watched, QEvent* e) {
  if (m_dropList && watched == m_dropList && e->type() == QEvent::KeyPress) {
    auto* ke = static_cast<QKeyEvent*>(e);
    if (!(ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
        m_typeAhead.TypeInto(*m_dropList, ke->text()))
      return true;
  }
  if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
    auto* fe = static_cast<QFocusEvent*>(e);
    if (fe->reason() != Qt::PopupFocusReason) {
      // Only the focus entering or leaving the whole combo box counts.
      if (e->type() == QEvent::FocusIn && !m_hasFocus) {
        m_hasFocus = true;
        // Letters typed now start a new search.
        m_typeAhead.Reset();
        NotifyParent(m_hwnd, CBN_SETFOCUS);
      } else if (e->type() == QEvent::FocusOut && m_hasFocus && !IsInside(this, QApplication::focusWidget())) {
        m_hasFocus = false;
        NotifyParent(m_hwnd, CBN_KILLFOCUS);
      }
    }
  }
  return QComboBox::eventFilter(watched, e);
}

QWidget* MakeComboBox(QWidget* parent, const CDialogItemTemplate& item, DWORD& style) {
  DWORD kind = item.HasStyle("SIMPLE")         ? CBS_SIMPLE
               : item.HasStyle("DROPDOWNLIST") ? CBS_DROPDOWNLIST
                                               : CBS_DROPDOWN;
  style |= kind;
  if (item.HasStyle("SORT")) style |= CBS_SORT;
  if (item.HasStyle("AUTOHSCROLL")) style |= CBS_AUTOHSCROLL;
  return new ComboWidget(parent, style);
}

void FinishComboBox(CWnd* combo, const CRect& rect) {
  auto* widget = dynamic_cast<ComboWidget*>(combo->GetWidget());
  if (!widget) return;
  widget->m_hwnd = combo->m_hWnd;
  // A dropping combo box is as high as its edit; the template gives the
  // height of the open list.
  const int closed = widget->QComboBox::sizeHint().height();
  if ((widget->m_style & 0x3) != CBS_SIMPLE) {
    widget->setGeometry(rect.left, rect.top, std::max(rect.Width(), 1), std::min(std::max(rect.Height(), 1), closed));
  } else {
    widget->m_editHeight = closed;
    widget->setGeometry(rect.left, rect.top, std::max(rect.Width(), 1), std::max(rect.Height(), closed + 8));
  }
  if (QLineEdit* line = widget->lineEdit()) {
    qv::EditUndo::Of(line);
    auto edit = std::make_unique<CEdit>();
    if (edit->SubclassWidget(line, combo, static_cast<UINT>(kComboEditId))) {
      edit->Impl()->m_className = "Edit";
      edit->Impl()->m_style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL;
      // The edit belongs to the combo box's widget, which deletes it.
      edit->Impl()->m_widgetOwnedByParent = true;
      widget->m_edit = std::move(edit);
    }
  }
}

}  // namespace qv

// ---------------------------------------------------------------------------

CComboBox::CComboBox() = default;

CComboBox::~CComboBox() = default;

namespace {

qv::ComboWidget* ComboOf(const CWnd* w) { return dynamic_cast<qv::ComboWidget*>(w->GetWidget()); }

bool EqualNoCase(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Inserting into an empty QComboBox selects the new item; a combo box keeps
// the selection (none) and an editable one its text.
template <typename Insert>
int InsertKeepingSelection(qv::ComboWidget* w, Insert insert) {
  qv::ProgrammaticChange guard(w);
  const int before = w->currentIndex();
  const QString text = w->lineEdit() ? w->lineEdit()->text() : QString();
  int index = insert();
  if (w->currentIndex() != before) {
    w->setCurrentIndex(before < 0 ? -1 : before);
    if (w->lineEdit()) w->lineEdit()->setText(text);
  }
  return index;
}

}  // namespace

int CComboBox::GetCount() const {
  auto* w = ComboOf(this);
  return w ? w->count() : 0;
}

int CComboBox::GetCurSel() const {
  auto* w = ComboOf(this);
  return w && w->currentIndex() >= 0 ? w->currentIndex() : CB_ERR;
}

int CComboBox::SetCurSel(int nSelect) {
  auto* w = ComboOf(this);
  if (!w) return CB_ERR;
  qv::ProgrammaticChange guard(w);
  if (nSelect < 0 || nSelect >= w->count()) {
    w->setCurrentIndex(-1);
    if (w->lineEdit()) w->lineEdit()->clear();
    return CB_ERR;
  }
  w->setCurrentIndex(nSelect);
  return nSelect;
}

int CComboBox::AddString(std::string_view text) {
  auto* w = ComboOf(this);
  if (!w) return CB_ERR;
  QString q = ToQString(text);
  int at = w->count();
  if (w->m_style & CBS_SORT) {
    at = 0;
    while (at < w->count() && w->itemText(at).compare(q, Qt::CaseInsensitive) <= 0) ++at;
  }
  return InsertKeepingSelection(w, [&] {
    w->insertItem(at, q);
    return at;
  });
}

int CComboBox::InsertString(int nIndex, std::string_view text) {
  auto* w = ComboOf(this);
  if (!w) return CB_ERR;
  int at = nIndex < 0 || nIndex > w->count() ? w->count() : nIndex;
  return InsertKeepingSelection(w, [&] {
    w->insertItem(at, ToQString(text));
    return at;
  });
}

int CComboBox::DeleteString(UINT nIndex) {
  auto* w = ComboOf(this);
  if (!w || static_cast<int>(nIndex) >= w->count()) return CB_ERR;
  qv::ProgrammaticChange guard(w);
  const int selected = w->currentIndex();
  const QString text = w->lineEdit() ? w->lineEdit()->text() : QString();
  w->removeItem(static_cast<int>(nIndex));
  if (selected == static_cast<int>(nIndex)) {
    w->setCurrentIndex(-1);
    if (w->lineEdit()) w->lineEdit()->setText(text);
  }
  return w->count();
}

void CComboBox::ResetContent() {
  auto* w = ComboOf(this);
  if (!w) return;
  qv::ProgrammaticChange guard(w);
  const QString text = w->lineEdit() ? w->lineEdit()->text() : QString();
  w->clear();
  if (w->lineEdit()) w->lineEdit()->setText(text);
}

std::string CComboBox::GetLBText(int nIndex) const {
  auto* w = ComboOf(this);
  if (!w || nIndex < 0 || nIndex >= w->count()) return std::string();
  return w->itemText(nIndex).toStdString();
}

int CComboBox::FindStringExact(int nIndexStart, std::string_view text) const {
  auto* w = ComboOf(this);
  if (!w) return CB_ERR;
  const QString q = ToQString(text);
  const int n = w->count();
  for (int k = 1; k <= n; ++k) {
    int i = (nIndexStart + k) % n;
    if (nIndexStart < 0) i = k - 1;
    if (EqualNoCase(w->itemText(i), q)) return i;
  }
  return CB_ERR;
}

int CComboBox::SelectString(int nStartAfter, std::string_view text) {
  auto* w = ComboOf(this);
  if (!w) return CB_ERR;
  const QString q = ToQString(text);
  const int n = w->count();
  for (int k = 1; k <= n; ++k) {
    int i = nStartAfter < 0 ? k - 1 : (nStartAfter + k) % n;
    if (w->itemText(i).startsWith(q, Qt::CaseInsensitive)) return SetCurSel(i);
  }
  return CB_ERR;
}

BOOL CComboBox::GetDroppedState() const {
  auto* w = ComboOf(this);
  return w && w->view() && w->view()->isVisible();
}

void CComboBox::ShowDropDown(BOOL bShowIt) {
  auto* w = ComboOf(this);
  if (!w) return;
  if (bShowIt)
    w->showPopup();
  else
    w->hidePopup();
}

CWnd* CComboBox::GetEditWindow() const {
  for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
    if (child->GetDlgCtrlID() == kComboEditId) return child;
  }
  return nullptr;
}

BOOL CComboBox::LimitText(int nMaxChars) {
  auto* w = ComboOf(this);
  if (!w || !w->lineEdit()) return FALSE;
  w->lineEdit()->setMaxLength(nMaxChars > 0 ? nMaxChars : 32767);
  return TRUE;
}

LRESULT CComboBox::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETTEXT) {
    auto* w = ComboOf(this);
    if (w && w->lineEdit()) {
      qv::ProgrammaticChange guard(w);
      const char* text = reinterpret_cast<const char*>(lParam);
      w->lineEdit()->setText(QString::fromUtf8(text ? text : ""));
      return TRUE;
    }
  }
  return CWnd::DefWindowProc(message, wParam, lParam);
}
