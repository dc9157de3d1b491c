/*
 * Lists the design result classes in one place and builds the utilisation graphic's document
 * template from the last two of them, the frame and the view.
 */
#include "programs/VNKALB/results/KalbroResultClassList.h"

#include "framework/data/VnMultiDocTemplate.h"
#include "programs/VNKALB/results/KalbrResultGrafFrame.h"
#include "programs/VNKALB/results/KalbrResultGrafView.h"
#include "programs/VNKALB/results/TDetKalbSnittView.h"
#include "programs/VNKALB/results/TFasKalbSnittView.h"
#include "programs/VNKALB/results/TResKalbSnittView.h"

namespace KalbroResults {

namespace {

constexpr unsigned kUtilisationTemplateId = 28;

}  // namespace

const std::vector<const CRuntimeClass*>& ViewClasses() {
  // Built at the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const std::vector<const CRuntimeClass*> classes = {
      RUNTIME_CLASS(CTResKalbSnittView), RUNTIME_CLASS(CTDetKalbSnittView), RUNTIME_CLASS(CTFasKalbSnittView),
      RUNTIME_CLASS(CKalbrResultGrafFrame), RUNTIME_CLASS(CKalbrResultGrafView)};
  return classes;
}

std::unique_ptr<CDocTemplate> MakeUtilisationTemplate(const CRuntimeClass* documentClass) {
  // Called for its references to the classes; the list it returns is not needed here.
  ViewClasses();
  return std::make_unique<CVnMultiDocTemplate>(kUtilisationTemplateId, documentClass,
                                               RUNTIME_CLASS(CKalbrResultGrafFrame),
                                               RUNTIME_CLASS(CKalbrResultGrafView));
}

}  // namespace KalbroResults
