/*
 * Remembers answers for as long as a scope is open; with none open, each call asks anew.
 */
#include "beam/statics/model/DeletionQuestionScope.h"

#include "platform/base/MessageSink.h"

namespace {

// The innermost open scope. Scopes link outwards through m_pOuter, so they must close in reverse
// order of opening.
CDeletionQuestionScope* g_pScope = nullptr;

}  // namespace

CDeletionQuestionScope::CDeletionQuestionScope() : m_pOuter(g_pScope) { g_pScope = this; }

CDeletionQuestionScope::~CDeletionQuestionScope() { g_pScope = m_pOuter; }

int CDeletionQuestionScope::Ask(UINT questionId) {
  if (g_pScope) {
    auto found = g_pScope->m_answers.find(questionId);
    if (found != g_pScope->m_answers.end()) return found->second;
  }
  const int answer = MessageBox(questionId, MB_YESNOCANCEL | MB_ICONQUESTION);
  // Cancel is remembered like the other answers.
  if (g_pScope) g_pScope->m_answers[questionId] = answer;
  return answer;
}
