/*
 * Makes the timber profile list serialisable; its behaviour is the base class's.
 */
#include "timber/profiles/TreProfilTabell.h"

IMPLEMENT_SERIAL(CTreProfilTabell, CProLibProfilTabell, VERSIONABLE_SCHEMA | 510)

CTreProfilTabell::CTreProfilTabell() = default;
CTreProfilTabell::~CTreProfilTabell() = default;
