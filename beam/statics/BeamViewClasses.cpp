#include "beam/statics/BeamViewClasses.h"

#include "framework/data/binding/VnChangeView.h"
#include "platform/base/Object.h"

const CRuntimeClass* FindBeamClass(const char* className) {
  return className ? CRuntimeClass::FromName(className) : nullptr;
}

void SetBeamLink(CVnChangeView* link, const char* viewClass, const char* frameClass, DWORD frameFlags) {
  if (!link) return;
  link->SetView(FindBeamClass(viewClass));
  link->SetFrame(FindBeamClass(frameClass), &frameFlags);
}
