#pragma once
// The document the timber cross-section document's fuzz target reads into,
// and the program's tests read its seeds into: a calculation document with
// the cross-section program's run record attached.

#include <memory>

#include "framework/data/ZebDocument.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"

inline std::unique_ptr<CZebDocument> NewPelmoFuzzDocument() {
  auto document = std::make_unique<CZebDocument>();
  auto* root = new CPelmoAnalVnRec;
  document->SetRunRecord(root);
  root->AttachToList(nullptr);
  return document;
}
