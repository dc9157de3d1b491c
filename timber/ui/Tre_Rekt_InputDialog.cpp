/*
 * Edits name, height and width of one profile and draws the typed section beside the fields.
 * BindControls ties the fields to the profile's columns, while DoDataExchange exchanges the same
 * fields with m_strName, m_fHeight and m_fWidth, which feed the sketch and the getters. The sketch
 * window calls back into DrawTypedSection, and DefWindowProc has it repainted.
 */
#include "timber/ui/Tre_Rekt_InputDialog.h"

#include "framework/data/KjoringRecord.h"
#include "framework/data/VnDocument.h"
#include "framework/data/VnMessages.h"
#include "framework/output/ClientDCDrawing.h"
#include "platform/gui/DataExchange.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"
#include "timber/ui/ProfilSketchFrame.h"
#include "timber/ui/TreProfil_Rekt_Tegneinfo.h"

IMPLEMENT_DYNAMIC(CTre_Rekt_InputDialog, CProLibProfInnDialog)

CTre_Rekt_InputDialog::CTre_Rekt_InputDialog(CVnDocument* document, CProLibProfil* profile, CWnd* pParent)
    : CProLibProfInnDialog(IDD, pParent) {
  SetVnDocument(document);
  SetProfil(profile);
  // The values reach the profile only on OK.
  GetFormData().ModifyFlags(0, CVnFormData::kDeferredStore);
  SetHelpContext(kHelpText);
  SetHelpSource(std::make_shared<CTreProfil_Rekt_Tegneinfo>());
}

CTre_Rekt_InputDialog::~CTre_Rekt_InputDialog() = default;

void CTre_Rekt_InputDialog::BindControls() {
  auto* root = CProLibProfilKjoringRec::FromObject(GetRootRecord());
  CProLibProfil* profile = m_pProfil ? m_pProfil : root ? root->GetFirstProfil(0) : nullptr;
  if (!profile) return;
  m_info.BindProfil(root ? static_cast<CVnDataSource*>(root) : profile, profile);
  GetFormData().BindSpreadInfo(kNameField, &m_info, CProLibProfil::kColName);
  GetFormData().BindSpreadInfo(kHeightField, &m_info, C_Rekt_Tre_Profil::kColHeight);
  GetFormData().BindSpreadInfo(kWidthField, &m_info, C_Rekt_Tre_Profil::kColWidth);
}

void CTre_Rekt_InputDialog::DoDataExchange(CDataExchange* pDX) {
  CProLibProfInnDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kNameField, m_strName);
  DDX_VnFloat(pDX, kHeightField, m_fHeight);
  DDX_VnFloat(pDX, kWidthField, m_fWidth);
}

BOOL CTre_Rekt_InputDialog::OnInitDialog() {
  const BOOL result = CProLibProfInnDialog::OnInitDialog();
  // The frame control only marks the place: its screen rectangle is turned into client
  // coordinates, as a child window needs, and the control is hidden.
  if (CWnd* frame = GetDlgItem(kSketchFrame)) {
    CRect place;
    frame->GetWindowRect(&place);
    ScreenToClient(&place);
    frame->ShowWindow(SW_HIDE);
    m_pSketch = std::make_unique<CProfilSketchFrame>(
        [this](CDC& dc, const CRect& inside) { DrawTypedSection(dc, inside); });
    // A sketch window that cannot be created is dropped, so m_pSketch is either null or a window
    // that was made.
    if (!m_pSketch->Create(nullptr, "", WS_CHILD | WS_VISIBLE, place, this, 0)) m_pSketch.reset();
  }
  return result;
}

LRESULT CTre_Rekt_InputDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The base handles the message first, so that the repaint is asked for after its work on the
  // fields.
  const LRESULT result = CProLibProfInnDialog::DefWindowProc(message, wParam, lParam);
  if ((message == VNM_VALIDATE || message == VNM_ISSTOREDEFERRED) && m_pSketch && m_pSketch->m_hWnd)
    m_pSketch->Invalidate(TRUE);
  return result;
}

void CTre_Rekt_InputDialog::DrawTypedSection(CDC& dc, const CRect& inside) {
  // A height or width of zero or less, such as the initial 0, leaves the sketch empty.
  if (!m_pProfil || m_fHeight <= 0.0f || m_fWidth <= 0.0f) return;
  // The section of the typed dimensions, drawn as the profile draws itself.
  C_Rekt_Tre_Profil typed;
  // Only this local profile gets the typed numbers; the document's profile is not touched by
  // drawing.
  typed.SetFloat(m_fHeight, C_Rekt_Tre_Profil::kColHeight);
  typed.SetFloat(m_fWidth, C_Rekt_Tre_Profil::kColWidth);
  CClientDCDrawing drawing;
  drawing.AttachDC(&dc, FALSE);
  drawing.SetPageSize(inside.Width(), inside.Height(), FALSE);
  drawing.SetPageOrigin(inside.left, inside.top, FALSE);
  typed.DrawSection(&drawing, 0);
  typed.DrawSectionNamed(&drawing, m_strName.c_str());
}
