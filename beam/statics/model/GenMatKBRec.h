#pragma once
// The material of the generic continuous beam: the columns of the material
// base, the material view, and the material data group on the clipboard.

#include "beam/statics/model/GenMatVnRec.h"

class CGenMatKBRec : public CGenMatVnRec {
  DECLARE_SERIAL(CGenMatKBRec)
  DECLARE_VN_RECORDINFO()

 public:
  CGenMatKBRec();
  ~CGenMatKBRec() override;

  // The rows of the material grid description under "ZEBW Lodmar
  // Materialdata".
  CVnClipDataPtr CreateCopyData() override;
  void PasteData(COleDataObject* data) override;
  CVnChangeView* GetChangeView(int index, BOOL existingOnly) override;
  // The input check of the material.
  DWORD GetCalcFlags() override;
  BOOL CanCopyForLink(CVnChangeView* link) override;
  BOOL CanPasteForLink(CVnChangeView* link) override;

  void Print(CZebPrintFile* file) override;
};
