/*
 * A field element drops any text passed to it, so GetLiteral stays empty.
 */
#include "framework/data/settings/VnDateFmtElement.h"

#include <utility>

IMPLEMENT_DYNAMIC(CVnDateFmtElement, CObject)

CVnDateFmtElement::CVnDateFmtElement(int type, std::string literalText) : m_nType(type) {
  if (type == literal) m_strLiteral = std::move(literalText);
}
