/*
 * Builds beam models for tests the way a user would, reads computed results back out of the record
 * tree, and turns a document into text that two states can be compared by. A model is put together
 * in dependency order: material and section first, then MakeBeam for the spans, then load cases
 * that load the spans present, then combinations that point to a load case. The result readers go
 * down from a span, or from the section point nearest a position, to the records hanging below it.
 * The text dumps share one walk over the record tree and differ only in which records and columns
 * they let through.
 */
#include "programs/VNKALB/tests/KalbroTestSupport.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <sstream>
#include <unordered_map>
#include <utility>
#include <vector>

#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/grids/KnuteOpplKBInfo.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/model/TverrGeomKBList.h"
#include "beam/statics/model/VnTverrElem.h"
#include "beam/ui/app/BjelkeDocument.h"
#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "beam/ui/frame/LodvieTreeControlView.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnColInfo.h"
#include "framework/data/VnRecordInfo.h"
#include "framework/data/VnRecordList.h"
#include "platform/base/StringTable.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/MDIFrameWnd.h"
#include "programs/VNKALB/records/KalbrBerRec.h"
#include "programs/VNKALB/records/KalbroStavElem.h"
#include "programs/VNKALB/records/KombKalbrRec.h"
#include "programs/VNKALB/records/StatikkPelmoKB.h"
#include "programs/VNKALB/records/StatikkTreStavKB.h"
#include "programs/VNKALB/records/TreGeomKBRec.h"
#include "timber/checks/Pelmora.h"
#include "timber/checks/TreKapStavRec.h"
#include "timber/checks/TreKapStavResult.h"
#include "timber/checks/TreKapTverrRec.h"
#include "timber/checks/TreKapTverrResult.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"
#include "timber/ui/ProLibTableHost.h"
#include "timber/ui/VnProLibProfilDoc.h"

// The run record is handed to the document before the model is initialised in it. The modified
// flag is cleared last, so a new document starts unmodified whatever the set-up did to the flag.
CKalbroTestDocument::CKalbroTestDocument(int kind) {
  auto* root = new CKalbroVnRec;
  SetRunRecord(root);
  root->AttachToList(nullptr);
  root->InitNewModel(kind);
  SetModifiedFlag(FALSE);
}

// Only index 0 yields a message id; any other index gives 0.
int CKalbroTestDocument::GetMessageId(DWORD flag, int index) {
  return index == 0 ? static_cast<int>(CTreStavVnElem::GetProblemMessageId(flag)) : 0;
}

::testing::AssertionResult Near(double actual, double expected, double tolerance) {
  // The tolerance is relative to the expected value: expected 200 with tolerance 0.01 accepts 198
  // to 202. The floor of 1e-12 only keeps the scale above zero, so an expected 0 practically
  // demands an exact 0. A NaN fails, since its comparison is false.
  const double scale = std::max(std::fabs(expected), 1e-12);
  if (std::fabs(actual - expected) <= tolerance * scale) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

// The fixture's own profile table becomes the sole entry of the open tables, so profiles added
// with AddProfil are in the table the document's side can find.
KalbroFixture::KalbroFixture() {
  SetDocument(&m_document);
  SetProgramStringTable("VNKALB");
  m_open.m_tables = {m_table.Root()};
}

// TrackChanges is static and outlives the fixture, so a test that switches it off must not leave
// it off for the next one.
void KalbroFixture::TearDown() { CVnRecordList::TrackChanges = TRUE; }

// Takes millimetres and stores metres, with the height passed before the width: b 48 and h 198
// become the name "48x198" and the sizes 0.198 and 0.048. The name drops decimals, so sizes that
// differ only in a fraction get the same name.
C_Rekt_Tre_Profil* KalbroFixture::AddProfil(const std::string& path, float b, float h) {
  const std::string name = std::to_string(static_cast<int>(b)) + "x" + std::to_string(static_cast<int>(h));
  return m_table.AddProfil(path, name, h / 1000.0f, b / 1000.0f);
}

// Sets the timber type first and in an Act of its own, because that edit can put another record in
// the material's place; the remaining values are then typed into the record that is current.
CTreMaterVnRec* CKalbroModelBuilder::SetMaterial(int timberType, int strengthClass, int climateClass,
                                                 float gammaM) {
  auto* material = static_cast<CTreMaterVnRec*>(Root()->GetMaterialRecord());
  if (material->GetInt(CTreMaterVnRec::kColTimberType) != timberType) {
    Act([&] {
      material->EditIntOrBool(timberType, VNCF_USER_TYPED, nullptr, CTreMaterVnRec::kColTimberType);
    });
    // The pointer from before the type edit may no longer be the document's material, so it is
    // looked up again.
    material = static_cast<CTreMaterVnRec*>(Root()->GetMaterialRecord());
  }
  Act([&] {
    material->EditIntOrBool(strengthClass, VNCF_USER_TYPED, nullptr, CTreMaterVnRec::kColStrengthClass);
    material->EditIntOrBool(climateClass, VNCF_USER_TYPED, nullptr, CTreMaterVnRec::kColClimateClass);
    material->EditFloat(gammaM, VNCF_USER_TYPED, nullptr, CTreMaterVnRec::kColGammaM);
  });
  return material;
}

// Returns null when no geometry could be made or when the chosen kind is not a CTreGeomKBRec. A
// null profile leaves the section without a profile selection.
CTreGeomKBRec* CKalbroModelBuilder::AddSection(int kind, CProLibProfil* profile) {
  CTGeomVnRec* geometry = Root()->GetGeometryList()->NewGeometry();
  if (!geometry) return nullptr;
  // The index is kept because it still finds the section after the kind edit, when the record
  // pointer may not.
  const int index = geometry->GetIndex();
  if (kind != geometry->GetInt(CTGeomVnRec::kColKind)) {
    Act([&] { geometry->EditIntOrBool(kind, VNCF_USER_TYPED, nullptr, CTGeomVnRec::kColKind); });
    geometry = static_cast<CTGeomVnRec*>(Root()->GetGeometries()->GetRecordAt(index));
  }
  auto* section = dynamic_cast<CTreGeomKBRec*>(geometry);
  if (section && profile) Act([&] { EXPECT_TRUE(section->SelectProfil(profile)); });
  return section;
}

// Adds one span per length through the support grid, as typed input. The standard section is then
// applied to spans 0 to lengths.size() - 1, counted from the start of the beam, so the call suits
// a beam that has no spans yet.
void CKalbroModelBuilder::MakeBeam(const std::vector<double>& lengths, CTreGeomKBRec* section) {
  CKnuteOpplKBInfo grid;
  grid.Init(Root());
  // The section has to be the standard one before ApplyStandardGeometryToSpan runs below. Without
  // a section, the standard already in the model is used.
  if (section) Act([&] { section->SetStandard(TRUE); });
  for (double length : lengths) {
    // Read before the insert, so rows - 1 names the last row as it was then; the insert and the
    // typed length both use that row. With 2 nodes present, both address row 1.
    const int rows = Root()->GetNodes()->GetRecordCount();
    Act([&] { grid.InsertRecord(0, rows - 1, 0, nullptr); });
    Act([&] { grid.SetCellFloat(static_cast<float>(length), VNCF_USER_TYPED, nullptr, 0, rows - 1); });
  }
  for (int i = 0; i < static_cast<int>(lengths.size()); ++i) Root()->ApplyStandardGeometryToSpan(i);
}

// Puts one uniform load of intensity q on each span that exists at the time of the call, so
// MakeBeam must come first; spans added later get no load from here.
CLastKBRec* CKalbroModelBuilder::AddUniformCase(int durationClass, double q) {
  CLastKBRec* loadCase = nullptr;
  Act([&] {
    CVnRecordList* cases = Root()->GetLoadCases();
    loadCase = static_cast<CLastKBRec*>(cases->GetAt(cases->AddTail(nullptr, 0, nullptr)));
    // Named as the user names it: the tree and the lists show the name.
    loadCase->EditString("Last", 0, nullptr, CLastKBRec::kColName);
    loadCase->SetInt(durationClass, CLastKBRec::kColDurationClass);
    for (int span = 0; span < Root()->GetBars()->GetRecordCount(); ++span) {
      CVnRecordList* loads = loadCase->GetLoads();
      // The record is created with its load type before it joins the list, since a null record
      // would leave the choice of type to the list.
      auto* load = static_cast<CEnkLastVnRec*>(
          loads->GetAt(loads->AddTail(loads->CreateRecord(CEnkLastVnRec::kUniform, 0), 0, nullptr)));
      load->SetPointer(Span(span), CEnkLastVnRec::kColSpan);
      load->SetFloat(static_cast<float>(q), CEnkLastVnRec::kColIntensity1);
    }
  });
  return loadCase;
}

// Opens no Act of its own, unlike AddUniformCase, so the caller decides which step the new load
// belongs to. The load case and the span must already exist.
CVnRecord* CKalbroModelBuilder::AppendLoad(CLastKBRec* loadCase, int type, CVnRecord* span, float x1,
                                           float x2, float q1, float q2) {
  CVnRecordList* loads = loadCase->GetLoads();
  CVnRecord* load = loads->GetAt(loads->AddTail(loads->CreateRecord(type, 0), 0, nullptr));
  load->SetPointer(span, CEnkLastVnRec::kColSpan);
  load->SetFloat(x1, CEnkLastVnRec::kColDistance);
  load->SetFloat(x2, CEnkLastVnRec::kColExtent);
  load->SetFloat(q1, CEnkLastVnRec::kColIntensity1);
  load->SetFloat(q2, CEnkLastVnRec::kColIntensity2);
  return load;
}

// Type 0 keeps the type the new record was created with. Without a load case the combination is
// returned with no row added; otherwise it gets one row with the given factors and psi 1.
CKombKalbrRec* CKalbroModelBuilder::AddCombination(int type, CLastKBRec* loadCase, double maxFactor,
                                                   double minFactor) {
  CKombKalbrRec* combination = nullptr;
  Act([&] {
    CVnRecordList* list = Root()->GetCombinations();
    combination = static_cast<CKombKalbrRec*>(list->GetAt(list->AddTail(nullptr, 0, nullptr)));
    if (type != 0) {
      combination->SetInt(type, CKombVnRec::kColType);
      // SetInt only stores the value, so the type change is announced to the rest of the model
      // explicitly.
      Root()->BroadcastCombinationTypeChanged(combination, type, -1);
    }
    // Leaves the lambda only; the combination is still returned to the caller.
    if (!loadCase) return;
    CVnRecordList* rows = combination->GetRows();
    CVnRecord* row = rows->GetAt(rows->AddTail(nullptr, 0, nullptr));
    row->SetPointer(loadCase, CEnkKombVnRec::kColLoadCase);
    row->SetFloat(static_cast<float>(maxFactor), CEnkKombVnRec::kColMaxFactor);
    row->SetFloat(static_cast<float>(minFactor), CEnkKombVnRec::kColMinFactor);
    row->SetFloat(1.0f, CEnkKombVnRec::kColPsi);
  });
  return combination;
}

// Applies to every span. Switching the check off leaves the stored length as it was, so length
// matters only when on is true.
void CKalbroModelBuilder::SetLateralCheck(BOOL on, float length) {
  Act([&] {
    for (int i = 0; i < Root()->GetBars()->GetRecordCount(); ++i) {
      Span(i)->SetBool(on, CTreStavVnElem::kColCheckLt);
      if (on) Span(i)->SetFloat(length, CTreStavVnElem::kColLengthLt);
    }
  });
}

CKalbrBerRec* CKalbroModelBuilder::Calculation() {
  return dynamic_cast<CKalbrBerRec*>(Root()->GetChildList(CLodviVnRec::kCalculation)->GetRecordAt(0));
}

// Gives null if the record is of another class. The readers below use the result directly, so the
// index must be that of an existing span.
CKalbroStavElem* CKalbroModelBuilder::Span(int i) {
  return dynamic_cast<CKalbroStavElem*>(Root()->GetBars()->GetRecordAt(i));
}

// Finds the section point closest to x, which need not lie at x itself. On a tie the first in list
// order wins: with points at 0 and 100, x = 50 gives the one at 0. A span without points gives
// null.
CVnTverrElem* CKalbroModelBuilder::PointAt(int span, double x) {
  CVnRecordList* points = Span(span)->GetSectionList();
  CVnTverrElem* nearest = nullptr;
  double best = std::numeric_limits<double>::max();
  for (int i = 0; i < points->GetRecordCount(); ++i) {
    auto* point = static_cast<CVnTverrElem*>(points->GetRecordAt(i));
    if (std::fabs(point->GetPosition() - x) < best) {
      best = std::fabs(point->GetPosition() - x);
      nearest = point;
    }
  }
  return nearest;
}

// Reads the capacity record of the nearest point. The span must have section points; a missing
// capacity list gives null.
CTreKapTverrRec* CKalbroModelBuilder::ForcesAt(int span, double x) {
  CVnRecordList* list = PointAt(span, x)->GetChildList(CVnTverrElem::kCapacity);
  return list ? dynamic_cast<CTreKapTverrRec*>(list->GetRecordAt(0)) : nullptr;
}

CTreKapTverrResult* CKalbroModelBuilder::SectionResultAt(int span, double x) {
  CTreKapTverrRec* forces = ForcesAt(span, x);
  return forces ? forces->GetResult() : nullptr;
}

// Takes the maxima from the point's statics object, whereas SectionResultAt takes the result from
// its capacity record.
CTreKapTverrResult* CKalbroModelBuilder::SectionMaximaAt(int span, double x) {
  CVnRecordList* statics = PointAt(span, x)->GetChildList(CVnTverrElem::kStatics);
  auto* object = statics ? dynamic_cast<CStatikkPelmoKB*>(statics->GetRecordAt(0)) : nullptr;
  return object ? object->GetMaxima() : nullptr;
}

CTreKapStavResult* CKalbroModelBuilder::MemberResult(int span) {
  CVnRecordList* list = Span(span)->GetResultList();
  return list ? dynamic_cast<CTreKapStavResult*>(list->GetRecordAt(0)) : nullptr;
}

// The span-level counterpart of SectionMaximaAt: the maxima come from the statics object, not from
// the span's result list that MemberResult reads.
CTreKapStavResult* CKalbroModelBuilder::MemberMaxima(int span) {
  CVnRecordList* statics = Span(span)->GetChildList(CStavVnElem::kStatics);
  auto* object = statics ? dynamic_cast<CStatikkTreStavKB*>(statics->GetRecordAt(0)) : nullptr;
  return object ? object->GetMaxima() : nullptr;
}

// Counts collected messages whose whole text equals the string loaded for the id; a message with
// anything added or filled in does not count.
int KalbroFixture::Count(UINT id) {
  return static_cast<int>(std::count(m_sink.m_texts.begin(), m_sink.m_texts.end(), LoadString(id)));
}

// If several tree views are attached, the last one in the document's view list is returned. A null
// document gives null.
CLodvieTreeControlView* TreeViewOf(CDocument* document) {
  CLodvieTreeControlView* tree = nullptr;
  if (document)
    for (CView* view : document->GetViews())
      if (auto* t = dynamic_cast<CLodvieTreeControlView*>(view)) tree = t;
  return tree;
}

// Fills the window as far as it gets: without an active child, or with a child of another class,
// the members keep their defaults. A caller must check them before use.
BeamWindow ActiveBeamWindow(CMDIFrameWnd* main) {
  BeamWindow window;
  CMDIChildWnd* child = main->MDIGetActive();
  if (!child) return window;
  child->MDIMaximize();
  // The events that maximising raises are handled before the frame and its views are looked up.
  ProcessPendingEvents();
  window.frame = dynamic_cast<CLodvi3WaySplitter*>(child);
  if (!window.frame) return window;
  window.document = dynamic_cast<CBjelkeDocument*>(window.frame->GetActiveDocument());
  window.tree = TreeViewOf(window.document);
  return window;
}

// Searches the open tables in order and returns the first profile whose column 0 equals the name.
// A table that lacks the path is passed over, and null means no table had a match.
CProLibProfil* StandardProfil(CProLibTableHost& program, const char* path, const char* name) {
  for (CVnProLibProfilDoc* table : program.GetTableDocuments()) {
    CProLibProfilTabell* list = table->GetTableRoot()->FindTableListByPath(path);
    for (int i = 0; list && i < list->GetRecordCount(); ++i) {
      if (list->GetRecordAt(i)->GetString(0) == name)
        return static_cast<CProLibProfil*>(list->GetRecordAt(i));
    }
  }
  return nullptr;
}

namespace {

// Appends a number exactly as it is (the shortest text that reads back to
// the same value).
template <typename T>
void AppendNumber(std::string& out, T value) {
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  // On a conversion error the end is set to the start of the buffer, so nothing is appended.
  out.append(buffer, error == std::errc() ? end : buffer);
}

// The records below the run record in list order. A record is named by its
// path (the index of its list in its owner and its place in the list, from
// the run record down); a line gives its list and place, a pointer the
// path of the record it points to. The records of the run record's lists
// that are taken (with all below them when told) are written, with the
// columns the filter lets through, one line a record.
std::string ContentsOf(CZebDocument* document, const std::function<bool(const CVnRecordList*)>& taken,
                       bool below, const std::function<bool(const CVnColInfo&)>& written) {
  struct Entry {
    CVnRecord* record;
    bool shown;
    std::size_t parent;  // the owner's entry (itself for the run record)
    std::size_t list, place;
  };
  auto* root = static_cast<CVnRecord*>(document->GetRunRecord());
  // Holds each visited record, shown or not, so that a pointer to a record left out of the text
  // can still be written as a path.
  std::unordered_map<const CVnRecord*, std::size_t> entries;
  std::vector<Entry> records;
  std::vector<Entry> pending{{root, taken(nullptr), 0, 0, 0}};
  while (!pending.empty()) {
    Entry entry = pending.back();
    pending.pop_back();
    const std::size_t self = records.size();
    // The run record is its own parent, which is what ends the climb in pathOf.
    if (entry.record == root) entry.parent = self;
    entries.emplace(entry.record, self);
    records.push_back(entry);
    const std::vector<CVnRecordList*>* lists = entry.record->GetChildLists();
    if (!lists) continue;
    // Pushed last to first, so that they come off in list order.
    const std::size_t first = pending.size();
    for (std::size_t l = 0; l < lists->size(); ++l) {
      CVnRecordList* list = (*lists)[l];
      // With below set, everything under a shown record is shown too. Without it, only the records
      // directly in the run record's taken lists are, so a load inside a taken load case is left
      // out.
      const bool listShown = (entry.shown && below) || (entry.record == root && taken(list));
      std::size_t place = 0;
      for (POSITION pos = list ? list->GetHeadPosition() : nullptr; pos; ++place)
        pending.push_back({list->GetNext(pos), listShown, self, l, place});
    }
    // Only the part just pushed is reversed. Children A and B end up stacked as B, A, so A comes
    // off first, and everything below A is visited before B.
    std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(first), pending.end());
  }
  std::unordered_map<std::size_t, std::string> paths;
  // Builds the path from the owner's path and remembers it. The run record has the empty path,
  // place 1 of its list 0 is "/0.1", and place 0 of list 2 below that is "/0.1/2.0". Returning
  // references works because an unordered_map keeps its elements in place when it grows.
  std::function<const std::string&(std::size_t)> pathOf = [&](std::size_t i) -> const std::string& {
    auto found = paths.find(i);
    if (found != paths.end()) return found->second;
    std::string path;
    if (records[i].parent != i) {
      path = pathOf(records[i].parent) + "/";
      AppendNumber(path, records[i].list);
      path += '.';
      AppendNumber(path, records[i].place);
    }
    return paths.emplace(i, std::move(path)).first->second;
  };
  std::string out;
  for (const Entry& entry : records) {
    if (!entry.shown) continue;
    CVnRecord* record = entry.record;
    AppendNumber(out, entry.list);
    out += '.';
    AppendNumber(out, entry.place);
    out += ' ';
    // With the class name in the line, a record replaced by one of another class shows as a
    // difference even if its columns agree.
    out += record->GetRuntimeClass()->m_lpszClassName;
    CVnRecordInfo* info = record->EnsureRecordInfo();
    for (WORD column : info->GetDeclarationOrder()) {
      const CVnColInfo* col = info->FindColumn(column);
      if (!col || !written(*col)) continue;
      out += ' ';
      AppendNumber(out, column);
      out += '=';
      switch (record->GetColumnType(column)) {
        case CVnColInfo::kFloat:
          AppendNumber(out, record->GetFloat(column));
          break;
        case CVnColInfo::kDouble:
          AppendNumber(out, record->GetDouble(column));
          break;
        case CVnColInfo::kString:
          out += record->GetString(column);
          break;
        case CVnColInfo::kByte:
          AppendNumber(out, static_cast<int>(record->GetByte(column)));
          break;
        // Pointers are written as places in the tree, since addresses would differ between two
        // equal documents. A null pointer becomes "-", and a target not reached from the run
        // record becomes "outside".
        case CVnColInfo::kPointer: {
          CVnRecord* target = record->GetPointer(column);
          auto found = entries.find(target);
          if (!target)
            out += '-';
          else if (found == entries.end())
            out += "outside";
          else
            out += pathOf(found->second);
          break;
        }
        // The column number is written without a value, so a differing time never makes two
        // contents differ.
        case CVnColInfo::kTime:
          break;
        default:
          AppendNumber(out, record->GetInt(column));
      }
    }
    out += '\n';
  }
  return out;
}

}  // namespace

// Result columns are included, so the text also changes when only computed values do.
std::string DocumentContents(CZebDocument* document) {
  // Everything: the run record (taken as the list of none) and all below.
  return ContentsOf(
      document, [](const CVnRecordList* list) { return list == nullptr; }, true,
      [](const CVnColInfo&) { return true; });
}

// Writes just the records directly in the named lists of the run record, without the run record
// itself, anything below them or result columns. Two documents with the same input there compare
// equal even if only one is computed.
std::string InputContents(CZebDocument* document, const std::vector<int>& listIds) {
  auto* root = static_cast<CVnRecord*>(document->GetRunRecord());
  std::vector<const CVnRecordList*> lists;
  for (int id : listIds) lists.push_back(root->GetChildList(id));
  return ContentsOf(
      document,
      [&](const CVnRecordList* list) {
        // The walk asks about the run record by passing null. The null test keeps it out even if
        // an id gave no list and put a null among the lists.
        return list && std::find(lists.begin(), lists.end(), list) != lists.end();
      },
      false, [](const CVnColInfo& col) { return !(col.m_wFlags & CVnColInfo::kResult); });
}

::testing::AssertionResult SameContents(const std::string& actual, const std::string& expected) {
  // Equal texts are settled at once; the line-by-line pass serves only to report the first line
  // that differs, counted from 1.
  if (actual == expected) return ::testing::AssertionSuccess();
  std::istringstream a(actual), e(expected);
  std::string lineA, lineE;
  for (int line = 1;; ++line) {
    const bool moreA = static_cast<bool>(std::getline(a, lineA));
    const bool moreE = static_cast<bool>(std::getline(e, lineE));
    if (!moreA && !moreE) break;
    // A text that runs out first also differs, and its side is reported as "(none)".
    if (moreA != moreE || lineA != lineE) {
      return ::testing::AssertionFailure()
             << "line " << line << " differs\n  is:       " << (moreA ? lineA : "(none)")
             << "\n  expected: " << (moreE ? lineE : "(none)");
    }
  }
  // Reached when the texts differ but their lines do not, as when only one of them ends with a
  // line break.
  return ::testing::AssertionFailure() << "the contents differ";
}
