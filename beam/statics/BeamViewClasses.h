#pragma once
// The views and frames of the beam program that the view links of the
// statics records name. They belong to the beam user interface, a layer above
// this one, so they are found by their class names: a class that is not part
// of the program (as in the tests) is simply not named.

#include "platform/base/Types.h"

class CVnChangeView;
struct CRuntimeClass;

// The registered class of the name, or null.
const CRuntimeClass* FindBeamClass(const char* className);

// Fills a view link anew: the view class (view flags cleared), the frame
// class with its frame flags.
void SetBeamLink(CVnChangeView* link, const char* viewClass, const char* frameClass, DWORD frameFlags);

// Class names used by several records.
inline constexpr const char* kGraphicInputFrame = "CKnuteOpplKBGrafFrame";
inline constexpr const char* kGraphicResultFrame = "CTKombKBSnittGrafFrame";
