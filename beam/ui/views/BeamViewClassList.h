#pragma once
// The table views of the beam's document window, which the statics records'
// view links name by class name. Asking for the list keeps every one of
// them in the program (and so registered under its name).

#include <vector>

struct CRuntimeClass;

namespace BeamViews {

const std::vector<const CRuntimeClass*>& ViewClasses();

}  // namespace BeamViews
