#pragma once
// A load case of the cross-section program (one record of the section
// point's list 135): the section forces N, Mz, My, Vz, Vy of the case. A new
// case gets its capacity record (load-duration class, Leff/L, zg) in the
// member's list 791 and the two result records (lists 793 and 792) at its
// own index, so that the four lists keep the order of the cases; deleting a
// case takes the three along.
//
// Here the forces are the user's input, not results of a statics run as in
// the beam program: the class has a schema of its own whose class change
// flags let every edit of a case invalidate the results.

#include "timber/checks/TreKapTverrRec.h"

class CTPelmoKapSnittRec : public CTreKapTverrRec {
  DECLARE_SERIAL(CTPelmoKapSnittRec)
  DECLARE_VN_RECORDINFO()

 public:
  CTPelmoKapSnittRec();
  ~CTPelmoKapSnittRec() override;

  // The base's columns, with class change flags 0.
  void DefineColumns(CVnDataExchange& exchange) override;

  void OnAttached(BOOL loadingOrUndoing) override;
  void OnDelete(BOOL closingOrUndoing) override;

 private:
  // Makes and links the capacity record and both results at the case's index.
  void InsertLinkedRecords();
};
