/*
 * Recomputes what each span should weigh and compares it with the loads stored in the self-weight
 * case. Check first finds that case and the density of the first material, then goes through the
 * spans, collects the loads that name each one and adds a finding where their number, type or
 * intensity is wrong. Along the way it counts the spans that should carry a load, and the total at
 * the end is held against that count. Nothing in the document is written.
 */
#include "beam/ui/app/SelfWeightAudit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "beam/statics/BeamListIds.h"
#include "beam/statics/loads/EgenLastKBRec.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LasterKBList.h"
#include "beam/statics/model/GenMatVnRec.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/ui/app/BjelkeDocument.h"
#include "framework/data/VnRecordList.h"

namespace {

// kN/m of a section of area mm2 and a density of kg/m3.
constexpr double kWeightFactor = 1e-8;

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g kN/m", value);
  return text;
}

}  // namespace

void CSelfWeightAudit::Check(CDocument* document, std::vector<CVnAuditFinding>& findings) {
  auto* beam = dynamic_cast<CBjelkeDocument*>(document);
  CVnRecord* root = beam ? beam->GetRunRecord() : nullptr;
  if (!root) return;
  auto* cases = dynamic_cast<CLasterKBList*>(GetBeamList(root, BeamListIds::kLoadCases));
  CEgenLastKBRec* selfWeight = cases ? cases->FindSelfWeightCase() : nullptr;
  CVnRecordList* loads = selfWeight ? selfWeight->GetLoads() : nullptr;
  if (!loads) return;
  CVnRecordList* materials = GetBeamList(root, BeamListIds::kMaterial);
  CVnRecord* material = materials ? materials->GetRecordAt(0) : nullptr;
  // Without a material the density is 0, and then every span is expected to carry no load.
  const double density = material ? material->GetFloat(CGenMatVnRec::kColDensity) : 0.0;
  CVnRecordList* spans = GetBeamList(root, BeamListIds::kSpans);
  int weighed = 0;
  int number = 0;
  for (POSITION p = spans ? spans->GetHeadPosition() : nullptr; p;) {
    auto* span = dynamic_cast<CStavVnElem*>(spans->GetNext(p));
    if (!span) continue;
    ++number;
    const std::string place = "self-weight load of span " + std::to_string(number);
    std::vector<CEnkLastVnRec*> on;
    for (POSITION q = loads->GetHeadPosition(); q;) {
      auto* load = dynamic_cast<CEnkLastVnRec*>(loads->GetNext(q));
      // Matched by the span record itself, so a load on no listed span is collected nowhere and
      // shows only in the total below.
      if (load && load->GetSpan() == span) on.push_back(load);
    }
    CTGeomVnRec* section = span->GetSegmentGeometry(0.0, FALSE);
    if (!section || density <= 0.0) {
      if (!on.empty())
        findings.push_back({place, std::to_string(on.size()) + " load(s)", "none (no section or density)"});
      continue;
    }
    ++weighed;
    // For example 7850 kg/m3 x 10000 mm2 x 1e-8 gives 0.785 kN/m.
    const double expected = density * section->GetFloat(CTGeomVnRec::kColArea) * kWeightFactor;
    if (on.size() != 1) {
      findings.push_back(
          {place, std::to_string(on.size()) + " loads", "one uniform load of " + Number(expected)});
      continue;
    }
    CEnkLastVnRec* load = on.front();
    // The tolerance is 1e-6 kN/m up to an expected 1 kN/m and relative above it: 20 kN/m allows
    // 2e-5.
    const double shown = load->GetFloat(CEnkLastVnRec::kColIntensity1);
    // The record keeps a float.
    if (load->GetInt(CEnkLastVnRec::kColType) != CEnkLastVnRec::kUniform ||
        std::fabs(shown - expected) > 1e-6 * std::max(1.0, std::fabs(expected)))
      findings.push_back({place, Number(shown), Number(expected)});
  }
  // Three weighed spans with four loads give a finding here, even if the fourth load names none of
  // them. A missing load and a doubled one cancel out in this total, but the loop has then
  // reported both spans.
  if (loads->GetRecordCount() != weighed)
    findings.push_back({"self-weight loads", std::to_string(loads->GetRecordCount()) + " loads",
                        std::to_string(weighed) + " (one per span with a section)"});
}
