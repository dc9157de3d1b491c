/*
 * Moves the footer's text and options between the page-setup settings and the dialog: the
 * constructor fills tables that tie controls to option bits, and the text passes through m_strText
 * both ways.
 */
#include "framework/ui/pagesetup/BunnTekstPage.h"

#include "framework/ui/pagesetup/VnSideOppsettInfo.h"
#include "platform/gui/DataExchange.h"

IMPLEMENT_DYNAMIC(CBunnTekstPage, CUtskriftPropPage)

CBunnTekstPage::CBunnTekstPage() : CUtskriftPropPage(IDD) {
  // Pairs of check box and option bit; the bits lie above those used by the first-page and
  // page-layout pages.
  m_flagBoxes = {{23072, 0x2000000}, {23074, 0x4000000}, {23075, 0x8000000}, {23076, 0x10000000}};
  // Check box 23072 governs text field 23073.
  m_dependents = {{23072, 23073}};
  m_textIds = {23073};
}

CBunnTekstPage::~CBunnTekstPage() = default;

void CBunnTekstPage::LoadFromInfo() {
  CUtskriftPropPage::LoadFromInfo();
  CVnSideOppsettInfo* info = GetSideOppsettInfo();
  if (!info) return;
  m_strText = info->m_strFooterText;
}

void CBunnTekstPage::StoreToInfo() {
  CUtskriftPropPage::StoreToInfo();
  CVnSideOppsettInfo* info = GetSideOppsettInfo();
  if (!info) return;
  info->m_strFooterText = m_strText;
}

void CBunnTekstPage::DoDataExchange(CDataExchange* pDX) {
  CUtskriftPropPage::DoDataExchange(pDX);
  DDX_Text(pDX, 23073, m_strText);
}
