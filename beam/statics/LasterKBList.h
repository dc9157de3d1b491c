#pragma once
// The load cases of the beam (data id 117 of the run record). The statics
// model reaches the computed self-weight case and the loads on a span that
// is about to go through it; the load-case layer fills these operations in.

#include "framework/data/VnRecordList.h"

class CStavVnElem;
class CTGeomVnRec;

class CLasterKBList : public CVnRecordList {
  DECLARE_SERIAL(CLasterKBList)

 public:
  CLasterKBList();
  ~CLasterKBList() override;

  // The self-weight case follows the material, a geometry, a bar's segment
  // and the bars; each answers 0 when there is no self-weight case.
  virtual int RecomputeSelfWeight();
  virtual int UpdateSelfWeight(CTGeomVnRec* geometry);
  virtual int UpdateSelfWeightForBar(CStavVnElem* bar);
  virtual int SetSelfWeightBar(CStavVnElem* bar, BOOL add);
  // Asked before a span is deleted: whether the loads on it may go (0
  // cancels the deletion).
  virtual int ConfirmSpanDeletion(CStavVnElem* bar);
};
