/*
 * Moves the last-page text between the shared info and a multi-line edit, and gives the base class
 * the tables it needs to handle the check box, the enable state and the storable text.
 */
#include "framework/ui/pagesetup/SisteSidePage.h"

#include "framework/ui/pagesetup/VnSideOppsettInfo.h"
#include "platform/gui/DataExchange.h"

IMPLEMENT_DYNAMIC(CSisteSidePage, CUtskriftPropPage)

CSisteSidePage::CSisteSidePage() : CUtskriftPropPage(IDD) {
  // Checking box 23137 sets bit 0x8000 in m_nFlags through the base's data exchange, and the pair
  // below enables edit 23136.
  m_flagBoxes = {{23137, 0x8000}};
  m_dependents = {{23137, 23136}};
  m_textIds = {23136};
}

CSisteSidePage::~CSisteSidePage() = default;

void CSisteSidePage::LoadFromInfo() {
  CUtskriftPropPage::LoadFromInfo();
  CVnSideOppsettInfo* info = GetSideOppsettInfo();
  if (!info) return;
  m_strText = info->m_strLastPageText;
}

void CSisteSidePage::StoreToInfo() {
  CUtskriftPropPage::StoreToInfo();
  CVnSideOppsettInfo* info = GetSideOppsettInfo();
  if (!info) return;
  info->m_strLastPageText = m_strText;
}

void CSisteSidePage::DoDataExchange(CDataExchange* pDX) {
  CUtskriftPropPage::DoDataExchange(pDX);
  // DDX_Lines instead of DDX_Text, so that the member keeps CR LF line ends whatever the edit
  // returns.
  DDX_Lines(pDX, 23136, m_strText);
}
