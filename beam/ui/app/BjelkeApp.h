#pragma once
// The application layer of the continuous-beam programs, above the
// framework's application: the calculation model of the next new document
// and its title, the 26 configurable colours of the beam drawings (named by
// strings 5088 + n), the ten clipboard formats of the beam's data groups
// ("ZEBW Lodmar ..."), registered by name when the application is made and
// handed to the statics records through their clipboard interface, the three
// templates of the beam document (main, graphic input 6, graphic results
// 19), start-up, File New and the model command "&Statikk".
//
// The application is also the statics' report of a calculation: a run that
// succeeded opens the section-force summary (command 32824) in the active
// document window. It offers the statics their hooks (clipboard, report,
// report figures) as soon as it is made.

#include <memory>
#include <string>

#include "beam/statics/BeamAppHooks.h"
#include "beam/statics/BeamCalculationReport.h"
#include "beam/statics/clipboard/BeamClipboard.h"
#include "framework/ui/ZebWinApp.h"

class CBeamReportPainter;
class CDocTemplate;

class CBjelkeApp : public CZebWinApp,
                   public CBeamAppHooks,
                   public CBeamClipboard,
                   public CBeamCalculationReport {
  DECLARE_DYNAMIC(CBjelkeApp)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr int kColorCount = 26;
  static constexpr UINT kFirstColorNameId = 5088;
  static constexpr UINT kModelStaticsCommand = 32784;
  static constexpr UINT kStaticsTitleId = 5073;
  static constexpr UINT kGraphicInputTemplateId = 6;
  static constexpr UINT kGraphicResultTemplateId = 19;
  // The default colours (COLORREF 0x00BBGGRR).
  static constexpr COLORREF kDefaultColors[kColorCount] = {
      0xC0C0C0, 0xC0C0C0, 0x000000, 0x000000, 0x808080, 0x808080, 0x0000FF, 0x000000, 0x000000,
      0x808080, 0xC0C0C0, 0x800080, 0x800080, 0x800080, 0x800080, 0x004080, 0x004080, 0xFF0000,
      0x0000FF, 0x8080FF, 0x0000FF, 0xFF0000, 0x004080, 0x0000FF, 0x80FFFF, 0x80FFFF};

  CBjelkeApp(int moduleNumber, int designCode, int optionFlags);
  ~CBjelkeApp() override;

  // --- Operations of the beam programs ---------------------------------------------
  // The main template's resource id (0 here).
  virtual UINT GetMainTemplateId();
  // The document class (none here), the main template's frame class (the
  // beam's document window) and view class (the framework's tree).
  virtual const CRuntimeClass* GetDocumentClass();
  virtual const CRuntimeClass* GetFrameClass();
  virtual const CRuntimeClass* GetTreeViewClass();
  // Whether File New asks for the model (FALSE here).
  virtual BOOL AskModelOnNew();
  // The title of a model: model 0 gives 5073 "Statikk for kontinuerlig
  // bjelke"; other models leave the text as it is.
  virtual void GetModelTitle(int model, std::string& title);
  // The framework's File New (the question is the timber program's).
  virtual void NewDocument(BOOL ask);
  // Stores the model and its title, then a new document.
  void SelectModel(int model);

  int GetModelType() const { return m_nModelType; }
  void SetModelType(int model) { m_nModelType = model; }
  const std::string& GetModelTitleText() const { return m_strModelTitle; }
  void SetModelTitleText(const std::string& title) { m_strModelTitle = title; }
  CDocTemplate* GetMainTemplate() const { return m_pMainTemplate; }
  CDocTemplate* GetGraphicInputTemplate() const { return m_pGraphicInputTemplate; }
  CDocTemplate* GetGraphicResultTemplate() const { return m_pGraphicResultTemplate; }

  // --- The framework's application ------------------------------------------------------
  BOOL InitInstance() override;
  int ExitInstance() override;
  CDocument* OpenDocumentFile(const char* lpszFileName) override;
  BOOL LoadUserSettings() override;
  COLORREF GetDefaultColor(int n) override;
  // The user's colours: 0, 19, 23, 24 and 25.
  COLORREF GetDrawGuideLineColor() override;
  COLORREF GetMarkedFieldColor() override;
  COLORREF GetHighlightColor() override;
  COLORREF GetHelpBackgroundColor() override;
  COLORREF GetReadOnlyFieldColor() override;

  // --- The clipboard of the statics ----------------------------------------------------
  UINT GetFormat(BeamClipFormat format) override;
  CVnClipDataPtr CreateDataSource(UINT format, std::vector<BYTE> bytes) override;
  BOOL IsDataAvailable(COleDataObject* data, UINT format) override;
  std::vector<BYTE> GetData(COleDataObject* data, UINT format) override;

  // --- The report of a calculation --------------------------------------------------------
  // Sends 32824 to the main window's active document window.
  void ShowSectionForceSummary() override;

 protected:
  // The three templates, in the order main, 6, 19.
  void RegisterDocTemplates() override;

  void OnBeamFileNew();
  void OnModelStatics();
  void OnUpdateModelStatics(CCmdUI* pCmdUI);

  int m_nModelType = 0;
  std::string m_strModelTitle;
  CDocTemplate* m_pMainTemplate = nullptr;
  CDocTemplate* m_pGraphicInputTemplate = nullptr;
  CDocTemplate* m_pGraphicResultTemplate = nullptr;
  UINT m_formats[kBeamClipFormatCount] = {};
  // The result nodes that the statics' links make by their class names,
  // named here so that every beam program has them.
  const CRuntimeClass* m_resultNodes[2] = {};
  // The statics report draws the beam's own figures.
  std::unique_ptr<CBeamReportPainter> m_pBeamReportPainter;
};

// The application as the beam application, or none.
CBjelkeApp* GetBjelkeApp();
