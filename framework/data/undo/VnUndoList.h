#pragma once
// Undo and redo of record changes. Every document has one undo list. A user
// operation is bracketed by BeginAction (name) and EndAction; in between every
// record setter and every list insertion, removal and replacement hands the
// list a small undo item that knows how to put back what it changed. The items
// of one operation form one action. Undoing an action replays its items
// newest first through the same setters, so the replay records the inverse
// action, which becomes the redo action (and redo works the same way back).
// At most 100 actions are kept.
//
// The inputs a program derives from others (a beam's computed self-weight)
// are brought in line at one place: before an action ends and after an
// undo or redo is replayed, into the same action, so that one undo or redo
// takes the edit and what followed from it together. Whatever changes an
// input, by whichever path, needs to tell nobody.
//
// Who owns a record, and when it is destroyed:
// - In a list: the list (CVnRecordList) owns every record it holds. When the
//   list is destroyed it deletes them (no undo is recorded for a list that is
//   going away).
// - Removed from a list while an action is recorded: the removal item
//   (CVnUndoRemoveRecord) takes the record over; so does a replacement item
//   (CVnUndoReplaceRecord) for the record that a record of another class
//   replaced. A replay gives the record back to the list, and the inverse item
//   that the replay records takes over, in its turn, what the replay took out
//   of the list. An item deleted while it still holds its record deletes the
//   record: the oldest action pushed out by the 101st, the redo actions
//   emptied by a new action, the history cleared, the document closed.
// - Removed with no action recorded, or while undo is suspended: the record is
//   prepared and deleted at once.
// - Replaced with no undo item to take it: the old record waits in the
//   process-wide list of deleted records (CVnDeletedRecords) until the
//   application is idle, or until its document closes, and is then prepared
//   and deleted.
// Value items, insertion items and child-list items own no record. A
// child-list item without a partner record holds the child list it replaced
// until it is replayed, and deletes that list (when owned) otherwise.
//
// The journal is the calculation's: an action that records what a run changes
// and never reaches the undo stack. A run that ends without a result rolls it
// back, so that the document is put back in place, every record the same
// object as before and every window still bound to it; a run that succeeds
// forgets it. The journal records every list change and every value change of
// the records and lists that existed when it began; values of what the run
// makes anew are not recorded, since rolling back the change that put such a
// record in place takes it out again.
//
// Items refer to the records and lists they change by plain pointers, and
// each such record or list counts the items that refer to it. A record or
// list that goes away while counted (deleted at once outside an action,
// purged at idle time, or held by an action that is deleted) first has those
// items dropped from every action, so no undo or redo can reach it; a record
// that is going away records no item itself.

#include <deque>
#include <memory>

#include "framework/data/undo/VnUserInputs.h"
#include "platform/base/Types.h"

class CVnDataSource;
class CVnUndoAction;
class CVnUndoItem;
class CZebDocument;

class CVnUndoList {
 public:
  // States.
  static constexpr int kIdle = 0;
  static constexpr int kRecording = 1;
  static constexpr int kRedoing = 2;
  static constexpr int kUndoing = 3;

  static constexpr int kDepth = 100;

  CVnUndoList();
  // Deletes every action (with undo suspended).
  ~CVnUndoList();
  CVnUndoList(const CVnUndoList&) = delete;
  CVnUndoList& operator=(const CVnUndoList&) = delete;

  void SetDocument(CZebDocument* document) { m_pDocument = document; }
  CZebDocument* GetDocument() const { return m_pDocument; }

  // Starts recording an action named by a string id. FALSE while locked or
  // while an undo or redo is being replayed. An action begun and not ended is
  // rolled back first.
  BOOL BeginAction(UINT nameId);
  // Brings the document's derived inputs in line inside the action, then
  // pushes the action on the undo stack (an empty action is dropped) and
  // empties the redo stack. Nothing while locked or while a replay runs. An
  // exception while the inputs are brought in line rolls the whole action
  // back and leaves.
  void EndAction();
  // Rolls the current action back and forgets it.
  void AbortAction();
  // Keeps the item in the current action (TRUE); without one, or while
  // suspended, the item is detached and deleted (FALSE: whatever the caller
  // handed over is still the caller's).
  BOOL AddItem(std::unique_ptr<CVnUndoItem> item);
  // Replays the newest undo (redo) action, then brings the document's
  // derived inputs in line into its inverse; nothing when the stack is
  // empty.
  void Undo();
  void Redo();
  // Deletes every action of both stacks and the current one.
  void Clear();
  // A record or list that the history refers to is going away: the items
  // that refer to it are dropped, wherever they are.
  void ForgetSource(const CVnDataSource* source);

  // The name id of the newest undo (redo) action, 0 when there is none.
  UINT GetUndoNameId() const;
  UINT GetRedoNameId() const;
  int GetUndoCount() const { return static_cast<int>(m_undo.size()); }
  int GetRedoCount() const { return static_cast<int>(m_redo.size()); }
  CVnUndoAction* GetCurrentAction() const { return m_pCurrent.get(); }
  int GetState() const { return m_nState; }
  // Whether an item handed over now would be kept.
  BOOL IsRecording() const { return m_pCurrent && m_nSuspend == 0; }
  // Whether a change of the source is recorded now: while recording, unless
  // the journal is open and the source was made after it began.
  BOOL Records(const CVnDataSource& source) const;

  // Opens the journal (FALSE while an action is open, a replay runs or the
  // list is locked) and locks the list, so that actions opened meanwhile
  // join the journal. Undo must not be suspended.
  BOOL BeginJournal();
  // Closes the journal and unlocks the list. Keeping forgets what it
  // recorded (the records it took over are deleted); otherwise everything it
  // recorded is put back, newest first, with the document's calculation
  // flags and modified flag of when it began. TRUE when something was put
  // back.
  BOOL EndJournal(BOOL keep);
  BOOL IsJournalOpen() const { return m_bJournal; }

  // While the suspend counter is not 0 items are discarded (and the record
  // code does not even create them); while the lock counter is not 0 actions
  // can neither begin nor end, so edits join the action already open.
  void Suspend() { ++m_nSuspend; }
  void Resume() { --m_nSuspend; }
  BOOL IsSuspended() const { return m_nSuspend != 0; }
  int GetSuspendCount() const { return m_nSuspend; }
  void Lock() { ++m_nLock; }
  void Unlock() { --m_nLock; }
  BOOL IsLocked() const { return m_nLock != 0; }

  // What the user put into the document himself (the records' user edits
  // and insertions note it, every undo and redo what it puts back, and the
  // list his answers to the questions put while it records an action),
  // while someone keeps it.
  CVnUserInputs& GetUserInputs() { return m_inputs; }

 private:
  using Stack = std::deque<std::unique_ptr<CVnUndoAction>>;  // newest at the front

  void Replay(Stack& from, Stack& to, int state);
  // A question answered (the platform tells every one): the user's input
  // of the document whose action is being recorded, the one begun last
  // when several are (a question put outside every action, or while one
  // is replayed, is no document's).
  static void QuestionAnswered(UINT questionId, int answer);
  // The document's derived inputs brought in line (CZebDocument::
  // AlignDerivedInputs), into the action being recorded or built.
  void AlignDerivedInputs();
  void Push(Stack& stack, std::unique_ptr<CVnUndoAction> action);
  void DeleteAll(Stack& stack);

  int m_nDepth = kDepth;
  Stack m_undo;
  Stack m_redo;
  std::unique_ptr<CVnUndoAction> m_pCurrent;
  CVnUndoAction* m_pReplaying = nullptr;  // the action an undo or redo replays
  int m_nState = kIdle;
  int m_nSuspend = 0;
  int m_nLock = 0;
  BOOL m_bJournal = FALSE;
  unsigned long long m_nJournalStart = 0;  // the birth number of the first source made in the journal
  CZebDocument* m_pDocument = nullptr;
  CVnUserInputs m_inputs;
  unsigned long long m_nBegun = 0;  // when the action being recorded began, counted over all lists
};

// Raises the suspend counter of an undo list (if any) for a scope.
class CVnUndoSuspend {
 public:
  explicit CVnUndoSuspend(CVnUndoList* list) : m_pList(list) {
    if (m_pList) m_pList->Suspend();
  }
  ~CVnUndoSuspend() {
    if (m_pList) m_pList->Resume();
  }
  CVnUndoSuspend(const CVnUndoSuspend&) = delete;
  CVnUndoSuspend& operator=(const CVnUndoSuspend&) = delete;

 private:
  CVnUndoList* m_pList;
};
