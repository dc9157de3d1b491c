#pragma once
// The clipboard's data object for the tests of the libraries above the data
// library: a paste is given one, and a test clipboard that answers from its
// own store never looks into it.

#include "platform/gui/OleDataObject.h"

// An empty data object that lives as long as the test program.
inline COleDataObject* EmptyClipboardData() {
  static COleDataObject data;
  return &data;
}
