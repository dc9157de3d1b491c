#pragma once
// The base of the pages of the page-setup sheet. It maps the page-setup
// hooks onto the framework page's: LoadFromInfo (the settings into the page's
// members) before the data goes into the controls, InitControls when the page
// is made, UpdateControls each time it is shown, ReadControls (the typed
// numbers) and StoreToInfo (the members into the settings) when it is left. A
// number that is not valid or outside its field's limits keeps the page (and
// the sheet, on OK) on that field, and nothing is stored.
//
// Pages declare their flag boxes (each sets or clears one layout bit) and the
// controls that are enabled only while a box is checked; the base exchanges
// the boxes and keeps the controls' enable states. Texts of several lines
// keep their lines as the run record does (CR LF).

#include <string>
#include <vector>

#include "framework/ui/sheets/VnPropertyPage.h"

class CDataExchange;
class CVnEdit;
class CVnSideOppsettInfo;

class CUtskriftPropPage : public CVnPropertyPage {
  DECLARE_DYNAMIC(CUtskriftPropPage)
  DECLARE_MESSAGE_MAP()

 public:
  explicit CUtskriftPropPage(UINT nIDTemplate);
  ~CUtskriftPropPage() override;

  // The settings into the page's members.
  virtual void LoadFromInfo();
  // The page's members into the settings.
  virtual void StoreToInfo();
  // Sets up the edits when the page is made.
  virtual void InitControls();
  // Enable states and lists after the members were shown.
  virtual void UpdateControls();
  // Reads the typed numbers into the members; FALSE, with the focus on the
  // first field that is not valid, when one is not.
  virtual BOOL ReadControls();

  CVnSideOppsettInfo* GetSideOppsettInfo() const;
  // A focused field that refuses its text keeps the page.
  BOOL OnKillActive() override;
  void DoDataExchange(CDataExchange* pDX) override;

 protected:
  struct FlagBox {
    int id;
    DWORD bit;
  };
  struct Dependent {
    int box;      // a check box of the page
    int control;  // enabled only while the box is checked
  };

  void RefreshPage() override;
  void InitPageData() override;
  void OnPageShown() override;
  void OnPageLeaving() override;
  void OnPageLeft() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  // The controls that depend on a box take its state.
  void UpdateDependents();
  // A framework edit of numbers: the format, the limits (both checked) and at
  // most so many characters.
  CVnEdit* SetUpNumberEdit(int nID, const char* format, double low, double high, int maxChars);
  // A number field read as an int or a float; FALSE (focus on it) when its
  // text is not valid.
  BOOL ReadInt(int nID, int& value);
  BOOL ReadFloat(int nID, float& value);
  // Shows a number in a field.
  void ShowInt(int nID, int value);
  void ShowFloat(int nID, float value);
  // A text of several lines between the member (CR LF) and its edit.
  static void DDX_Lines(CDataExchange* pDX, int nID, std::string& text);
  // Reads the controls the way leaving the page does (the data exchange,
  // then ReadControls) and stores them into the settings; FALSE, storing
  // nothing, when a value is refused.
  BOOL ReadAndStore();

  // The layout bits of the whole layout, of which the page's boxes change
  // their own.
  DWORD m_nFlags = 0;
  std::vector<FlagBox> m_flagBoxes;
  std::vector<Dependent> m_dependents;
  // The texts of the page's edits that must hold only what the document can
  // store.
  std::vector<int> m_textIds;
  BOOL m_bReadOk = TRUE;
};
