#pragma once
// The wait cursor for the life of a scope (through the program's context).

#include "framework/data/VnAppContext.h"

class CVnWaitCursor {
 public:
  CVnWaitCursor() { GetAppContext().BeginWaitCursor(); }
  ~CVnWaitCursor() { GetAppContext().EndWaitCursor(); }
  CVnWaitCursor(const CVnWaitCursor&) = delete;
  CVnWaitCursor& operator=(const CVnWaitCursor&) = delete;
};
