#pragma once
// The utilisation summary as a grid: rows = the member's list 791; info 0..3 = the result's Utntm, Utntm2,
// Utncm and Utnv.

#include "framework/data/binding/VnSpreadInfo.h"

class CTResPelmoSnittInfo : public CVnSpreadInfo {
  DECLARE_DYNCREATE(CTResPelmoSnittInfo)

 public:
  CTResPelmoSnittInfo();
  ~CTResPelmoSnittInfo() override;

  // Binds the description to the document of the owner (the root record).
  void Init(CVnDataSource* owner) override;
};
