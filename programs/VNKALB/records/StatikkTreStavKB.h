#pragma once
// The statics object of a bar of the timber beam. It owns list 1313 with
// exactly one member result (CTreKapStavResult): the bar's largest
// utilisations over every ultimate combination. It builds the design forces
// of the bar's section points for the member check, and gathers the
// largest utilisations of the bar and its section points after it.

#include "beam/statics/model/StatikkStavKB.h"
#include "programs/VNKALB/records/StatikkMaxima.h"

class CStavVnElem;
class CTreKapStavResult;

class CStatikkTreStavKB : public CStatikkStavKB {
  DECLARE_SERIAL(CStatikkTreStavKB)

 public:
  static constexpr int kMaxima = 1313;

  CStatikkTreStavKB();
  ~CStatikkTreStavKB() override;

  void InitNew() override;
  // A new statics object gets its one maxima record.
  void OnAttached(BOOL loadingOrUndoing) override;
  std::unique_ptr<CVnRecord> CreateListRecord(CVnRecordList* list, int type, int column) override;
  CVnRecordList* GetChildList(int dataId) override;
  int GetChildListId(CVnRecordList* list) override;

  // Empties list 135 of every section point of the bar; while the run
  // record reuses design records, the points keep theirs waiting to be
  // taken again.
  void ClearSectionResults();
  // Removes the waiting records no pass took again, last point first.
  void RemoveStaleSectionResults();
  // For the combination (index -1) or every combination from the first
  // (index 0) that is ultimate: the design forces of every section point,
  // turned by the rotation of the bar's section at its start, and the
  // load-duration class of the combination in the bar's capacity record.
  // TRUE.
  BOOL BuildSectionResults(CVnRecord* combination, int index);
  // Columns 16-19 of the maxima record: the largest over the bar's results
  // of ultimate combinations (at least 0); then the maxima of every section
  // point.
  void CollectMaxUtilisation();

  CTreKapStavResult* GetMaxima();
  CStavVnElem* GetBar();

 private:
  CStatikkMaxima m_maxima{kMaxima};
};
