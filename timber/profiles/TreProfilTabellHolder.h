#pragma once
// A table holder of a timber table document: it knows the timber table paths
// and their descriptions. Its own profile list (710) gets no profiles: only
// the tables of the rectangular-timber group hold profiles
// (C_Rekt_Tre_TabellHolder).

#include "timber/library/ProLibProfilTabellHolder.h"

class CTreProfilTabellHolder : public CProLibProfilTabellHolder {
  DECLARE_SERIAL(CTreProfilTabellHolder)

 public:
  CTreProfilTabellHolder();
  ~CTreProfilTabellHolder() override;

  // The path without its prefix is compared with the timber table paths
  // "/TIM/R/KSAW" ... "/TIM/R/GLUEF" in turn, from the user tables (index 5)
  // on with the trailing characters of "%i0123456789" removed: the first
  // match gives the index and its description (TRUE). Otherwise index -1 and
  // "Egendefinert konstruksjonsvirke" under the user prefix, "Ukjent
  // tverrsnittstabell" under any other (FALSE). Column 0 = index, 1 = the
  // full path, 2 = the description.
  BOOL SetFromPath(const std::string& path) override;
};
