/*
 * Starts the member's capacity check after clearing the document's shown messages: automatic
 * sizing goes through CheckCapacity, a plain run turns quiet mode off and checks all combinations.
 */
#include "programs/VNPELM/records/PelmStavElem.h"

#include "framework/data/ZebDocument.h"

IMPLEMENT_SERIAL(CPelmStavElem, CTreStavVnElem, VERSIONABLE_SCHEMA | 510)

CPelmStavElem::CPelmStavElem() = default;
CPelmStavElem::~CPelmStavElem() = default;

BOOL CPelmStavElem::RunCapacityCheck(BOOL autoSizing) {
  if (CZebDocument* document = GetZebDocument()) document->ClearShownMessages();
  if (autoSizing) return CheckCapacity(nullptr, nullptr);
  SetQuiet(FALSE);
  return CheckAllCombinations(nullptr, nullptr);
}
