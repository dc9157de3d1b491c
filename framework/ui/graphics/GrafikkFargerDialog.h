#pragma once
// The colours of the graphics (dialog 910, "Grafikk farger"): the names of
// the application's colours in a list, the selected one's colour in a sample
// below, and "Rediger..." (or a double click on a name) to choose it in the
// colour dialog. The dialog works on its own copy; OK puts the copy into the
// application's colour table and saves it in the user's settings, Cancel
// forgets it.

#include <memory>
#include <vector>

#include "framework/ui/forms/VnDialog.h"
#include "platform/base/GdiTypes.h"

class CBrush;

class CGrafikkFargerDialog : public CVnDialog {
  DECLARE_DYNAMIC(CGrafikkFargerDialog)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT kTemplateId = 910;
  static constexpr int kColourList = 23184;
  static constexpr int kSample = 23185;
  static constexpr int kEdit = 23186;

  explicit CGrafikkFargerDialog(CWnd* pParentWnd = nullptr);
  ~CGrafikkFargerDialog() override;

  BOOL OnInitDialog() override;
  // The copy goes into the application's colour table, which is saved.
  void OnOK() override;

  // The colour of the selected name in the colour dialog; after its OK the
  // entry takes the colour chosen. Nothing without a selection.
  void EditSelectedColour();
  // The selected entry, -1 for none.
  int GetSelection() const;
  const std::vector<COLORREF>& GetColours() const { return m_colours; }

 protected:
  void OnSelChange();
  void OnDoubleClick();
  void OnEditButton();
  // The sample shows the selected entry's colour whenever it paints (the
  // button face without one).
  LRESULT OnCtlColorStaticMessage(WPARAM wParam, LPARAM lParam);
  // The sample is painted again with the selected colour.
  void RefreshSample();

  std::vector<COLORREF> m_colours;
  std::unique_ptr<CBrush> m_pSampleBrush;
};
