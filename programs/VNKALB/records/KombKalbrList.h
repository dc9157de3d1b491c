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
  CVnChangeView* GetChangeView(int index, BOOL existingOnly) override;
};
