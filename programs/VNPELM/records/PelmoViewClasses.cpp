/*
 * Keeps one shared table of view classes and clipboard formats, created on the first call.
 */
#include "programs/VNPELM/records/PelmoViewClasses.h"

CPelmoViewClasses& GetPelmoViewClasses() {
  static CPelmoViewClasses classes;
  return classes;
}

UINT GetPelmoClipFormat(PelmoClipFormat format) {
  return format >= 0 && format < kPelmoClipCount ? GetPelmoViewClasses().formats[format] : 0;
}
