/*
 * Ties one control to one cell of a grid description and carries values both ways. Reads and
 * writes are handed to the description with the bound column and row, and fail when there is no
 * description. For the way back, BuildCell registers a window destination with the column; the
 * description owns it, while this object keeps a bare pointer to take it out again. After a write,
 * AfterWrite tells the document's views and NotifyModified tells the enclosing view or dialog; the
 * setters call neither.
 */
#include "framework/data/binding/VnControlSource.h"

#include "framework/data/VnDocument.h"
#include "framework/data/VnRecord.h"
#include "framework/data/binding/VnMessageData.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/binding/VnWndDestination.h"
#include "platform/base/MessageTarget.h"

IMPLEMENT_DYNAMIC(CVnControlSource, CObject)

CVnControlSource::CVnControlSource(CVnSpreadInfo* info, int column, int row, CMessageTarget* window, NoBuild)
    : m_cell(info, column, row), m_pWindow(window) {
  // Only the first control sets the window; later controls of the same description leave it as it
  // is.
  if (info && !info->GetWindow()) info->SetWindow(window);
}

CVnControlSource::CVnControlSource(CVnSpreadInfo* info, int column, int row, CMessageTarget* window)
    : CVnControlSource(info, column, row, window, NoBuild{}) {
  // In a constructor a virtual call runs this class's version, never an override. A derived source
  // therefore uses the NoBuild constructor and builds in its own constructor.
  BuildCell();
}

CVnControlSource::~CVnControlSource() { RemoveDestination(); }

CVnDocument* CVnControlSource::GetDocument() const {
  CVnSpreadInfo* info = GetSpreadInfo();
  return info ? info->GetDocument() : nullptr;
}

void CVnControlSource::RemoveDestination() {
  // The pointer tells the description which of the column's destinations to drop.
  if (m_pDestination && GetSpreadInfo())
    GetSpreadInfo()->RemoveColumnDestination(GetColumn(), m_pDestination);
  m_pDestination = nullptr;
}

LRESULT CVnControlSource::BuildCell() {
  CVnSpreadInfo* info = GetSpreadInfo();
  if (!info || !info->GetSource()) return 0;
  // With an empty reference nothing is registered and an earlier destination stays, but the
  // calculation flags are still tried below.
  if (!info->IsReferenceEmpty(GetColumn(), GetRow())) {
    RemoveDestination();
    auto destination = std::make_unique<CVnWndDestination>(m_pWindow, GetColumn());
    // Taken before the move, which empties the unique_ptr. It is kept only if the description
    // accepts the destination; otherwise m_pDestination stays null after RemoveDestination.
    CVnDataDestination* registered = destination.get();
    if (info->SetColumnDestination(GetColumn(), std::move(destination))) {
      m_pDestination = registered;
      m_nRegistered = 1;
    }
  }
  return SendCalcFlags();
}

LRESULT CVnControlSource::SendCalcFlags() {
  const CVnDataCell cell = GetCell();
  if (!cell.GetRecord()) return 0;
  CMessageTarget* parent = m_pWindow ? m_pWindow->GetParentTarget() : nullptr;
  return parent ? parent->SendMessage(VNM_ADDCALCFLAGS, cell.GetCalcFlags(), 0) : 0;
}

// --- Getters and setters ------------------------------------------------------------------

BOOL CVnControlSource::GetByte(BYTE& value) {
  return GetSpreadInfo() && GetSpreadInfo()->GetCellByte(value, GetColumn(), GetRow());
}

BOOL CVnControlSource::GetBool(BOOL& value) {
  // Read as an int into a local, so the caller's value is untouched on failure. The number is
  // passed on as stored: a 2 arrives as 2, so test it against zero and do not compare it with
  // TRUE.
  int stored = 0;
  if (!GetSpreadInfo() || !GetSpreadInfo()->GetCellInt(stored, GetColumn(), GetRow())) return FALSE;
  value = stored;
  return TRUE;
}

BOOL CVnControlSource::GetInt(int& value) {
  return GetSpreadInfo() && GetSpreadInfo()->GetCellInt(value, GetColumn(), GetRow());
}

BOOL CVnControlSource::GetLong(LONG& value) {
  int stored = 0;
  if (!GetSpreadInfo() || !GetSpreadInfo()->GetCellInt(stored, GetColumn(), GetRow())) return FALSE;
  value = stored;
  return TRUE;
}

BOOL CVnControlSource::GetFloat(float& value) {
  return GetSpreadInfo() && GetSpreadInfo()->GetCellFloat(value, GetColumn(), GetRow());
}

BOOL CVnControlSource::GetDouble(double& value) {
  return GetSpreadInfo() && GetSpreadInfo()->GetCellDouble(value, GetColumn(), GetRow());
}

BOOL CVnControlSource::GetString(std::string& value) {
  return GetSpreadInfo() && GetSpreadInfo()->GetCellString(value, GetColumn(), GetRow());
}

BOOL CVnControlSource::GetTime(CTime& value) {
  return GetSpreadInfo() && GetSpreadInfo()->GetCellTime(value, GetColumn(), GetRow());
}

BOOL CVnControlSource::GetPointer(CVnRecord*& value) {
  return GetSpreadInfo() && GetSpreadInfo()->GetCellPointer(value, GetColumn(), GetRow());
}

BOOL CVnControlSource::IsOverLimit() {
  return GetSpreadInfo() && GetSpreadInfo()->IsCellOverLimit(GetColumn(), GetRow());
}

// The destination named as sender is the caller's choice; the setters do not fill in
// m_pDestination themselves.
BOOL CVnControlSource::SetByte(BYTE value, DWORD flags, CVnDataDestination* destination) {
  return GetSpreadInfo() && GetSpreadInfo()->SetCellByte(value, flags, destination, GetColumn(), GetRow());
}

BOOL CVnControlSource::SetBool(BOOL value, DWORD flags, CVnDataDestination* destination) {
  return GetSpreadInfo() && GetSpreadInfo()->SetCellBool(value, flags, destination, GetColumn(), GetRow());
}

BOOL CVnControlSource::SetInt(int value, DWORD flags, CVnDataDestination* destination) {
  return GetSpreadInfo() && GetSpreadInfo()->SetCellInt(value, flags, destination, GetColumn(), GetRow());
}

BOOL CVnControlSource::SetLong(LONG value, DWORD flags, CVnDataDestination* destination) {
  return GetSpreadInfo() && GetSpreadInfo()->SetCellLong(value, flags, destination, GetColumn(), GetRow());
}

BOOL CVnControlSource::SetFloat(float value, DWORD flags, CVnDataDestination* destination) {
  return GetSpreadInfo() && GetSpreadInfo()->SetCellFloat(value, flags, destination, GetColumn(), GetRow());
}

BOOL CVnControlSource::SetDouble(double value, DWORD flags, CVnDataDestination* destination) {
  return GetSpreadInfo() && GetSpreadInfo()->SetCellDouble(value, flags, destination, GetColumn(), GetRow());
}

BOOL CVnControlSource::SetString(const std::string& value, DWORD flags, CVnDataDestination* destination) {
  return GetSpreadInfo() && GetSpreadInfo()->SetCellString(value, flags, destination, GetColumn(), GetRow());
}

BOOL CVnControlSource::SetTime(CTime value, DWORD flags, CVnDataDestination* destination) {
  return GetSpreadInfo() && GetSpreadInfo()->SetCellTime(value, flags, destination, GetColumn(), GetRow());
}

BOOL CVnControlSource::SetPointer(CVnRecord* value, DWORD flags, CVnDataDestination* destination) {
  return GetSpreadInfo() && GetSpreadInfo()->SetCellPointer(value, flags, destination, GetColumn(), GetRow());
}

// --- Cells and the control's surroundings -----------------------------------------------

CVnDataCell CVnControlSource::GetCell() {
  return GetSpreadInfo() ? GetSpreadInfo()->GetCell(GetColumn(), GetRow()) : CVnDataCell();
}

CVnDataCell CVnControlSource::GetReferenceCell() {
  return GetSpreadInfo() ? GetSpreadInfo()->GetOwnCell(GetColumn(), GetRow()) : CVnDataCell();
}

int CVnControlSource::GetColumnType() {
  // The record is checked first because a cell without one has no column type to report.
  const CVnDataCell cell = GetCell();
  return cell.GetRecord() ? cell.GetType() : -1;
}

BOOL CVnControlSource::GetText(std::string& text, DWORD textFlags) {
  // Cleared first, so a failed call leaves an empty text, whereas the typed getters leave the old
  // value.
  text.clear();
  return GetSpreadInfo() && GetSpreadInfo()->GetCellText(text, GetColumn(), GetRow(), textFlags, 0);
}

int CVnControlSource::AfterWrite() {
  CVnSpreadInfo* info = GetSpreadInfo();
  CVnDocument* document = info ? info->GetDocument() : nullptr;
  CObject* control = dynamic_cast<CObject*>(m_pWindow);
  // The refresh goes out before the stored notice, and the reset keeps the next write from
  // repeating it for the same rows. The reset also happens without a document. The null sender
  // means that no view is left out.
  if (info && info->HasComputedRows()) {
    if (document) document->UpdateAllViews(nullptr, VNM_REFRESH, control);
    info->ResetComputedRows();
  }
  if (document) document->UpdateAllViews(nullptr, VNM_CONTROLSTORED, control);
  return 1;
}

void CVnControlSource::NotifyModified() {
  // Cast to CObject before it becomes a number, because the two base parts of a window can have
  // different addresses; the receiver must cast it back to CObject*.
  const LPARAM control = reinterpret_cast<LPARAM>(dynamic_cast<CObject*>(m_pWindow));
  for (CMessageTarget* window = m_pWindow ? m_pWindow->GetParentTarget() : nullptr; window;
       window = window->GetParentTarget()) {
    // Either kind is enough. For a control in a group box on a dialog, the group box is passed
    // over, the dialog gets the message and windows above it do not. If none matches, nothing is
    // sent.
    if (window->GetTargetKinds() & (CMessageTarget::kView | CMessageTarget::kDialog)) {
      window->SendMessage(VNM_SETMODIFIED, 1, control);
      return;
    }
  }
}
