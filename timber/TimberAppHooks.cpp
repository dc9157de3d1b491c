/*
 * Falls back to one shared empty set, so callers always get a reference.
 */
#include "timber/TimberAppHooks.h"

#include "framework/data/VnAppContext.h"

const CTimberAppHooks& GetTimberAppHooks() {
  static const CTimberAppHooks kNone;
  const CTimberAppHooks* hooks = FindAppHooks<CTimberAppHooks>();
  return hooks ? *hooks : kNone;
}
