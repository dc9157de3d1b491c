/*
 * Paints the profile of one section record and keeps the picture current by watching three of its
 * columns. A link hint, VNM_SHOWRECORD or VNM_REPLACESOURCE brings a section to SetGeometry, which
 * sets up m_watch the first time and afterwards just switches its source. Changes come back as
 * messages that repaint the view. OnDraw reads the profile and rotation from the watched record,
 * and uses m_pProfil when no section is watched.
 */
#include "programs/VNKALB/views/TverrGeomKBGrafView.h"

#include <memory>

#include "framework/data/VnMessages.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/binding/VnMessageData.h"
#include "framework/data/binding/VnWndDestination.h"
#include "framework/output/ClientDCDrawing.h"
#include "platform/gui/DC.h"
#include "programs/VNKALB/records/TreGeomKBRec.h"
#include "timber/library/ProLibProfil.h"

IMPLEMENT_DYNCREATE(CTverrGeomKBGrafView, CProLibBibGrafView)

BEGIN_MESSAGE_MAP(CTverrGeomKBGrafView, CProLibBibGrafView)
ON_MESSAGE(VNM_RECORDUPDATED, OnGeometryUpdated)
ON_MESSAGE(VNM_SHOWRECORD, OnShowRecord)
ON_MESSAGE(VNM_CONTROLSTORED, OnControlStored)
ON_MESSAGE(VNM_REPLACESOURCE, OnReplaceSource)
ON_MESSAGE(VNM_DISCONNECTSOURCE, OnGeometryGone)
END_MESSAGE_MAP()

namespace {

// The watched columns: the profile, the rotation and the kind.
constexpr int kWatched[] = {CTreGeomKBRec::kColProfil, CTreGeomKBRec::kColRotation, CTreGeomKBRec::kColKind};

}  // namespace

CTverrGeomKBGrafView::CTverrGeomKBGrafView() = default;

// The body runs before the members and the base window are destroyed, so m_watch lets go of the
// window while both still exist.
CTverrGeomKBGrafView::~CTverrGeomKBGrafView() { m_watch.SetBoundWindow(nullptr); }

int CTverrGeomKBGrafView::OnUpdateObject(CObject* pHintObject) {
  auto* link = dynamic_cast<CVnChangeView*>(pHintObject);
  auto* geometry = link ? dynamic_cast<CTreGeomKBRec*>(link->GetSource()) : nullptr;
  if (!geometry) return CProLibBibGrafView::OnUpdateObject(pHintObject);
  SetGeometry(geometry, TRUE);
  return TRUE;
}

CTreGeomKBRec* CTverrGeomKBGrafView::GetGeometry() const {
  // No columns means that SetGeometry has not set up m_watch yet, so its source is not asked for.
  return m_watch.GetColumnCount() > 0 ? dynamic_cast<CTreGeomKBRec*>(m_watch.GetSource()) : nullptr;
}

void CTverrGeomKBGrafView::SetGeometry(CTreGeomKBRec* geometry, BOOL force) {
  if (!geometry) return;
  CTreGeomKBRec* shown = GetGeometry();
  if (!force && shown && shown->GetOwnerList()) return;
  // The count is zero only until the first section arrives. Later sections just become the new
  // source and keep the columns and destinations made here.
  if (m_watch.GetColumnCount() == 0) {
    m_watch.Init(geometry->GetOwnerList() ? geometry->GetOwnerList()->GetOwnerRecord() : nullptr);
    m_watch.SetSource(geometry);
    for (int n = 0; n < 3; ++n) {
      // n is the place in m_watch and kWatched[n] the record's column: n = 1 watches the rotation.
      // The loop's limit must match the length of kWatched.
      m_watch.SetColumn(n, kWatched[n], -1, nullptr);
      m_watch.SetColumnDestination(n, std::make_unique<CVnWndDestination>(this, kWatched[n]));
    }
    m_watch.SetBoundWindow(this);
  } else {
    m_watch.SetSource(geometry);
  }
  m_pProfil = geometry->GetProfil();
  Repaint();
}

int CTverrGeomKBGrafView::GetRotation() const {
  CTreGeomKBRec* geometry = GetGeometry();
  const int rotation = geometry ? geometry->GetInt(CTreGeomKBRec::kColRotation) : 0;
  // A value outside 0 to 3 is drawn unturned: 3 stays 3, while 4 or -1 gives 0.
  return rotation >= 0 && rotation <= 3 ? rotation : 0;
}

void CTverrGeomKBGrafView::OnDraw(CDC* pDC) {
  if (!pDC) return;
  CRect client;
  GetClientRect(&client);
  // The background is painted before the profile is looked up, so a view without one comes out
  // blank.
  pDC->FillSolidRect(&client, GetSysColor(COLOR_WINDOW));
  CTreGeomKBRec* geometry = GetGeometry();
  // A watched section decides alone: if it has no profile, nothing is drawn, even when m_pProfil
  // is set.
  CProLibProfil* profile = geometry ? geometry->GetProfil() : m_pProfil;
  if (!profile) return;
  CClientDCDrawing drawing;
  drawing.AttachDC(pDC, FALSE);
  drawing.SetPageSize(client.Width(), client.Height(), FALSE);
  drawing.SetPageOrigin(0, 0, FALSE);
  // Must be set before Draw, which gets the turn only through the drawing object.
  drawing.m_nOrientation = GetRotation();
  profile->Draw(&drawing);
}

LRESULT CTverrGeomKBGrafView::OnGeometryUpdated(WPARAM, LPARAM lParam) {
  auto* data = reinterpret_cast<CVnUpdateData*>(lParam);
  CTreGeomKBRec* geometry = GetGeometry();
  // For the section shown, only a change in the profile column renews m_pProfil; the rotation is
  // read again by the repaint. Without a section, the update can carry the profile itself as a
  // pointer in the cell.
  if (data && geometry && data->m_cell.GetRecord() == geometry) {
    if (data->m_cell.GetColumn() == CTreGeomKBRec::kColProfil) m_pProfil = geometry->GetProfil();
  } else if (data && data->m_cell.GetColumn() == CProLibGrafView::kGeometryProfilColumn && !geometry) {
    SetProfil(data->m_cell.GetPointer());
  }
  Repaint();
  return 1;
}

LRESULT CTverrGeomKBGrafView::OnShowRecord(WPARAM, LPARAM lParam) {
  if (auto* geometry = dynamic_cast<CTreGeomKBRec*>(reinterpret_cast<CObject*>(lParam))) SetGeometry(geometry, TRUE);
  return 0;
}

LRESULT CTverrGeomKBGrafView::OnControlStored(WPARAM, LPARAM) {
  Repaint();
  return 1;
}

LRESULT CTverrGeomKBGrafView::OnReplaceSource(WPARAM, LPARAM lParam) {
  // A change of kind: the section shown is now a record of another class.
  auto* data = reinterpret_cast<CVnReplaceMainSourceData*>(lParam);
  // Replacements in other descriptions are answered with 0 and change nothing here.
  if (!data || data->m_pSpreadInfo != &m_watch) return 0;
  auto* geometry = dynamic_cast<CTreGeomKBRec*>(data->m_pRecord);
  if (!geometry) {
    // Cleared together with the source: with no section watched, OnDraw would otherwise go on
    // drawing the old profile.
    m_pProfil = nullptr;
    m_watch.SetSource(nullptr);
  } else {
    SetGeometry(geometry, TRUE);
  }
  Repaint();
  return 1;
}

LRESULT CTverrGeomKBGrafView::OnGeometryGone(WPARAM, LPARAM lParam) {
  auto* data = reinterpret_cast<CVnDisconnectSourceData*>(lParam);
  CTreGeomKBRec* geometry = GetGeometry();
  // The section is cast to the type of m_pSource so that both pointers are compared as the same
  // base class. The loss of another source goes to the base class's handler.
  if (data && geometry && data->m_pSource == static_cast<CVnDataSource*>(geometry)) {
    m_watch.SetSource(nullptr);
    m_pProfil = nullptr;
    Repaint();
    return 0;
  }
  return OnSourceGone(0, lParam);
}
