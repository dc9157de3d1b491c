#pragma once
// The factors of one combination row as the result records use them: the
// largest and smallest load factor, the criterion, psi and the long-term
// share (row columns 1, 2, 3, 4 and 5).

class CVnRecord;

struct CCombinationRowValues {
  double gammaMax = 1.0;
  int criterion = 0;
  double gammaMin = 1.0;
  double psi = 1.0;
  double share = 0.0;

  // fmax = gammaMax x psi, fmin = gammaMin x psi.
  double MaxFactor() const { return gammaMax * psi; }
  double MinFactor() const { return gammaMin * psi; }

  // The values of a row record (the defaults for none).
  static CCombinationRowValues FromRow(CVnRecord* row);
};
