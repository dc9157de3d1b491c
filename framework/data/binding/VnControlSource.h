#pragma once
// The binding of one control to one cell of a grid description: a grid
// column and a row of the description's source. The control reads and writes
// its value only through the typed operations here, which the description
// resolves to a record and a record column; and the control source registers
// a window destination for the column, so that a change of the record comes
// back to the control as 0x8004.
//
// The description must outlive its control sources; the control deletes its
// source when it is unbound (0x8001) or destroyed.

#include <string>

#include "framework/data/VnDataCell.h"
#include "framework/data/binding/VnSpreadInfoCell.h"
#include "platform/base/Time.h"

class CMessageTarget;
class CVnDocument;
class CVnDataDestination;
class CVnRecord;

class CVnControlSource : public CObject {
  DECLARE_DYNAMIC(CVnControlSource)

 public:
  // Binds the control (window) to the cell; a description without a bound
  // window binds to the control's form (CVnSpreadInfo::SetWindow). Then
  // BuildCell.
  CVnControlSource(CVnSpreadInfo* info, int column, int row, CMessageTarget* window);
  // Deletes the destination this source registered with the description.
  ~CVnControlSource() override;
  CVnControlSource(const CVnControlSource&) = delete;
  CVnControlSource& operator=(const CVnControlSource&) = delete;

  // Registers a window destination for the column (not when the column
  // reaches its value through a reference that now leads to no record) and,
  // when the cell has a record, sends its calculation flags to the control's
  // parent (0x8017). The parent's answer, 0 without a record or a source.
  // Called again on 0x8002, it replaces its destination.
  virtual LRESULT BuildCell();

  // Getters: TRUE when the cell could be read (the value untouched else).
  virtual BOOL GetByte(BYTE& value);
  virtual BOOL GetBool(BOOL& value);
  virtual BOOL GetInt(int& value);
  virtual BOOL GetLong(LONG& value);
  virtual BOOL GetFloat(float& value);
  virtual BOOL GetDouble(double& value);
  virtual BOOL GetString(std::string& value);
  virtual BOOL GetTime(CTime& value);
  virtual BOOL GetPointer(CVnRecord*& value);
  virtual BOOL IsOverLimit();
  // Setters: the description's answer (FALSE when the cell has no record).
  // The destination is the sender of the change: told first, it shows the
  // stored value.
  virtual BOOL SetByte(BYTE value, DWORD flags, CVnDataDestination* destination);
  virtual BOOL SetBool(BOOL value, DWORD flags, CVnDataDestination* destination);
  virtual BOOL SetInt(int value, DWORD flags, CVnDataDestination* destination);
  virtual BOOL SetLong(LONG value, DWORD flags, CVnDataDestination* destination);
  virtual BOOL SetFloat(float value, DWORD flags, CVnDataDestination* destination);
  virtual BOOL SetDouble(double value, DWORD flags, CVnDataDestination* destination);
  virtual BOOL SetString(const std::string& value, DWORD flags, CVnDataDestination* destination);
  virtual BOOL SetTime(CTime value, DWORD flags, CVnDataDestination* destination);
  virtual BOOL SetPointer(CVnRecord* value, DWORD flags, CVnDataDestination* destination);

  // The data cell behind the bound cell.
  CVnDataCell GetCell();
  // The cell of the row record's column through which the bound cell is
  // reached.
  CVnDataCell GetReferenceCell();
  // The column type of the bound cell; -1 when it has no record.
  int GetColumnType();
  // The record's text of the column (text flags as the record's column text
  // takes them); empty and FALSE without a record.
  BOOL GetText(std::string& text, DWORD textFlags = 0);
  // After the control wrote: when the description had to supply a record
  // the cell reads through, all views are refreshed (hint 32771 with the
  // control); then all views hear that the control stored (hint 32807).
  // Answers 1.
  int AfterWrite();
  // Sends 0x8011 (1, the control) to the first view or dialog above the
  // control.
  void NotifyModified();

  CVnSpreadInfo* GetSpreadInfo() const { return m_cell.m_pSpreadInfo; }
  // The document behind the grid description, or none: a control's write is
  // one user action "Skrive data" (FrameworkStrings::kWriteData) of it.
  CVnDocument* GetDocument() const;
  int GetColumn() const { return m_cell.m_nKey; }
  int GetRow() const { return m_cell.m_nRow; }
  CMessageTarget* GetWindow() const { return m_pWindow; }
  BOOL IsRegistered() const { return m_nRegistered != 0; }
  // The destination this source registered, or none.
  CVnDataDestination* GetDestination() const { return m_pDestination; }

 protected:
  struct NoBuild {};
  // As the public constructor without BuildCell: a derived source builds its
  // own way.
  CVnControlSource(CVnSpreadInfo* info, int column, int row, CMessageTarget* window, NoBuild);

  // The common part of BuildCell after the registration.
  LRESULT SendCalcFlags();
  // Deletes the destination registered earlier, if any.
  void RemoveDestination();

  CVnSpreadInfoCell m_cell;
  CMessageTarget* m_pWindow;
  int m_nRegistered = 0;
  CVnDataDestination* m_pDestination = nullptr;  // owned by the description's column
};
