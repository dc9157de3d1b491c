/*
 * Reads the application's hook pointer on each call; without one, a shared all-null set stands in.
 */
#include "timber/library/ProLibViewClasses.h"

#include "timber/TimberAppHooks.h"

const CProLibViewClasses& GetProLibViewClasses() {
  static const CProLibViewClasses kNone;
  const CProLibViewClasses* classes = GetTimberAppHooks().m_pTableViewClasses;
  return classes ? *classes : kNone;
}
