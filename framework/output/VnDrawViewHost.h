#pragma once
// What the draw views ask of the application (framework/ui answers; the
// views find it as the application object): the stored view settings per
// document template, the template of a frame and view class, the drawing
// colours, the main window's tool bar, and the two graphics dialogs (the
// colours of the drawings, and the options dialog 909 of one view).

#include <memory>

#include "platform/base/GdiTypes.h"
#include "platform/base/Types.h"

class CControlBar;
class CDocTemplate;
class CVnDrawViewData;
struct CRuntimeClass;
struct CVnDrawOptions;

class CVnDrawViewHost {
 public:
  virtual ~CVnDrawViewHost() = default;

  // The settings stored under a template's resource id, or none.
  virtual CVnDrawViewData* LookupDrawViewData(UINT templateId) const = 0;
  // Stores (or replaces) the settings of a template; the host owns them.
  virtual void SetDrawViewData(UINT templateId, std::unique_ptr<CVnDrawViewData> data) = 0;
  // The first template whose frame and view classes are these, or none.
  virtual CDocTemplate* FindDocTemplate(const CRuntimeClass* pFrameClass,
                                        const CRuntimeClass* pViewClass) const = 0;
  virtual COLORREF GetDrawBackgroundColor() = 0;
  virtual COLORREF GetDrawGuideLineColor() = 0;
  // The main window's tool bar, none when it has none; showing or hiding it
  // lays the main window out again at once.
  virtual CControlBar* GetMainToolBar() = 0;
  virtual void ShowMainToolBar(BOOL bShow) = 0;
  // The colours of the drawings (the application's colours dialog).
  virtual void EditDrawColors() = 0;
  // Whether the options dialog can be shown, and showing it: TRUE after OK
  // with the values as entered, FALSE (values untouched) after Cancel.
  virtual BOOL CanEditDrawOptions() = 0;
  virtual BOOL EditDrawOptions(CVnDrawOptions& options) = 0;
};

// The application as the draw views' host, or none.
CVnDrawViewHost* GetDrawViewHost();
