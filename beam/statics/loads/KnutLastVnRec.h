#pragma once
// A load on a node (list 125 of a load case): column 0 its type code
// (editing it replaces the record by one of the new type), 1 the support
// node, 2 and 3 two integers, 4 a value. The list is stored with the load
// case; the statics of the beam gives node loads no meaning, and their check
// always passes.

#include "framework/data/VnRecord.h"

class CKnutLastVnRec : public CVnRecord {
  DECLARE_SERIAL(CKnutLastVnRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kColType = 0;
  static constexpr int kColNode = 1;
  static constexpr int kColValue2 = 2;
  static constexpr int kColValue3 = 3;
  static constexpr int kColValue4 = 4;

  CKnutLastVnRec();
  ~CKnutLastVnRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  // Column 1: the support node at the stored index of the node list.
  CVnRecord* ResolvePointer(int column, int storedIndex) override;

  // 0: a node load is always sound.
  virtual UINT Check();

 protected:
  int m_nType = 0;
  CVnRecordPtr m_node;
  int m_nValue2 = 0;
  int m_nValue3 = 0;
  float m_fValue4 = 0.0f;
};
