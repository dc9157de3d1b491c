#pragma once
// Page 906 "Skrift" of the page-setup sheet: the text types of the printout
// in a list, the selected type's font shown on a sample ("AaBbCc123" in its
// font and colour, centred on white), and "Rediger..." (or a double click on
// a type) to change it in the font dialog. The page works on its own copy of
// the font rows.

#include <memory>
#include <vector>

#include "framework/ui/pagesetup/UtskriftPropPage.h"
#include "framework/ui/pagesetup/VnSideOppsettInfo.h"

class CDC;
class CPrinterDC;

class CSkriftPage : public CUtskriftPropPage {
  DECLARE_DYNAMIC(CSkriftPage)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT IDD = 906;
  static constexpr int kTypeList = 23088;
  static constexpr int kSample = 23089;
  static constexpr int kEdit = 23090;
  // The name of text type i is string kFirstTypeName + i.
  static constexpr UINT kFirstTypeName = 27312;
  static constexpr const char* kSampleText = "AaBbCc123";

  CSkriftPage();
  ~CSkriftPage() override;

  void LoadFromInfo() override;
  void StoreToInfo() override;
  void InitControls() override;
  // The list is filled the first time; each time the first row is selected.
  void UpdateControls() override;

  // The selected row's font and colour on white, the sample text centred on
  // one line, into the rectangle.
  void DrawSample(CDC* pDC, const RECT& rect);
  // The selected row in the font dialog; after its OK the row takes the
  // font, its size and colour, and the sample is drawn again.
  void OnEditFont();
  // The printer's device context, made when a printer is set up.
  BOOL CreatePrinterDC();
  int GetSelection() const;
  const std::vector<CVnFontRow>& GetRows() const { return m_rows; }

 protected:
  void OnSelChange();
  void OnDoubleClick();
  // The sample window paints again.
  void RedrawSample();

  std::vector<CVnFontRow> m_rows;
  std::unique_ptr<CWnd> m_pSample;
  std::unique_ptr<CPrinterDC> m_pPrinterDC;
  BOOL m_bFilled = FALSE;
};
