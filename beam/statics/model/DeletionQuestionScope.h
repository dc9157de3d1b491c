#pragma once
// The questions a deletion asks of the records it takes along (a geometry
// used by spans, a column used by supports, ...), Yes/No/Cancel with the
// question icon. One user action asks each question once: the views open a
// scope around a deletion of several records, and inside it the first answer
// to a question stands for the rest of the action.

#include <map>

#include "platform/base/Types.h"

class CDeletionQuestionScope {
 public:
  CDeletionQuestionScope();
  ~CDeletionQuestionScope();
  CDeletionQuestionScope(const CDeletionQuestionScope&) = delete;
  CDeletionQuestionScope& operator=(const CDeletionQuestionScope&) = delete;

  // The answer (IDYES, IDNO or IDCANCEL): asked now, or the one given
  // earlier in the innermost open scope.
  static int Ask(UINT questionId);

 private:
  CDeletionQuestionScope* m_pOuter;
  std::map<UINT, int> m_answers;
};
