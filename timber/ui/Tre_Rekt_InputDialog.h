#pragma once
// The dimensions of a new or changed rectangular timber profile (dialog 428
// "Firkant-profil"): name, h and b, written to the profile only on OK, and
// beside them the section of the typed h and b with the typed name. Its
// help sketch is the rectangle's, with the label of the focused field
// highlighted.

#include <memory>
#include <string>

#include "timber/profiles/TreProfilInfo_REKT.h"
#include "timber/ui/ProLibProfInnDialog.h"
#include "timber/ui/ProfilSketchFrame.h"

class CDC;
class CVnDocument;

class CTre_Rekt_InputDialog : public CProLibProfInnDialog {
  DECLARE_DYNAMIC(CTre_Rekt_InputDialog)

 public:
  enum { IDD = 428 };
  static constexpr int kNameField = 21732;
  static constexpr int kHeightField = 21700;
  static constexpr int kWidthField = 21704;
  static constexpr int kSketchFrame = 21552;
  static constexpr int kHelpText = 22454;

  // The dialog of the profile (none: the first profile of the document's
  // table) of the document.
  CTre_Rekt_InputDialog(CVnDocument* document, CProLibProfil* profile, CWnd* pParent = nullptr);
  ~CTre_Rekt_InputDialog() override;

  // The input dialog's initialisation; then the sketch is drawn in a
  // window of its own in the place of the frame 21552.
  BOOL OnInitDialog() override;
  // Name, h and b of the profile (or of the document's first one).
  void BindControls() override;
  CWnd* GetSketchWindow() { return m_pSketch.get(); }

  const std::string& GetTypedName() const { return m_strName; }
  float GetTypedHeight() const { return m_fHeight; }
  float GetTypedWidth() const { return m_fWidth; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  // Repaints the sketch with the dialog.
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The section of the typed h and b with the typed name.
  void DrawTypedSection(CDC& dc, const CRect& inside);

  std::string m_strName;
  float m_fHeight = 0.0f;
  float m_fWidth = 0.0f;
  CTreProfilInfo_REKT m_info;
  std::unique_ptr<CProfilSketchFrame> m_pSketch;
};
