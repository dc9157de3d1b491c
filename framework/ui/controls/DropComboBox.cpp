/*
 * Adds only the runtime class; the behaviour comes from CEditComboBox.
 */
#include "framework/ui/controls/DropComboBox.h"

IMPLEMENT_DYNAMIC(CDropComboBox, CEditComboBox)
