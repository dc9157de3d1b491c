#pragma once
// The combination list of the timber beam (list 119), whose records are
// timber combinations. Its link 2 carries the "Enkeltkombinasjoner" branch
// of the design results, a list node whose children are the ultimate
// combinations' design pages.

#include "beam/statics/combinations/KombinasjonerKBList.h"

class CKombKalbrList : public CKombinasjonerKBList {
  DECLARE_SERIAL(CKombKalbrList)

 public:
  static constexpr int kDesignLink = 2;

  CKombKalbrList();
  ~CKombKalbrList() override;

  std::unique_ptr<CZebTreeNode> CreateTreeNode(CVnChangeView* link) override;
  // Link 0 of a design document also carries the timber formats.
  CVnChangeView* GetChangeView(int index, BOOL existingOnly) override;

  // A design document with an ultimate combination: "ZEBW Kalbr Alle
  // trekombinasjoner", int32 count, then every combination's stream (the
  // ultimate ones with their spans' lateral buckling data). Otherwise the
  // beam's.
  CVnClipDataPtr CopyToClipboard() override;
  // The beam's formats go to the beam; in a design document the timber
  // "all" format replaces the list and the timber "one" format appends.
  void PasteFromClipboard(COleDataObject* data) override;
  // Reads a stream of the timber formats (all: replacing the list; else one
  // appended). The stream is read whole first; only a good one changes the
  // list, as one undo action. FALSE (after the message) otherwise.
  BOOL PasteTimberStream(const std::vector<BYTE>& bytes, BOOL all);
};
