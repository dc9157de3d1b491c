/*
 * Registers the timber grid description for creation at run time and adds no behaviour to its
 * base.
 */
#include "timber/profiles/TreProfilInfo.h"

IMPLEMENT_DYNCREATE(CTreProfilInfo, CProLibProfilInfo)

CTreProfilInfo::CTreProfilInfo() = default;
CTreProfilInfo::~CTreProfilInfo() = default;
