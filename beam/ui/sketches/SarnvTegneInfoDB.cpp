/*
 * Makes the class creatable by name; it adds no drawing of its own.
 */
#include "beam/ui/sketches/SarnvTegneInfoDB.h"

IMPLEMENT_DYNCREATE(CSarnvTegneInfoDB, CSarnvTegneInfo)

CSarnvTegneInfoDB::CSarnvTegneInfoDB() = default;
CSarnvTegneInfoDB::~CSarnvTegneInfoDB() = default;
