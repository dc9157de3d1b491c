// The input check of the continuous beam: the groups of the check in their
// order, each giving at most one message (the spans and nodes up to three).
// Besides the records' own checks, every value the solution computes with
// must be a number it can use: a modulus, a second moment of area or a
// column length of 0, or a value that is no number or is infinite, would
// give results that are no numbers, and a load too large for the results to
// hold its effects would give infinite ones. Such a value is refused with a
// message that names the record and the value.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "beam/statics/BeamStrings.h"
#include "beam/statics/InputMessage.h"
#include "beam/statics/LodviVnRec.h"
#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/loads/LastVnRec.h"
#include "beam/statics/model/GenMatVnRec.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/KnuteVnElem.h"
#include "beam/statics/model/SoylOpplVnElem.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "platform/base/MessageSink.h"
#include "platform/base/StringTable.h"

namespace {

constexpr UINT kNoMaterial = 1800;
constexpr UINT kRowsInconsistent = 1813;
constexpr UINT kNotStable = 1814;
constexpr UINT kSupportsOverlap = 1815;
// What a combination's row check answers for rows that refer to deleted
// load cases or contradict themselves.
constexpr int kRowsFailed = 1159;

// Values the solution cannot use.
constexpr UINT kBadEModulus = 1818;
constexpr UINT kBadDensity = 1819;
constexpr UINT kBadInertia = 1820;
constexpr UINT kBadArea = 1821;
constexpr UINT kNoAreaForSelfWeight = 1822;
constexpr UINT kBadSpanLength = 1823;
constexpr UINT kBadIntensity = 1832;
constexpr UINT kBadDistance = 1833;
constexpr UINT kBadExtent = 1834;
constexpr UINT kBadSpring = 1835;
constexpr UINT kBadColumnLength = 1836;
constexpr UINT kBadColumnEModulus = 1837;
constexpr UINT kBadColumnInertia = 1838;
constexpr UINT kBadRestraint = 1839;
constexpr UINT kBadFactor = 1848;
constexpr UINT kLoadTooLarge = 1859;
constexpr UINT kMaterialWithoutName = 1849;  // "materialdataene"
constexpr UINT kMaterialNamed = 1850;        // "materialet «%1»"
constexpr UINT kNotFinite = 1856;            // "ikke et endelig tall"
constexpr UINT kMillimetres = 1857;          // "%1 mm"

// The largest moment (N mm) one load may give about any point of the beam:
// its force times the beam's length, and a moment load's own value. The
// results are single-precision numbers (at most 3.4e38); the loads of a
// case and the rows of a combination, with their factors, add up to many
// times one load's effect and stay far inside that range.
constexpr double kLargestLoadEffect = 1.0e30;

bool IsPositive(double value) { return std::isfinite(value) && value > 0.0; }
bool IsNotNegative(double value) { return std::isfinite(value) && value >= 0.0; }

std::string Number(int value) { return std::to_string(value); }
std::string Value(double value) { return CInputMessage::ValueText(value); }

// The group's message: `none` without records; else the check of the record
// at the index (atIndex), or the first message a record's check gives.
template <typename Check>
CInputMessage CheckGroup(CVnRecordList* list, UINT none, bool atIndex, int index, Check check) {
  if (!list || list->GetRecordCount() == 0) return CInputMessage(none);
  if (atIndex) return check(list->GetRecordAt(index));
  for (POSITION p = list->GetHeadPosition(); p;) {
    if (CInputMessage message = check(list->GetNext(p))) return message;
  }
  return CInputMessage();
}

// --- Material ------------------------------------------------------------------------------------

CInputMessage MaterialMessage(CVnRecord* record) {
  auto* material = dynamic_cast<CGenMatVnRec*>(record);
  if (!material) return CInputMessage();
  const std::string name = material->GetString(CGenMatVnRec::kColName);
  const std::string which =
      name.empty() ? LoadString(kMaterialWithoutName) : FormatString(kMaterialNamed, {name});
  const double eModulus = material->GetFloat(CGenMatVnRec::kColEModulus);
  if (!IsPositive(eModulus)) return CInputMessage(kBadEModulus, {which, Value(eModulus)});
  const double density = material->GetFloat(CGenMatVnRec::kColDensity);
  if (!IsNotNegative(density)) return CInputMessage(kBadDensity, {which, Value(density)});
  return CInputMessage();
}

// --- Cross-sections --------------------------------------------------------------------------------

// Whether a span with the geometry carries the computed self-weight, whose
// intensity is the density times the area.
bool CarriesSelfWeight(CLodviVnRec* root, CTGeomVnRec* geometry) {
  bool selfWeight = false;
  CVnRecordList* cases = root->GetLoadCases();
  for (POSITION p = cases ? cases->GetHeadPosition() : nullptr; p && !selfWeight;) {
    auto* loadCase = dynamic_cast<CLastKBRec*>(cases->GetNext(p));
    selfWeight = loadCase && loadCase->IsSelfWeight();
  }
  CGenMatVnRec* material = root->GetMaterialRecord();
  if (!selfWeight || !material || !(material->GetFloat(CGenMatVnRec::kColDensity) > 0.0f)) return false;
  CVnRecordList* spans = root->GetBars();
  for (POSITION p = spans ? spans->GetHeadPosition() : nullptr; p;) {
    auto* span = dynamic_cast<CStavVnElem*>(spans->GetNext(p));
    if (span && span->GetSegmentGeometry(0.0, FALSE) == geometry) return true;
  }
  return false;
}

CInputMessage GeometryMessage(CLodviVnRec* root, CVnRecord* record) {
  auto* geometry = dynamic_cast<CTGeomVnRec*>(record);
  if (!geometry) return CInputMessage();
  if (UINT id = geometry->CheckData()) return CInputMessage(id);
  const std::string name = geometry->GetString(CTGeomVnRec::kColName);
  const double inertia = geometry->GetFloat(CTGeomVnRec::kColInertia);
  if (!IsPositive(inertia)) return CInputMessage(kBadInertia, {name, Value(inertia)});
  const double area = geometry->GetFloat(CTGeomVnRec::kColArea);
  if (!IsNotNegative(area)) return CInputMessage(kBadArea, {name, Value(area)});
  if (area == 0.0 && CarriesSelfWeight(root, geometry))
    return CInputMessage(kNoAreaForSelfWeight, {name, Value(area)});
  return CInputMessage();
}

// --- Spans and supports ----------------------------------------------------------------------------

// The length of the beam: its spans' lengths added (those that are finite
// numbers), at least 1 mm.
double BeamLength(CVnRecordList* spans) {
  double length = 0.0;
  for (POSITION p = spans ? spans->GetHeadPosition() : nullptr; p;) {
    auto* span = dynamic_cast<CStavVnElem*>(spans->GetNext(p));
    const double each = span ? std::fabs(span->GetFloat(CStavVnElem::kColLength)) : 0.0;
    if (std::isfinite(each)) length += each;
  }
  return std::max(length, 1.0);
}

// A span whose data is incomplete, or whose length is infinite or no
// number (a length of 0 or below is the span's own check).
CInputMessage SpanMessage(CVnRecordList* spans) {
  if (!spans || spans->GetRecordCount() == 0) return CInputMessage(BeamStrings::kNoSpansOrNodes);
  int number = 0;
  for (POSITION p = spans->GetHeadPosition(); p;) {
    ++number;
    auto* span = dynamic_cast<CStavVnElem*>(spans->GetNext(p));
    if (!span) continue;
    const double length = span->GetFloat(CStavVnElem::kColLength);
    if (!std::isfinite(length)) return CInputMessage(kBadSpanLength, {Number(number), Value(length)});
    if (UINT id = span->CheckData()) return CInputMessage(id);
  }
  return CInputMessage();
}

// A column whose data would give no spring stiffness: k = 12 / (4 - ks) Es
// Is / Ls.
CInputMessage ColumnMessage(CSoylOpplVnElem* column) {
  if (!column) return CInputMessage();
  const std::string name = column->GetName();
  const double length = column->GetFloat(CSoylOpplVnElem::kColLength);
  if (!IsPositive(length)) return CInputMessage(kBadColumnLength, {name, Value(length)});
  const double eModulus = column->GetFloat(CSoylOpplVnElem::kColEModulus);
  if (!IsPositive(eModulus)) return CInputMessage(kBadColumnEModulus, {name, Value(eModulus)});
  const double inertia = column->GetFloat(CSoylOpplVnElem::kColInertia);
  if (!IsPositive(inertia)) return CInputMessage(kBadColumnInertia, {name, Value(inertia)});
  const double restraint = column->GetFloat(CSoylOpplVnElem::kColRestraint);
  if (!(restraint >= 0.0 && restraint <= 1.0)) return CInputMessage(kBadRestraint, {name, Value(restraint)});
  return CInputMessage();
}

// The values the support's rotational stiffness is made of.
CInputMessage SupportValueMessage(CKnuteVnElem* node, int number) {
  auto* support = dynamic_cast<CKnuteOpplKBElem*>(node);
  if (!support) return CInputMessage();
  const double spring = support->GetFloat(CKnuteOpplKBElem::kColSpring);
  if (!IsNotNegative(spring)) return CInputMessage(kBadSpring, {Number(number), Value(spring)});
  const int type = support->GetDofCode();
  if (type == CKnuteOpplKBElem::kColumnBelow || type == CKnuteOpplKBElem::kColumnsBoth) {
    if (CInputMessage message = ColumnMessage(support->GetColumnBelow())) return message;
  }
  if (type == CKnuteOpplKBElem::kColumnAbove || type == CKnuteOpplKBElem::kColumnsBoth) {
    if (CInputMessage message = ColumnMessage(support->GetColumnAbove())) return message;
  }
  return CInputMessage();
}

// Whether a span without length joins the two nodes: the spans' check has
// said so already (1817), and the supports at its ends, which stand at one
// place, are not said to overlap as well.
bool JoinedByASpanOfNoLength(CVnRecordList* spans, CVnRecord* first, CVnRecord* second) {
  for (POSITION p = spans ? spans->GetHeadPosition() : nullptr; p;) {
    auto* span = dynamic_cast<CStavVnElem*>(spans->GetNext(p));
    if (!span || !span->ShowsNoLength()) continue;
    CVnRecord* start = span->GetPointer(CStavVnElem::kColStartNode);
    CVnRecord* end = span->GetPointer(CStavVnElem::kColEndNode);
    if ((start == first && end == second) || (start == second && end == first)) return true;
  }
  return false;
}

// The supports in axis order: the first whose own check gives a message,
// or the first that overlaps the one before it, ends the walk. `restraints`
// counts what the nodes walked hold: 2 for a fixed support, 1 for any other
// but a free end. A support whose values the stiffness cannot take gives
// the group's message but does not end the walk: the beam still stands on
// it.
CInputMessage SupportMessage(CVnRecordList* nodes, CVnRecordList* spans, int& restraints) {
  restraints = 0;
  if (!nodes || nodes->GetRecordCount() == 0) return CInputMessage(BeamStrings::kNoSpansOrNodes);
  double previous = -100000.0;
  double previousHalf = 0.0;
  CKnuteVnElem* previousNode = nullptr;
  int number = 0;
  CInputMessage values;
  for (POSITION p = nodes->GetHeadPosition(); p;) {
    ++number;
    auto* node = dynamic_cast<CKnuteVnElem*>(nodes->GetNext(p));
    if (!node) continue;
    if (UINT id = node->CheckData()) return values ? values : CInputMessage(id);
    if (!values) values = SupportValueMessage(node, number);
    const int code = node->GetDofCode();
    restraints += code == 6 ? 2 : (code != 0 ? 1 : 0);
    const double x = node->GetFloat(CKnuteVnElem::kColX);
    const double half = node->GetFloat(CKnuteOpplKBElem::kColWidth) / 2.0;
    if (half + previousHalf > x - previous && !JoinedByASpanOfNoLength(spans, previousNode, node))
      return values ? values : CInputMessage(kSupportsOverlap);
    previous = x;
    previousHalf = half;
    previousNode = node;
  }
  return values;
}

// --- Load cases ------------------------------------------------------------------------------------

// The largest moment (N mm) the load gives about a point of a beam of the
// length (mm): a force in kN (a point load), or a line load in kN/m (N/mm)
// over the length it covers (its span, or its extent), times the beam's
// length; a moment load in kNm.
double LoadEffect(CEnkLastVnRec* load, int type, double beamLength) {
  const double intensity =
      std::max(std::fabs(load->GetIntensity1()),
               type == CEnkLastVnRec::kTrapezoid ? std::fabs(load->GetIntensity2()) : 0.0);
  switch (type) {
    case CEnkLastVnRec::kPoint:
      return intensity * 1.0e3 * beamLength;
    case CEnkLastVnRec::kMoment:
      return intensity * 1.0e6;
    case CEnkLastVnRec::kTrapezoid:
      return intensity * std::fabs(load->GetExtent()) * beamLength;
    default: {
      // (A span whose length is no finite number has its own message.)
      CStavVnElem* span = load->GetSpan();
      const double covered = span ? std::fabs(span->GetFloat(CStavVnElem::kColLength)) : beamLength;
      return std::isfinite(covered) ? intensity * covered * beamLength : 0.0;
    }
  }
}

// A load whose effects are too large for the results, named by the value
// of its larger intensity.
template <typename Message>
CInputMessage LoadRangeMessage(CEnkLastVnRec* load, int type, double beamLength, const Message& message) {
  const double effect = LoadEffect(load, type, beamLength);
  if (std::isfinite(effect) && effect <= kLargestLoadEffect) return CInputMessage();
  const bool second = type == CEnkLastVnRec::kTrapezoid &&
                      std::fabs(load->GetIntensity2()) > std::fabs(load->GetIntensity1());
  return message(kLoadTooLarge, second ? load->GetIntensity2() : load->GetIntensity1());
}

// A value of the load that its type uses and that is no number the load
// terms can take, or a load whose effects the results cannot hold.
CInputMessage LoadValueMessage(CEnkLastVnRec* load, int number, const std::string& caseName,
                               double beamLength) {
  const int type = load->GetInt(CEnkLastVnRec::kColType);
  auto message = [&](UINT id, double value) {
    return CInputMessage(
        id, {Number(number), LoadString(CEnkLastVnRec::kTypeTextBase + static_cast<UINT>(type)), caseName,
             Value(value)});
  };
  if (!std::isfinite(load->GetIntensity1())) return message(kBadIntensity, load->GetIntensity1());
  if (type == CEnkLastVnRec::kUniform) return LoadRangeMessage(load, type, beamLength, message);
  if (!IsNotNegative(load->GetDistance())) {
    // The message says how far from the span's start the load lies, or
    // that the distance is no finite number (no "uendelig mm").
    const double distance = load->GetDistance();
    const std::string where =
        std::isfinite(distance) ? FormatString(kMillimetres, {Value(distance)}) : LoadString(kNotFinite);
    return CInputMessage(kBadDistance,
                         {Number(number), LoadString(CEnkLastVnRec::kTypeTextBase + static_cast<UINT>(type)),
                          caseName, where});
  }
  if (type != CEnkLastVnRec::kTrapezoid) return LoadRangeMessage(load, type, beamLength, message);
  if (!IsNotNegative(load->GetExtent())) return message(kBadExtent, load->GetExtent());
  if (!std::isfinite(load->GetIntensity2())) return message(kBadIntensity, load->GetIntensity2());
  return LoadRangeMessage(load, type, beamLength, message);
}

// The first load whose check fails: a load without its span first, then
// the values it carries, then where it lies.
CInputMessage LoadCaseMessage(CVnRecord* record, double beamLength) {
  auto* loadCase = dynamic_cast<CLastVnRec*>(record);
  if (!loadCase) return CInputMessage();
  const std::string caseName = loadCase->GetString(CLastVnRec::kColName);
  CVnRecordList* loads = loadCase->GetLoads();
  int number = 0;
  for (POSITION p = loads ? loads->GetHeadPosition() : nullptr; p;) {
    ++number;
    auto* load = dynamic_cast<CEnkLastVnRec*>(loads->GetNext(p));
    if (!load) continue;
    const UINT id = load->Check();
    if (id == CEnkLastVnRec::kSpanDeleted) return CInputMessage(id);
    if (CInputMessage message = LoadValueMessage(load, number, caseName, beamLength)) return message;
    if (id) return CInputMessage(id);
  }
  return CInputMessage(loadCase->CheckLoads());
}

// --- Combinations ----------------------------------------------------------------------------------

// Rows that refer to deleted load cases or contradict themselves have a
// message of their own; a factor that is no number or is infinite one that
// names it.
CInputMessage CombinationMessage(CVnRecord* record) {
  auto* combination = dynamic_cast<CKombVnRec*>(record);
  if (!combination) return CInputMessage();
  CVnRecordList* rows = combination->GetRows();
  for (POSITION p = rows ? rows->GetHeadPosition() : nullptr; p;) {
    auto* row = dynamic_cast<CEnkKombVnRec*>(rows->GetNext(p));
    if (!row) continue;
    for (float factor : {row->GetMaxFactor(), row->GetMinFactor(), row->GetPsi(), row->GetLongTermShare(),
                         row->GetFloat(CEnkKombVnRec::kColCrackingFactor)}) {
      if (std::isfinite(factor)) continue;
      CVnRecord* loadCase = row->GetPointer(CEnkKombVnRec::kColLoadCase);
      return CInputMessage(kBadFactor,
                           {combination->GetString(CKombVnRec::kColName), Value(factor),
                            loadCase ? loadCase->GetString(CLastVnRec::kColName) : std::string()});
    }
  }
  const int result = combination->CheckRows();
  return CInputMessage(result == kRowsFailed ? kRowsInconsistent
                                             : static_cast<UINT>(result > 0 ? result : 0));
}

}  // namespace

// --- Input check ---------------------------------------------------------------------------------

std::vector<CInputMessage> CLodviVnRec::CollectInputProblems(int mode, int index) {
  const bool all = mode == kCheckAll || mode == kCheckAllSilently;
  std::vector<CInputMessage> messages;
  auto add = [&messages](CInputMessage message) {
    if (message) messages.push_back(std::move(message));
  };
  if (all || mode == kCheckMaterial) add(CheckGroup(m_pMaterial, kNoMaterial, false, 0, MaterialMessage));
  if (all || mode == kCheckGeometries || mode == kCheckGeometryAt)
    add(CheckGroup(m_pGeometries, BeamStrings::kNoGeometries, mode == kCheckGeometryAt, index,
                   [this](CVnRecord* record) { return GeometryMessage(this, record); }));
  if (all || mode == kCheckMainGeometry) {
    // Up to three messages: the spans, the supports, and a beam that the
    // supports walked do not hold.
    add(SpanMessage(m_pBars));
    int restraints = 0;
    add(SupportMessage(m_pNodes, m_pBars, restraints));
    if (restraints < 2) add(CInputMessage(kNotStable));
  }
  if (all || mode == kCheckLoadCases || mode == kCheckLoadCaseAt) {
    const double beamLength = BeamLength(m_pBars);
    add(CheckGroup(m_pLoadCases, BeamStrings::kNoLoadCases, mode == kCheckLoadCaseAt, index,
                   [beamLength](CVnRecord* record) { return LoadCaseMessage(record, beamLength); }));
  }
  if (all || mode == kCheckCombinations || mode == kCheckCombinationAt)
    add(CheckGroup(m_pCombinations, BeamStrings::kNoCombinations, mode == kCheckCombinationAt, index,
                   CombinationMessage));
  return messages;
}

std::vector<UINT> CLodviVnRec::CollectInputMessages(int mode, int index) {
  std::vector<UINT> ids;
  for (const CInputMessage& message : CollectInputProblems(mode, index)) ids.push_back(message.GetId());
  return ids;
}

BOOL CLodviVnRec::CheckInput(int mode, int index) {
  const std::vector<CInputMessage> messages = CollectInputProblems(mode, index);
  if (mode == kCheckAll) {
    for (const CInputMessage& message : messages) {
      if (message.HasArguments())
        ShowMessageText(message.GetText(), MB_OK | MB_ICONERROR);
      else
        ShowMessage(message.GetId(), MB_OK | MB_ICONERROR);
    }
  }
  return messages.empty();
}
