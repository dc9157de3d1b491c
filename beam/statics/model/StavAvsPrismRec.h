#pragma once
// A prismatic segment of a bar: column 0 is the segment's cross-section
// geometry, the same along the whole segment.

#include "beam/statics/model/StavAvsnittRec.h"

class CStavAvsPrismRec : public CStavAvsnittRec {
  DECLARE_SERIAL(CStavAvsPrismRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kColGeometry = 0;

  CStavAvsPrismRec();
  ~CStavAvsPrismRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  // Column 0: the geometry at the stored index of the geometry list.
  CVnRecord* ResolvePointer(int column, int storedIndex) override;
  // A checked, told edit of column 0.
  int SetGeometry(CTGeomVnRec* geometry) override;
  // Column 0 (x is not used).
  CTGeomVnRec* GetGeometry(double x) override;

 protected:
  CVnRecordPtr m_geometry;
};
