#include "framework/data/undo/VnUndoList.h"

#include <algorithm>
#include <new>
#include <vector>

#include "framework/data/VnDataSource.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/undo/VnUndoAction.h"
#include "framework/data/undo/VnUndoItem.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MessageSink.h"

namespace {

// Every undo list there is, for the question answered to find the one
// recording an action.
std::vector<CVnUndoList*>& Lists() {
  static std::vector<CVnUndoList*> lists;
  return lists;
}

// The actions begun so far, over all lists.
unsigned long long g_begun = 0;

}  // namespace

CVnUndoList::CVnUndoList() {
  Lists().push_back(this);
  SetQuestionListener(&CVnUndoList::QuestionAnswered);
}

CVnUndoList::~CVnUndoList() {
  std::vector<CVnUndoList*>& lists = Lists();
  lists.erase(std::remove(lists.begin(), lists.end(), this), lists.end());
  CVnUndoSuspend suspend(this);
  for (auto& action : m_undo) action->ReleaseReferences();
  for (auto& action : m_redo) action->ReleaseReferences();
  if (m_pCurrent) m_pCurrent->ReleaseReferences();
  DeleteAll(m_undo);
  DeleteAll(m_redo);
  m_pCurrent.reset();
}

void CVnUndoList::DeleteAll(Stack& stack) {
  // Deleting an action may delete the records its items hold; nothing of that
  // is recorded (the caller suspends undo).
  Stack doomed;
  doomed.swap(stack);
  for (auto& action : doomed) action->ReleaseReferences();
  while (!doomed.empty()) doomed.pop_front();
}

BOOL CVnUndoList::BeginAction(UINT nameId) {
  if (m_nLock != 0) return FALSE;
  // An action cannot begin inside a replay: the replay's inverse action is
  // being built.
  if (m_nState == kUndoing || m_nState == kRedoing) return FALSE;
  if (m_nState == kRecording) AbortAction();
  try {
    m_pCurrent = std::make_unique<CVnUndoAction>(m_pDocument, nameId);
  } catch (const std::bad_alloc&) {
    return FALSE;
  }
  m_nState = kRecording;
  m_nBegun = ++g_begun;
  return TRUE;
}

void CVnUndoList::QuestionAnswered(UINT questionId, int answer) {
  CVnUndoList* acting = nullptr;
  for (CVnUndoList* list : Lists())
    if (list->m_nState == kRecording && list->m_pCurrent && (!acting || list->m_nBegun > acting->m_nBegun))
      acting = list;
  if (acting) acting->m_inputs.NoteAnswer(questionId, answer);
}

void CVnUndoList::EndAction() {
  if (m_nLock != 0) return;
  if (m_nState == kUndoing || m_nState == kRedoing) return;
  if (m_pCurrent && m_nState == kRecording) {
    // The inputs derived from what the action changed follow it inside the
    // action, so that one undo takes both back. When that fails nothing
    // stays half done: the whole action is rolled back.
    try {
      AlignDerivedInputs();
    } catch (...) {
      AbortAction();
      throw;
    }
  }
  m_nState = kIdle;
  if (!m_pCurrent) return;
  std::unique_ptr<CVnUndoAction> action = std::move(m_pCurrent);
  if (!action->HasItems()) return;
  // The new action is on the stack before the oldest goes, so that the
  // records the oldest holds can be forgotten by the new one's items too.
  Push(m_undo, std::move(action));
  CVnUndoSuspend suspend(this);
  while (static_cast<int>(m_undo.size()) > m_nDepth) m_undo.pop_back();
  DeleteAll(m_redo);
}

void CVnUndoList::AbortAction() {
  if (m_nState == kUndoing || m_nState == kRedoing) return;
  std::unique_ptr<CVnUndoAction> old = std::move(m_pCurrent);
  if (old && old->HasItems()) {
    m_pCurrent = std::make_unique<CVnUndoAction>(m_pDocument, old->GetNameId());
    m_nState = kUndoing;
    m_pReplaying = old.get();
    try {
      old->Undo(m_pDocument);
    } catch (...) {
      m_pReplaying = nullptr;
      m_pCurrent.reset();
      m_nState = kIdle;
      throw;
    }
    m_pReplaying = nullptr;
    old.reset();
  }
  m_pCurrent.reset();
  m_nState = kIdle;
}

BOOL CVnUndoList::AddItem(std::unique_ptr<CVnUndoItem> item) {
  if (item && m_pCurrent && m_nSuspend == 0) {
    if (m_pCurrent->AddItem(item)) return TRUE;
  }
  if (item) {
    item->Detach();
    item.reset();
  }
  return FALSE;
}

void CVnUndoList::Push(Stack& stack, std::unique_ptr<CVnUndoAction> action) {
  try {
    stack.push_front(std::move(action));
  } catch (const std::bad_alloc&) {
    MessageBox("Kan ikke angre denne handlingen", MB_OK);
  } catch (const CMemoryException&) {
    MessageBox("Kan ikke angre denne handlingen", MB_OK);
  }
}

void CVnUndoList::Replay(Stack& from, Stack& to, int state) {
  if (from.empty()) return;
  std::unique_ptr<CVnUndoAction> action = std::move(from.front());
  from.pop_front();
  m_pCurrent = std::make_unique<CVnUndoAction>(m_pDocument, action->GetNameId());
  m_nState = state;
  m_pReplaying = action.get();
  // What an undo or redo puts back is the user's as it was.
  m_inputs.NoteReplay(*action);
  try {
    action->Undo(m_pDocument);
    // What the replay put back takes its derived inputs along; whatever
    // that changes is recorded into the inverse, as the replay is.
    AlignDerivedInputs();
  } catch (...) {
    m_pReplaying = nullptr;
    m_pCurrent.reset();
    m_nState = kIdle;
    throw;
  }
  m_pReplaying = nullptr;
  action.reset();
  std::unique_ptr<CVnUndoAction> inverse = std::move(m_pCurrent);
  m_nState = kIdle;
  if (inverse && inverse->HasItems()) Push(to, std::move(inverse));
}

void CVnUndoList::AlignDerivedInputs() {
  if (m_pDocument) m_pDocument->AlignDerivedInputs();
}

void CVnUndoList::Undo() { Replay(m_undo, m_redo, kUndoing); }

void CVnUndoList::Redo() { Replay(m_redo, m_undo, kRedoing); }

void CVnUndoList::ForgetSource(const CVnDataSource* source) {
  // Dropping an item may delete a record it holds, which forgets itself in
  // turn: the stacks are walked by index and never resized here.
  for (size_t i = 0; i < m_undo.size(); ++i) m_undo[i]->DropItemsReferringTo(source);
  for (size_t i = 0; i < m_redo.size(); ++i) m_redo[i]->DropItemsReferringTo(source);
  if (m_pCurrent) m_pCurrent->DropItemsReferringTo(source);
  if (m_pReplaying) m_pReplaying->DropItemsReferringTo(source);
}

void CVnUndoList::Clear() {
  {
    CVnUndoSuspend suspend(this);
    DeleteAll(m_undo);
    DeleteAll(m_redo);
  }
  // An open journal is the running calculation's, not history.
  if (m_bJournal) return;
  m_pCurrent.reset();
  m_nState = kIdle;
}

BOOL CVnUndoList::Records(const CVnDataSource& source) const {
  return IsRecording() && !(m_bJournal && source.GetBirth() >= m_nJournalStart);
}

BOOL CVnUndoList::BeginJournal() {
  if (m_pCurrent || m_nLock != 0 || m_nState != kIdle) return FALSE;
  try {
    m_pCurrent = std::make_unique<CVnUndoAction>(m_pDocument, 0);
  } catch (const std::bad_alloc&) {
    return FALSE;
  }
  m_nState = kRecording;
  m_nBegun = ++g_begun;
  m_bJournal = TRUE;
  m_nJournalStart = CVnDataSource::NextBirth();
  Lock();
  return TRUE;
}

BOOL CVnUndoList::EndJournal(BOOL keep) {
  if (!m_bJournal) return FALSE;
  Unlock();
  m_bJournal = FALSE;
  if (!keep) {
    const BOOL changed = m_pCurrent && m_pCurrent->HasItems();
    // The replay records its inverse as an undo does; AbortAction forgets it.
    AbortAction();
    return changed;
  }
  std::unique_ptr<CVnUndoAction> journal = std::move(m_pCurrent);
  m_nState = kIdle;
  CVnUndoSuspend suspend(this);
  if (journal) journal->ReleaseReferences();
  journal.reset();
  return FALSE;
}

UINT CVnUndoList::GetUndoNameId() const { return m_undo.empty() ? 0 : m_undo.front()->GetNameId(); }

UINT CVnUndoList::GetRedoNameId() const { return m_redo.empty() ? 0 : m_redo.front()->GetNameId(); }
