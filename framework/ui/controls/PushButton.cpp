/*
 * Adds only the runtime class; the behaviour comes from CVnButton.
 */
#include "framework/ui/controls/PushButton.h"

IMPLEMENT_DYNAMIC(CPushButton, CVnButton)
