/*
 * Implements test records that build a small tree: the document creates a root, the root holds two
 * lists and makes their records, and each item has a list of leaves. The column declarations cover
 * defaults, limits and special column kinds, and the validators refuse or adjust a few fixed
 * values. Records, lists and destinations write each call they receive into one shared log, so a
 * test can check the order across objects. The document keeps its messages and hints in vectors of
 * its own.
 */
#include "framework/data/tests/TestRecords.h"

#include <cstdio>

#include "framework/data/VnDataCell.h"
#include "framework/data/VnDataExchange.h"
#include "framework/data/VnRecordInfo.h"
#include "framework/data/VnRecordRange.h"
#include "framework/data/VnRecordRow.h"
#include "framework/data/VnSelectRange.h"

// Built on first use, so it is ready whoever logs first. It keeps growing until a caller clears
// it, so entries from earlier steps stay in front.
std::vector<std::string>& TestLog() {
  static std::vector<std::string> log;
  return log;
}

IMPLEMENT_SERIAL(CTestItemList, CVnRecordList, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_SERIAL(CTestItem, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CTestItem)
IMPLEMENT_SERIAL(CTestItemB, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CTestItemB)
IMPLEMENT_SERIAL(CTestLeaf, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CTestLeaf)
IMPLEMENT_SERIAL(CTestRoot, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CTestRoot)

int CTestItem::s_nInstances = 0;
// Raised by the constructor and lowered by the destructor; a count back at its earlier value shows
// that the records made since then were freed.
int CTestItemB::s_nInstances = 0;

void CTestItemList::OnUndo(CVnUndoItem*, int kind) {
  TestLog().push_back("list undo " + std::to_string(kind));
}

// --- CTestItem ---------------------------------------------------------------------------

CTestItem::~CTestItem() { --s_nInstances; }

void CTestItem::DefineColumns(CVnDataExchange& ex) {
  // The base class adds its part first. kParentsValidate then lets the owner's ValidateEdit hear
  // edits of an item, which is how CTestRoot can refuse one.
  CVnRecord::DefineColumns(ex);
  SetClassChangeFlags(ex, CVnRecordInfo::kParentsValidate);
  // Byte: default 7 used, fixed limits 1..200.
  DeclareByteColumn(ex, &m_byte, kColByte,
                    CVnColInfo::kDefaultUsed | CVnColInfo::kFixedMin | CVnColInfo::kFixedMax, 0, nullptr, 7,
                    1, 200, 0, 0);
  // The numbers at the end of the numeric declarations are the default, the fixed lower and upper
  // limit and the user's lower and upper limit. One counts only if its flag is set, so zeros
  // elsewhere are mere fillers: the long below has 0 as lower limit and -3 as upper, and only the
  // -3 applies.
  DeclareBoolColumn(ex, &m_bool, kColBool, CVnColInfo::kDefaultUsed, 0, TRUE);
  // Int: fixed limits -10..-5, no default used: the default is -10.
  DeclareIntColumn(ex, &m_int, kColInt, CVnColInfo::kFixedMin | CVnColInfo::kFixedMax, 0, nullptr, 0, -10, -5,
                   0, 0);
  // Long: only an upper limit, at -3: the default is -3.
  DeclareLongColumn(ex, &m_long, kColLong, CVnColInfo::kFixedMax, 0, nullptr, 0, 0, -3, 0, 0);
  // Float: a user lower limit of 2.5 over a fixed one of 1: the default is 2.5.
  DeclareFloatColumn(ex, &m_float, kColFloat, CVnColInfo::kFixedMin | CVnColInfo::kUserMin, 0, "%.3f", 0.0f,
                     1.0f, 0.0f, 2.5f, 0.0f);
  // Double and time go straight into the record info with just a type and a member offset, so they
  // have no default, limits or format.
  ex.GetRecordInfo()->AddColumn(kColDouble,
                                std::make_unique<CVnColInfo>(CVnColInfo::kDouble, MemberOffset(&m_double)));
  DeclareStringColumn(ex, &m_text, kColText, CVnColInfo::kDefaultUsed, 0, "navn");
  ex.GetRecordInfo()->AddColumn(kColTime,
                                std::make_unique<CVnColInfo>(CVnColInfo::kTime, MemberOffset(&m_time)));
  DeclarePointerColumn(ex, &m_ptr, kColPointer, 0);
  DeclareIntColumn(ex, &m_type, kColType, CVnColInfo::kTypeColumn, 0, nullptr, 0, 0, 0, 0, 0);
  DeclareIntColumn(ex, &m_negated, kColNegated, CVnColInfo::kNegated, 0, nullptr, 0, 0, 0, 0, 0);
  // The 0x02 is the calculation flag this column needs.
  DeclareFloatColumn(ex, &m_result, kColResult, CVnColInfo::kUtilisation, 0x02, nullptr, 0.0f, 0.0f, 0.0f,
                     0.0f, 0.0f);
  DeclareIntColumn(ex, &m_stringId, kColStringId, CVnColInfo::kStringId, 0, nullptr, 0, 0, 0, 0, 0);
}

// Until this has run, m_pLeaves is null and GetChildList answers null for kLeavesList. The list is
// marked as owned, so the destructor above does not delete it.
void CTestItem::InitNew() {
  CVnRecord::InitNew();
  m_pLeaves = new CVnRecordList;
  m_pLeaves->SetOwned(TRUE);
  AddChildList(m_pLeaves);
}

// Items have only one child list, so the type and column are ignored and each request gives a
// leaf.
std::unique_ptr<CVnRecord> CTestItem::CreateListRecord(CVnRecordList*, int, int) {
  return std::make_unique<CTestLeaf>();
}

CVnRecordList* CTestItem::GetChildList(int dataId) {
  return dataId == kLeavesList ? m_pLeaves : CVnRecord::GetChildList(dataId);
}

// Called in two roles: with VNCF_VALIDATE the value can be refused or changed through the pointer,
// without it the record reacts. The column is tested before each cast, since it decides what type
// value points to.
BOOL CTestItem::ValidateEdit(void* value, DWORD flags, CObject*, int column) {
  const bool validating = (flags & VNCF_VALIDATE) != 0;
  TestLog().push_back(std::string(validating ? "validate " : "react ") + std::to_string(column));
  // -100 still passes, -101 is refused.
  if (validating && column == kColLong && *static_cast<LONG*>(value) < -100) return FALSE;
  // Adjusts instead of refusing: the caller's 1000 becomes 999 and the edit is accepted.
  if (validating && column == kColInt && *static_cast<int*>(value) == 1000) *static_cast<int*>(value) = 999;
  // A refusal in the reacting role; 13 is exact as a float, so the comparison with == is reliable.
  if (!validating && column == kColFloat && *static_cast<float*>(value) == 13.0f) return FALSE;
  return TRUE;
}

BOOL CTestItem::OnPrepareColumns(int index, DWORD flags, CObject*) {
  char text[64];
  // With %#x a zero prints as 0 without prefix: index 2 gives "prepare 2 0", or "prepare 2 0x20"
  // with flag 0x20.
  std::snprintf(text, sizeof text, "prepare %d %#x", index, static_cast<unsigned>(flags));
  TestLog().push_back(text);
  return !m_bRefuseRemoval;
}

void CTestItem::OnUndo(CVnUndoItem*, int kind) { TestLog().push_back("record undo " + std::to_string(kind)); }

void CTestItem::OnAttached(BOOL flag) {
  CVnRecord::OnAttached(flag);
  TestLog().push_back(std::string("attached ") + (flag ? "1" : "0"));
}

// --- CTestItemB ---------------------------------------------------------------------------

CTestItemB::~CTestItemB() { --s_nInstances; }

void CTestItemB::DefineColumns(CVnDataExchange& ex) {
  DeclareByteColumn(ex, &m_byte, kColByte, 0, 0, nullptr, 0, 0, 0, 0, 0);
  DeclareBoolColumn(ex, &m_bool, kColBool, 0, 0, FALSE);
  // Column 2 is the one where CTestItem has its int, so code that changes a record's type meets a
  // float under the same id.
  DeclareFloatColumn(ex, &m_float, 2, 0, 0, nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  DeclarePointerColumn(ex, &m_ptr, kColPointer, 0);
  DeclareIntColumn(ex, &m_type, kColType, CVnColInfo::kTypeColumn, 0, nullptr, 1, 0, 0, 0, 0);
}

// --- CTestLeaf ----------------------------------------------------------------------------

void CTestLeaf::DefineColumns(CVnDataExchange& ex) {
  // Leaf columns count from 0 on their own and have nothing to do with the TestColumn ids.
  DeclareIntColumn(ex, &m_value, 0, 0, 0, nullptr, 0, 0, 0, 0, 0);
  DeclareStringColumn(ex, &m_name, 1, 0, 0, nullptr);
}

// --- CTestRoot ----------------------------------------------------------------------------

CTestRoot::CTestRoot() = default;
CTestRoot::~CTestRoot() = default;

void CTestRoot::DefineColumns(CVnDataExchange& ex) {
  SetClassChangeFlags(ex, CVnRecordInfo::kKeepsCalcFlags);
  DeclareIntColumn(ex, &m_count, 0, 0, 0, nullptr, 0, 0, 0, 0, 0);
}

// The two lists differ in ownership: the items list is allocated and marked as owned, while
// m_others is a member, handed over by address, and must not be marked so, or it would be freed as
// if allocated.
void CTestRoot::InitNew() {
  CVnRecord::InitNew();
  m_pItems = new CTestItemList;
  m_pItems->SetOwned(TRUE);
  AddChildList(m_pItems);
  AddChildList(&m_others);
}

// Type 1 gives a CTestItemB, any other number a CTestItem. m_bNoFactory makes it answer null, for
// tests of a list that gets no record.
std::unique_ptr<CVnRecord> CTestRoot::CreateListRecord(CVnRecordList*, int type, int) {
  if (m_bNoFactory) return nullptr;
  if (type == 1) {
    auto record = std::make_unique<CTestItemB>();
    return record;
  }
  return std::make_unique<CTestItem>();
}

CVnRecordList* CTestRoot::GetChildList(int dataId) {
  if (dataId == kItemsList) return m_pItems;
  if (dataId == kOthersList) return &m_others;
  return CVnRecord::GetChildList(dataId);
}

// The column id is the child's when the edit comes from one: an int edit of an item logs "parent 2
// child". The value is checked for null before it is read.
BOOL CTestRoot::ValidateEdit(void* value, DWORD flags, CObject*, int column) {
  TestLog().push_back("parent " + std::to_string(column) + ((flags & VNCF_FOR_CHILD) ? " child" : ""));
  if ((flags & VNCF_VALIDATE) && column == kColInt && value && *static_cast<int*>(value) == 666) return FALSE;
  return TRUE;
}

// --- CTestDocument ------------------------------------------------------------------------

CTestDocument::CTestDocument() {
  auto* root = new CTestRoot;
  SetRunRecord(root);
  // What the set-up sends to the views is dropped just below, so a test's m_messages begins with
  // its own actions.
  root->AttachToList(nullptr);
  m_messages.clear();
}

LRESULT CTestDocument::SendMessageToViews(UINT message, WPARAM wParam, LPARAM lParam, CObject*) {
  m_messages.push_back({message, wParam, lParam});
  return 0;
}

void CTestDocument::UpdateAllViews(CObject*, LPARAM hint, CObject*) { m_hints.push_back(hint); }

// The cast relies on the root making a CTestItem for type 0, so m_bNoFactory must be FALSE here.
CTestItem* CTestDocument::AddItem() {
  POSITION position = Items()->AddTail(nullptr, 0, nullptr);
  return static_cast<CTestItem*>(Items()->GetAt(position));
}

// --- CTestDestination ---------------------------------------------------------------------

void CTestDestination::OnCellChanged(CVnDataCell& cell) {
  // The name in front tells destinations apart in the shared log: one named "a" writes "a cell 2".
  TestLog().push_back(m_strName + " cell " + std::to_string(cell.GetColumn()));
}

void CTestDestination::OnRecordChanged(CVnRecordRow& row) {
  TestLog().push_back(m_strName + " inserted " + std::to_string(row.m_nIndex) + " kind " +
                      std::to_string(row.m_nKind));
}

// First row and count, not first and last: "removed 3+2" means rows 3 and 4.
void CTestDestination::OnRowsChanged(CVnRecordRange& range) {
  TestLog().push_back(m_strName + " removed " + std::to_string(range.m_nFirst) + "+" +
                      std::to_string(range.m_nCount));
}

void CTestDestination::OnSelectRange(CVnSelectRange& range) {
  TestLog().push_back(m_strName + " selected " + std::to_string(range.m_nFirst) + "+" +
                      std::to_string(range.m_nCount) + " options " + std::to_string(range.m_wOptions));
}

void CTestDestination::OnReload(int) { TestLog().push_back(m_strName + " reload"); }
