#include "timber/tests/TimberTestSupport.h"

#include "framework/data/VnCountrySettings.h"
#include "framework/data/VnRecordList.h"
#include "timber/ProLibProfilTabell.h"
#include "timber/ProLibUsedProfiles.h"
#include "timber/TreGeomVnRec.h"
#include "timber/TreMaterVnList.h"
#include "timber/TreMaterVnRec.h"
#include "timber/_Rekt_Tre_Profil.h"

IMPLEMENT_SERIAL(CTimberTestRoot, CLodviVnRec, VERSIONABLE_SCHEMA | 520)

void CTimberTestRoot::InitNew() {
  CLodviVnRec::InitNew();
  std::unique_ptr<CVnRecordList> list = CreateList(kUsedProfilList);
  list->SetOwned(TRUE);
  m_pUsedProfiles = list.release();
  AddChildList(m_pUsedProfiles);
}

CVnRecordList* CTimberTestRoot::GetChildList(int dataId) {
  return dataId == kUsedProfilList ? m_pUsedProfiles : CLodviVnRec::GetChildList(dataId);
}

int CTimberTestRoot::GetChildListId(CVnRecordList* list) {
  return list && list == m_pUsedProfiles ? kUsedProfilList : CLodviVnRec::GetChildListId(list);
}

std::unique_ptr<CVnRecord> CTimberTestRoot::CreateListRecord(CVnRecordList* list, int type, int column) {
  switch (GetChildListId(list)) {
    case kMaterial:
      return CTreMaterVnRec::CreateForType(type);
    case kGeometries:
      return std::make_unique<CTreGeomVnRec>();
    case kUsedProfilList:
      return std::make_unique<CProLibProfil>();
    default:
      return CLodviVnRec::CreateListRecord(list, type, column);
  }
}

std::unique_ptr<CVnRecordList> CTimberTestRoot::CreateList(int dataId) {
  if (dataId == kMaterial) return std::make_unique<CTreMaterVnList>();
  if (dataId == kGeometries || dataId == kUsedProfilList) return std::make_unique<CVnRecordList>();
  return CLodviVnRec::CreateList(dataId);
}

// --- CTimberTestDocument ---------------------------------------------------------------------

CTimberTestDocument::CTimberTestDocument() {
  auto* root = new CTimberTestRoot;
  SetRunRecord(root);
  root->AttachToList(nullptr);
  SetModifiedFlag(FALSE);
}

LRESULT CTimberTestDocument::SendMessageToViews(UINT, WPARAM, LPARAM, CObject*) { return 0; }

void CTimberTestDocument::UpdateAllViews(CObject*, LPARAM hint, CObject* hintObject) {
  m_hints.push_back(hint);
  m_hintObjects.push_back(hintObject);
}

int CTimberTestDocument::GetMessageId(DWORD flag, int index) {
  if (index != 0) return 0;
  switch (flag) {
    case 1:
      return 22417;
    case 2:
      return 22413;
    case 4:
      return 22414;
    case 8:
      return 22415;
    case 16:
      return 22416;
    default:
      return 0;
  }
}

CTreMaterVnRec* CTimberTestDocument::AddMaterial(int timberType) {
  CVnRecordList* list = Root()->GetMaterialList();
  POSITION position = list->AddTail(CTreMaterVnRec::CreateForType(timberType), 0, nullptr);
  return static_cast<CTreMaterVnRec*>(list->GetAt(position));
}

CTreGeomVnRec* CTimberTestDocument::AddGeometry() {
  CVnRecordList* list = Root()->GetGeometries();
  return static_cast<CTreGeomVnRec*>(list->GetAt(list->AddTail(nullptr, 0, nullptr)));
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
  if (m_answers.empty()) return DefaultAnswer(type);
  const int answer = m_answers.front();
  m_answers.pop_front();
  return answer;
}

CNorwegianNumbers::CNorwegianNumbers() {
  SetWindowsProfileSource(this);
  CVnCountrySettings::Instance().LoadIntlSettings();
}

CNorwegianNumbers::~CNorwegianNumbers() {
  SetWindowsProfileSource(nullptr);
  CVnCountrySettings::Instance().LoadIntlSettings();
}

bool CNorwegianNumbers::Read(std::string_view section, std::string_view key, std::string& value) {
  if (section != "Intl") return false;
  if (key == "sDecimal")
    value = ",";
  else if (key == "sThousand")
    value = " ";
  else
    return false;
  return true;
}
