#pragma once
// The base of the section-force extremes over the combinations of one limit
// state: a combination record that also takes extremes.

#include "beam/statics/results/TKombSnittRec.h"

class CTExtrBDSnittRec : public CTKombSnittRec {
  DECLARE_SERIAL(CTExtrBDSnittRec)
  DECLARE_VN_RECORDINFO()

 public:
  CTExtrBDSnittRec();
  ~CTExtrBDSnittRec() override;

  // Takes the extremes of a combination record; the marker that the record
  // holds extremes.
  virtual BOOL TakeExtremes(CTKombSnittRec* combination);
};
