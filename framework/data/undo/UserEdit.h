#pragma once
// The generic user edits of the framework's windows: what a control, a
// grid, a tree, a drawing or a property dialog does to whatever record it
// shows, each as one user action (CUserAction) under its name. The window
// gives the edit; the opening and the name are here, so that no window
// names an undo action. The commands of one kind of record are operations
// of that record or its list instead (CVnRecordList::NewRecordCommand).
//
// The edit runs inside the action; what it changes joins an action already
// open (a dialog's step), and an exception that leaves it rolls the action
// back, as CUserAction does.

#include <functional>
#include <memory>

#include "framework/data/undo/UserAction.h"

class CDocument;

class CUserEdit {
 public:
  using Edit = std::function<void(CUserAction&)>;

  // A value written: a control's, a cell's, an item's new name ("Skrive
  // data"); with the views' bracket when one is given.
  static void Write(CDocument* document, const Edit& edit);
  static void Write(CDocument* document, CUserAction::Bracket bracket, const Edit& edit);
  // Rows made ("Sett inn") and rows deleted ("Slett") in a grid.
  static void InsertRows(CDocument* document, CUserAction::Bracket bracket, const Edit& edit);
  static void DeleteRows(CDocument* document, CUserAction::Bracket bracket, const Edit& edit);
  // Data taken out to the clipboard ("Klipp ut") and put in from it ("Lim
  // inn"); a paste that breaks half-way takes itself back (RollBack).
  static void Cut(CDocument* document, const Edit& edit);
  static void Paste(CDocument* document, CUserAction::Bracket bracket, const Edit& edit);

  // The steps that last beyond one call, closed by Commit or Abort: the
  // changes of a property dialog ("Egenskaper...") and a drag in a drawing
  // from press to release ("Grafisk endring av data").
  static std::unique_ptr<CUserAction> OpenProperties(CDocument* document);
  static std::unique_ptr<CUserAction> OpenDrag(CDocument* document, CUserAction::Bracket bracket);

 private:
  static void Run(CDocument* document, UINT nameId, CUserAction::Bracket bracket, const Edit& edit);
};
