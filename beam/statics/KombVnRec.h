#pragma once
// The base of a load combination: column 0 the calculation type (-2 not
// calculated, 0 ultimate, 1 serviceability, 7 cracking only, 8 deflection
// only; 2 the working combinations of a statics run), column 1 the name. A
// new combination is announced to the spans and nodes, which make their
// result records for it; a deleted one is taken away from them.
//
// The rows of the combination and its work in the statics run belong to the
// combination layer built on this base.

#include <string>

#include "framework/data/VnRecord.h"

class CKombVnRec : public CVnRecord {
  DECLARE_SERIAL(CKombVnRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kColType = 0;
  static constexpr int kColName = 1;

  CKombVnRec();
  ~CKombVnRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  void OnAttached(BOOL loadingOrUndoing) override;
  void OnDelete(BOOL closingOrUndoing) override;

 protected:
  int m_nType = 0;
  std::string m_strName;
};
