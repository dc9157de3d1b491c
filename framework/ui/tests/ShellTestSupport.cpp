#include "framework/ui/tests/ShellTestSupport.h"

IMPLEMENT_DYNCREATE(CShellTestDocument, CDocument)
IMPLEMENT_DYNCREATE(CShellTestView, CView)
