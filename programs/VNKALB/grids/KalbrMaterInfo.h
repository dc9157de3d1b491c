#pragma once
// The timber material of a timber beam as a one-row grid: grid columns 0-15
// are material columns 3-18 (timber type, strength and climate class,
// GammaM, Gamma2, the characteristic values and Rhok); sawn and Nordic
// timber add 16 = kls and 17 = mean density.

#include "framework/data/binding/VnSpreadInfo.h"
#include "timber/ui/TreMaterKindBinding.h"

class CTreMaterVnRec;

class CKalbrMaterInfo : public CVnSpreadInfo {
  DECLARE_DYNCREATE(CKalbrMaterInfo)

 public:
  static constexpr int kKls = CTreMaterKindBinding::kKls;
  static constexpr int kMeanDensity = CTreMaterKindBinding::kMeanDensity;

  CKalbrMaterInfo();
  ~CKalbrMaterInfo() override;

  // Binds the material of the owner (the run record, or a record below it).
  void Init(CVnDataSource* owner) override;
  // The material record of the run record, or none.
  static CTreMaterVnRec* MaterialOf(CVnDataSource* owner);
  // Grid columns 16 and 17 added (sawn) or removed (glulam).
  void SetSawnColumns(BOOL sawn);
};
