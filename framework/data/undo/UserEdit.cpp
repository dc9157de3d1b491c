/*
 * Runs a caller's edit inside a CUserAction on the stack, so that the action spans exactly that
 * one call and the edit gets it by reference. Forms with a bracket go through Run, while plain
 * Write and Cut build the action without one. The Open methods return the action on the heap
 * instead, for steps that outlast the call.
 */
#include "framework/data/undo/UserEdit.h"

void CUserEdit::Run(CDocument* document, UINT nameId, CUserAction::Bracket bracket, const Edit& edit) {
  CUserAction action(document, nameId, bracket);
  edit(action);
}

void CUserEdit::Write(CDocument* document, const Edit& edit) {
  CUserAction action(document, CUserAction::kWriteDataName);
  edit(action);
}

void CUserEdit::Write(CDocument* document, CUserAction::Bracket bracket, const Edit& edit) {
  Run(document, CUserAction::kWriteDataName, bracket, edit);
}

void CUserEdit::InsertRows(CDocument* document, CUserAction::Bracket bracket, const Edit& edit) {
  Run(document, CUserAction::kInsertName, bracket, edit);
}

void CUserEdit::DeleteRows(CDocument* document, CUserAction::Bracket bracket, const Edit& edit) {
  Run(document, CUserAction::kDeleteName, bracket, edit);
}

void CUserEdit::Cut(CDocument* document, const Edit& edit) {
  CUserAction action(document, CUserAction::kCutName);
  edit(action);
}

void CUserEdit::Paste(CDocument* document, CUserAction::Bracket bracket, const Edit& edit) {
  Run(document, CUserAction::kPasteName, bracket, edit);
}

// The caller owns the action and must keep the pointer for as long as the step lasts.
std::unique_ptr<CUserAction> CUserEdit::OpenProperties(CDocument* document) {
  return std::make_unique<CUserAction>(document, CUserAction::kPropertiesName);
}

std::unique_ptr<CUserAction> CUserEdit::OpenDrag(CDocument* document, CUserAction::Bracket bracket) {
  return std::make_unique<CUserAction>(document, CUserAction::kGraphicChangeName, bracket);
}
