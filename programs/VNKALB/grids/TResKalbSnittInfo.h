#pragma once
// The utilisation table of the timber design: one row per span (grid
// column 0 the span length), grid columns 1-4 the span's largest
// utilisations (Utntm, Utntm2, Utncm, Utnv) of one combination, or, without
// a combination, of every ultimate combination (the span's maxima record).
// The details and design-strength tables take other columns of the same
// records.

#include <vector>

#include "beam/statics/grids/CombinationResultInfo.h"

class CTreKapStavResult;

class CTResKalbSnittInfo : public CCombinationResultInfo {
  DECLARE_DYNCREATE(CTResKalbSnittInfo)

 public:
  CTResKalbSnittInfo();
  ~CTResKalbSnittInfo() override;

  // Binds the span list of the run record and shows the combination (none:
  // the spans' maxima).
  void SetCombination(CVnDataSource* root, CVnRecord* combination);
  CVnRecord* GetCombination() const { return m_pCombination; }

  // The span's result record of the combination, or its maxima record
  // without one; none for column 0 and for a span without it.
  CVnRecord* GetRowObject(int gridColumn, CVnRecord* rowRecord) override;
  std::unique_ptr<CVnRecord> CreateRecord(int gridColumn) override;

  // The member result of the span for the combination (none: the maxima).
  static CTreKapStavResult* FindSpanResult(CVnRecord* span, CVnRecord* combination);

 protected:
  // The result columns of grid columns 1...
  explicit CTResKalbSnittInfo(std::vector<int> columns);

 private:
  std::vector<int> m_columns;
};
