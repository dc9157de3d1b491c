/*
 * Makes the class creatable by name; it adds no drawing of its own.
 */
#include "beam/ui/sketches/SarnvTegneInfoS.h"

IMPLEMENT_DYNCREATE(CSarnvTegneInfoS, CSarnvTegneInfo)

CSarnvTegneInfoS::CSarnvTegneInfoS() = default;
CSarnvTegneInfoS::~CSarnvTegneInfoS() = default;
