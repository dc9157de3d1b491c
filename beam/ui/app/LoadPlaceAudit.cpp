#include "beam/ui/app/LoadPlaceAudit.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "beam/statics/BeamListIds.h"
#include "beam/statics/loads/EgenLastKBRec.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastVnRec.h"
#include "beam/statics/model/KnuteVnElem.h"
#include "beam/statics/model/StavVnElem.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/data/undo/VnUserInputs.h"
#include "platform/base/MessageSink.h"

namespace {

// How far a load may seem to move through the rounding of its numbers.
constexpr double kTolerance = 0.5;  // mm

// The question whether the loads of a span deleted go with it
// (Yes/No/Cancel): "Nei" keeps them on the span that goes.
constexpr UINT kSpanHasLoadsQuestion = 2577;  // "Dette feltet har laster. Skall disse lastene slettes?"

std::string Millimetres(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f mm", value);
  return text;
}

// A distance along the beam from a support, told by the support's number.
std::string FromSupport(double distance, int support) {
  const std::string number = std::to_string(support);
  return distance < 0.0 ? Millimetres(-distance) + " before support " + number
                        : Millimetres(distance) + " after support " + number;
}

// Where one load lay at a look. Records are named by their birth numbers
// (0: none), which no other record shares, so that a record made where a
// gone one lay is not taken for it.
struct Place {
  unsigned long long load = 0;
  unsigned long long span = 0;
  unsigned long long start = 0;  // the span's supports
  unsigned long long end = 0;
  int type = 0;
  int spanNumber = 0;     // in the beam, from 1; 0: on none of its spans
  BOOL spanGone = FALSE;  // on a span that is no span of the beam
  double x1 = 0.0;
  double length = 0.0;  // the span's
  std::string name;     // "load 4 of «Snø»"
  // A load of the computed self-weight, which covers whatever its span
  // covers (the self-weight's own check looks at it).
  BOOL derived = FALSE;

  bool operator==(const Place&) const = default;

  BOOL IsUniform() const { return type == CEnkLastVnRec::kUniform; }
  // Where it starts on its span: a uniform load covers it whole.
  double Start() const { return IsUniform() ? 0.0 : x1; }
  BOOL IsInPlace() const { return spanNumber > 0 && (IsUniform() || (x1 >= 0.0 && x1 <= length)); }
};

// What a look saw of the beam: its loads, its supports (where they stand
// and their numbers) and its spans.
struct Look {
  std::vector<Place> loads;
  std::map<unsigned long long, double> supports;
  std::map<unsigned long long, int> supportNumbers;
  std::set<unsigned long long> spans;

  bool operator==(const Look&) const = default;
};

Look TakeLook(CVnRecordList* cases, CVnRecordList* spans, CVnRecordList* nodes) {
  Look look;
  int number = 0;
  for (POSITION p = nodes->GetHeadPosition(); p;) {
    CVnRecord* node = nodes->GetNext(p);
    look.supports[node->GetBirth()] = node->GetFloat(CKnuteVnElem::kColX);
    look.supportNumbers[node->GetBirth()] = ++number;
  }
  std::map<const CVnRecord*, int> spanNumbers;
  number = 0;
  for (POSITION p = spans->GetHeadPosition(); p;) {
    CVnRecord* span = spans->GetNext(p);
    spanNumbers[span] = ++number;
    look.spans.insert(span->GetBirth());
  }
  auto birthOf = [](const CVnRecord* record) { return record ? record->GetBirth() : 0ULL; };
  for (POSITION p = cases->GetHeadPosition(); p;) {
    auto* loadCase = dynamic_cast<CLastVnRec*>(cases->GetNext(p));
    CVnRecordList* loads = loadCase ? loadCase->GetLoads() : nullptr;
    int index = 0;
    for (POSITION q = loads ? loads->GetHeadPosition() : nullptr; q;) {
      CVnRecord* load = loads->GetNext(q);
      ++index;
      if (!dynamic_cast<CEnkLastVnRec*>(load)) continue;
      Place place;
      place.load = load->GetBirth();
      place.name =
          "load " + std::to_string(index) + " of «" + loadCase->GetString(CLastVnRec::kColName) + "»";
      place.type = load->GetInt(CEnkLastVnRec::kColType);
      place.x1 = load->GetFloat(CEnkLastVnRec::kColDistance);
      place.derived = dynamic_cast<CEgenLastKBRec*>(loadCase) != nullptr;
      if (CVnRecord* span = load->GetPointer(CEnkLastVnRec::kColSpan)) {
        place.span = span->GetBirth();
        auto found = spanNumbers.find(span);
        if (found == spanNumbers.end()) {
          place.spanGone = TRUE;
        } else {
          place.spanNumber = found->second;
          place.start = birthOf(span->GetPointer(CStavVnElem::kColStartNode));
          place.end = birthOf(span->GetPointer(CStavVnElem::kColEndNode));
          place.length = span->GetFloat(CStavVnElem::kColLength);
        }
      }
      look.loads.push_back(std::move(place));
    }
  }
  return look;
}

// How far a load stands from a support of its span that stood at the last
// look too, now and then: from the span's start when the span still starts
// at the same support, else from its end when it still ends there, else
// from one of its supports by the places both had on the beam then (a
// distance that spans and supports between them may change).
struct Reach {
  unsigned long long support = 0;
  double now = 0.0;
  double then = 0.0;
  BOOL acrossTheBeam = FALSE;
};

std::optional<Reach> ReachOf(const Place& then, const Place& now, const Look& before) {
  if (now.start != 0 && now.start == then.start) return Reach{now.start, now.Start(), then.Start()};
  if (now.end != 0 && now.end == then.end)
    return Reach{now.end, now.Start() - now.length, then.Start() - then.length};
  auto thenStart = before.supports.find(then.start);
  if (thenStart == before.supports.end()) return std::nullopt;
  const double stood = thenStart->second + then.Start();
  for (unsigned long long support : {now.start, now.end}) {
    auto was = before.supports.find(support);
    if (was == before.supports.end()) continue;
    const double offset = support == now.start ? now.Start() : now.Start() - now.length;
    return Reach{support, offset, stood - was->second, TRUE};
  }
  return std::nullopt;
}

enum class Status {
  kInPlace,
  kAccepted,  // out of place with the user's leave
  kFound,     // out of place in silence: a finding while it lasts
};

// What the check remembers of a document from its last look.
struct Memory {
  unsigned long long root = 0;
  Look look;
  std::map<unsigned long long, Status> statuses;
  std::vector<CVnAuditFinding> findings;
};

std::map<const CDocument*, Memory>& Memories() {
  static std::map<const CDocument*, Memory> memories;
  return memories;
}

// What the user gave since the last look, asked by record.
class CInputs {
 public:
  explicit CInputs(std::set<CVnUserInputs::Input> inputs) : m_inputs(std::move(inputs)) {}
  BOOL Any(unsigned long long birth) const {
    if (birth == 0) return FALSE;
    auto found = m_inputs.lower_bound({birth, INT_MIN});
    return found != m_inputs.end() && found->first == birth;
  }
  // The load itself, its type, span, x1 or x2.
  BOOL Place(unsigned long long load) const {
    for (int column : {-1, CEnkLastVnRec::kColType, CEnkLastVnRec::kColSpan, CEnkLastVnRec::kColDistance,
                       CEnkLastVnRec::kColExtent})
      if (m_inputs.count({load, column})) return TRUE;
    return FALSE;
  }

 private:
  std::set<CVnUserInputs::Input> m_inputs;
};

}  // namespace

void CLoadPlaceAudit::Check(CDocument* document, std::vector<CVnAuditFinding>& findings) {
  auto* zeb = dynamic_cast<CZebDocument*>(document);
  CVnRecord* root = zeb ? zeb->GetRunRecord() : nullptr;
  CVnRecordList* cases = root ? GetBeamList(root, BeamListIds::kLoadCases) : nullptr;
  CVnRecordList* spans = root ? GetBeamList(root, BeamListIds::kSpans) : nullptr;
  CVnRecordList* nodes = root ? GetBeamList(root, BeamListIds::kNodes) : nullptr;
  if (!cases || !spans || !nodes) return;
  std::set<CVnUserInputs::Input> given;
  // Whether the user answered "Nei" in this document's action when asked
  // whether the loads of a span deleted go too.
  BOOL keptOnSpansGone = FALSE;
  if (CVnUndoList* undo = zeb->GetUndoList()) {
    CVnUserInputs& log = undo->GetUserInputs();
    log.Keep(TRUE);
    given = log.Take();
    for (const CVnUserInputs::Answer& answer : log.TakeAnswers())
      if (answer.question == kSpanHasLoadsQuestion && answer.answer == IDNO) keptOnSpansGone = TRUE;
  }
  const CInputs inputs(std::move(given));
  Look look = TakeLook(cases, spans, nodes);

  auto [entry, first] = Memories().try_emplace(document);
  Memory& memory = entry->second;
  if (first || memory.root != root->GetBirth()) {
    // The first look: what it finds is the user's.
    memory = Memory{};
    memory.root = root->GetBirth();
    for (const Place& place : look.loads)
      memory.statuses[place.load] = place.IsInPlace() ? Status::kInPlace : Status::kAccepted;
    memory.look = std::move(look);
    return;
  }
  if (look == memory.look) {
    findings.insert(findings.end(), memory.findings.begin(), memory.findings.end());
    return;
  }

  // Any span or support given a value, for a distance measured across the
  // beam.
  BOOL geometry = FALSE;
  for (unsigned long long span : look.spans) geometry = geometry || inputs.Any(span);
  for (const auto& [support, x] : look.supports) geometry = geometry || inputs.Any(support);
  for (const auto& [support, x] : memory.look.supports) geometry = geometry || inputs.Any(support);

  std::map<unsigned long long, const Place*> before;
  for (const Place& place : memory.look.loads) before[place.load] = &place;
  std::map<unsigned long long, Status> statuses;
  std::vector<CVnAuditFinding> found;
  for (const Place& now : look.loads) {
    auto prior = before.find(now.load);
    const Place* then = prior == before.end() ? nullptr : prior->second;
    // The user's leave: the load's place (or, for a new load, the load)
    // given by him, its span or supports given a value, or his "Nei" to
    // whether the loads of its span, which went from the beam, go too (the
    // load kept names that span or, let go by it, none).
    const BOOL own = inputs.Place(now.load) || (!then && inputs.Any(now.load));
    const BOOL spanGiven = inputs.Any(now.span) || inputs.Any(now.start) || inputs.Any(now.end);
    const BOOL kept = keptOnSpansGone && then && then->spanNumber > 0 && !look.spans.count(then->span) &&
                      now.spanNumber == 0 && (now.span == then->span || now.span == 0);
    const BOOL leave = own || spanGiven || kept;
    Status status = Status::kInPlace;
    if (!now.IsInPlace()) {
      auto was = memory.statuses.find(now.load);
      const BOOL accepted = then && was != memory.statuses.end() && was->second == Status::kAccepted;
      status = leave || accepted ? Status::kAccepted : Status::kFound;
    }
    statuses[now.load] = status;
    if (status == Status::kFound) {
      if (now.spanNumber == 0) {
        found.push_back({now.name, now.spanGone ? "on a span gone from the beam" : "on no span",
                         "on a span of the beam"});
      } else {
        found.push_back({now.name, "x1 " + Millimetres(now.x1) + " on span " + std::to_string(now.spanNumber),
                         "x1 within 0..." + Millimetres(now.length) + ", the span's length"});
      }
      continue;
    }
    // Its span's length or supports given a value by the user move no
    // load on it: only his own place for it does (no question he answers
    // moves a load along the beam).
    if (!then || then->spanNumber == 0 || now.spanNumber == 0 || now.derived || own) continue;
    const std::optional<Reach> reach = ReachOf(*then, now, memory.look);
    if (!reach || std::fabs(reach->now - reach->then) <= kTolerance) continue;
    if (reach->acrossTheBeam && geometry) continue;
    const int support = look.supportNumbers[reach->support];
    found.push_back(
        {now.name, FromSupport(reach->now, support), FromSupport(reach->then, support) + ", where it stood"});
  }
  memory.statuses = std::move(statuses);
  memory.look = std::move(look);
  memory.findings = found;
  findings.insert(findings.end(), found.begin(), found.end());
}

void CLoadPlaceAudit::Forget(const CDocument* document) { Memories().erase(document); }
