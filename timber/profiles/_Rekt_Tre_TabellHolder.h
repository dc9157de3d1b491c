#pragma once
// The holder of a rectangular-timber table: its profile list is list 721 (a
// C_Rekt_Tre_Tabell) and its profiles are C_Rekt_Tre_Profil records. It has
// only view link 0.

#include "timber/profiles/TreProfilTabellHolder.h"

class C_Rekt_Tre_TabellHolder : public CTreProfilTabellHolder {
  DECLARE_SERIAL(C_Rekt_Tre_TabellHolder)

 public:
  static constexpr int kRectProfilList = 721;

  C_Rekt_Tre_TabellHolder();
  ~C_Rekt_Tre_TabellHolder() override;

  // A new rectangular profile for the profile list.
  std::unique_ptr<CVnRecord> CreateListRecord(CVnRecordList* list, int type, int column) override;
  // Link 0 only; when made, the profile list sets it up, and its image is
  // the table's image minus 3.
  CVnChangeView* GetChangeView(int index, BOOL existingOnly) override;
  int GetProfilListId() const override;
};
