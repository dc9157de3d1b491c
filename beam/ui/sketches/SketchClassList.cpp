/*
 * Collects the runtime class objects of the help sketches, the shared bases as well as the
 * finished ones, in one list that is built on the first call and then shared by reference.
 */
#include "beam/ui/sketches/SketchClassList.h"

#include "beam/ui/sketches/ForskyvningerTegneInfo.h"
#include "beam/ui/sketches/HovedGeomTegneInfo.h"
#include "beam/ui/sketches/HovedLastTegneInfo.h"
#include "beam/ui/sketches/KrefterTegneInfo.h"
#include "beam/ui/sketches/OpplKrefterTegneInfo.h"
#include "beam/ui/sketches/SarnvTegneInfoDek.h"
#include "beam/ui/sketches/SarnvTegneInfoRB.h"
#include "beam/ui/sketches/SarnvTegneInfoRSGeom.h"
#include "beam/ui/sketches/SarnvTegneInfoSSGeom.h"
#include "beam/ui/sketches/SarnvTegneInfoTB.h"
#include "beam/ui/sketches/SarnvTegneInfoVB.h"

namespace BeamSketches {

const std::vector<const CRuntimeClass*>& SketchClasses() {
  // Each RUNTIME_CLASS refers to a static object in that class's own source file, which makes the
  // linker take that file in even from a static library. A new sketch therefore needs an entry
  // here. The vector holds pointers to static objects and owns none of them.
  static const std::vector<const CRuntimeClass*> classes = {
      RUNTIME_CLASS(CHovedTegneInfo),         RUNTIME_CLASS(CHovedGeomTegneInfo),
      RUNTIME_CLASS(CHovedLastTegneInfo),     RUNTIME_CLASS(CKrefterTegneInfo),
      RUNTIME_CLASS(CForskyvningerTegneInfo), RUNTIME_CLASS(COpplKrefterTegneInfo),
      RUNTIME_CLASS(CSarnvTegneInfo),         RUNTIME_CLASS(CSarnvTegneInfoDB),
      RUNTIME_CLASS(CSarnvTegneInfoS),        RUNTIME_CLASS(CSarnvTegneInfoRB),
      RUNTIME_CLASS(CSarnvTegneInfoTB),       RUNTIME_CLASS(CSarnvTegneInfoVB),
      RUNTIME_CLASS(CSarnvTegneInfoDek),      RUNTIME_CLASS(CSarnvTegneInfoRS),
      RUNTIME_CLASS(CSarnvTegneInfoSS),       RUNTIME_CLASS(CSarnvTegneInfoRSGeom),
      RUNTIME_CLASS(CSarnvTegneInfoSSGeom)};
  return classes;
}

}  // namespace BeamSketches
