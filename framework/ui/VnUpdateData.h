#pragma once
// The payload of VNM_RECORDUPDATED (0x8004): the changed cell and the data
// destination that forwards the notification. Lives on the sender's stack.

#include "framework/data/VnDataCell.h"

class CVnDataDestination;

class CVnUpdateData {
 public:
  CVnUpdateData(const CVnDataCell& cell, CVnDataDestination* destination)
      : m_cell(cell), m_pDestination(destination) {}

  CVnDataCell m_cell;
  CVnDataDestination* m_pDestination;
};
