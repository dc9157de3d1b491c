/*
 * Adds only the runtime class; the behaviour comes from CEditComboBox.
 */
#include "framework/ui/controls/SimpleComboBox.h"

IMPLEMENT_DYNAMIC(CSimpleComboBox, CEditComboBox)
