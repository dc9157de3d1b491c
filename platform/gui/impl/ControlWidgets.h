#pragma once
// Platform-internal (Qt): the widgets behind the combo box, list box, up-down
// control and bitmap button, and their making from a dialog template. What a
// control keeps lives in its widget, so that another window object can take
// the control over (CWnd::SubclassWindow) without losing it.

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>

#include "platform/base/Rect.h"
#include "platform/gui/WinMessages.h"
#include "platform/gui/impl/TypeAheadSearch.h"

class CWnd;
class QAbstractItemView;
struct CDialogItemTemplate;

namespace qv {

// The single undo level of a one-line edit, as Windows edits have it: an
// undo brings back the text before the last edit and keeps the text it
// replaced, so a second undo redoes. A run of typing is one edit; it ends
// when the edit loses the focus, on an undo, and around cuts, pastes and
// replacements by the program. Setting the text empties the undo level.
class EditUndo : public QObject {
 public:
  explicit EditUndo(QLineEdit* edit);
  // The undo level of an edit (made on first use).
  static EditUndo* Of(QLineEdit* edit);

  bool CanUndo() const { return m_has; }
  bool Undo();
  // Ends the run of typing: the next change is an edit of its own.
  void Checkpoint() { m_open = false; }
  // The program is about to change the text in a way that can be undone.
  void Remember() {
    m_undo = m_edit->text();
    m_has = true;
    m_open = true;
  }
  // The program set the text: nothing to undo.
  void Forget() {
    m_has = false;
    m_open = false;
  }

 private:
  QLineEdit* m_edit;
  QString m_previous;  // the text before the latest change
  QString m_current;
  QString m_undo;
  bool m_has = false;
  bool m_open = false;
};

// Sends a control's WM_COMMAND notification to its parent.
void NotifyParent(HWND control, UINT code);

class ComboWidget : public QComboBox {
 public:
  ComboWidget(QWidget* parent, DWORD style);
  ~ComboWidget() override;

  void showPopup() override;
  void hidePopup() override;

  HWND m_hwnd = nullptr;
  DWORD m_style;
  // Set while the program changes the selection: no CBN_SELCHANGE.
  int m_programmatic = 0;
  bool m_closeUpPending = false;
  bool m_hasFocus = false;
  // The edit's first window object (the window may have been taken over).
  std::unique_ptr<CWnd> m_edit;
  // The list of a simple combo box, always shown below the edit.
  QPointer<QListView> m_list;
  int m_editHeight = 0;
  // Letters typed into a drop-down list or its open list.
  TypeAheadSearch m_typeAhead;
  QPointer<QAbstractItemView> m_dropList;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
};

// Scopes a change the program makes.
class ProgrammaticChange {
 public:
  explicit ProgrammaticChange(ComboWidget* w) : m_w(w) {
    if (m_w) ++m_w->m_programmatic;
  }
  ~ProgrammaticChange() {
    if (m_w) --m_w->m_programmatic;
  }
  ProgrammaticChange(const ProgrammaticChange&) = delete;
  ProgrammaticChange& operator=(const ProgrammaticChange&) = delete;

 private:
  QPointer<ComboWidget> m_w;
};

class UpDownWidget : public QWidget {
 public:
  UpDownWidget(QWidget* parent, DWORD style);

  HWND m_hwnd = nullptr;
  HWND m_buddy = nullptr;
  DWORD m_style;
  int m_pressed = 0;  // -1 upper arrow held, +1 lower arrow, 0 none
  QTimer m_repeat;

  // Sends UDN_DELTAPOS with the delta; the notification's answer.
  LRESULT SendDelta(int delta);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
};

class BitmapButtonWidget : public QPushButton {
 public:
  explicit BitmapButtonWidget(QWidget* parent) : QPushButton(parent) {}
  std::array<QPixmap, 4> m_bitmaps;
  // The bitmap shown now (0 up, 1 down, 2 focused, 3 disabled), -1 none.
  int ShownBitmap() const;

 protected:
  void paintEvent(QPaintEvent* e) override;
};

// The widgets of template controls, and what follows once their window
// object stands for them.
QWidget* MakeComboBox(QWidget* parent, const CDialogItemTemplate& item, DWORD& style);
void FinishComboBox(CWnd* combo, const CRect& rect);
QWidget* MakeListBox(QWidget* parent, const CDialogItemTemplate& item, DWORD& style);
void FinishListBox(CWnd* list);
QWidget* MakeUpDown(QWidget* parent, const CDialogItemTemplate& item, DWORD& style);
void FinishUpDown(CWnd* spin, CWnd* previous);

}  // namespace qv
