/*
 * Builds small beam models for the tests and reads their results back, with the saving and opening
 * of whole documents through memory and a file. A fixture's MakeBeam lays out the nodes and spans
 * first; loads, combinations and rows then point at records that already stand in the root's
 * lists. After a calculation the value readers look up the section nearest a position, or a node,
 * and take one column of its record for a load case or combination. The test document, message
 * sink and clipboard keep what they are given, so that tests can check it without windows.
 */
#include "beam/statics/tests/BeamTestSupport.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>

#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/combinations/KombKBRec.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/model/GenMatVnRec.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/statics/model/TverrGeomKBList.h"
#include "beam/statics/model/VnTverrElem.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnMultiDocTemplate.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/undo/VnUndoList.h"
#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"

IMPLEMENT_DYNCREATE(CBeamFileDocument, CZebDocument)

CBeamFileDocument::CBeamFileDocument() {
  // The root record is set here but not filled; InitNewModel runs only in OnNewDocument, once the
  // base class has succeeded.
  auto* root = new CLodviVnRec;
  SetRunRecord(root);
  root->AttachToList(nullptr);
}

BOOL CBeamFileDocument::OnNewDocument() {
  if (!CZebDocument::OnNewDocument()) return FALSE;
  Root()->InitNewModel(CLodviVnRec::kGeneralBeam);
  return TRUE;
}

std::vector<BYTE> SaveDocumentBytes(CZebDocument& document) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  // The archive must know its document before Serialize runs, and Close flushes its buffer into
  // the memory file, so the bytes are taken only after it.
  SetArchiveDocument(ar, &document);
  document.Serialize(ar);
  ar.Close();
  return file.Data();
}

std::unique_ptr<CBeamFileDocument> OpenBeamFileBytes(const std::vector<BYTE>& bytes,
                                                     const std::string& path) {
  // The stream is a temporary that dies at the end of this statement, so the file is flushed and
  // closed before the template opens it. Binary mode keeps the bytes free of line-end translation.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  CVnMultiDocTemplate beamTemplate(1, RUNTIME_CLASS(CBeamFileDocument), nullptr, nullptr);
  // The template keeps what it opens: the caller takes the document over.
  std::unique_ptr<CDocument> opened =
      beamTemplate.DetachDocument(beamTemplate.OpenDocumentFile(path.c_str()));
  // The cast holds because the template creates documents of this class only. A null result passes
  // through as null, which is how a caller sees that a file was refused.
  return std::unique_ptr<CBeamFileDocument>(static_cast<CBeamFileDocument*>(opened.release()));
}

// Unlike the file document, this one has its model ready on construction. The modified flag is
// cleared last, so that setting up the model does not count as a change.
CBeamTestDocument::CBeamTestDocument() {
  auto* root = new CLodviVnRec;
  SetRunRecord(root);
  root->AttachToList(nullptr);
  root->InitNewModel(CLodviVnRec::kGeneralBeam);
  SetModifiedFlag(FALSE);
}

LRESULT CBeamTestDocument::SendMessageToViews(UINT, WPARAM, LPARAM, CObject*) { return 0; }

void CBeamTestDocument::UpdateAllViews(CObject*, LPARAM hint, CObject*) { m_hints.push_back(hint); }

// Prepared answers are used up front to back. With one in the queue, the first box gets it and the
// second gets DefaultAnswer for its type; the text is kept in both cases.
int CAnsweringSink::ShowMessageBox(const std::string& text, UINT type, UINT) {
  m_texts.push_back(text);
  if (m_answers.empty()) return DefaultAnswer(type);
  const int answer = m_answers.front();
  m_answers.pop_front();
  return answer;
}

CVnClipDataPtr CMemoryBeamClipboard::CreateDataSource(UINT format, std::vector<BYTE> bytes) {
  // Each copy replaces the whole content, so a format from an earlier copy can't be found by a
  // later paste.
  m_data.clear();
  m_data[format] = std::move(bytes);
  return nullptr;  // the tests read the bytes from here
}

// The data object is ignored. A format that is not held gives an empty vector; Find gives null for
// it instead, which tells it from data of no bytes.
std::vector<BYTE> CMemoryBeamClipboard::GetData(COleDataObject*, UINT format) {
  auto found = m_data.find(format);
  return found != m_data.end() ? found->second : std::vector<BYTE>();
}

// The pointer leads into the map and is valid only until the next CreateDataSource clears it.
const std::vector<BYTE>* CMemoryBeamClipboard::Find(BeamClipFormat format) const {
  auto found = m_data.find(const_cast<CMemoryBeamClipboard*>(this)->GetFormat(format));
  return found != m_data.end() ? &found->second : nullptr;
}

// The flag is static and shared by all record lists, so it is put back for the next test whatever
// this one set.
void BeamFixture::TearDown() { CVnRecordList::TrackChanges = TRUE; }

// --- StaticsFixture -----------------------------------------------------------------------------

void StaticsFixture::MakeBeam(const std::vector<double>& lengths, double eModulus, double inertia) {
  m_grid.Init(Root());
  Act([&] { m_pGeometry = Root()->GetGeometryList()->NewGeometry(); }, 27440);
  m_pGeometry->SetFloat(static_cast<float>(inertia), CTGeomVnRec::kColInertia);
  Root()->GetMaterialRecord()->SetFloat(static_cast<float>(eModulus), CGenMatVnRec::kColEModulus);
  for (double length : lengths) {
    // The last node's row takes the new span. From a new model's single node, lengths 4000 and
    // 3000 use rows 0 and 1 and leave three nodes and two spans.
    const int rows = Root()->GetNodes()->GetRecordCount();
    Act([&] { m_grid.InsertRecord(0, rows - 1, 0, nullptr); }, 27440);
    Act([&] { m_grid.SetCellFloat(static_cast<float>(length), VNCF_USER_TYPED, nullptr, 0, rows - 1); });
  }
  // Done once every span exists, and after the inertia has been set on the geometry.
  for (int i = 0; i < static_cast<int>(lengths.size()); ++i) Root()->ApplyStandardGeometryToSpan(i);
}

void StaticsFixture::SetType(int node, int type) {
  Act([&] { Node(node)->EditIntOrBool(type, VNCF_USER_TYPED, nullptr, CKnuteOpplKBElem::kColType); });
}

CLastKBRec* StaticsFixture::AddCase(const char* name) {
  CVnRecordList* cases = Root()->GetLoadCases();
  // AddTail returns a position, not an index, so the record is fetched with GetAt.
  auto* loadCase = static_cast<CLastKBRec*>(cases->GetAt(cases->AddTail(nullptr, 0, nullptr)));
  loadCase->SetString(name, CLastKBRec::kColName);
  return loadCase;
}

void StaticsFixture::AddUniform(CLastKBRec* loadCase, int span, double q) {
  CVnRecordList* loads = loadCase->GetLoads();
  // The kind of load is chosen when the record is created, so it is made explicitly instead of
  // passing null to AddTail.
  auto* load = static_cast<CEnkLastVnRec*>(
      loads->GetAt(loads->AddTail(loads->CreateRecord(CEnkLastVnRec::kUniform, 0), 0, nullptr)));
  load->SetPointer(Span(span), CEnkLastVnRec::kColSpan);
  load->SetFloat(static_cast<float>(q), CEnkLastVnRec::kColIntensity1);
}

void StaticsFixture::AddPoint(CLastKBRec* loadCase, int span, double a, double p) {
  CVnRecordList* loads = loadCase->GetLoads();
  auto* load = static_cast<CEnkLastVnRec*>(
      loads->GetAt(loads->AddTail(loads->CreateRecord(CEnkLastVnRec::kPoint, 0), 0, nullptr)));
  load->SetPointer(Span(span), CEnkLastVnRec::kColSpan);
  load->SetFloat(static_cast<float>(a), CEnkLastVnRec::kColDistance);
  load->SetFloat(static_cast<float>(p), CEnkLastVnRec::kColIntensity1);
}

CKombKBRec* StaticsFixture::AddCombination(int type, const char* name) {
  CVnRecordList* list = Root()->GetCombinations();
  auto* combination = static_cast<CKombKBRec*>(list->GetAt(list->AddTail(nullptr, 0, nullptr)));
  combination->SetString(name, CKombVnRec::kColName);
  // For type 0 the new record is left as created. Any other type is stored first and then
  // broadcast, so the rest of the model hears of the change.
  if (type != 0) {
    combination->SetInt(type, CKombVnRec::kColType);
    Root()->BroadcastCombinationTypeChanged(combination, type, -1);
  }
  return combination;
}

void StaticsFixture::AddRow(CKombKBRec* combination, CLastKBRec* loadCase, double maxFactor, int criterion,
                            double minFactor, double psi) {
  CVnRecordList* rows = combination->GetRows();
  CVnRecord* row = rows->GetAt(rows->AddTail(nullptr, 0, nullptr));
  row->SetPointer(loadCase, CEnkKombVnRec::kColLoadCase);
  row->SetFloat(static_cast<float>(maxFactor), CEnkKombVnRec::kColMaxFactor);
  row->SetInt(criterion, CEnkKombVnRec::kColCriterion);
  row->SetFloat(static_cast<float>(minFactor), CEnkKombVnRec::kColMinFactor);
  row->SetFloat(static_cast<float>(psi), CEnkKombVnRec::kColPsi);
}

CStavVnElem* StaticsFixture::Span(int i) {
  return static_cast<CStavVnElem*>(Root()->GetBars()->GetRecordAt(i));
}
CKnuteOpplKBElem* StaticsFixture::Node(int i) {
  return static_cast<CKnuteOpplKBElem*>(Root()->GetNodes()->GetRecordAt(i));
}

// Returns null for a span without sections. The strict comparison keeps the first of equally near
// ones: with sections at 1000 and 2000, x = 1500 gives the one at 1000.
CVnTverrElem* StaticsFixture::SectionAt(int span, double x) {
  CVnRecordList* sections = Span(span)->GetSectionList();
  CVnTverrElem* nearest = nullptr;
  double best = std::numeric_limits<double>::max();
  for (int i = 0; i < sections->GetRecordCount(); ++i) {
    auto* section = static_cast<CVnTverrElem*>(sections->GetRecordAt(i));
    if (std::fabs(section->GetPosition() - x) < best) {
      best = std::fabs(section->GetPosition() - x);
      nearest = section;
    }
  }
  return nearest;
}

// The number of steps must be even and positive. For x squared from 0 to 2 in 2 steps, h is 1 and
// the sum is 0 + 4 + 4 * 1 = 8, giving 8/3. An empty or reversed interval gives 0.
double SimpsonIntegral(const std::function<double(double)>& f, double from, double to, int steps) {
  if (to <= from) return 0.0;
  const double h = (to - from) / steps;
  double sum = f(from) + f(to);
  for (int i = 1; i < steps; ++i) sum += (i % 2 ? 4.0 : 2.0) * f(from + i * h);
  return sum * h / 3.0;
}

namespace {
// A missing record gives NaN, not 0: NaN compares equal to nothing, so an expectation on a result
// that was never made fails even where 0 is expected.
double ValueOf(CVnRecord* record, int column) {
  return record ? record->GetFloat(column) : std::numeric_limits<double>::quiet_NaN();
}
}  // namespace

double StaticsFixture::SectionMoment(int span, double x, CLastKBRec* loadCase) {
  CVnTverrElem* section = SectionAt(span, x);
  return ValueOf(section ? section->FindLoadCaseRecord(loadCase) : nullptr, 1);
}

// Reaction records hold the force in column 2 and the moment in column 1.
double StaticsFixture::SupportForce(int node, CLastKBRec* loadCase) {
  return ValueOf(Node(node)->FindLoadCaseReaction(loadCase), 2);
}

double StaticsFixture::SupportMoment(int node, CLastKBRec* loadCase) {
  return ValueOf(Node(node)->FindLoadCaseReaction(loadCase), 1);
}

double StaticsFixture::CombinationValue(int span, double x, CKombKBRec* combination, int column) {
  CVnTverrElem* section = SectionAt(span, x);
  return ValueOf(section ? section->FindCombinationRecord(combination) : nullptr, column);
}

double StaticsFixture::ExtremesValue(int span, double x, int index, int column) {
  CVnTverrElem* section = SectionAt(span, x);
  return ValueOf(section ? section->GetExtremesRecord(index) : nullptr, column);
}

double StaticsFixture::Displacement(int span, double x, CKombKBRec* combination, int column) {
  CVnTverrElem* section = SectionAt(span, x);
  return ValueOf(section ? section->GetDisplacementRecord(combination) : nullptr, column);
}
