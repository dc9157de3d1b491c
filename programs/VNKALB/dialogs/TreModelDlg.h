#pragma once
// The calculation-model question of File New (501 "Beregningsmodell"):
// "Lodvik" (statics only, model 0) or "Kalbro" (timber beam design, model
// 4), and the model title the new document will carry, which the user may
// type. OK makes the typed title the application's model title.

#include <string>

#include "framework/ui/forms/VnDialog.h"

class CTreModelDlg : public CVnDialog {
  DECLARE_DYNAMIC(CTreModelDlg)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT kDialogId = 501;
  static constexpr int kStaticsRadio = 2154;
  static constexpr int kKalbroRadio = 2155;
  static constexpr int kTitleEdit = 23222;

  explicit CTreModelDlg(CWnd* pParentWnd = nullptr);
  ~CTreModelDlg() override;

  // The model of a radio index and the radio index of a model.
  static int ModelOfChoice(int choice) { return choice == 0 ? 0 : choice + 3; }
  static int ChoiceOfModel(int model) { return model == 0 ? 0 : 1; }

  BOOL OnInitDialog() override;

  // The selected radio (-1 until the caller presets it).
  int m_nChoice = -1;
  // The title typed or shown when the dialog closed with OK.
  std::string m_strTitle;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnStatics();
  void OnKalbro();

  std::string m_titles[2];
};
