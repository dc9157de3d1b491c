#pragma once
// The statics object of a section point of the timber beam. It owns list
// 1314 with exactly one section result (CTreKapTverrResult): the largest
// utilisations at the point over every ultimate combination.
//
// Beside it, the two steps of the design run at one section point: its
// design forces of a combination (a new record of list 135, from the
// point's section forces turned by the section's rotation) and its maxima.

#include "beam/statics/model/StatikkTverr.h"
#include "programs/VNKALB/records/StatikkMaxima.h"

class CTreKapStavRec;
class CTreKapTverrResult;
class CVnTverrElem;

class CStatikkPelmoKB : public CStatikkTverr {
  DECLARE_SERIAL(CStatikkPelmoKB)

 public:
  static constexpr int kMaxima = 1314;

  CStatikkPelmoKB();
  ~CStatikkPelmoKB() override;

  void InitNew() override;
  // A new statics object gets its one maxima record.
  void OnAttached(BOOL loadingOrUndoing) override;
  std::unique_ptr<CVnRecord> CreateListRecord(CVnRecordList* list, int type, int column) override;
  CVnRecordList* GetChildList(int dataId) override;
  int GetChildListId(CVnRecordList* list) override;

  CTreKapTverrResult* GetMaxima();

 private:
  CStatikkMaxima m_maxima{kMaxima};
};

// Appends the point's design forces of the combination to its list 135:
// M the larger in size of the combination result's columns 1 and 4 (a tie
// keeps 1), V of columns 7 and 10 (a tie keeps 7), placed by the rotation
// (0: My, Vz; 1: Mz, -Vy; 2: -My, -Vz; 3: -Mz, Vy), pointing to the
// combination and the bar's capacity record. TRUE.
BOOL AddSectionDesignForces(CStatikkPelmoKB* statics, CVnTverrElem* point, CVnRecord* combination,
                            CTreKapStavRec* capacity, int rotation);
// Columns 6-9 of the point's maxima record: the largest of the point's
// section results (list 792), at least 0. TRUE.
BOOL CollectSectionMaxUtilisation(CStatikkPelmoKB* statics, CVnTverrElem* point);
