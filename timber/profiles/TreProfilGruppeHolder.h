#pragma once
// A group of a timber table document: the timber group paths "/TIM/R"
// (group 0, rectangular timber) and "/TIM/X" (group 1, user sections), the
// retired table paths, and the holders of its tables by group: a
// rectangular-timber holder in group 0, a plain timber holder (which holds
// no profiles) in any other.

#include "timber/library/ProLibProfilGruppeHolder.h"

class CTreProfilGruppeHolder : public CProLibProfilGruppeHolder {
  DECLARE_SERIAL(CTreProfilGruppeHolder)

 public:
  CTreProfilGruppeHolder();
  ~CTreProfilGruppeHolder() override;

  // Record type 0 (the group index): C_Rekt_Tre_TabellHolder; any other:
  // CTreProfilTabellHolder.
  std::unique_ptr<CVnRecord> CreateListRecord(CVnRecordList* list, int type, int column) override;
  // When link 0 is made, it is set up.
  CVnChangeView* GetChangeView(int index, BOOL existingOnly) override;

  // "/TIM/R" -> 0 "Rektangulært virke", "/TIM/X" -> 1 "Egendefinerte
  // tverrsnitt" (TRUE); otherwise -1 "Ukjent tverrsnittstabell" (FALSE).
  // Column 1 takes the full path.
  BOOL SetFromPath(const std::string& path) override;
  // The retired tables of the former steel and veneer groups.
  BOOL IsRetiredTablePath(const std::string& path) override;
  // Link 0: view flag 2 when the group has a table. Seam: the tree image of
  // the group (9 x index + 5, or 41 for an unknown group) belongs to the
  // tree, which sets it from the group index.
  BOOL SetupLink(int index, CVnChangeView* link) override;
};
