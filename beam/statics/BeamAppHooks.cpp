/*
 * Looks up the application's hooks at each call, with one shared all-null set as fallback.
 */
#include "beam/statics/BeamAppHooks.h"

#include "framework/data/VnAppContext.h"

const CBeamAppHooks& GetBeamAppHooks() {
  static const CBeamAppHooks kNone;
  const CBeamAppHooks* hooks = FindAppHooks<CBeamAppHooks>();
  return hooks ? *hooks : kNone;
}
