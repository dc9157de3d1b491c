// The control windows of dialogs: CStatic, CEdit, CButton over Qt widgets.

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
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
#include "platform/gui/impl/ControlWidgets.h"

IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)

// ---------------------------------------------------------------------------
// CStatic

CStatic::CStatic() = default;

CStatic::~CStatic() = default;

// A widget that is no label, or a bitmap that does not load, gives FALSE and leaves the window as
// it was. The pixmap replaces the label's text, so GetTextExtentNeeded gives 0 by 0 afterwards.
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
  // (A layout breaks lines only at the line separator, the label at "\n".)
  QString text = label->text();
  text.replace(QLatin1Char('\n'), QChar::LineSeparator);
  QTextLayout layout(text, label->font());
  QTextOption option;
  option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
  layout.setTextOption(option);
  const qreal width = label->contentsRect().width();
  qreal y = 0, bottom = 0, widest = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    // The width inside the label's frame and margins makes the lines break where the label breaks
    // them.
    if (label->wordWrap()) line.setLineWidth(width);
    line.setPosition(QPointF(0, y));
    widest = std::max(widest, line.naturalTextWidth());
    // With ascent 12, descent 3 and line height 16, the first line gives bottom 15 and y 16, the
    // second bottom 31: y moves by whole lines, bottom stops at the descent.
    bottom = y + line.ascent() + line.descent();
    y += line.height();
  }
  layout.endLayout();
  return CSize(static_cast<int>(std::ceil(widest)), static_cast<int>(std::lround(bottom)));
}

// ---------------------------------------------------------------------------
// The undo level of one-line edits

namespace qv {

// Both texts start as what the edit holds now, so the object must exist before the first change it
// is to undo. As a child of the edit it is deleted with it.
EditUndo::EditUndo(QLineEdit* edit)
    : QObject(edit), m_edit(edit), m_previous(edit->text()), m_current(edit->text()) {
  setObjectName(QStringLiteral("qvEditUndo"));
  connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) {
    m_previous = m_current;
    m_current = text;
  });
  connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) {
    // While a step is open, further typing joins it and m_undo stays: "a", "b", "c" typed into an
    // empty edit are one step back to the empty text.
    if (m_open) return;
    // The text before this edit (the edit is told before or after the
    // change is).
    m_undo = m_current == text ? m_previous : m_current;
    m_has = true;
    m_open = true;
  });
}

// Finds the edit's one undo object by its name, or makes it on first use. Null comes back as null,
// so callers can pass the LineOf of a multi-line edit.
EditUndo* EditUndo::Of(QLineEdit* edit) {
  if (!edit) return nullptr;
  if (auto* undo = edit->findChild<EditUndo*>(QStringLiteral("qvEditUndo"), Qt::FindDirectChildrenOnly))
    return undo;
  return new EditUndo(edit);
}

// Swaps the text with the remembered one, so a second call undoes the undo: from "abc" with "ab"
// remembered, the edit shows "ab" and "abc" is kept. setText does not emit textEdited, so the swap
// is not recorded as typing; clearing m_open makes the next typed change a new step.
bool EditUndo::Undo() {
  if (!m_has) return false;
  QString replaced = m_edit->text();
  m_edit->setText(m_undo);
  m_undo = replaced;
  m_open = false;
  return true;
}

}  // namespace qv

// ---------------------------------------------------------------------------
// CEdit

CEdit::CEdit() = default;

CEdit::~CEdit() = default;

namespace {

QLineEdit* LineOf(const CWnd* w) { return qobject_cast<QLineEdit*>(w->GetWidget()); }
QPlainTextEdit* TextOf(const CWnd* w) { return qobject_cast<QPlainTextEdit*>(w->GetWidget()); }

}  // namespace

// The parent is told after the message has been handled, so the edit's own focus handlers run
// first. The low word of wParam is the control id, the high word the notification code.
LRESULT CEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_KILLFOCUS) {
    if (auto* undo = qv::EditUndo::Of(LineOf(this))) undo->Checkpoint();
  }
  LRESULT r = CWnd::WindowProc(message, wParam, lParam);
  if (message == WM_SETFOCUS || message == WM_KILLFOCUS) {
    if (CWnd* parent = GetParent()) {
      UINT code = message == WM_SETFOCUS ? EN_SETFOCUS : EN_KILLFOCUS;
      parent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), code), reinterpret_cast<LPARAM>(m_hWnd));
    }
  }
  return r;
}

BOOL CEdit::IsMultiLine() const { return TextOf(this) != nullptr; }

LRESULT CEdit::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT r = CWnd::DefWindowProc(message, wParam, lParam);
  // Text the program sets cannot be undone.
  if (message == WM_SETTEXT) {
    if (auto* undo = qv::EditUndo::Of(LineOf(this))) undo->Forget();
  }
  return r;
}

void CEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  const bool ctrl = GetKeyState(VK_CONTROL) < 0, alt = GetKeyState(VK_MENU) < 0;
  // Both keys stop here for a one-line edit, so the base class does not see them. Alt must be up
  // because AltGr arrives as Ctrl+Alt and may type a character. Multi-line edits pass the keys on.
  if (LineOf(this) && ctrl && !alt && (nChar == 'Z' || nChar == 'Y')) {
    // The edit's own single undo level; Ctrl+Y does nothing in an edit.
    if (nChar == 'Z') Undo();
    return;
  }
  CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CEdit::SetSel(int nStartChar, int nEndChar, BOOL) {
  if (QLineEdit* e = LineOf(this)) {
    int length = static_cast<int>(e->text().size());
    if (nStartChar < 0) {
      e->deselect();
      return;
    }
    // A negative end means the end of the text. In "hello", SetSel(1, -1) makes the end 5 and
    // selects 4 characters from 1, as setSelection takes a length, not an end.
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
      // Without a selection both values are the caret position.
      nStartChar = nEndChar = e->cursorPosition();
    }
  } else if (QPlainTextEdit* t = TextOf(this)) {
    QTextCursor c = t->textCursor();
    nStartChar = c.selectionStart();
    nEndChar = c.selectionEnd();
  }
}

void CEdit::ReplaceSel(std::string_view text, BOOL bCanUndo) {
  QString q = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  if (QLineEdit* e = LineOf(this)) {
    auto* undo = qv::EditUndo::Of(e);
    // Remember has to run while the edit still holds the old text. A multi-line edit needs no such
    // call, as its document records the insertion on its own undo stack.
    undo->Remember();
    e->insert(q);
    if (bCanUndo)
      undo->Checkpoint();
    else
      undo->Forget();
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
  // Keeps the style bit in step with the widget, which is what IsReadOnly asks.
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
          // characterCount includes the final paragraph separator, hence the 1 taken off. With
          // limit 10 and 8 characters, pasting 5 at position 3 makes 13: excess is 3, end is 8,
          // and 5 to 8 is removed, leaving the first 2 pasted characters.
          const int excess = document->characterCount() - 1 - max;
          if (excess <= 0 || t->property("qvCutting").toBool()) return;
          // The removal changes the document and so calls this handler again; the mark keeps that
          // inner call from cutting.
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
  if (QLineEdit* e = LineOf(this)) return qv::EditUndo::Of(e)->CanUndo();
  if (QPlainTextEdit* t = TextOf(this)) return t->document()->isUndoAvailable();
  return FALSE;
}

BOOL CEdit::Undo() {
  if (!CanUndo()) return FALSE;
  // A one-line edit has a single level that swaps back and forth, while a multi-line edit steps
  // back through its document's undo stack.
  if (QLineEdit* e = LineOf(this)) return qv::EditUndo::Of(e)->Undo();
  if (QPlainTextEdit* t = TextOf(this)) t->undo();
  return TRUE;
}

void CEdit::Cut() {
  if (QLineEdit* e = LineOf(this)) {
    // Called before the cut, since Of may make the undo object here and it takes the edit's text
    // at that moment as its starting point. Paste keeps the same order.
    qv::EditUndo::Of(e)->Remember();
    e->cut();
    qv::EditUndo::Of(e)->Checkpoint();
  }
  if (QPlainTextEdit* t = TextOf(this)) t->cut();
}

void CEdit::Copy() {
  if (QLineEdit* e = LineOf(this)) e->copy();
  if (QPlainTextEdit* t = TextOf(this)) t->copy();
}

void CEdit::Paste() {
  if (QLineEdit* e = LineOf(this)) {
    qv::EditUndo::Of(e)->Remember();
    e->paste();
    qv::EditUndo::Of(e)->Checkpoint();
  }
  if (QPlainTextEdit* t = TextOf(this)) t->paste();
}

void CEdit::Clear() {
  if (QLineEdit* e = LineOf(this)) {
    qv::EditUndo::Of(e)->Remember();
    e->del();
    qv::EditUndo::Of(e)->Checkpoint();
  }
  if (QPlainTextEdit* t = TextOf(this)) t->textCursor().removeSelectedText();
}

// ---------------------------------------------------------------------------
// CButton

CButton::CButton() = default;

CButton::~CButton() = default;

int CButton::GetCheck() const {
  auto* b = qobject_cast<QAbstractButton*>(GetWidget());
  if (!b) return BST_UNCHECKED;
  // Asked before isChecked, which is also true for a partly checked box and would report it as
  // BST_CHECKED.
  if (auto* box = qobject_cast<QCheckBox*>(b); box && box->checkState() == Qt::PartiallyChecked)
    return BST_INDETERMINATE;
  return b->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetCheck(int nCheck) {
  auto* b = qobject_cast<QAbstractButton*>(GetWidget());
  if (!b) return;
  if (auto* box = qobject_cast<QCheckBox*>(b)) {
    // Once the third state is allowed, the user's clicks can reach it too. Any other nonzero
    // nCheck counts as checked.
    if (nCheck == BST_INDETERMINATE) box->setTristate(true);
    box->setCheckState(nCheck == BST_INDETERMINATE ? Qt::PartiallyChecked
                       : nCheck                    ? Qt::Checked
                                                   : Qt::Unchecked);
    return;
  }
  if (!b->isCheckable()) return;
  // A button of an exclusive group can be unchecked only with the group's
  // exclusiveness off for the moment.
  QButtonGroup* group = b->group();
  // Unchecking the checked radio button this way leaves the group with none checked. Exclusiveness
  // must come back on, or the next choice would not uncheck the others.
  if (group && group->exclusive() && !nCheck && b->isChecked()) {
    group->setExclusive(false);
    b->setChecked(false);
    group->setExclusive(true);
    return;
  }
  b->setChecked(nCheck != 0);
}

UINT CButton::GetButtonStyle() const { return GetStyle() & BS_TYPEMASK; }

void CButton::Click() {
  // Acts as a click by the user, with the button's signals; a disabled button does nothing.
  if (auto* b = qobject_cast<QAbstractButton*>(GetWidget())) b->click();
}
