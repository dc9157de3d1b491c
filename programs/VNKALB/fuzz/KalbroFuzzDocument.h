#pragma once
// The document the timber beam document's fuzz target reads into, and the
// program's tests read its seeds into: a calculation document with the
// timber beam's run record attached.

#include <memory>

#include "framework/data/ZebDocument.h"
#include "programs/VNKALB/records/KalbroVnRec.h"

inline std::unique_ptr<CZebDocument> NewKalbroFuzzDocument() {
  auto document = std::make_unique<CZebDocument>();
  auto* root = new CKalbroVnRec;
  document->SetRunRecord(root);
  root->AttachToList(nullptr);
  return document;
}
