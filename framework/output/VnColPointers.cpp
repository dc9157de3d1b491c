/*
 * Holds up to three columns for one id and copies the body column only on first demand; a copy is
 * then returned again until its pointer is reset, even if the body has changed since.
 */
#include "framework/output/VnColPointers.h"

IMPLEMENT_DYNAMIC(CVnColPointers, CObject)

CVnTextColInfo* CVnColPointers::Get(int set) const {
  switch (set) {
    case setTrial:
      return m_pTrial.get();
    case setSection:
      return m_pSection.get();
    default:
      // Any other number gives the body column.
      return m_pBody.get();
  }
}

CVnTextColInfo* CVnColPointers::Make(int set) {
  if (set == setTrial && !m_pTrial) m_pTrial = m_pBody->CopyWithoutLine();
  if (set == setSection && !m_pSection) m_pSection = m_pBody->CopyLayout();
  return Get(set);
}
