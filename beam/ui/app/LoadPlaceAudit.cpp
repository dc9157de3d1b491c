#include "beam/ui/app/LoadPlaceAudit.h"

#include <cstdio>
#include <string>

#include "beam/statics/BeamListIds.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastVnRec.h"
#include "beam/statics/model/StavVnElem.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"

namespace {

std::string Millimetres(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f mm", value);
  return text;
}

}  // namespace

void CLoadPlaceAudit::Check(CDocument* document, std::vector<CVnAuditFinding>& findings) {
  auto* zeb = dynamic_cast<CZebDocument*>(document);
  CVnRecord* root = zeb ? zeb->GetRunRecord() : nullptr;
  CVnRecordList* cases = root ? GetBeamList(root, BeamListIds::kLoadCases) : nullptr;
  CVnRecordList* spans = root ? GetBeamList(root, BeamListIds::kSpans) : nullptr;
  if (!cases || !spans) return;
  for (POSITION p = cases->GetHeadPosition(); p;) {
    auto* loadCase = dynamic_cast<CLastVnRec*>(cases->GetNext(p));
    CVnRecordList* loads = loadCase ? loadCase->GetLoads() : nullptr;
    int number = 0;
    for (POSITION q = loads ? loads->GetHeadPosition() : nullptr; q;) {
      CVnRecord* load = loads->GetNext(q);
      ++number;
      if (!dynamic_cast<CEnkLastVnRec*>(load)) continue;
      const std::string place =
          "load " + std::to_string(number) + " of «" + loadCase->GetString(CLastVnRec::kColName) + "»";
      // The span, found in the beam's span list.
      CVnRecord* span = load->GetPointer(CEnkLastVnRec::kColSpan);
      int spanNumber = 0;
      int counted = 0;
      for (POSITION s = span ? spans->GetHeadPosition() : nullptr; s && spanNumber == 0;) {
        ++counted;
        if (spans->GetNext(s) == span) spanNumber = counted;
      }
      if (spanNumber == 0) {
        findings.push_back(
            {place, span ? "on a span gone from the beam" : "on no span", "on a span of the beam"});
        continue;
      }
      if (load->GetInt(CEnkLastVnRec::kColType) == CEnkLastVnRec::kUniform) continue;
      const double x = load->GetFloat(CEnkLastVnRec::kColDistance);
      const double length = span->GetFloat(CStavVnElem::kColLength);
      if (x < 0.0 || x > length)
        findings.push_back({place, "x1 " + Millimetres(x) + " on span " + std::to_string(spanNumber),
                            "x1 within 0..." + Millimetres(length) + ", the span's length"});
    }
  }
}
