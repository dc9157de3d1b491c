#pragma once
// The design strengths as a grid: rows = list 791; info 1..6 = the result's fmdy, fmdz, ft0d, fc0d, fvd and
// E0d.

#include "framework/data/binding/VnSpreadInfo.h"

class CTFasPelmoSnittInfo : public CVnSpreadInfo {
  DECLARE_DYNCREATE(CTFasPelmoSnittInfo)

 public:
  CTFasPelmoSnittInfo();
  ~CTFasPelmoSnittInfo() override;

  // Binds the description to the document of the owner (the root record).
  void Init(CVnDataSource* owner) override;
};
