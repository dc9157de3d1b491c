#include "beam/statics/loads/LoadCategories.h"

namespace {

struct PsiValues {
  double psi0, psi1, psi2;
};

// Categories 2 to 12, in order.
constexpr PsiValues kVariable[] = {
    {0.7, 0.5, 0.3},  // A: Boliger
    {0.7, 0.5, 0.3},  // B: Kontorer
    {0.7, 0.7, 0.6},  // C: Forsamlingslokaler
    {0.7, 0.7, 0.6},  // D: Butikker
    {1.0, 0.9, 0.8},  // E: Lager
    {0.7, 0.7, 0.6},  // F: Kjøretøy < 30 kN
    {0.7, 0.5, 0.3},  // G: Kjøretøy < 160 kN
    {0.0, 0.0, 0.0},  // H: Tak
    {0.7, 0.4, 0.2},  // Snølaster
    {0.6, 0.5, 0.0},  // Vindlaster
    {0.6, 0.5, 0.0},  // Temperaturlaster
};

const PsiValues* Find(int category) {
  return IsVariableCategory(category) ? &kVariable[category - 2] : nullptr;
}

}  // namespace

double GetPsi0(int category) {
  const PsiValues* values = Find(category);
  return values ? values->psi0 : 1.0;
}

double GetPsi1(int category) {
  const PsiValues* values = Find(category);
  return values ? values->psi1 : 1.0;
}

double GetPsi2(int category) {
  const PsiValues* values = Find(category);
  return values ? values->psi2 : 1.0;
}
