/*
 * Builds, checks and hands out the record tree of a cross-section document. InitNew makes the six
 * lists this class points to; CreateList chooses the classes for those and for lists deeper in the
 * tree, while CreateListRecord chooses the records. EnsureDefaultRecords fills empty lists and
 * ties the member to its material and geometry, so it has to run after InitNew. The accessors walk
 * from the first member to its first section point and on to load cases and results, answering
 * null where a link is missing, and the input checks build on them.
 */
#include "programs/VNPELM/records/PelmoAnalVnRec.h"

#include "beam/statics/model/TGeomVnRec.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnDataExchange.h"
#include "framework/data/VnRecordInfo.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnChangeView.h"
#include "platform/base/MessageSink.h"
#include "programs/VNPELM/PelmoStrings.h"
#include "programs/VNPELM/records/AppAdmPelmTverr.h"
#include "programs/VNPELM/records/PelmGeomList.h"
#include "programs/VNPELM/records/PelmGeom_REKT_Rec.h"
#include "programs/VNPELM/records/PelmMaterList.h"
#include "programs/VNPELM/records/PelmStavElem.h"
#include "programs/VNPELM/records/PelmoBerRec.h"
#include "programs/VNPELM/records/PelmoUtsRec.h"
#include "programs/VNPELM/records/TPelmoKapSnittList.h"
#include "programs/VNPELM/records/TResPelmoSnittList.h"
#include "timber/TimberRecordTypes.h"
#include "timber/checks/Pelmora.h"
#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibUsedProfiles.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/profiles/TreGeomVnRec.h"
#include "timber/ui/EmptyView.h"

IMPLEMENT_SERIAL(CPelmoAnalVnRec, CTekKjoringRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CPelmoAnalVnRec)

CPelmoAnalVnRec* AsPelmoAnalVnRec(CObject* object) { return dynamic_cast<CPelmoAnalVnRec*>(object); }

// Null comes back for a null source, for a source without a run record and for a run record of
// another class, so callers need one test.
CPelmoAnalVnRec* GetPelmoRoot(CVnDataSource* source) {
  return source ? AsPelmoAnalVnRec(source->GetRunRecord()) : nullptr;
}

CPelmoAnalVnRec::CPelmoAnalVnRec() = default;
CPelmoAnalVnRec::~CPelmoAnalVnRec() = default;

void CPelmoAnalVnRec::DefineColumns(CVnDataExchange& ex) {
  CTekKjoringRec::DefineColumns(ex);
  SetClassChangeFlags(ex, 0);
  DeclareIntColumn(ex, &m_nModelType, kColModelType, CVnColInfo::kTypeColumn, 0, nullptr, 0, 0, 0, 0, 0);
}

void CPelmoAnalVnRec::InitNew() {
  // The base's lists come first. The pointers stored below are what GetChildList returns and
  // GetChildListId compares with; this class does not delete them itself.
  CTekKjoringRec::InitNew();
  m_pCalculation = MakeOwnedList(kCalculation);
  m_pPrintout = MakeOwnedList(kPrintout);
  m_pMaterial = MakeOwnedList(kMaterial);
  m_pGeometry = MakeOwnedList(kGeometry);
  m_pMember = MakeOwnedList(kMember);
  m_pUsedProfiles = MakeOwnedList(kUsedProfilList);
}

CVnRecordList* CPelmoAnalVnRec::GetChildList(int dataId) {
  switch (dataId) {
    case kCalculation:
      return m_pCalculation;
    case kPrintout:
      return m_pPrintout;
    case kMaterial:
      return m_pMaterial;
    case kGeometry:
      return m_pGeometry;
    case kMember:
      return m_pMember;
    case kUsedProfilList:
      return m_pUsedProfiles;
    default:
      return CTekKjoringRec::GetChildList(dataId);
  }
}

int CPelmoAnalVnRec::GetChildListId(CVnRecordList* list) {
  // Null is answered before the search, since a list pointer not yet set is null as well and would
  // match: before InitNew a null list would otherwise come back as kCalculation.
  if (!list) return 0;
  const std::pair<CVnRecordList*, int> lists[] = {
      {m_pCalculation, kCalculation}, {m_pPrintout, kPrintout}, {m_pMaterial, kMaterial},
      {m_pGeometry, kGeometry},       {m_pMember, kMember},     {m_pUsedProfiles, kUsedProfilList}};
  for (const auto& [member, id] : lists) {
    if (member == list) return id;
  }
  return CTekKjoringRec::GetChildListId(list);
}

std::unique_ptr<CVnRecord> CPelmoAnalVnRec::CreateListRecord(CVnRecordList* list, int type, int column) {
  switch (GetChildListId(list)) {
    case kCalculation:
      return std::make_unique<CPelmoBerRec>();
    case kPrintout:
      return std::make_unique<CPelmoUtsRec>();
    case kMaterial:
      // Timber types 0 sawn, 1 Nordic, 2 glulam; any other is sawn timber.
      return CTreMaterVnRec::CreateForType(type >= 0 && type <= 2 ? type : 0);
    case kGeometry:
      // The kinds 28 to 31 share one class. Another kind gets it when bit 0 of column is set,
      // otherwise no record: type 5 with column 1 makes a CPelmGeom_REKT_Rec, type 5 with column 0
      // gives null.
      if (type >= 28 && type <= 31) return std::make_unique<CPelmGeom_REKT_Rec>();
      return (column & 1) ? std::make_unique<CPelmGeom_REKT_Rec>() : nullptr;
    case kMember:
      // The member follows the rule of the geometry, so that a geometry and a member asked for
      // with the same type and column are both made or both refused.
      if (type >= 28 && type <= 31) return std::make_unique<CPelmStavElem>();
      return (column & 1) ? std::make_unique<CPelmStavElem>() : nullptr;
    case kUsedProfilList:
      return std::make_unique<CProLibProfil>();
    default:
      return CTekKjoringRec::CreateListRecord(list, type, column);
  }
}

// Lists with a class of their own get it here, the other ids named get a plain CVnRecordList, and
// the rest go to the base. Load cases and results are included although this record holds no
// pointer to their lists.
std::unique_ptr<CVnRecordList> CPelmoAnalVnRec::CreateList(int dataId) {
  switch (dataId) {
    case kMaterial:
      return std::make_unique<CPelmMaterList>();
    case kGeometry:
      return std::make_unique<CPelmGeomList>();
    case kLoadCases:
      return std::make_unique<CTPelmoKapSnittList>();
    case kMemberResults:
      return std::make_unique<CTResPelmoSnittList>();
    case kCalculation:
    case kPrintout:
    case kMember:
    case kSections:
    case kSegments:
    case 720:
    case kCapacities:
    case kSectionResults:
    case kUsedProfilList:
      return std::make_unique<CVnRecordList>();
    default:
      return CTekKjoringRec::CreateList(dataId);
  }
}

// The sections list alone has an administrator; null is the answer for other ids, and the base is
// not asked.
std::unique_ptr<CAppAdministrator> CPelmoAnalVnRec::CreateAdministrator(int dataId) {
  if (dataId == kSections) return std::make_unique<CAppAdmPelmTverr>();
  return nullptr;
}

void CPelmoAnalVnRec::DeclareSubRecordFields(CVnDataExchange& ex, CVnRecord*, int recordType) {
  // Calculation flag 1: the value is shown as valid only while a successful
  // run's flag is set.
  constexpr WORD kCalc = 1;
  switch (recordType) {
    case kRecordTypeTimberMaterial:
      // After the format come the default, the fixed lower and upper limit and the user's lower
      // and upper limit, which the flags switch on: here 1.30, then 0.10 to 100, then 0.90 to
      // 2.00.
      DeclareFloatColumnById(ex, 6,
                             CVnColInfo::kDefaultUsed | CVnColInfo::kFixedLimits | CVnColInfo::kUserLimits, 0,
                             "%.2f", 1.3f, 0.1f, 100.0f, 0.9f, 2.0f);
      // With the default and the limits all 1.0, this column is held at 1.00.
      DeclareFloatColumnById(ex, 7,
                             CVnColInfo::kDefaultUsed | CVnColInfo::kFixedLimits | CVnColInfo::kUserLimits, 0,
                             "%.2f", 1.0f, 1.0f, 1.0f, 1.0f, 1.0f);
      for (int column = 8; column <= 13; ++column)
        DeclareFloatColumnById(ex, column, 0, 0, "%.2f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
      for (int column = 14; column <= 18; ++column)
        DeclareFloatColumnById(ex, column, 0, 0, "%.0f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
      break;
    case CTGeomVnRec::kRecordType:
      // The section's type is the kind of its profile's table; every timber
      // kind (28 to 31) is the one rectangular class of this program, so a
      // new type is an edit of the value, not a new record.
      DeclareIntColumnById(ex, CTGeomVnRec::kColKind, CVnColInfo::kDefaultUsed, 0, nullptr,
                           kTimberGeometryType, 0, 0, 0, 0);
      break;
    case kRecordTypeSawnMaterial:
      DeclareFloatColumnById(ex, 19,
                             CVnColInfo::kDefaultUsed | CVnColInfo::kFixedLimits | CVnColInfo::kUserLimits, 0,
                             "%.2f", 1.0f, 0.1f, 100.0f, 1.0f, 1.1f);
      DeclareFloatColumnById(ex, 20, 0, 0, "%.0f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
      break;
    case kRecordTypeMember:
      for (int column : {2, 11, 12, 13})
        DeclareFloatColumnById(ex, column,
                               CVnColInfo::kDefaultUsed | CVnColInfo::kFixedMin | CVnColInfo::kUserLimits, 0,
                               "%.0f", 0.0f, 0.0f, 0.0f, 0.0f, 100000.0f);
      break;
    case kRecordTypeSectionForces:
      for (int column = 3; column <= 7; ++column)
        DeclareFloatColumnById(ex, column, CVnColInfo::kUserLimits, 0, "%.1f", 0.0f, 0.0f, 0.0f, -100000.0f,
                               100000.0f);
      break;
    case kRecordTypeMemberCapacity:
      DeclareFloatColumnById(ex, 4,
                             CVnColInfo::kDefaultUsed | CVnColInfo::kFixedLimits | CVnColInfo::kUserLimits, 0,
                             "%.2f", 1.0f, 0.05f, 5.0f, 0.2f, 2.0f);
      DeclareFloatColumnById(ex, 5, CVnColInfo::kDefaultUsed | CVnColInfo::kUserLimits, 0, "%.0f", 0.0f, 0.0f,
                             0.0f, -1000.0f, 1000.0f);
      break;
    case kRecordTypeSectionResult:
      for (int column = 6; column <= 13; ++column)
        DeclareFloatColumnById(ex, column, CVnColInfo::kResult | CVnColInfo::kUtilisation, kCalc, "%.2f",
                               0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
      break;
    case kRecordTypeMemberResult:
      for (int column = 1; column <= 12; ++column) {
        // Columns 1 to 5 get one decimal, column 6 none and columns 7 to 12 two, so 12.346 shows
        // as 12.3, 12 and 12.35.
        const char* format = column <= 5 ? "%.1f" : column == 6 ? "%.0f" : "%.2f";
        DeclareFloatColumnById(ex, column, CVnColInfo::kResult, kCalc, format, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
      }
      for (int column = 16; column <= 23; ++column)
        DeclareFloatColumnById(ex, column, CVnColInfo::kResult | CVnColInfo::kUtilisation, kCalc, "%.2f",
                               0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
      break;
    default:
      break;
  }
}

CVnChangeView* CPelmoAnalVnRec::GetChangeView(int index, BOOL existingOnly) {
  // Asks for an existing link first, so that the set-up below reaches a link once, when it is
  // made. Links with another index keep what the base gave them.
  CVnChangeView* existing = CTekKjoringRec::GetChangeView(index, TRUE);
  if (existing || existingOnly) return existing;
  CVnChangeView* link = CTekKjoringRec::GetChangeView(index, FALSE);
  if (link && index == 0) {
    link->SetView(RUNTIME_CLASS(CEmptyView));
    link->SetViewFlags(CVnChangeView::kNoEditTarget);
    link->SetImage(2);
  }
  return link;
}

// --- The cross-section document -----------------------------------------------------------------

std::vector<UINT> CPelmoAnalVnRec::CollectInputProblems(int mode) {
  std::vector<UINT> problems;
  // The run mode collects nothing, so CheckInput answers TRUE for it; a mode with no branch below
  // does the same.
  if (mode == kCheckRun) return problems;
  auto add = [&problems](UINT id) {
    // The checks answer 0 for no problem, and an id found twice is kept once, at its first place:
    // answers 7, 0, 7 leave one 7.
    if (id == 0) return;
    for (UINT known : problems) {
      if (known == id) return;
    }
    problems.push_back(id);
  };
  CTreGeomVnRec* geometry = GetGeometry();
  const int tableIndex = geometry && geometry->HasProfil() ? geometry->GetProfilTableIndex() : -1;
  if (mode == kCheckAll || mode == kCheckMaterial) {
    // A missing material adds nothing here, unlike a missing geometry or load case list, which are
    // reported as kNoProfile and kNoLoadCases.
    if (CTreMaterVnRec* material = GetMaterial()) add(material->CheckTableCompatibility(tableIndex));
  }
  if (mode == kCheckAll || mode == kCheckGeometry) {
    // The cast also fails for a geometry of another class, which then counts as having no profile.
    auto* pelmGeometry = dynamic_cast<CPelmGeomRec*>(geometry);
    add(pelmGeometry ? pelmGeometry->CheckGeometry() : PelmoStrings::kNoProfile);
  }
  if (mode == kCheckAll || mode == kCheckLoadCases) {
    auto* cases = dynamic_cast<CTPelmoKapSnittList*>(GetLoadCaseList());
    add(cases ? cases->CheckEmpty() : PelmoStrings::kNoLoadCases);
  }
  if (mode == kCheckResults) {
    CZebDocument* document = GetZebDocument();
    if (!document || !(document->GetCalcFlags() & kResultsValid)) add(PelmoStrings::kResultsInvalid);
  }
  return problems;
}

BOOL CPelmoAnalVnRec::CheckInput(int mode) {
  const std::vector<UINT> problems = CollectInputProblems(mode);
  // Problems are shown in the full check alone; the other modes just answer, which lets callers
  // such as CPelmMaterList::CheckValid ask without opening message boxes.
  if (mode == kCheckAll) {
    for (UINT id : problems) ShowMessage(id, MB_OK | MB_ICONERROR);
  }
  return problems.empty();
}

void CPelmoAnalVnRec::EnsureDefaultRecords(int modelType) {
  EditIntOrBool(modelType, VNCF_REACT, nullptr, kColModelType);
  for (CVnRecordList* list : {m_pCalculation, m_pPrintout}) {
    // A record already there is kept, so a further call adds no second one.
    if (list && list->GetRecordCount() == 0) list->AddTail(nullptr, 0, nullptr);
  }
  // Gives the list's first record with the timber type: an empty list gets a new record, otherwise
  // the first one is changed to type 28. The pointer that ChangeType returns is passed on, not the
  // one it was called on.
  auto ensureTyped = [this](CVnRecordList* list) -> CVnRecord* {
    if (!list) return nullptr;
    if (list->GetRecordCount() == 0) {
      std::unique_ptr<CVnRecord> made = CreateListRecord(list, kTimberGeometryType, 1);
      if (!made) return nullptr;
      list->AddTail(std::move(made), 0, nullptr);
      return list->GetRecordAt(0);
    }
    return list->GetRecordAt(0)->ChangeType(kTimberGeometryType, 1);
  };
  auto* geometry = dynamic_cast<CTGeomVnRec*>(ensureTyped(m_pGeometry));
  if (m_pMaterial && m_pMaterial->GetRecordCount() == 0) m_pMaterial->AddTail(nullptr, 0, nullptr);
  auto* member = dynamic_cast<CPelmStavElem*>(ensureTyped(m_pMember));
  if (!member) return;
  if (CTreMaterVnRec* material = GetMaterial()) member->SetPointer(material, CStavVnElem::kColMaterial);
  member->SetGeometry(geometry, FALSE);
  CVnRecordList* points = member->GetChildList(CStavVnElem::kSections);
  // The section point is added after SetGeometry and just when there is none, at position 0.0 with
  // the same geometry; the accessors for load cases and section results need it.
  if (points && points->GetRecordCount() == 0) member->AddSection(0.0, geometry);
}

// --- Accessors ------------------------------------------------------------------------------------

CTreMaterVnRec* CPelmoAnalVnRec::GetMaterial() const {
  return m_pMaterial ? dynamic_cast<CTreMaterVnRec*>(m_pMaterial->GetRecordAt(0)) : nullptr;
}

CTreGeomVnRec* CPelmoAnalVnRec::GetGeometry() const {
  return m_pGeometry ? dynamic_cast<CTreGeomVnRec*>(m_pGeometry->GetRecordAt(0)) : nullptr;
}

CPelmStavElem* CPelmoAnalVnRec::GetMember() const {
  return m_pMember ? dynamic_cast<CPelmStavElem*>(m_pMember->GetRecordAt(0)) : nullptr;
}

// The conditions run from the model type down to the section points, and the first that fails ends
// the check with FALSE.
BOOL CPelmoAnalVnRec::CheckLoadedTree() {
  if (m_nModelType != 0) return FALSE;
  if (!HoldsRecordsOf(m_pCalculation, RUNTIME_CLASS(CPelmoBerRec)) ||
      !HoldsRecordsOf(m_pPrintout, RUNTIME_CLASS(CPelmoUtsRec)) ||
      !HoldsRecordsOf(m_pMaterial, RUNTIME_CLASS(CTreMaterVnRec)) ||
      !HoldsRecordsOf(m_pGeometry, RUNTIME_CLASS(CTreGeomVnRec)) ||
      !HoldsRecordsOf(m_pMember, RUNTIME_CLASS(CPelmStavElem)))
    return FALSE;
  // The member is used without a null test, which rests on the class check of m_pMember just
  // above.
  CPelmStavElem* member = GetMember();
  return HoldsRecordsOf(member->GetChildList(CStavVnElem::kSections), RUNTIME_CLASS(CPelmora));
}

CPelmora* CPelmoAnalVnRec::GetSectionPoint() const {
  CPelmStavElem* member = GetMember();
  // Takes the first point of the first member; a missing member or list gives null, and so does a
  // point that is no CPelmora.
  CVnRecordList* points = member ? member->GetChildList(CStavVnElem::kSections) : nullptr;
  return points ? dynamic_cast<CPelmora*>(points->GetRecordAt(0)) : nullptr;
}

CVnRecordList* CPelmoAnalVnRec::GetLoadCaseList() const {
  // The load cases hang under the section point, not under this record: first member, list 113,
  // first point, list 135.
  CPelmora* point = GetSectionPoint();
  return point ? point->GetChildList(kLoadCases) : nullptr;
}

CVnRecordList* CPelmoAnalVnRec::GetCapacityList() const {
  CPelmStavElem* member = GetMember();
  return member ? member->GetCapacityList() : nullptr;
}

CVnRecordList* CPelmoAnalVnRec::GetResultList() const {
  CPelmStavElem* member = GetMember();
  return member ? member->GetResultList() : nullptr;
}

CVnRecordList* CPelmoAnalVnRec::GetSectionResultList() const {
  CPelmora* point = GetSectionPoint();
  return point ? point->GetSectionResultList() : nullptr;
}
