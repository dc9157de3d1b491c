#pragma once
// The record the statics run record derives from. The run record of every
// document derives from the framework's run-record base (the technical run
// record, which declares the operations that a technical program's root
// needs); until that base exists the statics run record derives from the
// record base directly and declares those operations itself.
//
// Seam: when the framework's technical run record is there, this alias names
// it and CLodviVnRec's declarations of its operations become overrides.

#include "framework/data/VnRecord.h"

using CLodviVnRecBase = CVnRecord;
