#pragma once
// One back reference: a record whose pointer column points to the record that
// keeps this entry.

#include "platform/base/Object.h"

class CVnRecord;

class CVnRecordRef : public CObject {
  DECLARE_SERIAL(CVnRecordRef)

 public:
  CVnRecordRef() = default;
  CVnRecordRef(CVnRecord* referrer, int column) : m_pReferrer(referrer), m_nColumn(column) {}

  // The stored form: the referring record as an object reference, then the
  // column id as 16 bits (shifted by the referrer's MapOldColumnId when its
  // load flags ask for it).
  void Serialize(CArchive& ar) override;

  CVnRecord* GetReferrer() const { return m_pReferrer; }
  int GetColumn() const { return m_nColumn; }

  CVnRecord* m_pReferrer = nullptr;
  int m_nColumn = 0;  // 16 bits significant
  int m_nLoadedSchema = -1;
};
