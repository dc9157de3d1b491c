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
// class with its frame flags (BeamFrameFlags).
void SetBeamLink(CVnChangeView* link, const char* viewClass, const char* frameClass, DWORD frameFlags);

// The frame flags of the beam's view links. The three-pane frame passes them
// on to the drawing view of its lower pane, whose figures read the access
// bits (CVnDrawView::GetLinkFlags); the load-case view reads them from its
// link.
namespace BeamFrameFlags {
// A graphic frame in the lower pane: the frame-class bit 0x20
// (CVnChangeView::kFrameClass) with the low bits 0x1F that every beam link
// carries.
inline constexpr DWORD kGraphicFrame = 0x3F;
// Access bits.
inline constexpr DWORD kGeometryEditable = 0x80000;  // the beam's spans and supports may be edited
inline constexpr DWORD kLoadsEditable = 0x40000;     // the loads of the load case may be edited
inline constexpr DWORD kLoadsShown = 0x20000;        // the loads of the load case are shown
}  // namespace BeamFrameFlags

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
