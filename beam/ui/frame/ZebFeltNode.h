#pragma once
// The tree node of the spans in the results branch: one child per span,
// named "Feltnummer: n" by its position, renumbered whenever spans come or
// go. Under a combination (child link index -1) a span's item opens that
// span's section-force record of the node's combination.

#include "framework/data/binding/ZebListNode.h"

class CZebFeltNode : public CZebListNode {
  DECLARE_DYNCREATE(CZebFeltNode)

 public:
  static constexpr UINT kSpanTextId = 1248;

  CZebFeltNode();
  ~CZebFeltNode() override;

  // "Feltnummer: %i" with the row + 1.
  BOOL GetRecordText(std::string& text, int column, int row) override;
  // Index -1: the link of the span's section-force record of the node's
  // combination; else the span's own link.
  CVnChangeView* GetChangeView(CVnRecord* record, int index, BOOL existingOnly) override;
  // The list node's handling, then every child named by its position.
  BOOL OnRecordsInserted(CVnRecordRow& row) override;
  BOOL OnRecordsRemoved(CVnRecordRange& range) override;

  // Every child's text from its row.
  void RenumberChildren();
};
