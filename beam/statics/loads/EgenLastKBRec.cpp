#include "beam/statics/loads/EgenLastKBRec.h"

#include <cstdint>
#include <vector>

#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamViewClasses.h"
#include "beam/statics/clipboard/BeamClipboard.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/model/GenMatVnRec.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "framework/data/VnRecordList.h"
#include "platform/base/Archive.h"

IMPLEMENT_SERIAL(CEgenLastKBRec, CLastKBRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CEgenLastKBRec)

namespace {

// kg/m3 x mm2 -> kN/m, with g taken as 10 m/s2: 1e-6 m2/mm2 x 10 N/kg x 1e-3
// kN/N.
constexpr double kWeightFactor = 1e-8;

}  // namespace

CEgenLastKBRec::CEgenLastKBRec() = default;
CEgenLastKBRec::~CEgenLastKBRec() = default;

CVnClipDataPtr CEgenLastKBRec::CopyToClipboard() {
  return CreateBeamClipData(kClipOneLoadCase, [this](CArchive& ar) {
    ar << static_cast<std::int32_t>(1);
    WriteClip(ar);
  });
}

int CEgenLastKBRec::IsSelfWeight() { return 1; }

int CEgenLastKBRec::ConfirmSpanDeletion(CStavVnElem*, BOOL&, int&) { return 1; }

DWORD CEgenLastKBRec::GetLinkFrameFlags() {
  return BeamFrameFlags::kGraphicFrame | BeamFrameFlags::kLoadsShown;
}

void CEgenLastKBRec::RefreshDensity() {
  CVnRecordList* materials = GetBeamList(this, BeamListIds::kMaterial);
  auto* material = materials ? dynamic_cast<CGenMatVnRec*>(materials->GetRecordAt(0)) : nullptr;
  m_fDensity = material ? material->GetFloat(CGenMatVnRec::kColDensity) : 0.0f;
  m_bDensityValid = material && m_fDensity > 0.0f;
}

BOOL CEgenLastKBRec::GetDensity(double& density) {
  if (!m_bDensityValid) RefreshDensity();
  density = m_fDensity;
  return m_bDensityValid;
}

BOOL CEgenLastKBRec::GetBarIntensity(CStavVnElem* bar, double& intensity) {
  CTGeomVnRec* geometry = bar ? bar->GetSegmentGeometry(0.0, FALSE) : nullptr;
  if (!geometry) return FALSE;
  // The material of now: the density remembered may be one an undo has
  // taken back since.
  RefreshDensity();
  double density = 0.0;
  if (!GetDensity(density)) return FALSE;
  intensity = density * geometry->GetFloat(CTGeomVnRec::kColArea) * kWeightFactor;
  return TRUE;
}

BOOL CEgenLastKBRec::IsInLineWithBars() {
  CVnRecordList* bars = GetBeamList(this, BeamListIds::kSpans);
  int expected = 0;
  for (POSITION p = bars ? bars->GetHeadPosition() : nullptr; p;) {
    auto* bar = dynamic_cast<CStavVnElem*>(bars->GetNext(p));
    if (!bar) continue;
    double intensity = 0.0;
    const BOOL weighed = GetBarIntensity(bar, intensity);
    const std::vector<CVnRecord*> loads = FindLoadsOn(bar);
    if (!weighed) {
      // As RecomputeSelfWeight leaves it: no load where there is no weight.
      if (!loads.empty()) return FALSE;
      continue;
    }
    ++expected;
    if (loads.size() != 1) return FALSE;
    CVnRecord* load = loads.front();
    const float stored = load->GetFloat(CEnkLastVnRec::kColIntensity1);
    if (load->GetInt(CEnkLastVnRec::kColType) != CEnkLastVnRec::kUniform ||
        stored != static_cast<float>(intensity))
      return FALSE;
  }
  // Nor any load on a span that is gone.
  return m_pLoads && m_pLoads->GetRecordCount() == expected;
}

void CEgenLastKBRec::AlignWithBars() {
  if (!m_pLoads) return;
  CVnRecordList* bars = GetBeamList(this, BeamListIds::kSpans);
  // Taken first, then removed: the list is not walked while it changes.
  std::vector<CVnRecord*> stray;
  for (POSITION p = m_pLoads->GetHeadPosition(); p;) {
    CVnRecord* record = m_pLoads->GetNext(p);
    auto* load = dynamic_cast<CEnkLastVnRec*>(record);
    CStavVnElem* span = load ? load->GetSpan() : nullptr;
    if (record && (!span || !bars || bars->IndexOf(span) < 0)) stray.push_back(record);
  }
  for (CVnRecord* load : stray) m_pLoads->RemoveChild(load);
  for (POSITION p = bars ? bars->GetHeadPosition() : nullptr; p;) {
    auto* bar = dynamic_cast<CStavVnElem*>(bars->GetNext(p));
    if (!bar) continue;
    double intensity = 0.0;
    const BOOL weighed = GetBarIntensity(bar, intensity);
    CVnRecord* kept = nullptr;
    for (CVnRecord* load : FindLoadsOn(bar)) {
      if (weighed && !kept && load->GetInt(CEnkLastVnRec::kColType) == CEnkLastVnRec::kUniform)
        kept = load;
      else
        m_pLoads->RemoveChild(load);
    }
    if (weighed) SetBarLoad(bar, TRUE);
  }
}

BOOL CEgenLastKBRec::SetBarLoad(CStavVnElem* bar, BOOL add) {
  if (!m_pLoads || !bar) return FALSE;
  if (!add) {
    std::vector<CVnRecord*> loads = FindLoadsOn(bar);
    if (loads.empty()) return FALSE;
    m_pLoads->RemoveChild(loads.front());
    return TRUE;
  }
  double intensity = 0.0;
  if (!GetBarIntensity(bar, intensity)) return FALSE;
  // One load per span: a span that has its load keeps it with the new
  // intensity.
  std::vector<CVnRecord*> loads = FindLoadsOn(bar);
  CVnRecord* load = loads.empty() ? nullptr : loads.front();
  if (!load) {
    POSITION position = m_pLoads->AddTail(
        m_pLoads->CreateRecord(CEnkLastVnRec::kUniform, CEnkLastVnRec::kColType), 0, nullptr);
    load = m_pLoads->GetAt(position);
    if (!load) return FALSE;
  }
  // Told to the load's displays (its table, the load drawing), which show
  // the weight while the section changes under them.
  load->EditPointer(bar, 0, nullptr, CEnkLastVnRec::kColSpan);
  load->EditFloat(static_cast<float>(intensity), 0, nullptr, CEnkLastVnRec::kColIntensity1);
  return TRUE;
}
