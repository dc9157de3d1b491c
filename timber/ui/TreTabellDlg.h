#pragma once
// The kind of a new user table (dialog 429 "Velg tabelltype"):
// "Konstruksjonsvirke" (sawn timber, table index 5) or "Limtre" (glulam,
// table index 6), one radio group; sawn timber is preselected.

#include "framework/ui/forms/VnDialog.h"

class CTreTabellDlg : public CVnDialog {
  DECLARE_DYNAMIC(CTreTabellDlg)

 public:
  enum { IDD = 429 };
  static constexpr int kSawnRadio = 21800;
  static constexpr int kGlulamRadio = 21801;

  explicit CTreTabellDlg(CWnd* pParent = nullptr);
  ~CTreTabellDlg() override;

  // The chosen kind: 0 sawn timber, 1 glulam.
  int GetChoice() const { return m_nChoice; }
  void SetChoice(int choice) { m_nChoice = choice; }
  // The result after OK: group 0 and table index 5 (sawn) or 6 (glulam).
  int GetGroupIndex() const { return 0; }
  int GetTableIndex() const;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  int m_nChoice = 0;
};
