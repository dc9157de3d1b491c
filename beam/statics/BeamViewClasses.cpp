/*
 * Turns class names into runtime classes for the view links; a name that is not registered gives
 * null.
 */
#include "beam/statics/BeamViewClasses.h"

#include "framework/data/binding/VnChangeView.h"
#include "platform/base/Object.h"

static_assert((BeamFrameFlags::kGraphicFrame & CVnChangeView::kFrameClass) != 0,
              "the beam's links put a frame into the lower pane");

const CRuntimeClass* FindBeamClass(const char* className) {
  return className ? CRuntimeClass::FromName(className) : nullptr;
}

void SetBeamLink(CVnChangeView* link, const char* viewClass, const char* frameClass, DWORD frameFlags) {
  if (!link) return;
  link->SetView(FindBeamClass(viewClass));
  // SetFrame gets the address of this function's own copy, so the caller's flags cannot change.
  link->SetFrame(FindBeamClass(frameClass), &frameFlags);
}
