#include "programs/VNPELM/views/PelmoViewRegistry.h"

#include "programs/VNPELM/records/PelmoViewClasses.h"

void RegisterPelmoViews(CPelmoViewClasses&) {}
