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

// The frames: the graphic input frame and the graphic result frame.
inline constexpr const char* kGraphicInputFrame = "CKnuteOpplKBGrafFrame";
inline constexpr const char* kGraphicResultFrame = "CTKombKBSnittGrafFrame";

// The views of the input.
inline constexpr const char* kMainGeometryView = "CKnuteOpplKBAlfaView";
inline constexpr const char* kMaterialView = "CGenMatKBAlfaView";
inline constexpr const char* kGeometryListView = "CGenGeomListView";
inline constexpr const char* kGeometryView = "CGenGeomView";
inline constexpr const char* kColumnListView = "CSoylGeomListView";
inline constexpr const char* kColumnView = "CSoylOpplVnView";
inline constexpr const char* kLoadCaseListView = "CLasterKBListView";
inline constexpr const char* kLoadCaseView = "CLastKBAlfaView";
inline constexpr const char* kCombinationListView = "CKombinasjonerKBListView";
inline constexpr const char* kCombinationView = "CKombKBAlfaView";
// The views of the results.
inline constexpr const char* kCombinationResultListView = "CKombResultKBListView";
inline constexpr const char* kSpanForceView = "CFeltKreftKBAlfaView";
inline constexpr const char* kSpanDisplacementView = "CForskyFeltKBAlfaView";
inline constexpr const char* kSectionForceView = "CTKombKBSnittAlfaView";
inline constexpr const char* kSupportForceView = "COpplKKreftKBAlfaView";

// Every frame and every view above, for the checks of a program that
// registers them.
inline constexpr const char* kBeamLinkFrames[] = {kGraphicInputFrame, kGraphicResultFrame};
inline constexpr const char* kBeamLinkViews[] = {
    kMainGeometryView,     kMaterialView,     kGeometryListView,          kGeometryView,
    kColumnListView,       kColumnView,       kLoadCaseListView,          kLoadCaseView,
    kCombinationListView,  kCombinationView,  kCombinationResultListView, kSpanForceView,
    kSpanDisplacementView, kSectionForceView, kSupportForceView};
