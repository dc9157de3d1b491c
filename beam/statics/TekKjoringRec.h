#pragma once
// The run-record base of the technical programs: the operations that every
// technical program's root record offers its element records (declarations
// of sub-record columns, list and administrator factories, the bookkeeping
// of load cases and combinations, the result passes of a solution), all
// neutral here. The continuous-beam run record implements them; the timber
// programs' roots derive from it or from this base.

#include <memory>
#include <string>

#include "framework/data/KjoringRecord.h"

class CAppAdministrator;
class CStavVnElem;

class CTekKjoringRec : public CKjoringRecord {
  DECLARE_SERIAL(CTekKjoringRec)
  DECLARE_VN_RECORDINFO()

 public:
  CTekKjoringRec();
  ~CTekKjoringRec() override;

  // Re-declares columns of records that live in lists of other records;
  // every record class whose columns a program may adjust calls it at the
  // end of its column declarations with its record type. Nothing here.
  virtual void DeclareSubRecordFields(CVnDataExchange& exchange, CVnRecord* record, int recordType);
  // A new list object for a data id, or none.
  virtual std::unique_ptr<CVnRecordList> CreateList(int dataId);
  // The administrator of the element records of a data id, or none.
  virtual std::unique_ptr<CAppAdministrator> CreateAdministrator(int dataId);
  // The bar after the given one, or none.
  virtual CStavVnElem* GetNextBar(CStavVnElem* bar);
  virtual void BroadcastLoadCaseAdded(CVnRecord* loadCase, int index);
  virtual void BroadcastLoadCaseRemoved(CVnRecord* loadCase, int index);
  virtual void BroadcastAllLoadCasesRemoved();
  virtual void BroadcastCombinationAdded(CVnRecord* combination, int index);
  virtual void BroadcastCombinationTypeChanged(CVnRecord* combination, int type, int index);
  virtual void BroadcastCombinationRemoved(CVnRecord* combination, int index);
  virtual void BroadcastAllCombinationsRemoved();
  virtual void ApplyEndForcesToSections(CVnRecord* loadCase);
  virtual void ResetEndForces(CVnRecord* loadCase);
  virtual void PrepareSectionLoadCase(CVnRecord* loadCase);
  virtual void ResetCombinationResults(CVnRecord* combination, int index);
  // The arithmetic passes; 0 here.
  virtual BOOL AddCombinationResults(CVnRecord* target, CVnRecord* source, double factor);
  virtual BOOL AddLoadCaseResults(CVnRecord* combination, CVnRecord* loadCase, int mode, double factor);
  virtual BOOL CombineWorkingCombination(CVnRecord* combination, CVnRecord* working, CVnRecord* row,
                                         int mode);
  virtual BOOL CombineLoadCase(CVnRecord* combination, CVnRecord* loadCase, CVnRecord* row, int mode);
  // Four reserved operations; 0.
  virtual int TechnicalQuery1(int argument);
  virtual int TechnicalQuery2(int argument);
  virtual int TechnicalQuery3(int argument);
  virtual int TechnicalQuery4(int argument);
  // A message box with the string; the answer.
  virtual int ShowMessage(UINT stringId, UINT style);
  // A message box with a text made from strings (one with places filled).
  int ShowMessageText(const std::string& text, UINT style);
  virtual int TechnicalQuery5(int argument);

 protected:
  // A new list of the data id (CreateList) that this record owns as one of
  // its child lists; none when there is no list for the id.
  CVnRecordList* MakeOwnedList(int dataId);
};
