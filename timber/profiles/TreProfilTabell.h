#pragma once
// The profile list of a timber table; the kinds of timber table derive their
// own (C_Rekt_Tre_Tabell).

#include "timber/library/ProLibProfilTabell.h"

class CTreProfilTabell : public CProLibProfilTabell {
  DECLARE_SERIAL(CTreProfilTabell)

 public:
  CTreProfilTabell();
  ~CTreProfilTabell() override;
};
