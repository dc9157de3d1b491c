/*
 * Extends the base class's contents tree with items for the timber results. Two grid descriptions
 * feed the items: one for the single choice of utilisations, one with a row per combination
 * choice. Each item is given a grid description, a column and a row, so its check stands for one
 * cell.
 */
#include "programs/VNKALB/dialogs/KalbrUtsDial.h"

#include "beam/statics/BeamModel.h"
#include "framework/data/KjoringRecord.h"
#include "platform/base/StringTable.h"
#include "programs/VNKALB/KalbroStrings.h"

IMPLEMENT_DYNAMIC(CKalbrUtsDial, CLodvUtsDial)

namespace {

constexpr COLORREF kImageMask = 0x808000;
constexpr int kImage = 3;

// The text with its "%s" replaced by the value.
std::string WithName(UINT id, const std::string& value) { return FormatPlacesString(id, {value}); }

}  // namespace

CKalbrUtsDial::CKalbrUtsDial(CWnd* pParentWnd) : CLodvUtsDial(pParentWnd) {}
CKalbrUtsDial::~CKalbrUtsDial() = default;

BOOL CKalbrUtsDial::OnInitDialog() {
  // The image lists are members because a tree control does not own the lists it is given; they
  // must live as long as the tree uses them.
  if (!m_images.IsCreated()) m_images.Create(kImagesId, 16, 4, kImageMask);
  if (!m_stateImages.IsCreated()) m_stateImages.Create(kStateImagesId, 16, 4, kImageMask);
  const BOOL result = CLodvUtsDial::OnInitDialog();
  if (CTreeCtrlEx* tree = GetTree()) {
    if (m_images.IsCreated()) tree->SetImageList(&m_images, TVSIL_NORMAL);
    if (m_stateImages.IsCreated()) tree->SetImageList(&m_stateImages, TVSIL_STATE);
  }
  return result;
}

void CKalbrUtsDial::InitDialogData() {
  CLodvUtsDial::InitDialogData();
  CKjoringRecord* run = GetRootRecord();
  CBeamModel* model = run ? AsBeamModel(run) : nullptr;
  // The base class's tree stands alone when there is no beam model, when the model is a general
  // beam, or when there is no tree to add to.
  if (!model || model->GetBeamKind() == CBeamModel::kGeneralBeam || !GetTree()) return;
  m_timberContents.Init(run);
  m_timberCombinations.Init(run);
  const CTreeItemRef none;
  CTreeItemRef utilisations =
      AddItem(none, LoadString(KalbroStrings::kUtilisations), kImage, kGroupSmall, &m_timberContents, 0, 0);
  CVnSpreadInfo* choices = &m_timberCombinations;
  CVnDataSource* rows = choices->GetSource();
  const int count = rows ? rows->GetRecordCount() : 0;
  for (int row = 0; row < count; ++row) {
    // Starting at -1 means that a row whose type cell gives no value is skipped, like any other
    // row whose type is not 0.
    int type = -1;
    std::string name;
    choices->GetCellInt(type, 1, row);
    choices->GetCellString(name, 0, row);
    if (type != 0) continue;
    // With first = 2 the combination's own item takes grid column 2, and the three items below it
    // take columns 3, 4 and 5 of the same row.
    constexpr int first = CKalbrKombUtsInfo::kFirstChoiceColumn;
    CTreeItemRef combination =
        AddItem(utilisations, WithName(kCombinationText, name), kImage, kGroupFull, choices, first, row);
    AddItem(combination, LoadString(kDiagramsText), kImage, kGroupHuge, choices, first + 1, row);
    AddItem(combination, LoadString(KalbroStrings::kDetails), kImage, kGroupHuge, choices, first + 2, row);
    AddItem(combination, LoadString(KalbroStrings::kStrengths), kImage, kGroupHuge, choices, first + 3, row);
  }
  // Expanding comes last, because a tree item without children has nothing to expand.
  GetTree()->Expand(utilisations.GetHandle(), TVE_EXPAND);
}
