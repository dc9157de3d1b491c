#pragma once
// Builds the controls of a dialog template as child windows of a window (a
// dialog, a form, a dialog bar), in template order (which is the tab order),
// with positions and sizes scaled from dialog units by the template's font.
// "Static", "Edit" and "Button" are built in; other window classes come from
// factories registered by name. A control of an unknown class becomes an
// empty child window, so its id still exists.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Rect.h"
#include "platform/base/Size.h"

class CDialogTemplate;
struct CDialogItemTemplate;
class CWnd;

// Makes the control of a template item as a child of the parent at the
// rectangle (pixels); null when it cannot.
using DialogControlFactory =
    std::function<std::unique_ptr<CWnd>(CWnd* pParent, const CDialogItemTemplate& item, const CRect& rect)>;

void RegisterDialogControlClass(const std::string& className, DialogControlFactory factory);

// The pixel size of the dialog units of a template's font: the average
// character width and the character height.
CSize GetDialogBaseUnits(const CDialogTemplate& dialogTemplate);
// A rectangle in dialog units as pixels.
CRect DialogUnitsToPixels(const CDialogTemplate& dialogTemplate, const CRect& units);

// Builds every control of the template under the parent; the caller keeps
// them.
std::vector<std::unique_ptr<CWnd>> BuildDialogControls(CWnd* pParent, const CDialogTemplate& dialogTemplate);
