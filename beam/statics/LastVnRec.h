#pragma once
// The base of a load case: column 0 the working combination a span-wise
// combination row made for the case (during a statics run), column 1 the
// user load case a working load case was copied from, column 2 the name. A
// new load case is announced to the spans and nodes, which make their result
// records for it; a deleted one is taken away from them.
//
// The loads of the case and the case's work in the statics run belong to
// the load-case layer built on this base.

#include <string>

#include "framework/data/VnRecord.h"

class CStavVnElem;
class CTGeomVnRec;

class CLastVnRec : public CVnRecord {
  DECLARE_SERIAL(CLastVnRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kColCombination = 0;
  static constexpr int kColSource = 1;
  static constexpr int kColName = 2;

  CLastVnRec();
  ~CLastVnRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  void OnAttached(BOOL loadingOrUndoing) override;
  void OnDelete(BOOL closingOrUndoing) override;
  CVnRecord* ResolvePointer(int column, int storedIndex) override;

  // Asks the bar for section points on both sides of the case's
  // concentrated loads on it; nothing here.
  virtual int AddLoadSections(CStavVnElem* bar, double tolerance, CTGeomVnRec* geometry);

 protected:
  CVnRecordPtr m_combination;
  CVnRecordPtr m_source;
  std::string m_strName;
};
