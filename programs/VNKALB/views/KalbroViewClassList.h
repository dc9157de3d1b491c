#pragma once
// The input views of the timber beam's document window, which the timber
// records' view links name by class name. Asking for the list keeps every
// one of them in the program (and so registered under its name).

#include <vector>

struct CRuntimeClass;

namespace KalbroViews {

const std::vector<const CRuntimeClass*>& ViewClasses();

}  // namespace KalbroViews
