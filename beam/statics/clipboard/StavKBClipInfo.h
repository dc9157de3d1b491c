#pragma once
// The span block of the main-geometry clipboard stream: the span rows (grid
// column 0 the length, 3 the statics object's distance, 6 the material, 8
// and 9 the start and end support, each reference as its index in its list),
// then per span the index of its cross-section in the geometry list and the
// index, in the span list, of support i's span to the right (-1 for none).

#include "beam/statics/grids/StavKBInfo.h"

class CArchive;
class CVnRecord;

class CStavKBClipInfo : public CStavKBInfo {
  DECLARE_DYNCREATE(CStavKBClipInfo)

 public:
  CStavKBClipInfo();
  ~CStavKBClipInfo() override;

  void Init(CVnDataSource* owner) override;

  void WriteBlock(CArchive& ar);
  // Reading replaces the spans; a geometry index that is not valid leaves
  // the span's geometry, a span index that is not valid gives the support no
  // span to the right.
  void ReadBlock(CArchive& ar);
  // Whether the stream holds the value of the record's column at the row
  // (the span of the row, or its statics object).
  bool HoldsCell(int row, CVnRecord* record, int column);
};
