#pragma once
// The tree node of one combination under "Enkeltkombinasjoner" of the
// design results. When its item is made, an ultimate combination gets its
// two further design pages below it: "Detaljer" (the combination's link 7)
// and "Dimensjonerende fastheter" (link 8); their links join the link chain
// under the node's link the first time. Any other combination gets none.

#include "beam/ui/frame/ZebFeltNode.h"

class CDimTreKombItemNode : public CZebFeltNode {
  DECLARE_DYNCREATE(CDimTreKombItemNode)

 public:
  static constexpr int kImage = 58;
  static constexpr int kSelectedImage = 59;

  CDimTreKombItemNode();
  ~CDimTreKombItemNode() override;

  // The sub-items of an ultimate combination; TRUE.
  BOOL OnChildItemMade(BOOL linkCreated) override;
};
