#pragma once
// Bound to the schema being built: what a record class's column declarations
// receive (CVnRecord::DefineColumns).

class CVnRecordInfo;

class CVnDataExchange {
 public:
  explicit CVnDataExchange(CVnRecordInfo* info) : m_pRecordInfo(info) {}

  CVnRecordInfo* GetRecordInfo() const { return m_pRecordInfo; }

 private:
  CVnRecordInfo* m_pRecordInfo;
};
