/*
 * Defines the runtime classes from which the test template makes document and view.
 */
#include "framework/ui/tests/ShellTestSupport.h"

IMPLEMENT_DYNCREATE(CShellTestDocument, CZebDocument)
IMPLEMENT_DYNCREATE(CShellTestView, CView)
