#include "programs/VNKALB/records/LasterKalbList.h"

IMPLEMENT_SERIAL(CLasterKalbList, CLasterKBList, VERSIONABLE_SCHEMA | 622)

CLasterKalbList::CLasterKalbList() = default;
CLasterKalbList::~CLasterKalbList() = default;
