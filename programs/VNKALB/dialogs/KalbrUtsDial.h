#pragma once
// The printout-contents dialog of the timber beam (221 "Utskrift", command
// 26001): the beam's tree of report parts, and in a design document at the
// end of the tree's first level "Utnyttelser" (the largest utilisations),
// below it one item "Kombinasjon: <name>" per ultimate combination (its
// utilisation table) with "Kurver for utnyttelse", "Detaljer" and
// "Dimensjonerende fastheter". The items belong to the print groups small,
// full and huge in that order of depth. OK stores every check as one undo
// step; Avbryt changes nothing.

#include "beam/ui/dialogs/LodvUtsDial.h"
#include "platform/gui/ImageList.h"
#include "programs/VNKALB/grids/KalbrKombUtsInfo.h"
#include "programs/VNKALB/grids/KalbrUtsInfo.h"

class CKalbrUtsDial : public CLodvUtsDial {
  DECLARE_DYNAMIC(CKalbrUtsDial)

 public:
  static constexpr UINT kImagesId = 171;
  static constexpr UINT kStateImagesId = 175;
  static constexpr UINT kCombinationText = 2217;
  static constexpr UINT kDiagramsText = 3215;

  explicit CKalbrUtsDial(CWnd* pParentWnd = nullptr);
  ~CKalbrUtsDial() override;

  // The tree's pictures (bitmaps 171 and 175), then the beam's.
  BOOL OnInitDialog() override;
  // The beam's tree, then in a design document the timber items.
  void InitDialogData() override;

 protected:
  CKalbrUtsInfo m_timberContents;
  CKalbrKombUtsInfo m_timberCombinations;
  CImageList m_images;
  CImageList m_stateImages;
};
