// The control windows of dialogs: CStatic, CEdit, CButton over Qt widgets.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QVariant>
#include <algorithm>
#include <cmath>

#include "platform/gui/Button.h"
#include "platform/gui/Edit.h"
#include "platform/gui/Static.h"
#include "platform/gui/impl/BitmapResource.h"

IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)

// ---------------------------------------------------------------------------
// CStatic

CStatic::CStatic() = default;

CStatic::~CStatic() {
  if (m_hWnd) DestroyWindow();
}

BOOL CStatic::SetBitmapResource(UINT nIDBitmap) {
  auto* label = qobject_cast<QLabel*>(GetWidget());
  QImage image;
  if (!label || !qv::LoadBitmapResource(nIDBitmap, image)) return FALSE;
  label->setPixmap(QPixmap::fromImage(image));
  return TRUE;
}

CSize CStatic::GetTextExtentNeeded() const {
  auto* label = qobject_cast<QLabel*>(GetWidget());
  if (!label || label->text().isEmpty() || !label->pixmap().isNull()) return CSize(0, 0);
  // The text laid out line by line as the label lays it out; the height
  // reaches from the top of the first line to the font's descent below the
  // last line's baseline (to the nearest pixel, as the glyphs are drawn).
  QTextLayout layout(label->text(), label->font());
  QTextOption option;
  option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
  layout.setTextOption(option);
  const qreal width = label->contentsRect().width();
  qreal y = 0, bottom = 0, widest = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    if (label->wordWrap()) line.setLineWidth(width);
    line.setPosition(QPointF(0, y));
    widest = std::max(widest, line.naturalTextWidth());
    bottom = y + line.ascent() + line.descent();
    y += line.height();
  }
  layout.endLayout();
  return CSize(static_cast<int>(std::ceil(widest)), static_cast<int>(std::lround(bottom)));
}

// ---------------------------------------------------------------------------
// CEdit

CEdit::CEdit() = default;

CEdit::~CEdit() {
  if (m_hWnd) DestroyWindow();
}

namespace {

QLineEdit* LineOf(const CWnd* w) { return qobject_cast<QLineEdit*>(w->GetWidget()); }
QPlainTextEdit* TextOf(const CWnd* w) { return qobject_cast<QPlainTextEdit*>(w->GetWidget()); }

}  // namespace

LRESULT CEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  HWND self = m_hWnd;
  LRESULT r = CWnd::WindowProc(message, wParam, lParam);
  if ((message == WM_SETFOCUS || message == WM_KILLFOCUS) && CWnd::FromHandle(self) == this) {
    if (CWnd* parent = GetParent()) {
      UINT code = message == WM_SETFOCUS ? EN_SETFOCUS : EN_KILLFOCUS;
      parent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), code), reinterpret_cast<LPARAM>(self));
    }
  }
  return r;
}

BOOL CEdit::IsMultiLine() const { return TextOf(this) != nullptr; }

void CEdit::SetSel(int nStartChar, int nEndChar, BOOL) {
  if (QLineEdit* e = LineOf(this)) {
    int length = static_cast<int>(e->text().size());
    if (nStartChar < 0) {
      e->deselect();
      return;
    }
    if (nEndChar < 0 || nEndChar > length) nEndChar = length;
    e->setSelection(nStartChar, nEndChar - nStartChar);
  } else if (QPlainTextEdit* t = TextOf(this)) {
    QTextCursor c = t->textCursor();
    int length = static_cast<int>(t->toPlainText().size());
    if (nEndChar < 0 || nEndChar > length) nEndChar = length;
    c.setPosition(std::max(0, std::min(nStartChar, length)));
    c.setPosition(nEndChar, QTextCursor::KeepAnchor);
    t->setTextCursor(c);
  }
}

void CEdit::GetSel(int& nStartChar, int& nEndChar) const {
  nStartChar = nEndChar = 0;
  if (QLineEdit* e = LineOf(this)) {
    if (e->hasSelectedText()) {
      nStartChar = e->selectionStart();
      nEndChar = nStartChar + static_cast<int>(e->selectedText().size());
    } else {
      nStartChar = nEndChar = e->cursorPosition();
    }
  } else if (QPlainTextEdit* t = TextOf(this)) {
    QTextCursor c = t->textCursor();
    nStartChar = c.selectionStart();
    nEndChar = c.selectionEnd();
  }
}

void CEdit::ReplaceSel(std::string_view text, BOOL) {
  QString q = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  if (QLineEdit* e = LineOf(this)) {
    e->insert(q);
  } else if (QPlainTextEdit* t = TextOf(this)) {
    t->insertPlainText(q);
  }
}

BOOL CEdit::SetReadOnly(BOOL bReadOnly) {
  if (QLineEdit* e = LineOf(this)) {
    e->setReadOnly(bReadOnly != 0);
  } else if (QPlainTextEdit* t = TextOf(this)) {
    t->setReadOnly(bReadOnly != 0);
  } else {
    return FALSE;
  }
  ModifyStyle(bReadOnly ? 0 : ES_READONLY, bReadOnly ? ES_READONLY : 0);
  return TRUE;
}

BOOL CEdit::IsReadOnly() const {
  if (QLineEdit* e = LineOf(this)) return e->isReadOnly();
  if (QPlainTextEdit* t = TextOf(this)) return t->isReadOnly();
  return FALSE;
}

void CEdit::LimitText(int nChars) {
  const int limit = nChars > 0 ? nChars : 32767;
  if (QLineEdit* e = LineOf(this)) e->setMaxLength(limit);
  if (QPlainTextEdit* t = TextOf(this)) {
    // A text of several lines has no limit of its own: what goes beyond the
    // limit is taken out of what was just typed or pasted, so that the edit
    // never holds more.
    const bool connected = t->property("qvMaxLength").isValid();
    t->setProperty("qvMaxLength", limit);
    if (connected) return;
    QTextDocument* document = t->document();
    QObject::connect(
        document, &QTextDocument::contentsChange, t, [t, document](int position, int, int added) {
          const int max = t->property("qvMaxLength").toInt();
          const int excess = document->characterCount() - 1 - max;
          if (excess <= 0 || t->property("qvCutting").toBool()) return;
          t->setProperty("qvCutting", true);
          QTextCursor cut(document);
          const int end = std::max(0, std::min(position + added, document->characterCount() - 1));
          cut.setPosition(std::max(0, end - excess));
          cut.setPosition(end, QTextCursor::KeepAnchor);
          cut.removeSelectedText();
          t->setProperty("qvCutting", false);
        });
  }
}

BOOL CEdit::CanUndo() const {
  if (QLineEdit* e = LineOf(this)) return e->isUndoAvailable();
  if (QPlainTextEdit* t = TextOf(this)) return t->document()->isUndoAvailable();
  return FALSE;
}

BOOL CEdit::Undo() {
  if (!CanUndo()) return FALSE;
  if (QLineEdit* e = LineOf(this)) e->undo();
  if (QPlainTextEdit* t = TextOf(this)) t->undo();
  return TRUE;
}

void CEdit::Cut() {
  if (QLineEdit* e = LineOf(this)) e->cut();
  if (QPlainTextEdit* t = TextOf(this)) t->cut();
}

void CEdit::Copy() {
  if (QLineEdit* e = LineOf(this)) e->copy();
  if (QPlainTextEdit* t = TextOf(this)) t->copy();
}

void CEdit::Paste() {
  if (QLineEdit* e = LineOf(this)) e->paste();
  if (QPlainTextEdit* t = TextOf(this)) t->paste();
}

void CEdit::Clear() {
  if (QLineEdit* e = LineOf(this)) e->del();
  if (QPlainTextEdit* t = TextOf(this)) t->textCursor().removeSelectedText();
}

// ---------------------------------------------------------------------------
// CButton

CButton::CButton() = default;

CButton::~CButton() {
  if (m_hWnd) DestroyWindow();
}

int CButton::GetCheck() const {
  auto* b = qobject_cast<QAbstractButton*>(GetWidget());
  if (!b) return BST_UNCHECKED;
  if (auto* box = qobject_cast<QCheckBox*>(b); box && box->checkState() == Qt::PartiallyChecked)
    return BST_INDETERMINATE;
  return b->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetCheck(int nCheck) {
  auto* b = qobject_cast<QAbstractButton*>(GetWidget());
  if (!b) return;
  if (auto* box = qobject_cast<QCheckBox*>(b)) {
    if (nCheck == BST_INDETERMINATE) box->setTristate(true);
    box->setCheckState(nCheck == BST_INDETERMINATE ? Qt::PartiallyChecked
                       : nCheck                    ? Qt::Checked
                                                   : Qt::Unchecked);
    return;
  }
  if (b->isCheckable()) b->setChecked(nCheck != 0);
}

UINT CButton::GetButtonStyle() const { return GetStyle() & BS_TYPEMASK; }

void CButton::Click() {
  if (auto* b = qobject_cast<QAbstractButton*>(GetWidget())) b->click();
}
