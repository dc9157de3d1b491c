#pragma once
// The calculation kinds of a load combination (column 0 of CKombVnRec) and
// the rules that follow from a kind: which limit state it is, whether the
// statics run solves it, whether deflections are computed for it, and
// whether its printout shows the section-force figures. Every place that
// asks about a kind asks here.

enum class CombinationKind : int {
  kNotCalculated = -2,  // "Beregnes ikke": the run leaves it out
  kUltimate = 0,        // "Brudd": section forces and support reactions
  kServiceability = 1,  // "Bruks": section forces, support reactions and deflections
  kWorking = 2,         // a run's working combination of a span-wise row; never shown
  kOtherUltimate = 6,   // counted as ultimate with kind 0; no combination of this system has it
  kCrackingOnly = 7,    // "Kun riss": models with cracking checks
  kDeflectionOnly = 8,  // "Kun nedbøyning": models with cracking checks
};

// The kind as the column stores it, and back.
constexpr int ToInt(CombinationKind kind) { return static_cast<int>(kind); }
constexpr CombinationKind KindOf(int stored) { return static_cast<CombinationKind>(stored); }

// Solved by the statics run.
constexpr bool IsCalculated(CombinationKind kind) { return kind != CombinationKind::kNotCalculated; }
// An ultimate limit state.
constexpr bool IsUltimate(CombinationKind kind) {
  return kind == CombinationKind::kUltimate || kind == CombinationKind::kOtherUltimate;
}
// A serviceability limit state of any kind: its rows carry the long-term
// share and the cracking factor.
constexpr bool IsServiceability(CombinationKind kind) {
  return kind == CombinationKind::kServiceability || kind == CombinationKind::kCrackingOnly ||
         kind == CombinationKind::kDeflectionOnly;
}
// Deflections are computed for it (and it takes part in the serviceability
// extremes).
constexpr bool GivesDeflections(CombinationKind kind) {
  return kind == CombinationKind::kServiceability || kind == CombinationKind::kDeflectionOnly;
}
// Its printout shows the section-force figures (the others show the result
// figures with the deflections).
constexpr bool GivesForces(CombinationKind kind) {
  return IsUltimate(kind) || kind == CombinationKind::kCrackingOnly;
}
