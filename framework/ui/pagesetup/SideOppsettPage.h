#pragma once
// Page 901 "Sideoppsett" of the page-setup sheet: the margins, the frame
// line width (enabled while a frame box is checked), the page numbering and
// the six layout options; and the buttons that load the layout from, and save
// it to, the standard layout and template files.

#include <string>

#include "framework/ui/pagesetup/UtskriftPropPage.h"

class CProjectIniFile;

class CSideOppsettPage : public CUtskriftPropPage {
  DECLARE_DYNAMIC(CSideOppsettPage)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT IDD = 901;
  static constexpr int kPrefix = 23008;
  static constexpr int kFirstPage = 23009;
  static constexpr int kTopMargin = 23014;
  static constexpr int kBottomMargin = 23015;
  static constexpr int kLeftMargin = 23016;
  static constexpr int kRightMargin = 23017;
  static constexpr int kPageFrame = 23025;
  static constexpr int kFigureFrame = 23026;
  static constexpr int kLineWidth = 23027;
  static constexpr int kLoadStandard = 23018;
  static constexpr int kSaveStandard = 23019;
  static constexpr int kLoadTemplate = 23020;
  static constexpr int kSaveTemplate = 23021;
  // Strings: the templates' extension and filter, and a refused value.
  static constexpr UINT kIdsExtension = 27200;
  static constexpr UINT kIdsFilter = 27201;
  static constexpr UINT kIdsBadValue = 27202;

  CSideOppsettPage();
  ~CSideOppsettPage() override;

  void LoadFromInfo() override;
  void StoreToInfo() override;
  void InitControls() override;
  void UpdateControls() override;
  // The first page number, the four margins and the line width, in that
  // order, up to the first that is not valid.
  BOOL ReadControls() override;
  void DoDataExchange(CDataExchange* pDX) override;

  // The line width is enabled while either frame box is checked.
  void UpdateLineWidthState();
  void OnLoadStandard();
  void OnSaveStandard();
  void OnLoadTemplate();
  void OnSaveTemplate();

  std::string m_strPrefix;
  int m_nFirstPage = 0;
  float m_fTopMargin = 0.0f;
  float m_fBottomMargin = 0.0f;
  float m_fLeftMargin = 0.0f;
  float m_fRightMargin = 0.0f;
  float m_fLineWidth = 0.0f;

 protected:
  // The settings from a store, every value checked; a refused store is
  // named by its key, and nothing changes.
  void LoadFrom(const CProjectIniFile& store);
  // The page shows the settings again.
  void ShowInfo();
};
