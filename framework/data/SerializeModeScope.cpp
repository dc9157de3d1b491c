/*
 * Defines the process-wide mode that CSerializeModeScope sets and restores.
 */
#include "framework/data/SerializeModeScope.h"

int CurrentSerializeMode = kSerializeNone;
