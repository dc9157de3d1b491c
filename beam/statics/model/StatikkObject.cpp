/*
 * Registers the empty record base of the statics objects for serialization.
 */
#include "beam/statics/model/StatikkObject.h"

IMPLEMENT_SERIAL(CStatikkObject, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CStatikkObject)

CStatikkObject::CStatikkObject() = default;
CStatikkObject::~CStatikkObject() = default;
