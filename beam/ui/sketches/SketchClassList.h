#pragma once
// The sketches of the help pane, which are also made by class name. Asking
// for the list keeps every one of them in the program (and so registered
// under its name).

#include <vector>

struct CRuntimeClass;

namespace BeamSketches {

const std::vector<const CRuntimeClass*>& SketchClasses();

}  // namespace BeamSketches
