#pragma once
// The timber material list of the timber beam (list 114). It copies and
// pastes its material under "ZEBW Kalbr Materialdata for tre": int32 the
// timber type, then the material's row (grid columns 0-15: timber type,
// strength class, climate class, GammaM, Gamma2, fmk ... Rhok; for sawn and
// Nordic timber 16 kls and 17 the mean density). A paste reads the whole
// stream first (the timber type known, one row, the classes in range, every
// number finite); only then does it change the material, as one undo
// action "Lim inn": the timber type first (the material becomes a record of
// that type's class), then the row. Damaged or foreign data changes nothing
// and shows the paste failure message.

#include <vector>

#include "timber/material/TreMaterVnList.h"

class CTreMaterVnRec;
class CVnSpreadInfo;

class CKalbrMaterList : public CTreMaterVnList {
  DECLARE_SERIAL(CKalbrMaterList)

 public:
  CKalbrMaterList();
  ~CKalbrMaterList() override;

  // Link 0: the timber material form with the graphic input below and the
  // material clipboard format.
  CVnChangeView* GetChangeView(int index, BOOL existingOnly) override;
  // The silent timber table check of the run record (1 while it passes).
  DWORD GetViewCalcFlags(CVnChangeView* link) override;
  // The material as a group titled "Materialdata": type, class, climate
  // class, GammaM, the characteristic values and, for sawn and Nordic
  // timber, kls and the mean density (Gamma2 is not printed).
  void Print(CZebPrintFile* file) override;
  CVnClipDataPtr CreateCopyData() override;
  void PasteData(COleDataObject* data) override;
  BOOL CanCopyForLink(CVnChangeView* link) override;
  BOOL CanPasteForLink(CVnChangeView* link) override;

  // Pastes a stream of the material format; FALSE (after the message) when
  // nothing changed.
  BOOL PasteMaterial(const std::vector<BYTE>& bytes);

  // Binds the material's clipboard row (see the class comment).
  static void BindRow(CVnSpreadInfo& info, CTreMaterVnRec* material);
};
