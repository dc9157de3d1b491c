#pragma once
// One user action: everything a window changes for one command, key or
// gesture of the user, as one undo action under one name, and (when the
// window asks for it) inside one begin/end-change bracket of the views. It is
// the one way to open an action from outside the undo list. The operation
// of the record or list that does the work (one per user command) opens it
// and names it; the windows only call that operation. The generic edits of
// the framework's windows (a control's or a cell's value, a new or deleted
// row, a paste, a dialog's step, a drag) are operations of the record and
// list layer or of the binding (CVnRecordList, CVnControlSource,
// CVnSpreadInfo, the figure targets), named with the ids below.
//
// - The action is opened on the document's undo list unless one is open
//   already, or the list is locked, suspended or replaying: then the edits
//   join what is open (nested user actions join the outer one) and this
//   scope neither ends nor rolls back anything.
// - The bracket (VNM_BEGINCHANGE / VNM_ENDCHANGE with the bracket's kind as
//   lParam, to every view but the one named) is sent before the action opens
//   and after it closes, so that the views see the finished history.
// - Leaving the scope normally, or Commit, ends the action (an empty one is
//   dropped). Leaving it by an exception (a setter that throws the
//   calculation cancel, a stream that breaks half-way), or Abort, rolls back
//   what the action recorded and forgets it; the bracket is closed on every
//   path, so the views are told either way.
// - A scope kept beyond one call (a drag from press to release, a dialog's
//   step) is closed by Commit or Abort; Seal keeps every other action from
//   beginning or ending until then, so that what happens in between joins it.
// - The unrecorded form is the calculation's: undo recording suspended and
//   locked for the scope (nothing is recorded, no action begins or ends),
//   released on every path.

#include "platform/base/Types.h"

class CDocument;
class CObject;
class CVnDocument;
class CVnUndoList;

class CUserAction {
 public:
  // The kinds of the views' begin/end-change bracket: the lParam of
  // VNM_BEGINCHANGE and VNM_ENDCHANGE, by which each kind of view decides
  // whether the bracket is its own. The bits combine; every view takes a
  // bracket of kind 0. While its brackets are open a view holds back; when
  // the last one closes it catches up once.
  static constexpr LPARAM kAllViews = 0;
  static constexpr LPARAM kGrids = 0x1;      // the grids (any odd kind): they reload
  static constexpr LPARAM kDrawViews = 0x4;  // the drawing views: they repaint
  static constexpr LPARAM kTreeViews = 0x8;  // the tree views: they recompute their item images

  // The views' begin/end-change bracket: its kind and the view that is not
  // told (the one acting; none: every view).
  struct Bracket {
    LPARAM kind = kAllViews;
    CObject* exceptView = nullptr;
  };
  struct Unrecorded {};
  static constexpr Unrecorded kUnrecorded{};

  // The names of the framework's user actions (string ids; the Rediger
  // menu shows "Angre " and the name).
  static constexpr UINT kGraphicChangeName = 27426;  // "Grafisk endring av data"
  static constexpr UINT kInsertName = 27440;         // "Sett inn"
  static constexpr UINT kDeleteName = 27441;         // "Slett"
  static constexpr UINT kDeleteObjectsName = 27442;  // "Slett markerte objekter"
  static constexpr UINT kPropertiesName = 27443;     // "Egenskaper..."
  static constexpr UINT kWriteDataName = 27446;      // "Skrive data"
  static constexpr UINT kPasteName = 27455;          // "Lim inn"
  static constexpr UINT kCutName = 27458;            // "Klipp ut"

  // An action named by a string id on the document's undo list (a document
  // without one changes without undo), with no bracket: the operations of
  // the records, which the windows around them bracket.
  CUserAction(CDocument* document, UINT nameId);
  // The same inside the views' bracket.
  CUserAction(CDocument* document, UINT nameId, Bracket bracket);
  // Nothing recorded while the scope lasts.
  CUserAction(CDocument* document, Unrecorded);
  // Commits, or aborts when an exception leaves the scope.
  ~CUserAction() noexcept(false);
  CUserAction(const CUserAction&) = delete;
  CUserAction& operator=(const CUserAction&) = delete;

  // Ends the action and closes the bracket; nothing once closed.
  void Commit();
  // Rolls the action back, forgets it and closes the bracket; nothing once
  // closed.
  void Abort();
  // Rolls back what the action recorded so far and forgets it, the scope
  // staying open (its bracket too) for what the window still does to
  // finish; edits after it are not recorded by this scope. Nothing when this
  // scope opened no action.
  void RollBack();
  // Until the scope closes no other action begins or ends (the undo list is
  // locked); nothing when this scope opened no action.
  void Seal();

  // Whether this scope opened the action (FALSE: its edits joined an action
  // already open, or nothing is recorded).
  BOOL OwnsAction() const { return m_bOwns; }
  BOOL IsOpen() const { return m_bOpen; }
  // Whether what is changed now is recorded (by this scope's action or by
  // the one it joined), so that it can be taken back.
  BOOL IsRecording() const;

 private:
  void Open(CDocument* document, UINT nameId);
  // The steps of Commit and Abort; while an exception is on its way out
  // nothing more may leave, and every step is still taken.
  void Close(BOOL commit, BOOL unwinding);

  CVnUndoList* m_pUndo = nullptr;
  CVnDocument* m_pViews = nullptr;  // the document told of the bracket, none without one
  Bracket m_bracket;
  int m_nUncaught = 0;
  BOOL m_bOpen = FALSE;
  BOOL m_bOwns = FALSE;
  BOOL m_bSealed = FALSE;
  BOOL m_bUnrecorded = FALSE;
};
