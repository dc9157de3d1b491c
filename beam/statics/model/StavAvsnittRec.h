#pragma once
// The base of a bar segment: no columns of its own. The prismatic segment
// answers its cross-section geometry.

#include "beam/statics/model/VnElemData.h"

class CTGeomVnRec;

class CStavAvsnittRec : public CVnElemData {
  DECLARE_SERIAL(CStavAvsnittRec)
  DECLARE_VN_RECORDINFO()

 public:
  CStavAvsnittRec();
  ~CStavAvsnittRec() override;

  // A query of the segment layers; 0 here.
  virtual int QuerySegment(int a, int b, int c);
  // Gives the segment its geometry; 0 here.
  virtual int SetGeometry(CTGeomVnRec* geometry);
  // The segment's geometry at x along the span; none here.
  virtual CTGeomVnRec* GetGeometry(double x);
};
