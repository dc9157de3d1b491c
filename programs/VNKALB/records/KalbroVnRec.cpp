/*
 * Gives the beam statics its timber lists, records, views, columns and clipboard formats, and
 * carries steps of the design run. Lists come from CreateList and their records from
 * CreateListRecord, so the two switches must agree on the list ids. The overrides that depend on
 * the document branch on GetBeamKind(): the general kind goes to CLodviVnRec, the timber kind gets
 * its own answer. The design steps walk m_pBars and find the bars and statics objects again by
 * dynamic_cast, so they work only while the factories make the timber classes.
 */
#include "programs/VNKALB/records/KalbroVnRec.h"

#include "beam/statics/BeamStrings.h"
#include "beam/statics/BeamViewClasses.h"
#include "beam/statics/LodvBerRec.h"
#include "beam/statics/clipboard/BeamClipboard.h"
#include "beam/statics/model/GenMatVnRec.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/KnuteOpplKBList.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomKBRec.h"
#include "beam/statics/report/LodvUtsRec.h"
#include "framework/data/VnDataExchange.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/VnChangeView.h"
#include "platform/base/MessageSink.h"
#include "programs/VNKALB/records/AppAdmKPelmo.h"
#include "programs/VNKALB/records/KalbrBerRec.h"
#include "programs/VNKALB/records/KalbrMaterList.h"
#include "programs/VNKALB/records/KalbrUtsRec.h"
#include "programs/VNKALB/records/KalbroClipFormats.h"
#include "programs/VNKALB/records/KalbroStavElem.h"
#include "programs/VNKALB/records/KnuteOpplKalbList.h"
#include "programs/VNKALB/records/KombKalbrList.h"
#include "programs/VNKALB/records/KombKalbrRec.h"
#include "programs/VNKALB/records/LasterKalbList.h"
#include "programs/VNKALB/records/SoylOpplKlbElem.h"
#include "programs/VNKALB/records/StatikkTreStavKB.h"
#include "programs/VNKALB/records/TreGeomKBList.h"
#include "programs/VNKALB/records/TreGeomKBRec.h"
#include "programs/VNKALB/records/TreGeom_REKT_KBRec.h"
#include "timber/TimberRecordTypes.h"
#include "timber/checks/Pelmora.h"
#include "timber/checks/TreStavVnElem.h"
#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibUsedProfiles.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/profiles/ProLibGeomVnRec.h"

// The class name and the schema number go into the archive, so a change to either affects how
// stored documents are read.
IMPLEMENT_SERIAL(CKalbroVnRec, CLodviVnRec, VERSIONABLE_SCHEMA | 622)

namespace {

// Text ids of the section kinds.
constexpr UINT kFirstTimberKindText = 1928;

// The views of the design results and the empty view of the other links.
constexpr const char* kMainGeometryKalbView = "CKnuteOpplKalbAlfaView";
// Views and frames are named by text, which the compiler cannot check: a view class that is
// renamed must be renamed here too.
constexpr const char* kDesignSummaryView = "CTResKalbSnittView";
constexpr const char* kDesignResultFrame = "CKalbrResultGrafFrame";
constexpr const char* kEmptyView = "CEmptyView";

// Index of the design summary link.
constexpr int kDesignSummaryLink = 5;

// A format id of 0 counts as unavailable and is left out, so the link may end up with one template
// or none.
void AddFormats(CVnChangeView* link, KalbroClipFormat all, KalbroClipFormat one) {
  if (!link) return;
  for (KalbroClipFormat format : {all, one}) {
    if (UINT id = GetKalbroClipFormat(format)) link->AddTemplate(id);
  }
}

BOOL GetClipBytes(COleDataObject* data, KalbroClipFormat format, std::vector<BYTE>& bytes) {
  return GetKalbroClipBytes(data, format, bytes);
}

// The whole-list format is tried first and wins when the clipboard holds both. On failure all is
// left FALSE, so it means something only together with a TRUE result.
BOOL GetPreferredData(COleDataObject* data, KalbroClipFormat allFormat, KalbroClipFormat oneFormat,
                      std::vector<BYTE>& bytes, BOOL& all) {
  if (GetClipBytes(data, allFormat, bytes)) {
    all = TRUE;
    return TRUE;
  }
  all = FALSE;
  return GetClipBytes(data, oneFormat, bytes);
}

// Takes the first record of the bar's statics list. The result is null without a bar, without the
// list, or when the record is of another class, and each caller decides what that means.
CStatikkTreStavKB* GetBarStatics(CVnRecord* bar) {
  CVnRecordList* statics = bar ? bar->GetChildList(CStavVnElem::kStatics) : nullptr;
  return statics ? dynamic_cast<CStatikkTreStavKB*>(statics->GetRecordAt(0)) : nullptr;
}

}  // namespace

CKalbroVnRec* AsKalbroVnRec(CObject* object) { return dynamic_cast<CKalbroVnRec*>(object); }

CKalbroVnRec::CKalbroVnRec() = default;
CKalbroVnRec::~CKalbroVnRec() = default;

// --- Overrides of records ----------------------------------------------------------------------

void CKalbroVnRec::InitNew() {
  CLodviVnRec::InitNew();
  std::unique_ptr<CVnRecordList> list = CreateList(kUsedProfilList);
  list->SetOwned(TRUE);
  // From here the pointer is only borrowed: the child lists delete the list, and the destructor
  // must not.
  m_pUsedProfiles = list.release();  // owned through the child lists
  AddChildList(m_pUsedProfiles);
}

// Until InitNew has made the list, its id falls through to the beam's lookup instead of returning
// the null pointer.
CVnRecordList* CKalbroVnRec::GetChildList(int dataId) {
  return dataId == kUsedProfilList && m_pUsedProfiles ? m_pUsedProfiles : CLodviVnRec::GetChildList(dataId);
}

int CKalbroVnRec::GetChildListId(CVnRecordList* list) {
  // The test for a null list matters before InitNew: both pointers would then be null, compare
  // equal and be reported as the used-profile list.
  return list && list == m_pUsedProfiles ? kUsedProfilList : CLodviVnRec::GetChildListId(list);
}

std::unique_ptr<CVnRecord> CKalbroVnRec::CreateListRecord(CVnRecordList* list, int type, int column) {
  const int dataId = GetChildListId(list);
  // Stands before the test of the beam kind because the used-profile list exists in a general
  // document too and holds the same record class there.
  if (dataId == kUsedProfilList) return std::make_unique<CProLibProfil>();
  if (GetBeamKind() == kGeneralBeam) return CLodviVnRec::CreateListRecord(list, type, column);
  switch (dataId) {
    case kCalculation:
      return std::make_unique<CKalbrBerRec>();
    case kPrintout:
      return std::make_unique<CKalbrUtsRec>();
    case kSpans:
      return std::make_unique<CKalbroStavElem>();
    case kColumns:
      return std::make_unique<CSoylOpplKlbElem>();
    case kGeometries:
      // A change of the type code makes the record of the kind; a new
      // record starts as the generic section.
      if (column == CTGeomVnRec::kColKind) {
        // The kinds 29 to 31 share one class, told apart by the code handed to it: type 30 gives
        // CTreGeom_REKT_KBRec(30). A code not listed leaves both switches, and the beam makes the
        // record, as it does when another column is concerned.
        switch (type) {
          case 0:
            return std::make_unique<CTGeomKBRec>();
          case CTreGeomKBRec::kKind:
            return std::make_unique<CTreGeomKBRec>();
          case 29:
          case 30:
          case 31:
            return std::make_unique<CTreGeom_REKT_KBRec>(type);
          default:
            break;
        }
      }
      break;
    case kMaterial:
      return CTreMaterVnRec::CreateForType(type);
    case kCombinations:
    case kWorkCombinations:
      return std::make_unique<CKombKalbrRec>();
    default:
      break;
  }
  return CLodviVnRec::CreateListRecord(list, type, column);
}

CVnChangeView* CKalbroVnRec::GetChangeView(int index, BOOL existingOnly) {
  if (!IsTimber() || (index >= 1 && index <= 4)) return CLodviVnRec::GetChangeView(index, existingOnly);
  // Asks CTekKjoringRec directly, past CLodviVnRec, so the beam's own setup of these links does
  // not run. An existing link is returned untouched; the view is chosen once, when the link is
  // created.
  CVnChangeView* link = CTekKjoringRec::GetChangeView(index, TRUE);
  if (link || existingOnly || index < 0) return link;
  link = CTekKjoringRec::GetChangeView(index, FALSE);
  if (!link) return nullptr;
  switch (index) {
    case 0:
      SetBeamLink(link, kMainGeometryKalbView, kGraphicInputFrame, BeamFrameFlags::kGraphicFrame);
      break;
    case kDesignSummaryLink:
      // The design summary is a page of its own: the tree selects it.
      SetBeamLink(link, kDesignSummaryView, kDesignResultFrame, BeamFrameFlags::kGraphicFrame);
      link->SetLinkFlags(CVnChangeView::kAttachView);
      // Returns before the flags below, so the design summary does not get kNoEditTarget. The main
      // geometry and the empty views, index 7 for instance, do.
      return link;
    default:
      SetBeamLink(link, kEmptyView, nullptr, 0);
      break;
  }
  link->SetViewFlags(CVnChangeView::kNoEditTarget);
  return link;
}

// --- Overrides of the beam's run record ---------------------------------------------------------

void CKalbroVnRec::DeclareSubRecordFields(CVnDataExchange& ex, CVnRecord* record, int recordType) {
  // The beam declares its columns first; the timber declarations follow, so that they are the
  // later ones where both name the same column.
  CLodviVnRec::DeclareSubRecordFields(ex, record, recordType);
  if (!IsTimber()) return;
  constexpr WORD kDesignResults = 8;
  switch (recordType) {
    case kSingleLoads:
      DeclareFloatColumnById(ex, 6, CVnColInfo::kUserLimits, 0, "%.2f", 0.0f, 0.0f, 0.0f, -9000.0f, 9000.0f);
      DeclareFloatColumnById(ex, 7, CVnColInfo::kUserLimits, 0, "%.2f", 0.0f, 0.0f, 0.0f, -9000.0f, 9000.0f);
      break;
    case kRecordTypeSectionResult:
      for (int column = 6; column <= 13; ++column)
        DeclareFloatColumnById(ex, column, CVnColInfo::kUtilisation, kDesignResults, "%.2f", 0.0f, 0.0f, 0.0f,
                               0.0f, 0.0f);
      break;
    case kRecordTypeMemberResult:
      // The number format depends on the column: 12.34 appears as 12.3 in columns 1 to 5, as 12 in
      // column 6 and as 12.34 in columns 7 to 12. Columns 13 to 15 get no declaration here.
      for (int column = 1; column <= 12; ++column)
        DeclareFloatColumnById(ex, column, 0, kDesignResults,
                               column <= 5   ? "%.1f"
                               : column == 6 ? "%.0f"
                                             : "%.2f",
                               0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
      for (int column = 16; column <= 23; ++column)
        DeclareFloatColumnById(ex, column, CVnColInfo::kUtilisation, kDesignResults, "%.2f", 0.0f, 0.0f, 0.0f,
                               0.0f, 0.0f);
      break;
    default:
      // The material, capacity and force records keep their classes'
      // declarations, which hold the timber values and limits.
      break;
  }
}

// Does not look at the beam kind, so a general document gets the timber list classes as well.
// Those classes must therefore ask for the kind themselves before they do anything special to
// timber.
std::unique_ptr<CVnRecordList> CKalbroVnRec::CreateList(int dataId) {
  switch (dataId) {
    case kGeometries:
      return std::make_unique<CTreGeomKBList>();
    case kMaterial:
      return std::make_unique<CKalbrMaterList>();
    case kNodes:
      return std::make_unique<CKnuteOpplKalbList>();
    case kLoadCases:
      return std::make_unique<CLasterKalbList>();
    case kCombinations:
      return std::make_unique<CKombKalbrList>();
    case kUsedProfilList:
    case CVnTverrElem::kCapacity:
    case CTreStavVnElem::kCapacities:
    case CPelmora::kSectionResults:
    case CTreStavVnElem::kResults:
    case kBarMaxima:
    case kSectionMaxima:
      return std::make_unique<CVnRecordList>();
    default:
      return CLodviVnRec::CreateList(dataId);
  }
}

std::unique_ptr<CAppAdministrator> CKalbroVnRec::CreateAdministrator(int dataId) {
  if (dataId == kSections) return std::make_unique<CAppAdmKPelmo>();
  return CLodviVnRec::CreateAdministrator(dataId);
}

// Wider than IsTimber(): every kind but the general one counts as a design model. CheckLoadedTree
// accepts just these two kinds, so for a tree that passes it the two tests agree.
BOOL CKalbroVnRec::IsDesignModel() { return GetBeamKind() != kGeneralBeam; }

// The classes expected here mirror what the factories make for each kind. A class changed in
// CreateListRecord must be changed here too, or the program would refuse its own documents. The
// support nodes are tested against one class for both kinds.
BOOL CKalbroVnRec::CheckLoadedTree() {
  const int kind = GetBeamKind();
  if (kind != kGeneralBeam && kind != kTimberBeam) return FALSE;
  const bool timber = kind == kTimberBeam;
  return HoldsRecordsOf(GetChildList(kCalculation),
                        timber ? RUNTIME_CLASS(CKalbrBerRec) : RUNTIME_CLASS(CLodvBerRec)) &&
         HoldsRecordsOf(GetChildList(kPrintout),
                        timber ? RUNTIME_CLASS(CKalbrUtsRec) : RUNTIME_CLASS(CLodvUtsRec)) &&
         HoldsRecordsOf(GetChildList(kMaterial),
                        timber ? RUNTIME_CLASS(CTreMaterVnRec) : RUNTIME_CLASS(CGenMatVnRec)) &&
         HoldsRecordsOf(GetChildList(kNodes), RUNTIME_CLASS(CKnuteOpplKBElem));
}

// Adds one id for each section that does not suit the material, so two sections with the same
// mismatch give the same id twice. An empty result can also mean that there was nothing to
// compare: no timber material or no geometry list.
std::vector<UINT> CKalbroVnRec::CollectTableMismatches() {
  std::vector<UINT> ids;
  auto* material = dynamic_cast<CTreMaterVnRec*>(GetMaterialRecord());
  if (!material || !m_pGeometries) return ids;
  for (POSITION p = m_pGeometries->GetHeadPosition(); p;) {
    auto* geometry = dynamic_cast<CProLibGeomVnRec*>(m_pGeometries->GetNext(p));
    if (!geometry) continue;
    // A section without a profile is still checked, with -1 in place of a table index; the
    // material decides whether that is acceptable.
    const int table = geometry->HasProfil() ? geometry->GetProfilTableIndex() : -1;
    if (const UINT id = material->CheckTableCompatibility(table)) ids.push_back(id);
  }
  return ids;
}

BOOL CKalbroVnRec::CheckInput(int mode, int index) {
  // The beam's check runs first and in full, whatever the tables say. Its result is kept and
  // returned only if no mismatch is found; a single mismatch turns it into FALSE.
  const BOOL result = CLodviVnRec::CheckInput(mode, index);
  if (!IsTimber() || (mode != kCheckAll && mode != kCheckMaterial)) return result;
  const std::vector<UINT> ids = CollectTableMismatches();
  // The material check alone reports through its return value and shows no message.
  if (mode == kCheckAll) {
    for (UINT id : ids) ShowMessage(id, MB_OK | MB_ICONERROR);
  }
  return ids.empty() ? result : FALSE;
}

// The bar is judged by the geometry found at 0.0 alone. The result is 0 when the bar or its
// geometry is lacking, which is also the type code of the generic section.
int CKalbroVnRec::GetBarSectionKind(int barIndex) {
  auto* bar = dynamic_cast<CStavVnElem*>(m_pBars ? m_pBars->GetRecordAt(barIndex) : nullptr);
  CTGeomVnRec* geometry = bar ? bar->GetSegmentGeometry(0.0, TRUE) : nullptr;
  return geometry ? geometry->GetInt(CTGeomVnRec::kColKind) : 0;
}

// Three outcomes, shared by the clipboard methods below: the beam's answer for the general kind,
// the timber one for the timber kind, and nothing for any other kind, here the id 0.
UINT CKalbroVnRec::GetGeometryClipFormat() {
  if (GetBeamKind() == kGeneralBeam) return CLodviVnRec::GetGeometryClipFormat();
  return IsTimber() ? GetKalbroClipFormat(kClipKalbroAllSections) : 0;
}

UINT CKalbroVnRec::GetColumnClipFormat() {
  if (GetBeamKind() == kGeneralBeam) return CLodviVnRec::GetColumnClipFormat();
  return IsTimber() ? GetKalbroClipFormat(kClipKalbroAllColumns) : 0;
}

void CKalbroVnRec::AddGeometryClipFormats(CVnChangeView* link) {
  if (GetBeamKind() == kGeneralBeam)
    CLodviVnRec::AddGeometryClipFormats(link);
  else if (IsTimber())
    AddFormats(link, kClipKalbroAllSections, kClipKalbroOneSection);
}

void CKalbroVnRec::AddColumnClipFormats(CVnChangeView* link) {
  if (GetBeamKind() == kGeneralBeam)
    CLodviVnRec::AddColumnClipFormats(link);
  else if (IsTimber())
    AddFormats(link, kClipKalbroAllColumns, kClipKalbroOneColumn);
}

BOOL CKalbroVnRec::GetGeometryClipData(COleDataObject* data, std::vector<BYTE>& bytes, BOOL& all) {
  if (GetBeamKind() == kGeneralBeam) return CLodviVnRec::GetGeometryClipData(data, bytes, all);
  // For a kind that is neither general nor timber the second call is never made, so bytes and all
  // keep what the caller put in them.
  return IsTimber() && GetPreferredData(data, kClipKalbroAllSections, kClipKalbroOneSection, bytes, all);
}

BOOL CKalbroVnRec::GetColumnClipData(COleDataObject* data, std::vector<BYTE>& bytes, BOOL& all) {
  if (GetBeamKind() == kGeneralBeam) return CLodviVnRec::GetColumnClipData(data, bytes, all);
  return IsTimber() && GetPreferredData(data, kClipKalbroAllColumns, kClipKalbroOneColumn, bytes, all);
}

void CKalbroVnRec::AddGeometryTypeChoices(std::vector<std::pair<int, UINT>>& choices, int) {
  if (GetBeamKind() == kGeneralBeam) {
    choices.emplace_back(0, BeamStrings::kGeneralKind);
  } else if (IsTimber()) {
    // The texts run in step with the kinds: the first kind takes text 1928, the next 1929, the
    // third 1930. A kind added in this range needs its text at the matching place.
    for (int kind = CTreGeomKBRec::kKind; kind <= 31; ++kind)
      choices.emplace_back(kind, kFirstTimberKindText + static_cast<UINT>(kind - CTreGeomKBRec::kKind));
  }
}

// --- The design run -------------------------------------------------------------------------------

BOOL CKalbroVnRec::BuildDesignSectionForces(CVnRecord* combination, int index) {
  // A failure does not end the loop: the bars after it are still cleared, so that none keeps
  // results from an earlier run. If the second of three bars fails, the first is built and the
  // third only cleared.
  BOOL ok = TRUE;
  for (POSITION p = m_pBars ? m_pBars->GetHeadPosition() : nullptr; p;) {
    CStatikkTreStavKB* statics = GetBarStatics(m_pBars->GetNext(p));
    // A bar without its statics object counts as a failure, and no later bar is built.
    if (!statics) {
      ok = FALSE;
      continue;
    }
    statics->ClearSectionResults();
    if (ok) ok = statics->BuildSectionResults(combination, index);
    // Follows the build, and runs whether the bar was built, failed or was skipped.
    statics->RemoveStaleSectionResults();
  }
  return ok;
}

BOOL CKalbroVnRec::CheckUltimateLimitStates(CVnRecord* combination, int index, BOOL sizing, BOOL& repeat) {
  // Reset once for the whole run and then shared by all bars. RunCapacityCheck may therefore only
  // set it; clearing it for one bar would lose the enlargement of an earlier one.
  repeat = FALSE;
  BOOL ok = TRUE;
  // Ends at the first bar that fails, unlike BuildDesignSectionForces, since there is nothing to
  // clear in the others. Without bars the result is TRUE.
  for (POSITION p = m_pBars ? m_pBars->GetHeadPosition() : nullptr; p && ok;) {
    auto* bar = dynamic_cast<CKalbroStavElem*>(m_pBars->GetNext(p));
    ok = bar && bar->RunCapacityCheck(combination, index, sizing, repeat);
  }
  return ok;
}

BOOL CKalbroVnRec::CollectBarUtilisations() {
  // A bar without a statics object is passed over here, while the building of the section forces
  // treats it as an error.
  for (POSITION p = m_pBars ? m_pBars->GetHeadPosition() : nullptr; p;) {
    if (CStatikkTreStavKB* statics = GetBarStatics(m_pBars->GetNext(p))) statics->CollectMaxUtilisation();
  }
  return TRUE;
}
