#pragma once
// The design result views of the timber beam, which the records' view links
// name by class name, and the document template of the utilisation graphic
// (28). Asking for the template keeps every class in the program (and so
// registered under its name).

#include <memory>
#include <vector>

struct CRuntimeClass;
class CDocTemplate;

namespace KalbroResults {

const std::vector<const CRuntimeClass*>& ViewClasses();

// Template 28: the timber beam's document (of the class) in the
// utilisation graphic's window.
std::unique_ptr<CDocTemplate> MakeUtilisationTemplate(const CRuntimeClass* documentClass);

}  // namespace KalbroResults
