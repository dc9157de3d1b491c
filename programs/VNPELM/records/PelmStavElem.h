#pragma once
// The one member of a cross-section document (list 111): a timber member
// whose load cases are the user's section forces. It adds the driver of the
// calculation run.

#include "timber/checks/TreStavVnElem.h"

class CPelmStavElem : public CTreStavVnElem {
  DECLARE_SERIAL(CPelmStavElem)

 public:
  CPelmStavElem();
  ~CPelmStavElem() override;

  // Every load case checked: the document's shown problems are forgotten
  // first, so that each problem shows once in every run; with automatic
  // sizing the section may move to a larger one of its table. TRUE when the
  // check could be made.
  BOOL RunCapacityCheck(BOOL autoSizing);
};
