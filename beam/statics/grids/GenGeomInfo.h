#pragma once
// The grid description of one cross-section geometry: grid columns 0 to 8
// show columns 0 to 8 of the geometry (the clipboard row leaves out the
// standard flag and has eight).

#include "framework/data/binding/VnSpreadInfo.h"

class CGenGeomInfo : public CVnSpreadInfo {
  DECLARE_DYNCREATE(CGenGeomInfo)

 public:
  CGenGeomInfo();
  ~CGenGeomInfo() override;

  // Binds the first geometry of kind 0 of the root record.
  void Init(CVnDataSource* owner) override;

  // Binds the geometry; the first time, grid columns 0 to 8.
  virtual void BindColumns(CVnDataSource* root, CVnRecord* geometry);
  // Binds the geometry at the index of the geometry list.
  virtual void BindColumnAt(CVnDataSource* root, int index);
  // Binds the geometry with the eight clipboard columns 0 to 7.
  virtual void BindClipColumns(CVnDataSource* root, CVnRecord* geometry);

 private:
  void Bind(CVnDataSource* root, CVnRecord* geometry, int columns);
};
