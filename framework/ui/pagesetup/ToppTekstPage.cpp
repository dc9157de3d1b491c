/*
 * Links the header's check boxes to layout bits and its two heading texts to the shared info. The
 * tables filled in the constructor drive the base class, which exchanges the boxes, switches the
 * heading edits on and off and prepares their texts before they are read; only the two strings are
 * moved here.
 */
#include "framework/ui/pagesetup/ToppTekstPage.h"

#include "framework/ui/pagesetup/VnSideOppsettInfo.h"
#include "platform/gui/DataExchange.h"

IMPLEMENT_DYNAMIC(CToppTekstPage, CUtskriftPropPage)

CToppTekstPage::CToppTekstPage() : CUtskriftPropPage(IDD) {
  // Each pair is a control and its own bit. Checking 23059, for example, sets 0x80000 and, through
  // m_dependents, also enables edit 23060.
  m_flagBoxes = {{23065, 0x10000},  {23066, 0x20000},  {23058, 0x40000},
                 {23059, 0x80000},  {23056, 0x100000}, {23061, 0x200000},
                 {23062, 0x400000}, {23063, 0x800000}, {23064, 0x1000000}};
  m_dependents = {{23059, 23060}, {23056, 23057}};
  m_textIds = {23060, 23057};
}

CToppTekstPage::~CToppTekstPage() = default;

void CToppTekstPage::LoadFromInfo() {
  CUtskriftPropPage::LoadFromInfo();
  CVnSideOppsettInfo* info = GetSideOppsettInfo();
  if (!info) return;
  m_strProjectHeading = info->m_strHeaderProjectHeading;
  m_strDocHeading = info->m_strHeaderDocHeading;
}

void CToppTekstPage::StoreToInfo() {
  CUtskriftPropPage::StoreToInfo();
  CVnSideOppsettInfo* info = GetSideOppsettInfo();
  if (!info) return;
  info->m_strHeaderProjectHeading = m_strProjectHeading;
  info->m_strHeaderDocHeading = m_strDocHeading;
}

void CToppTekstPage::DoDataExchange(CDataExchange* pDX) {
  CUtskriftPropPage::DoDataExchange(pDX);
  DDX_Text(pDX, 23060, m_strProjectHeading);
  DDX_Text(pDX, 23057, m_strDocHeading);
}
