#pragma once
// The statics object of a section point; its operations answer 0.

#include "beam/statics/model/StatikkObject.h"

class CStatikkTverr : public CStatikkObject {
  DECLARE_SERIAL(CStatikkTverr)
  DECLARE_VN_RECORDINFO()

 public:
  CStatikkTverr();
  ~CStatikkTverr() override;

  virtual int SectionQuery1();
  virtual int SectionQuery2();
  virtual double SectionValue();
};
