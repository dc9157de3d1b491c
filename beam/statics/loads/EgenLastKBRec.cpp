#include "beam/statics/loads/EgenLastKBRec.h"

#include <cstdint>
#include <unordered_map>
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
  // The material of now: the density remembered may be one an undo has
  // taken back since.
  RefreshDensity();
  double density = 0.0;
  return GetDensity(density) && Weigh(bar, density, intensity);
}

BOOL CEgenLastKBRec::Weigh(CStavVnElem* bar, double density, double& intensity) {
  CTGeomVnRec* geometry = bar ? bar->GetSegmentGeometry(0.0, FALSE) : nullptr;
  if (!geometry) return FALSE;
  intensity = density * geometry->GetFloat(CTGeomVnRec::kColArea) * kWeightFactor;
  return TRUE;
}

namespace {

// The case's loads by the span of the beam each stands on: each span's
// first uniform load (the one the span keeps while it weighs), every other
// load on a span of the beam, and those on no span of the beam. One walk
// over the spans and one over the loads, so that the check at the end of
// every action costs no more than the two lists are long.
struct LoadsBySpan {
  LoadsBySpan(CVnRecordList* bars, CVnRecordList* caseLoads) {
    std::unordered_map<const CVnRecord*, size_t> place;
    const int count = bars ? bars->GetRecordCount() : 0;
    place.reserve(static_cast<size_t>(count));
    spans.reserve(static_cast<size_t>(count));
    for (POSITION p = bars ? bars->GetHeadPosition() : nullptr; p;) {
      auto* bar = dynamic_cast<CStavVnElem*>(bars->GetNext(p));
      if (!bar) continue;
      place.emplace(bar, spans.size());
      spans.push_back(bar);
    }
    uniform.assign(spans.size(), nullptr);
    for (POSITION p = caseLoads ? caseLoads->GetHeadPosition() : nullptr; p;) {
      CVnRecord* record = caseLoads->GetNext(p);
      auto* load = dynamic_cast<CEnkLastVnRec*>(record);
      const auto found = load ? place.find(load->GetSpan()) : place.end();
      if (found == place.end()) {
        if (record) stray.push_back(record);
      } else if (!uniform[found->second] &&
                 load->GetInt(CEnkLastVnRec::kColType) == CEnkLastVnRec::kUniform) {
        uniform[found->second] = record;
      } else {
        others.push_back(record);
      }
    }
  }

  std::vector<CStavVnElem*> spans;  // the beam's, in order
  std::vector<CVnRecord*> uniform;  // the first uniform load on each, or none
  std::vector<CVnRecord*> others;   // every other load on them
  std::vector<CVnRecord*> stray;    // on no span of the beam
};

}  // namespace

BOOL CEgenLastKBRec::IsInLineWithBars() {
  if (!m_pLoads) return FALSE;
  const LoadsBySpan grouped(GetBeamList(this, BeamListIds::kSpans), m_pLoads);
  // One uniform load per span at most, and none on a span that is gone.
  if (!grouped.stray.empty() || !grouped.others.empty()) return FALSE;
  RefreshDensity();
  double density = 0.0;
  const BOOL dense = GetDensity(density);
  for (size_t i = 0; i < grouped.spans.size(); ++i) {
    CVnRecord* load = grouped.uniform[i];
    double intensity = 0.0;
    // As RecomputeSelfWeight leaves it: no load where there is no weight.
    if (!dense || !Weigh(grouped.spans[i], density, intensity)) {
      if (load) return FALSE;
    } else if (!load || load->GetFloat(CEnkLastVnRec::kColIntensity1) != static_cast<float>(intensity)) {
      return FALSE;
    }
  }
  return TRUE;
}

void CEgenLastKBRec::AlignWithBars() {
  if (!m_pLoads) return;
  const LoadsBySpan grouped(GetBeamList(this, BeamListIds::kSpans), m_pLoads);
  for (CVnRecord* load : grouped.stray) m_pLoads->RemoveChild(load);
  for (CVnRecord* load : grouped.others) m_pLoads->RemoveChild(load);
  RefreshDensity();
  double density = 0.0;
  const BOOL dense = GetDensity(density);
  for (size_t i = 0; i < grouped.spans.size(); ++i) {
    CStavVnElem* bar = grouped.spans[i];
    CVnRecord* kept = grouped.uniform[i];
    double intensity = 0.0;
    if (!dense || !Weigh(bar, density, intensity)) {
      if (kept) m_pLoads->RemoveChild(kept);
      continue;
    }
    // A span without its load gets one, at the end.
    if (!kept) kept = AddBarLoad(bar);
    if (!kept) continue;
    // Told to the load's displays (its table, the load drawing) only where
    // the weight changed.
    const float weight = static_cast<float>(intensity);
    if (kept->GetFloat(CEnkLastVnRec::kColIntensity1) != weight)
      kept->EditFloat(weight, 0, nullptr, CEnkLastVnRec::kColIntensity1);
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
  CVnRecord* load = loads.empty() ? AddBarLoad(bar) : loads.front();
  if (!load) return FALSE;
  // Told to the load's displays (its table, the load drawing), which show
  // the weight while the section changes under them.
  load->EditPointer(bar, 0, nullptr, CEnkLastVnRec::kColSpan);
  load->EditFloat(static_cast<float>(intensity), 0, nullptr, CEnkLastVnRec::kColIntensity1);
  return TRUE;
}

CVnRecord* CEgenLastKBRec::AddBarLoad(CStavVnElem* bar) {
  POSITION position =
      m_pLoads->AddTail(m_pLoads->CreateRecord(CEnkLastVnRec::kUniform, CEnkLastVnRec::kColType), 0, nullptr);
  CVnRecord* load = m_pLoads->GetAt(position);
  if (load) load->EditPointer(bar, 0, nullptr, CEnkLastVnRec::kColSpan);
  return load;
}
