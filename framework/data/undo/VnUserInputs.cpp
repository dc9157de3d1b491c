/*
 * Logs inputs in a set, where a repeated one merges, and answers in a vector, where repeats stay
 * in order. Nothing is added until Keep turns logging on, and each Take method empties its log.
 */
#include "framework/data/undo/VnUserInputs.h"

#include <memory>

#include "framework/data/VnDataSource.h"
#include "framework/data/VnRecord.h"
#include "framework/data/undo/VnUndoAction.h"
#include "framework/data/undo/VnUndoItem.h"

int CVnUserInputs::s_nDepth = 0;

void CVnUserInputs::Keep(BOOL keep) {
  m_bKept = keep;
  // Turning logging on again keeps the notes so far; only turning it off discards them.
  if (keep) return;
  m_inputs.clear();
  m_answers.clear();
}

void CVnUserInputs::Note(const CVnDataSource& source, int column) {
  if (m_bKept) m_inputs.emplace(source.GetBirth(), column);
}

void CVnUserInputs::NoteReplay(const CVnUndoAction& action) {
  if (!m_bKept) return;
  for (const std::unique_ptr<CVnUndoItem>& item : action.GetItems()) {
    if (!item) continue;  // dropped from the history
    const int column = item->GetColumnId();
    // An item of column 5 referring to two sources gives two notes, both with column 5.
    for (int i = 0; i < item->GetReferenceCount(); ++i)
      if (const CVnDataSource* source = item->GetReference(i)) Note(*source, column);
    if (const CVnRecord* kept = item->GetKeptRecord()) Note(*kept, -1);
  }
}

std::set<CVnUserInputs::Input> CVnUserInputs::Take() {
  std::set<Input> taken;
  taken.swap(m_inputs);
  return taken;
}

void CVnUserInputs::NoteAnswer(UINT question, int answer) {
  if (m_bKept) m_answers.push_back({question, answer});
}

std::vector<CVnUserInputs::Answer> CVnUserInputs::TakeAnswers() {
  std::vector<Answer> taken;
  taken.swap(m_answers);
  return taken;
}
