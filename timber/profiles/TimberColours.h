#pragma once
// The colours in which timber sections are drawn, by role. Each timber
// program keeps them in its own table of configurable colours, at its own
// indexes; its application offers an object of this interface
// (CTimberAppHooks) that answers from that table. Without one the timber application's default colours
// serve.

#include "platform/base/GdiTypes.h"

enum TimberColour : int {
  kColourSectionOutline = 0,  // the section's outline ("Omriss")
  kColourSectionFill,         // the timber fill ("Tre")
  kColourDimensionLine,       // dimension lines
  kColourDimensionText,       // dimension texts
  kColourSectionShadow,       // the shadow behind a section in the help sketches ("Skygge")
  kColourSketchLine,          // the height line of the help sketches
  kTimberColourCount
};

class CTimberColours {
 public:
  virtual ~CTimberColours() = default;
  virtual COLORREF GetColour(TimberColour role) = 0;
};

// The application's object, or none.
CTimberColours* GetTimberColours();

// The colour of a role: the application's object's, else the default.
COLORREF GetTimberColour(TimberColour role);
