/*
 * Carries the first page's options, two headings and signature between the settings and the
 * dialog. The constructor describes the check boxes and the fields that hang on them in tables;
 * the texts pass through the three string members, filled by LoadFromInfo, exchanged with the
 * controls by DoDataExchange and written back by StoreToInfo.
 */
#include "framework/ui/pagesetup/ForsteSidePage.h"

#include "framework/ui/pagesetup/VnSideOppsettInfo.h"
#include "platform/gui/DataExchange.h"

IMPLEMENT_DYNAMIC(CForsteSidePage, CUtskriftPropPage)

CForsteSidePage::CForsteSidePage() : CUtskriftPropPage(IDD) {
  // Pairs of check box and option bit. The order follows the bits, 0x40 to 0x4000, not the control
  // ids.
  m_flagBoxes = {{23044, 0x40},  {23050, 0x80},   {23045, 0x100},  {23047, 0x200}, {23040, 0x400},
                 {23048, 0x800}, {23042, 0x1000}, {23051, 0x2000}, {23052, 0x4000}};
  // Each pair is a check box and its text field; the same three fields are listed in m_textIds.
  m_dependents = {{23045, 23046}, {23047, 23049}, {23042, 23043}};
  m_textIds = {23046, 23049, 23043};
}

CForsteSidePage::~CForsteSidePage() = default;

// Without settings the three texts keep their present values.
void CForsteSidePage::LoadFromInfo() {
  CUtskriftPropPage::LoadFromInfo();
  CVnSideOppsettInfo* info = GetSideOppsettInfo();
  if (!info) return;
  m_strProjectHeading = info->m_strFirstPageProjectHeading;
  m_strDocHeading = info->m_strFirstPageDocHeading;
  m_strSignature = info->m_strSignature;
}

void CForsteSidePage::StoreToInfo() {
  CUtskriftPropPage::StoreToInfo();
  CVnSideOppsettInfo* info = GetSideOppsettInfo();
  if (!info) return;
  info->m_strFirstPageProjectHeading = m_strProjectHeading;
  info->m_strFirstPageDocHeading = m_strDocHeading;
  info->m_strSignature = m_strSignature;
}

void CForsteSidePage::DoDataExchange(CDataExchange* pDX) {
  CUtskriftPropPage::DoDataExchange(pDX);
  // The headings may have several lines, so they use DDX_Lines; the signature is a plain text.
  DDX_Lines(pDX, 23046, m_strProjectHeading);
  DDX_Lines(pDX, 23049, m_strDocHeading);
  DDX_Text(pDX, 23043, m_strSignature);
}
