#pragma once
// The profile list of a rectangular-timber table (list 721): its profiles
// are C_Rekt_Tre_Profil records. It reads one profile from a clipboard
// record stream through the rectangular profile's grid description.

#include "timber/profiles/TreProfilTabell.h"

class C_Rekt_Tre_Tabell : public CTreProfilTabell {
  DECLARE_SERIAL(C_Rekt_Tre_Tabell)

 public:
  C_Rekt_Tre_Tabell();
  ~C_Rekt_Tre_Tabell() override;

  // Link flag 2, the table's list view with the empty view below it (the
  // application's classes), and the four timber clipboard formats.
  BOOL SetupTableLink(CVnChangeView* link, int groupIndex) override;
  // The whole table under the table format of its kind (glulam or sawn).
  CVnClipDataPtr CreateCopyData() override;
  // When the data object offers a timber format: the run record's paste.
  void PasteData(COleDataObject* data) override;
  // Appends a new profile from the list's factory and reads one row of the
  // twelve profile columns into it.
  void ReadProfilFromArchive(CArchive& ar) override;
};
