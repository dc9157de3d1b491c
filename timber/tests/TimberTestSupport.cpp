/*
 * Builds small timber models in memory for the tests. The root record turns list ids into timber
 * lists, records and administrators, and the documents' Add methods append to those lists and fill
 * in the new records. A design model grows in order of dependence: material and geometry, then
 * member and combination, then capacity record and section point, and last the forces, which take
 * their combination from the capacity record. The message sink and the number source control what
 * the code under test is answered.
 */
#include "timber/tests/TimberTestSupport.h"

#include "beam/statics/combinations/KombKBRec.h"
#include "beam/statics/model/AppAdmKBTverr.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/settings/VnCountrySettings.h"
#include "timber/checks/Pelmora.h"
#include "timber/checks/TreKapStavRec.h"
#include "timber/checks/TreKapTverrRec.h"
#include "timber/checks/TreStavVnElem.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/library/ProLibUsedProfiles.h"
#include "timber/material/TreMaterVnList.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/profiles/TreGeomVnRec.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"

IMPLEMENT_SERIAL(CTimberTestRoot, CLodviVnRec, VERSIONABLE_SCHEMA | 520)

namespace {

// The section points' administrator of the tests: timber force records in
// list 135, the continuous beam's records elsewhere.
class CTimberTestAdmTverr : public CAppAdmKBTverr {
 public:
  // AddForces casts the new records of list kCapacity to CTreKapTverrRec, so this list must not
  // fall through to the base class.
  std::unique_ptr<CVnRecord> CreateSubRecord(CVnRecord* record, int listId) override {
    if (listId == CVnTverrElem::kCapacity) return std::make_unique<CTreKapTverrRec>();
    return CAppAdmKBTverr::CreateSubRecord(record, listId);
  }
};

}  // namespace

void CTimberTestRoot::InitNew() {
  CLodviVnRec::InitNew();
  std::unique_ptr<CVnRecordList> list = CreateList(kUsedProfilList);
  list->SetOwned(TRUE);
  // The unique_ptr gives up the list here. The member is a raw pointer for the lookups below, and
  // it is null until InitNew has run.
  m_pUsedProfiles = list.release();
  AddChildList(m_pUsedProfiles);
}

CVnRecordList* CTimberTestRoot::GetChildList(int dataId) {
  return dataId == kUsedProfilList ? m_pUsedProfiles : CLodviVnRec::GetChildList(dataId);
}

int CTimberTestRoot::GetChildListId(CVnRecordList* list) {
  // Must stay the inverse of GetChildList, because CreateListRecord picks the record class from
  // this id. The null test keeps a null list from matching before InitNew.
  return list && list == m_pUsedProfiles ? kUsedProfilList : CLodviVnRec::GetChildListId(list);
}

// The casts in the Add methods rest on these classes: AddGeometry needs a CTreGeomVnRec and
// AddMember a CTreStavVnElem.
std::unique_ptr<CVnRecord> CTimberTestRoot::CreateListRecord(CVnRecordList* list, int type, int column) {
  switch (GetChildListId(list)) {
    case kMaterial:
      return CTreMaterVnRec::CreateForType(type);
    case kGeometries:
      return std::make_unique<CTreGeomVnRec>();
    case kUsedProfilList:
      return std::make_unique<CProLibProfil>();
    case kSpans:
      return std::make_unique<CTreStavVnElem>();
    default:
      return CLodviVnRec::CreateListRecord(list, type, column);
  }
}

std::unique_ptr<CVnRecordList> CTimberTestRoot::CreateList(int dataId) {
  if (dataId == kMaterial) return std::make_unique<CTreMaterVnList>();
  if (dataId == kGeometries || dataId == kUsedProfilList) return std::make_unique<CVnRecordList>();
  switch (dataId) {
    case CVnTverrElem::kCapacity:
    case CTreStavVnElem::kCapacities:
    case CPelmora::kSectionResults:
    case CTreStavVnElem::kResults:
      return std::make_unique<CVnRecordList>();
    default:
      return CLodviVnRec::CreateList(dataId);
  }
}

std::unique_ptr<CAppAdministrator> CTimberTestRoot::CreateAdministrator(int dataId) {
  if (dataId == kSections) return std::make_unique<CTimberTestAdmTverr>();
  return CLodviVnRec::CreateAdministrator(dataId);
}

// --- CTimberTestDocument ---------------------------------------------------------------------

CTimberTestDocument::CTimberTestDocument() {
  auto* root = new CTimberTestRoot;
  SetRunRecord(root);
  root->AttachToList(nullptr);
  // Cleared last, so that building the root does not leave a new document marked as modified.
  SetModifiedFlag(FALSE);
}

LRESULT CTimberTestDocument::SendMessageToViews(UINT, WPARAM, LPARAM, CObject*) { return 0; }

void CTimberTestDocument::UpdateAllViews(CObject*, LPARAM hint, CObject* hintObject) {
  m_hints.push_back(hint);
  m_hintObjects.push_back(hintObject);
}

int CTimberTestDocument::GetMessageId(DWORD flag, int index) {
  return index == 0 ? static_cast<int>(CTreStavVnElem::GetProblemMessageId(flag)) : 0;
}

CTreMaterVnRec* CTimberTestDocument::AddMaterial(int timberType) {
  CVnRecordList* list = Root()->GetMaterialList();
  // The material is made here because the timber type has to reach CreateForType; the other Add
  // methods pass null and let the list supply the record.
  POSITION position = list->AddTail(CTreMaterVnRec::CreateForType(timberType), 0, nullptr);
  return static_cast<CTreMaterVnRec*>(list->GetAt(position));
}

CTreGeomVnRec* CTimberTestDocument::AddGeometry() {
  CVnRecordList* list = Root()->GetGeometries();
  return static_cast<CTreGeomVnRec*>(list->GetAt(list->AddTail(nullptr, 0, nullptr)));
}

// The height comes before the width: AddSection(0.198f, 0.048f) is 198 mm high and 48 mm wide. The
// profile is a local that ends on return, so the geometry must not depend on its address. A
// refused selection fails the test, but the geometry is still returned.
CTreGeomVnRec* CTimberTestDocument::AddSection(float h, float b) {
  C_Rekt_Tre_Profil profile;
  profile.SetString("S", CProLibProfil::kColName);
  profile.SetFloat(h, C_Rekt_Tre_Profil::kColHeight);
  profile.SetFloat(b, C_Rekt_Tre_Profil::kColWidth);
  profile.ComputeConstants();
  CTreGeomVnRec* geometry = AddGeometry();
  EXPECT_TRUE(geometry->SelectProfil(&profile));
  return geometry;
}

CTreStavVnElem* CTimberTestDocument::AddMember(float span, CTreMaterVnRec* material,
                                               CTreGeomVnRec* geometry) {
  CVnRecordList* bars = Root()->GetBars();
  auto* member = static_cast<CTreStavVnElem*>(bars->GetAt(bars->AddTail(nullptr, 0, nullptr)));
  member->SetPointer(material, CStavVnElem::kColMaterial);
  member->SetGeometry(geometry, FALSE);
  // The length goes in last and as a user edit, so that whatever the edit sets off finds the
  // material and geometry in place.
  member->EditFloat(span, VNCF_USER_EDIT, nullptr, CStavVnElem::kColLength);
  return member;
}

CVnRecord* CTimberTestDocument::AddCombination(int type) {
  CVnRecordList* combinations = Root()->GetCombinations();
  CVnRecord* combination = combinations->GetAt(combinations->AddTail(nullptr, 0, nullptr));
  // Type 0 leaves the record as it was made, with no broadcast. Another type is stored before it
  // is announced, so that receivers can already read it from the combination.
  if (type != 0) {
    combination->SetInt(type, 0);
    Root()->BroadcastCombinationTypeChanged(combination, type, -1);
  }
  return combination;
}

CTreKapStavRec* CTimberTestDocument::AddCapacity(CTreStavVnElem* member, CVnRecord* combination,
                                                 int loadClass) {
  CVnRecordList* list = member->GetCapacityList();
  auto* capacity = static_cast<CTreKapStavRec*>(list->GetAt(list->AddTail(nullptr, 0, nullptr)));
  capacity->SetPointer(combination, CTreKapStavRec::kColCombination);
  capacity->SetInt(loadClass, CTreKapStavRec::kColLoadClass);
  return capacity;
}

CPelmora* CTimberTestDocument::AddPoint(CTreStavVnElem* member, float x, CTreGeomVnRec* geometry) {
  return static_cast<CPelmora*>(member->AddSection(x, geometry));
}

CTreKapTverrRec* CTimberTestDocument::AddForces(CPelmora* point, CTreKapStavRec* capacity, float n, float mz,
                                                float my, float vz, float vy) {
  CVnRecordList* list = point->GetChildList(CVnTverrElem::kCapacity);
  auto* forces = static_cast<CTreKapTverrRec*>(list->GetAt(list->AddTail(nullptr, 0, nullptr)));
  // Taking the combination from the capacity record keeps the two pointers in step. Mz comes
  // before My: forces 0, 0, 3, 0, 0 mean My = 3 kNm, and swapped moments would still compile.
  forces->SetPointer(capacity->GetCombination(), CTreKapTverrRec::kColCombination);
  forces->SetPointer(capacity, CTreKapTverrRec::kColMemberCapacity);
  forces->SetForces(n, mz, my, vz, vy);
  return forces;
}

// --- CTableTestDocument --------------------------------------------------------------------------

CTableTestDocument::CTableTestDocument(BOOL asNew) {
  auto* root = new CTreProfilKjoringRec;
  SetRunRecord(root);
  root->AttachToList(nullptr);
  if (asNew) root->OnNewDocument();
  SetModifiedFlag(FALSE);
}

void CTableTestDocument::SetKind(int kind) { Root()->SetInt(kind, CProLibProfilKjoringRec::kColTableKind); }

C_Rekt_Tre_Profil* CTableTestDocument::AddProfil(const std::string& path, const std::string& name, float h,
                                                 float b) {
  CProLibProfilTabell* table = Root()->FindTableListByPath(path);
  // Callers must be ready for null when the lookup gives no table.
  if (!table) return nullptr;
  auto* profile = static_cast<C_Rekt_Tre_Profil*>(table->GetAt(table->AddTail(nullptr, 0, nullptr)));
  profile->SetString(name, CProLibProfil::kColName);
  profile->SetFloat(h, C_Rekt_Tre_Profil::kColHeight);
  profile->SetFloat(b, C_Rekt_Tre_Profil::kColWidth);
  profile->ComputeConstants();
  return profile;
}

int CAnsweringSink::ShowMessageBox(const std::string& text, UINT type, UINT) {
  m_texts.push_back(text);
  // Queued answers are used in order, whatever buttons the box has. With one answer queued, the
  // first box gets it and the second gets the default for its type.
  if (m_answers.empty()) return DefaultAnswer(type);
  const int answer = m_answers.front();
  m_answers.pop_front();
  return answer;
}

CNorwegianNumbers::CNorwegianNumbers() {
  // The source must be in place before the reload that brings its separators into the shared
  // settings. The destructor likewise removes it first, so that its reload no longer reads from
  // this object.
  SetWindowsProfileSource(this);
  CVnCountrySettings::Instance().LoadIntlSettings();
}

CNorwegianNumbers::~CNorwegianNumbers() {
  SetWindowsProfileSource(nullptr);
  CVnCountrySettings::Instance().LoadIntlSettings();
}

bool CNorwegianNumbers::Read(std::string_view section, std::string_view key, std::string& value) {
  // False leaves the value untouched; only the two separators of section Intl are supplied.
  if (section != "Intl") return false;
  if (key == "sDecimal")
    value = ",";
  else if (key == "sThousand")
    value = " ";
  else
    return false;
  return true;
}
