#pragma once
// One difference the check of the views found in a window: where it lies
// (a cell, an item, a field), what the window shows there and what a fresh
// derivation from the records gives.

#include <string>

struct CVnAuditFinding {
  std::string place;
  std::string shown;
  std::string expected;
};
