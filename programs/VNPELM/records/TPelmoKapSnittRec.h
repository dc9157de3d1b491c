#pragma once
// A load case of the cross-section program (one record of the section
// point's list 135): the section forces N, Mz, My, Vz, Vy of the case. A new
// case gets its capacity record (load-duration class, Leff/L, zg) in the
// member's list 791 and the two result records (lists 793 and 792) at its
// own index, so that the four lists keep the order of the cases; deleting a
// case takes the three along.

#include "timber/checks/TreKapTverrRec.h"

class CTPelmoKapSnittRec : public CTreKapTverrRec {
  DECLARE_SERIAL(CTPelmoKapSnittRec)

 public:
  CTPelmoKapSnittRec();
  ~CTPelmoKapSnittRec() override;

  void OnAttached(BOOL loadingOrUndoing) override;
  void OnDelete(BOOL closingOrUndoing) override;

 private:
  // Makes and links the capacity record and both results at the case's index.
  void InsertLinkedRecords();
};
