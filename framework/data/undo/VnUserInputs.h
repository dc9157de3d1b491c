#pragma once
// What the user put into one document himself since a check last looked:
// every value he gave a record through a window (typed, chosen, dragged or
// pasted: a user edit that comes from a display or the clipboard), every
// record he put into a list through one, and every record and column an
// undo or redo put back. Each is noted as the birth number of its record
// (or list) and the column, -1 for the record itself. Apart from those,
// his answers to the questions put while an action of the document was
// being recorded (the undo list hears of them), each by the question's
// string id: what a question is about only its asker knows.
//
// Only the outermost change of the records is the user's: what a record's
// reaction to his value changes in turn (the nodes that move with a span's
// length, the loads a removed support hands to the next span) is the
// program's, and is not noted, whatever flags it passes on. A change of a
// record's value or of a list's records opens a Change for its duration,
// so that the depth is known.
//
// The notes are kept only once someone asked for them (Keep): nothing is
// noted otherwise.

#include <set>
#include <utility>
#include <vector>

#include "platform/base/Types.h"

class CVnDataSource;
class CVnUndoAction;

class CVnUserInputs {
 public:
  // A record's (or list's) birth number and a column, -1 for the record.
  using Input = std::pair<unsigned long long, int>;
  // A question answered: its string id (0 when it was put by its text)
  // and the answer (IDYES, IDNO, ...).
  struct Answer {
    UINT question = 0;
    int answer = 0;
    bool operator==(const Answer&) const = default;
  };

  // A change of records under way, for its duration (nested ones count).
  class Change {
   public:
    Change() { ++s_nDepth; }
    ~Change() { --s_nDepth; }
    Change(const Change&) = delete;
    Change& operator=(const Change&) = delete;
    // Whether no other change was under way when this one began.
    BOOL IsOutermost() const { return s_nDepth == 1; }
  };

  void Keep(BOOL keep);
  BOOL IsKept() const { return m_bKept; }
  // A value or a record of the user's, noted while kept.
  void Note(const CVnDataSource& source, int column);
  // Every record and column the action's items put back (its records and
  // lists, and a removed record it holds), noted while kept: the action is
  // being undone or redone.
  void NoteReplay(const CVnUndoAction& action);
  // The notes so far; the log starts anew.
  std::set<Input> Take();
  // An answer to a question the document's action put, noted while kept.
  void NoteAnswer(UINT question, int answer);
  // The answers so far, oldest first; the log of answers starts anew.
  std::vector<Answer> TakeAnswers();

 private:
  static int s_nDepth;
  BOOL m_bKept = FALSE;
  std::set<Input> m_inputs;
  std::vector<Answer> m_answers;
};
