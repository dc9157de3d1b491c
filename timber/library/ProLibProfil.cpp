/*
 * Gives profiles their common columns and answers questions about their table through the list
 * that owns the record. GetTable is the hinge: index, path, section kind and the right to cut or
 * paste are asked of the owner list at each call, with fixed answers outside a table. Drawing,
 * printing and the ASCII format are empty hooks, which SetFromAscii, WriteAsciiLine and Draw call
 * so that a subclass supplies only its own part.
 */
#include "timber/library/ProLibProfil.h"

#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnDataExchange.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/ZebListItemNode.h"
#include "platform/base/StringTable.h"
#include "timber/library/ProLibAsciiLine.h"
#include "timber/library/ProLibOpenTables.h"
#include "timber/library/ProLibProfilInfo.h"
#include "timber/library/ProLibProfilTabell.h"

IMPLEMENT_SERIAL(CProLibProfil, CVnElemData, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CProLibProfil)

CProLibProfil::CProLibProfil() = default;
CProLibProfil::~CProLibProfil() = default;

void CProLibProfil::DefineColumns(CVnDataExchange& ex) {
  CVnElemData::DefineColumns(ex);
  DeclareStringColumn(ex, &m_strName, kColName, 0, 0, "");
  DeclareStringColumn(ex, &m_strSecondName, kColSecondName, 0, 0, "");
  DeclareIntColumn(ex, &m_nNumber, kColNumber, 0, 0, nullptr, 0, 0, 0, 0, 0);
}

BOOL CProLibProfil::CanCopyForLink(CVnChangeView*) { return TRUE; }
BOOL CProLibProfil::CanCutForLink(CVnChangeView*) { return IsTableModifiable(); }
BOOL CProLibProfil::CanPasteForLink(CVnChangeView*) { return IsTableModifiable(); }

DWORD CProLibProfil::GetViewCalcFlags(CVnChangeView*) {
  CZebDocument* document = GetZebDocument();
  return document ? document->GetCalcFlags() : 0;
}

void CProLibProfil::CopyValuesFrom(CProLibProfil* other) {
  // The class must match exactly, not just derive from the same base, because a subclass may have
  // further columns that the other profile lacks.
  if (other && other->GetRuntimeClass() == GetRuntimeClass()) CopyValues(other, -1, TRUE);
}

LRESULT CProLibProfil::OnChangeNotified(CVnRecord* record, DWORD flags, CObject* sender, int column,
                                        int row) {
  // A change of all columns may include the name, so it counts as a name change. That mark is
  // compared in the low word only; the column id is compared in full.
  if (record == this && (column == kColName || static_cast<WORD>(column) == kAllColumns))
    NotifyProfilesChanged(GetTable());
  return CVnElemData::OnChangeNotified(record, flags, sender, column, row);
}

void CProLibProfil::Draw(CVnDrawing* drawing) {
  if (GetState() != 0) return;
  DrawSection(drawing, 0);
  DrawSectionNamed(drawing, nullptr);
}

void CProLibProfil::DrawSection(CVnDrawing*, int) {}
void CProLibProfil::DrawSectionNamed(CVnDrawing*, const char*) {}
void CProLibProfil::PrintConstants(CZebPrintFile*, BOOL) {}
std::string CProLibProfil::FormatAsciiLine() { return std::string(); }
BOOL CProLibProfil::ParseAsciiValues(const std::string&) { return FALSE; }
int CProLibProfil::GetValueColumnCount() { return GetColumnCount(); }
std::unique_ptr<CProLibProfilInfo> CProLibProfil::CreateSpreadInfo() { return nullptr; }

BOOL CProLibProfil::IsEqualProfil(CProLibProfil* other) {
  if (!other || other->GetRuntimeClass() != GetRuntimeClass()) return FALSE;
  return HasEqualValues(other, -1);
}

CProLibProfilTabell* CProLibProfil::GetTable() const {
  CVnRecordList* list = GetOwnerList();
  // The type check makes a used copy, whose owner list is of another class, answer null just like
  // a profile without a list.
  return list && list->IsKindOf(RUNTIME_CLASS(CProLibProfilTabell)) ? static_cast<CProLibProfilTabell*>(list)
                                                                    : nullptr;
}

int CProLibProfil::GetTableIndex() const {
  CProLibProfilTabell* table = GetTable();
  return table ? table->GetTableIndex() : -1;
}

int CProLibProfil::GetSectionKind() const {
  // Without a table the index is -1 and falls to the default, 29; table 7 gives 30.
  switch (GetTableIndex()) {
    case 3:
    case 6:
    case 7:
    case 8:
      return 30;
    case 4:
      return 31;
    default:
      return 29;
  }
}

std::string CProLibProfil::GetTablePath() const {
  CProLibProfilTabell* table = GetTable();
  return table ? table->GetTablePath() : std::string();
}

BOOL CProLibProfil::IsTableModifiable() const {
  CProLibProfilTabell* table = GetTable();
  return table ? table->IsTableModifiable() : FALSE;
}

BOOL CProLibProfil::SetFromAscii(const std::string& name, const std::string& secondName,
                                 const std::string& valueText, int number) {
  // The name goes through the edit path, while the second name and the number are set directly.
  // All three are in place before the values are parsed and stay changed when ParseAsciiValues
  // answers FALSE, so FALSE does not mean an untouched profile.
  EditString(name, VNCF_USER_EDIT, nullptr, kColName);
  SetString(secondName, kColSecondName);
  SetInt(number, kColNumber);
  return ParseAsciiValues(valueText);
}

BOOL CProLibProfil::WriteAsciiLine(CArchive& ar) {
  // The subclass gives the bare values; the string resource is the format that makes the full file
  // line of them.
  CProLibAsciiLine::WriteText(ar, CProLibAsciiLine::Printf(LoadString(21507), {FormatAsciiLine()}));
  return TRUE;
}

std::unique_ptr<CZebTreeNode> CProLibProfil::CreateTreeNode(CVnChangeView*) {
  return std::make_unique<CZebListItemNode>();
}
