#pragma once
// The prismatic segment of a continuous-beam span. It caches the kind of its
// geometry.

#include "beam/statics/model/StavAvsPrismRec.h"

class CStavAvsPrismKBRec : public CStavAvsPrismRec {
  DECLARE_SERIAL(CStavAvsPrismKBRec)
  DECLARE_VN_RECORDINFO()

 public:
  CStavAvsPrismKBRec();
  ~CStavAvsPrismKBRec() override;

  BOOL ValidateEdit(void* value, DWORD flags, CObject* sender, int column) override;

  int GetCachedKind() const { return m_nCachedKind; }

 private:
  int m_nCachedKind = -2;
};
