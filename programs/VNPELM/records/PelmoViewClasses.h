#pragma once
// What the records of a cross-section document name of the windows above
// them: the view classes their view links open, the constants dialog of a
// profile, and the program's three clipboard formats. The application fills
// it in when it starts; without it (headless) the links name no views and
// the formats are 0.

#include <functional>
#include <memory>

#include "platform/base/Types.h"

class CDialog;
class CProLibProfil;
struct CRuntimeClass;

enum PelmoClipFormat {
  kPelmoClipMaterial = 0,
  kPelmoClipGeometry = 1,
  kPelmoClipForces = 2,
  kPelmoClipCount = 3
};

struct CPelmoViewClasses {
  const CRuntimeClass* geometryView = nullptr;  // form 121
  const CRuntimeClass* materialView = nullptr;  // form 506
  const CRuntimeClass* sectionView = nullptr;   // the section drawing below
  const CRuntimeClass* loadCaseView = nullptr;  // form 128
  const CRuntimeClass* resultViews[3] = {};     // forms 132, 502, 501
  std::function<std::unique_ptr<CDialog>(CProLibProfil*)> createProfileDialog;
  UINT formats[kPelmoClipCount] = {};
};

CPelmoViewClasses& GetPelmoViewClasses();
UINT GetPelmoClipFormat(PelmoClipFormat format);
