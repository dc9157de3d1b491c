#pragma once
// The timber layer of a timber program's design document, written once over
// its base: the problems the timber checks raise are shown once per
// document with these texts (index 0 only):
//   1 "Slankheten er større enn 200" (22417), 2 "Kapasiteten er
//   overskredet" (22413), 4 "Ingen tverrsnitt fra valgt dimensjonstabell
//   holder" (22414), 8 and 16 no open table with the chosen section (22415,
//   22416), 32 a buckling or lateral-torsional length of 0 (22418).

#include <utility>

#include "timber/checks/TreStavVnElem.h"
#include "timber/ui/ProLibBasisDoc.h"

template <class Base>
class CVnTreBasisDoc : public CVnProLibBasisDoc<Base> {
 public:
  template <class... Args>
  explicit CVnTreBasisDoc(Args&&... args) : CVnProLibBasisDoc<Base>(std::forward<Args>(args)...) {}

  // The string id of a problem's message; 0 (no message) for any other flag
  // or index.
  int GetMessageId(DWORD flag, int index) override {
    return index == 0 ? static_cast<int>(CTreStavVnElem::GetProblemMessageId(flag)) : 0;
  }
};
