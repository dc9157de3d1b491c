#pragma once
// The grid of the cross-section list: read-only rows that open their
// cross-section.

#include "framework/ui/NodeListControlStatic.h"

class CNodeListControlGeom : public CNodeListControlStatic {
  DECLARE_DYNCREATE(CNodeListControlGeom)

 public:
  CNodeListControlGeom();
  ~CNodeListControlGeom() override;
};
