#pragma once
// A bar (span) of the timber beam: a timber member whose capacity records
// (list 791) stay in step with the combinations (list 119) through every
// insertion, removal and undo, and whose statics object keeps the bar's
// largest utilisations. Column 13 is the lateral-torsional length Llt (mm).

#include "timber/checks/TreStavVnElem.h"

class CKalbroStavElem : public CTreStavVnElem {
  DECLARE_SERIAL(CKalbroStavElem)

 public:
  CKalbroStavElem();
  ~CKalbroStavElem() override;

  // The timber statics object for list 146; the rest as the member.
  std::unique_ptr<CVnRecord> CreateListRecord(CVnRecordList* list, int type, int column) override;
  // Each runs the bar's operation, then keeps list 791 in step: a new
  // capacity record for the combination (appended for index -1, else
  // before the index), the record of the combination (index -1) or at the
  // index removed, or every record removed.
  void AddCombination(CVnRecord* combination, int index) override;
  void RemoveCombination(CVnRecord* combination, int index) override;
  void RemoveAllCombinations() override;

  // The member check of the design run for the combination (index -1) or
  // all (index 0): with sizing the check that moves to larger sections,
  // setting repeat when it did; without, the check of the current section,
  // reporting an exceeded capacity.
  BOOL RunCapacityCheck(CVnRecord* combination, int index, BOOL sizing, BOOL& repeat);
};
