/*
 * Adds nothing to the static grid but its own runtime class.
 */
#include "beam/ui/views/NodeListControlGeom.h"

IMPLEMENT_DYNCREATE(CNodeListControlGeom, CNodeListControlStatic)

CNodeListControlGeom::CNodeListControlGeom() : CNodeListControlStatic(0) {}
CNodeListControlGeom::~CNodeListControlGeom() = default;
